#pragma once
// Whether files and locations of every kind exist.
#include <functional>
#include <string>

namespace nv {

bool FileExists(const std::wstring& path);
bool LocationExists(std::wstring location, bool shareRoots = true, bool assumeNetwork = false, bool listOnly = false,
                    bool skipEnumeration = false);
bool UncFolderExists(const std::wstring& path, bool& noJoinInfo, long& errorCode, bool& flag, bool& serverAnswers);
bool PaperFolderExists(const std::wstring& location);
bool IsCdromDrive(const std::wstring& path);
bool IsSpecialRootFolder(const std::wstring& path);

// Whether the shell finds an item (kind 1: a file). Portable devices are
// only reachable through the shell; tests install a folder-backed device.
using ShellItemProbe = std::function<bool(const std::wstring& path, int kind)>;
void SetShellItemProbe(ShellItemProbe probe);
bool ShellItemExists(const std::wstring& path, int kind, bool flag = false);

}  // namespace nv
