#pragma once
// Whether a drive can be used now, and whether a path is on a mapped
// network drive. GetAttributesW and FolderExists are in util/paths/FileQueries.h.
#include <functional>
#include <string>
#include <string_view>

namespace nv {

// Unknown and missing drives are not ready; an optical drive is ready when
// it holds a disc (or, with assumeOpticalReady, without looking); other
// drives are ready without touching the medium.
bool IsDriveReady(std::wstring_view path, bool assumeOpticalReady);

// On a mapped network drive. assumeAvailable: only when
// NetworkDrivesAssumeAvailable is 1, and never for shares of a virtual
// machine's host or a remote-desktop client.
bool IsNetworkPath(std::wstring_view path, bool assumeAvailable);

// The UNC text a drive letter ("Z:") is mapped to; the default asks the system.
using DriveConnectionQuery = std::function<std::wstring(const std::wstring& drive)>;
void SetDriveConnectionQuery(DriveConnectionQuery query);
std::wstring GetDriveConnection(const std::wstring& drive);

}  // namespace nv
