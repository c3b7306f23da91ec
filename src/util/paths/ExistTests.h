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

// Whether the shell finds an item of a kind (1 file, 2 folder, 3 either):
// paths on portable devices and device-id paths only (util/locations/ShellItems.h).
// A probe, when installed, answers instead.
using ShellItemProbe = std::function<bool(const std::wstring& path, int kind)>;
void SetShellItemProbe(ShellItemProbe probe);
bool ShellItemExists(const std::wstring& path, int kind, const std::wstring& displayPath = {});

}  // namespace nv
