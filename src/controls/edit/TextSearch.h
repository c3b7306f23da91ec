#pragma once
// Whole-word search and line-break detection on plain texts.
#include <string>
#include <string_view>
#include "util/text/TextCore.h"  // ReplaceAll

namespace nv {

// The default word delimiters: space and " ()[]{},.;=+~-_'!§$%&#@:/\?*"|<>".
extern const std::wstring_view kWordDelimiters;

// One-based position of the first occurrence of `find` in `text` that stands
// as a whole word, searching forwards from `start` or backwards from it
// (occurrences that end at `start` or earlier); 0 when there is none.
// comparison: 0 case-sensitive, 1 case-insensitive. Empty delimiters: the
// default set; a space always counts as a boundary.
int FindInText(std::wstring_view text, std::wstring_view find, int start, int comparison,
               std::wstring_view delimiters = {}, bool backwards = false);

// The line-break sequence `text` uses, with its kind:
// 0 none, 1 CR LF, 2 LF, 3 CR, 4 lone LF before the first CR LF, 5 lone CR
// before the first CR LF. normaliseMixed rewrites the CR LF pairs of a
// mixed text to the lone break; defaultCrLf gives CR LF to a text without
// breaks.
std::wstring DetectLineBreak(std::wstring& text, bool normaliseMixed, int& kind,
                             bool defaultCrLf);


}  // namespace nv
