#pragma once
// Which world a location belongs to: a special folder given by its
// namespace form, or the storage of a connected portable device. Pure scans
// of the special-folder and portable-device tables (util/paths/LocationTables.h).
// The one-argument FindSpecialFolder/IsSpecialFolderPath and
// IsInPortableDevice/IsDeviceIdPath live in util/paths/PathText.h.
#include <string_view>

namespace nv {

// Among the special folders added at start-up (entry 12 on), the first
// whose key (file-system path or namespace form) holds path; with exact,
// that first one must be the path itself.
bool FindSpecialFolder(std::wstring_view path, bool byFileSystemPath, bool exact);

// A namespace form inside Links, Desktop, Documents, Downloads, OneDrive or
// the profile folder, or (unless fixedOnly) inside an added special folder.
// Drive and network paths are never special-folder paths.
bool IsSpecialFolderPath(std::wstring_view location, bool fixedOnly);

// Windows 10 1703 and later name device storage by display name; device
// paths below the device itself are then accepted in device-id form
// (start-up's OsIsWin10v1703OrLater).
bool& StorageNamesInPath();

}  // namespace nv
