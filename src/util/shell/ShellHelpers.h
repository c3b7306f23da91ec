#pragma once
// Small helpers for code that talks to the shell's folder interfaces.
#include "platform/ComPtr.h"
#include "platform/Win.h"

#include <string>

namespace nv {

// The shell's desktop folder, asked once per run; later calls hand out the
// same object and the first call's status.
HRESULT GetDesktopFolder(ComPtr<IShellFolder>& folder);
// Text of one detail column; false (and an empty text) when the call fails.
bool GetFolderDetailText(IShellFolder2* folder, PCUITEMID_CHILD item, UINT column, std::wstring& text);
// STRRET to text; a shell-allocated string is freed.
std::wstring StrRetToText(STRRET& record, bool wide);
std::wstring StrFromPtrW(const wchar_t* address);

// Seam for tests: replaces the shell's desktop-folder call.
using DesktopFolderSource = HRESULT(WINAPI*)(IShellFolder**);
void SetDesktopFolderSource(DesktopFolderSource source);

}  // namespace nv
