#pragma once
// Path questions the bars ask that the shared path helpers do not answer
// yet. Each is small and text-only unless its comment says otherwise.
#include <string>
#include <string_view>

namespace nv {

// The location one level up: "C:\a\b" -> "C:\a\", "C:\a" -> "C:\",
// "\\srv\share\x" -> "\\srv\share\"; a root (drive, share, server, a bare
// name) comes back unchanged.
std::wstring ParentLocation(std::wstring_view location);
// The location is a special folder's namespace form or lies under one.
bool IsSpecialRootPath(std::wstring_view location);
// "C:\..." (a drive root at the start).
bool StartsWithDriveRoot(std::wstring_view text);
// The location holds something to resolve first: an environment variable
// ("%...%") or a placeholder ("<...>").
bool LocationNeedsResolving(std::wstring_view location);
// The shell's type name of a drive or file ("Local Disk"); reads the shell.
std::wstring ShellTypeName(const std::wstring& path);

}  // namespace nv
