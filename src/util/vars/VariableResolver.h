#pragma once
// The one resolver of program variables in angle brackets ("<curitem>",
// "<zqdata>", "<cc_name>", "<clipboard>", "<file ...>"), used by
// user-defined commands, scripts, locations and every other user text.
#include <string>
#include <string_view>

namespace nv {

struct VarResolveOptions {
  std::wstring item;          // the item the text is about; empty: the focused item
  std::wstring item2;         // second item of the prefixed-item family
  std::wstring prefix;        // its name prefix ("src")
  bool renameMode = false;    // a Rename Special pattern
  bool locationMode = false;  // a location resolved by ExpandLocation
};

std::wstring ResolveVariables(std::wstring text, const VarResolveOptions& options = {});
// Convenience form with the positional arguments.
std::wstring ResolveVariables(std::wstring text, std::wstring item, std::wstring item2 = {},
                              std::wstring prefix = {}, bool renameMode = false, bool locationMode = false);

// A "<" with a ">" somewhere after it.
bool HasVariables(std::wstring_view text);
// The item the last resolution was about (after defaulting to the focused item).
const std::wstring& LastEffectiveItem();
// Replaces file tags ("<file path>") by the contents of their files; a tag
// whose file cannot be read, or that would include a file into itself,
// stays. text is updated too.
std::wstring ExpandFileVariables(std::wstring& text);

}  // namespace nv
