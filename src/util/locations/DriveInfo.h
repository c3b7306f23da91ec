#pragma once
// The system's answers about drives, behind a seam: Wine reports every
// volume as NTFS and has no removable FAT32 drives, so tests install their
// own. GetDriveTypeOf and GetFileSystemName (util/paths/FileQueries.h) keep
// the last answer per drive root and ask through this seam.
#include "platform/Win.h"

#include <functional>
#include <string>

namespace nv {

struct VolumeApi {
  std::function<UINT(const std::wstring& root)> driveType;                       // GetDriveTypeW
  std::function<bool(const std::wstring& root, std::wstring& fileSystem)> fileSystemName;  // GetVolumeInformation
};
// The seam in use; the default calls the system.
VolumeApi& Volumes();
VolumeApi SystemVolumeApi();
// Forgets the cached drive type and file-system name (tests, device changes).
void ResetDriveCaches();

}  // namespace nv
