#pragma once
// Title case with exception lists, and small helpers beside it.
#include "platform/Win.h"
#include <string>
#include <string_view>
#include <vector>

namespace nv {

struct TitleToken {
  std::wstring text;   // the word followed by its separators
  int wordLength = 0;  // characters of the word part
};
// The separator characters of title case (below 33 count too).
extern const std::wstring_view kTitleSeparators;
int SplitTitleTokens(std::wstring_view text, std::vector<TitleToken>& tokens,
                     std::wstring_view separators = kTitleSeparators);

// Empty lists with useExceptions take the settings' lists.
std::wstring ToTitleCase(std::wstring_view text, bool keepOtherLetters = false,
                         bool useExceptions = true, std::wstring lowerList = {},
                         std::wstring keepList = {});

bool IsLogToFileFlag(unsigned mask);
std::wstring GetUserNameCached();
std::wstring PadNumber(int width, int value);

enum class BomKind { Utf16Le = 0, Utf16Be = 1, Utf8 = 2 };
bool HasByteOrderMark(HANDLE file, BomKind kind);
// Kind 0 (UTF-16 LE) or 1 (UTF-16 BE) of a file's mark; false when none or unreadable.
bool GetFileBomKind(std::wstring_view path, BomKind& kind);

}  // namespace nv
