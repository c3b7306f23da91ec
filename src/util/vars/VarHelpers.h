#pragma once
// Replacement helpers shared by the resolver's stages.
#include "util/text/NumberFormat.h"  // RoundHalfEven
#include "util/vars/VarContext.h"

#include <string>
#include <string_view>

namespace nv {

// Numbers as written into variables: "." as decimal point, no grouping.
std::wstring NumberTextEnUs(double value);
// Replaces name when the text holds it; the value is computed only then.
template <typename ValueFn>
void ReplaceIfPresent(std::wstring& text, std::wstring_view name, ValueFn value);
void ReplaceVar(std::wstring& text, std::wstring_view name, std::wstring_view value);

// <crlf 3>, <tab 2>, <space 4>: the character repeated N times.
std::wstring ResolveRepeatVariables(const std::wstring& text, std::wstring_view name, std::wstring_view unit);
// "<" directly followed by the shorthand, and a ">" after it.
bool HasVariableAfterBracket(std::wstring_view text, std::wstring_view shorthand);
// Replaces every occurrence outside double quotes.
std::wstring ReplaceOutsideDoubleQuotes(std::wstring_view text, std::wstring_view what, std::wstring_view with);
// Name of the folder that holds item; a drive root's letter alone.
std::wstring FolderVariableValue(std::wstring_view item);
// name replaced by the last part of path (a drive root's letter alone).
std::wstring ReplaceFolderVariable(const std::wstring& text, std::wstring_view name, std::wstring_view path);
// <selitems>, <selitems sep>, <allitems>, <allitems sep>.
std::wstring ResolveItemListVariables(const ListPaneView& pane, const std::wstring& text, bool all);

template <typename ValueFn>
void ReplaceIfPresent(std::wstring& text, std::wstring_view name, ValueFn value) {
  if (text.find(name) != std::wstring::npos) ReplaceVar(text, name, value());
}

}  // namespace nv
