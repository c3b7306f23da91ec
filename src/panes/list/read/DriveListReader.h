#pragma once
// The drive list: one item per drive, then one per portable device. Only an
// available drive's volume is touched (space, cluster size, serial, file
// system); every system query sits behind a seam that tests replace.
#include "panes/list/read/ReadTarget.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

struct DriveListServices {
  // Drive roots ("C:\") to list, after the hiding settings.
  std::function<std::vector<std::wstring>()> driveRoots;
  std::function<UINT(const std::wstring& root)> driveType;
  // A network drive that is not connected: its icon and caption.
  std::function<bool(const std::wstring& root, std::int32_t& icon, std::wstring& caption)> disconnected;
  // The shell's display name, type name and icon of a root.
  std::function<bool(const std::wstring& root, std::wstring& caption, std::wstring& typeName, std::int32_t& icon)>
      shellInfo;
  std::function<std::wstring(const std::wstring& root, bool network)> driveCaption;
  std::function<bool(const std::wstring& root)> isNetworkDrive;
  std::function<bool(const std::wstring& root)> isFloppy;
  std::function<bool(const std::wstring& root)> canAccess;  // the root can be listed
  std::function<bool(const std::wstring& root, std::uint64_t& total, std::uint64_t& free)> freeSpace;
  std::function<std::uint32_t(const std::wstring& root)> clusterSize;
  std::function<bool(const std::wstring& root, std::uint32_t& serial, std::wstring& fileSystem)> volumeInfo;
  std::function<bool(const std::wstring& root)> isShared;
  bool appReady = true;  // start-up has finished ("NoNetworkOnStartup")
};
DriveListServices& DriveListSeams();
DriveListServices SystemDriveListServices();

// "##0.00" in the user's decimal separator, padded to six, then " %".
std::wstring DrivePercentText(double percent);
// The serial as "XXXX-XXXX".
std::wstring VolumeSerialText(std::uint32_t serial);

// Fills `store`; filtered counts drives the visual filter hides; the totals
// add up the listed removable, fixed and network drives whose space was read.
void Drives(ItemStore& store, std::int32_t& filtered, double& totalBytes, double& freeBytes,
            const FolderReadOptions& options);

}  // namespace nv
