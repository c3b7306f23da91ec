#pragma once
// A short system message box in the user's language.
#include "platform/Win.h"
#include <string>

namespace nv {

inline const HWND kMainWindowOwner = reinterpret_cast<HWND>(-1);

// Translates `text` (with the language files' escapes), fills its
// placeholders with v1..v3 when v1 is not empty and shows it.
int MsgBoxTr(const std::wstring& text, UINT style, const std::wstring& title = {},
             HWND owner = kMainWindowOwner, const std::wstring& v1 = {},
             const std::wstring& v2 = {}, const std::wstring& v3 = {});

}  // namespace nv
