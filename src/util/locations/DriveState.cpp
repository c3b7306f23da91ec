#include "util/locations/DriveState.h"

#include "platform/Win.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveInfo.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {
std::wstring SystemDriveConnection(const std::wstring& drive) {
  std::wstring buf(1024, L'\0');
  DWORD size = static_cast<DWORD>(buf.size());
  if (::WNetGetConnectionW(drive.substr(0, 2).c_str(), buf.data(), &size) != NO_ERROR) return L"";
  return TrimAtNull(buf);
}
DriveConnectionQuery& Connection() {
  static DriveConnectionQuery query = &SystemDriveConnection;
  return query;
}
}  // namespace

void SetDriveConnectionQuery(DriveConnectionQuery query) {
  Connection() = query ? std::move(query) : DriveConnectionQuery(&SystemDriveConnection);
}

std::wstring GetDriveConnection(const std::wstring& drive) { return Connection()(drive); }

bool IsDriveReady(std::wstring_view path, bool assumeOpticalReady) {
  const std::wstring root = GetPathRoot(path);
  switch (Volumes().driveType(root)) {  // uncached: the caller wants the state now
    case DRIVE_UNKNOWN:
    case DRIVE_NO_ROOT_DIR: return false;
    case DRIVE_CDROM: return assumeOpticalReady || FolderExists(root);
    default: return true;
  }
}

bool IsNetworkPath(std::wstring_view path, bool assumeAvailable) {
  const bool remote = GetDriveTypeOf(path) == DRIVE_REMOTE;
  if (!assumeAvailable) return remote;
  if (settings::NetworkDrivesAssumeAvailable != 1 || !remote) return false;
  const std::wstring unc = GetDriveConnection(std::wstring(path.substr(0, 2)));
  return !TextStartsWith(unc, L"\\\\vmware-host\\") && !TextStartsWith(unc, L"\\\\tsclient\\");
}

}  // namespace nv
