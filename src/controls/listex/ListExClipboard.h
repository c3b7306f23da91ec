#pragma once
// Text to the clipboard for the list's copy commands (replaces its content).
#include "platform/Win.h"
#include <string>

namespace nv {
bool PutTextOnClipboard(HWND owner, const std::wstring& text);
}  // namespace nv
