#include "panes/list/read/OpticalDrive.h"
#include "panes/tree/NodeIcons.h"
#include <cwctype>

namespace nv {

std::function<UINT(const std::wstring& root)>& DriveTypeOfRoot() {
  static std::function<UINT(const std::wstring&)> seam = [](const std::wstring& root) {
    return ::GetDriveTypeW(root.c_str());
  };
  return seam;
}

void SetOpticalDriveMode(const std::wstring& path) {
  bool optical = false;
  if (path.size() >= 2 && path[1] == L':' && std::iswalpha(path[0])) {
    const std::wstring root = path.substr(0, 2) + L"\\";
    optical = DriveTypeOfRoot() && DriveTypeOfRoot()(root) == DRIVE_CDROM;
  }
  CurrentOnOpticalDrive() = optical;
}

}  // namespace nv
