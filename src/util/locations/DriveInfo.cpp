#include "util/locations/DriveInfo.h"

#include "util/locations/LongPaths.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {
struct DriveCache {
  std::wstring typeRoot;
  unsigned type = DRIVE_UNKNOWN;
  std::wstring fsRoot;
  std::wstring fsName;
};
DriveCache& Cache() {
  static DriveCache cache;
  return cache;
}
}  // namespace

VolumeApi SystemVolumeApi() {
  VolumeApi api;
  api.driveType = [](const std::wstring& root) {
    UINT t = ::GetDriveTypeW(root.c_str());
    LastSystemError() = ::GetLastError();
    return t;
  };
  api.fileSystemName = [](const std::wstring& root, std::wstring& fs) {
    // The file-system name only; the wide call so that no code page is involved.
    std::wstring buf(1024, L' ');
    BOOL ok = ::GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, nullptr, buf.data(), 1024);
    LastSystemError() = ::GetLastError();
    fs = ok ? TrimAtNull(buf) : std::wstring();
    return ok != FALSE;
  };
  return api;
}

VolumeApi& Volumes() {
  static VolumeApi api = SystemVolumeApi();
  return api;
}

void ResetDriveCaches() { Cache() = DriveCache{}; }

// Both caches key on the first three characters, compared exactly, so that
// a run of paths on one drive asks the system once.
unsigned GetDriveTypeOf(std::wstring_view path, bool refresh) {
  if (!IsDriveLetterPath(path)) return DRIVE_UNKNOWN;
  DriveCache& c = Cache();
  if (c.typeRoot.empty() || !StartsWith(path, c.typeRoot) || refresh) {
    c.typeRoot = std::wstring(path.substr(0, 3));
    c.type = Volumes().driveType(c.typeRoot);
  }
  return c.type;
}

std::wstring GetFileSystemName(std::wstring_view path) {
  DriveCache& c = Cache();
  const bool cached = !c.fsRoot.empty() && StartsWith(path, c.fsRoot);
  if (cached) return c.fsName;
  // Not a drive path: no answer rather than the previous drive's.
  if (!IsDriveLetterPath(path)) return L"";
  c.fsRoot = std::wstring(path.substr(0, 3));
  if (!Volumes().fileSystemName(c.fsRoot, c.fsName)) c.fsName.clear();
  return c.fsName;
}

}  // namespace nv
