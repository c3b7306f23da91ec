#pragma once
// The prompts of the tab commands, through the program's input box: a tab's
// name, its text or background colour (with a colour picker behind the
// box's extra button) and its location. Each returns the entry, or nothing
// when the user cancelled.
#include "platform/Win.h"
#include <functional>
#include <optional>
#include <string>

namespace nv {

std::optional<std::wstring> AskTabName(HWND owner, const std::wstring& current);
// current and the result: "RRGGBB" as typed (empty = the default colour).
std::optional<std::wstring> AskTabColor(HWND owner, const std::wstring& current, bool background);
std::optional<std::wstring> AskTabLocation(HWND owner, const std::wstring& current);

// The colour picker behind "Select Color..." (the system's colour dialog;
// tests replace it). Returns the chosen colour or nothing.
std::function<std::optional<COLORREF>(HWND owner, COLORREF start)>& TabColorPicker();

// "RRGGBB" of a colour.
std::wstring ColorToHex(COLORREF c);

}  // namespace nv
