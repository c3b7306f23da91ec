#pragma once
// A short system message box in the user's language.
#include "app/util/MsgBox.h"  // MsgBoxApp, kMainWindowOwner
#include <string>

namespace nv {

// Translates `text` (with the language files' escapes), fills its first,
// second and third placeholder with v1..v3 when v1 is not empty and shows it
// through MsgBoxApp.
int MsgBoxTr(const std::wstring& text, UINT style, const std::wstring& title = {},
             HWND owner = kMainWindowOwner, const std::wstring& v1 = {},
             const std::wstring& v2 = {}, const std::wstring& v3 = {});

}  // namespace nv
