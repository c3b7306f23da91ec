#pragma once
// "shell:" names, known folders, the Windows and system folders and CSIDL
// folders as paths.
#include "util/paths/LocationTables.h"

#include <functional>
#include <string>
#include <string_view>

namespace nv {

std::wstring ResolveShellName(std::wstring_view location);
bool GetKnownFolderInfo(const std::wstring& guidText, std::wstring& path, std::wstring& displayName, int& iconIndex,
                        unsigned long& attributes);
std::wstring GetWindowsDir();          // trailing backslash; "" on failure
std::wstring GetSystemDir();           // trailing backslash; "" on failure
std::wstring GetNativeSystemDir();
std::wstring GetCsidlPath(void* ownerWindow, int csidl);
PortableDeviceEntry FindPortableDeviceByPath(std::wstring displayPath);

// The shell's automation object, reduced to what the location code asks
// of it: the Path of the Self item of NameSpace(text). False when the
// shell returns no folder. Tests replace it; an empty function stands for
// a missing shell object.
using ShellNamespaceQuery = std::function<bool(const std::wstring& text, std::wstring& selfPath)>;
void SetShellNamespaceQuery(ShellNamespaceQuery query);
ShellNamespaceQuery DefaultShellNamespaceQuery();

}  // namespace nv
