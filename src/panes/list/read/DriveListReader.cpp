#include "panes/list/read/DriveListReader.h"
#include "panes/list/read/VolumeFacts.h"
#include "panes/tree/TreeServices.h"
#include "app/diag/Logs.h"
#include "app/ErrorReport.h"
#include "lang/Translate.h"
#include "settings/keys/SettingVars.h"
#include "util/listing/TimeSpans.h"
#include "util/locations/DriveCaptions.h"
#include "util/locations/DriveState.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include <cwctype>
#include <cstdio>

namespace nv {

DriveListServices SystemDriveListServices() {
  DriveListServices s;
  s.driveRoots = [] {
    std::vector<std::wstring> roots;
    ExistDrive(roots, settings::ShowHiddenDrives == 0, settings::ShowDriveTypeOptions[0] == 0,
               settings::ShowDriveTypeOptions[1] == 0, settings::HiddenDriveLetters[1], false);
    return roots;
  };
  s.driveType = [](const std::wstring& root) { return ::GetDriveTypeW(root.c_str()); };
  s.disconnected = [](const std::wstring& root, std::int32_t& icon, std::wstring& caption) {
    if (!IsNetworkLocation(root, false) || IsDriveReady(root, true)) return false;
    icon = FixedTreeIcon(10);
    caption = FormatDriveCaption(root, true);
    return true;
  };
  s.shellInfo = [](const std::wstring& root, std::wstring& caption, std::wstring& typeName, std::int32_t& icon) {
    SHFILEINFOW info{};
    if (!GetShellFileInfo(root, 0, info,
                          SHGFI_SYSICONINDEX | SHGFI_DISPLAYNAME | SHGFI_TYPENAME | SHGFI_USEFILEATTRIBUTES))
      return false;
    caption = info.szDisplayName;
    typeName = info.szTypeName;
    icon = info.iIcon;
    return true;
  };
  s.driveCaption = [](const std::wstring& root, bool network) { return FormatDriveCaption(root, network); };
  s.isNetworkDrive = [](const std::wstring& root) { return IsNetworkPath(root, true); };
  s.isFloppy = [](const std::wstring& root) { return IsFloppyDrive(root); };
  s.canAccess = [](const std::wstring& root) {
    WIN32_FIND_DATAW e;
    HANDLE h = ::FindFirstFileW((root + L"*").c_str(), &e);
    if (h == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    ::FindClose(h);
    return true;
  };
  s.freeSpace = [](const std::wstring& root, std::uint64_t& total, std::uint64_t& free) {
    ULARGE_INTEGER avail{}, all{}, empty{};
    if (!::GetDiskFreeSpaceExW(root.c_str(), &avail, &all, &empty)) return false;
    total = all.QuadPart;
    free = empty.QuadPart;
    return true;
  };
  s.clusterSize = [](const std::wstring& root) { return VolumeClusterSize(root); };
  s.volumeInfo = [](const std::wstring& root, std::uint32_t& serial, std::wstring& fileSystem) {
    wchar_t name[261] = {}, fs[12] = {};
    DWORD sn = 0, maxLen = 0, flags = 0;
    if (!::GetVolumeInformationW(root.c_str(), name, 261, &sn, &maxLen, &flags, fs, 12)) return false;
    serial = sn;
    fileSystem = fs;
    return true;
  };
  s.isShared = [](const std::wstring& root) { return NetObject() && NetObject()->IsFolderShared(root); };
  return s;
}

DriveListServices& DriveListSeams() {
  static DriveListServices services = SystemDriveListServices();
  return services;
}

std::wstring DrivePercentText(double percent) {
  wchar_t buffer[32];
  std::swprintf(buffer, 32, L"%.2f", percent);
  std::wstring text = buffer;
  wchar_t sep[8] = {};
  if (::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, sep, 8) > 1) {
    const std::size_t dot = text.find(L'.');
    if (dot != std::wstring::npos) text.replace(dot, 1, sep);
  }
  return PadLeft(text, 6) + L" %";
}

std::wstring VolumeSerialText(std::uint32_t serial) {
  wchar_t buffer[16];
  std::swprintf(buffer, 16, L"%04X-%04X", serial >> 16, serial & 0xFFFF);
  return buffer;
}

void Drives(ItemStore& store, std::int32_t& filtered, double& totalBytes, double& freeBytes,
            const FolderReadOptions& options) {
  filtered = 0;
  totalBytes = freeBytes = 0;
  const DriveListServices& s = DriveListSeams();
  const std::vector<std::wstring> roots = s.driveRoots();
  if (roots.empty()) return;
  int statement = 3;
  std::size_t devices = 0;
  try {
    for (const std::wstring& root : roots) {
      if (root.size() < 2) continue;
      const UINT type = s.driveType(root);
      LogTiming(L"Test Avail Drive: " + root);
      std::int32_t icon = -1;
      std::wstring caption, typeName;
      if (s.disconnected(root, icon, caption)) {
        typeName = Translate(L"Disconnected Network Drive");
      } else {
        LogTiming(L"Get FileInfo Drive: " + root);
        if (s.isNetworkDrive(root)) {
          caption = s.driveCaption(root, true);
          icon = 9;
          typeName = Translate(L"Network Drive");
        } else {
          s.shellInfo(root, caption, typeName, icon);
          if (caption.size() <= 3) caption = s.driveCaption(root, false);
        }
      }
      // A custom icon the user gave the drive replaces the system's.
      if (settings::EnableCustomFileIcons == 1) {
        std::int32_t open = -1;
        ApplyCustomIcon(root, 0, icon, true, open);
      }
      statement = 5;
      if (!VisualFilterKeeps(options, L"", caption)) {
        ++filtered;
        continue;
      }
      bool available = true;
      std::uint64_t total = 0, free = 0;
      switch (type) {
        case DRIVE_REMOTE:
          if (settings::NetworkDrivesSkipPollingBytes == 1 || (settings::NoNetworkOnStartup == 1 && !s.appReady) ||
              typeName == Translate(L"Disconnected Network Drive") || icon == 10 || !s.canAccess(root)) {
            available = false;
          } else {
            LogTiming(L"GetFreeSpaceDrive " + root);
            available = s.freeSpace(root, total, free);
          }
          break;
        case DRIVE_NO_ROOT_DIR: available = false; break;
        default: available = !s.isFloppy(root) && s.freeSpace(root, total, free); break;
      }
      statement = 7;
      std::wstring totalText, usedText, freeText, fullText, freePctText, clusterText, serialText, fsText;
      if (available) {
        totalText = std::to_wstring(total);
        usedText = std::to_wstring(total - std::min(free, total));
        freeText = std::to_wstring(free);
        clusterText = std::to_wstring(s.clusterSize(root));
        const double p = total == 0 ? 0.0 : static_cast<double>(total - std::min(free, total)) / total * 100.0;
        fullText = DrivePercentText(p);
        freePctText = DrivePercentText(100.0 - p);
        if (type == DRIVE_REMOVABLE || type == DRIVE_FIXED || type == DRIVE_REMOTE) {
          totalBytes += static_cast<double>(total);
          freeBytes += static_cast<double>(free);
        }
        std::uint32_t serial = 0;
        if (s.volumeInfo(root, serial, fsText)) serialText = VolumeSerialText(serial);
        else fsText.clear();
      }
      ListItemRecord rec;
      rec.ItemKind = kItemDrive;
      rec.IconIndex = icon;
      rec.ItemSize = available ? total - std::min(free, total) : 0;
      if (settings::ShowSharedFolderOverlays == 1 && s.isShared(root)) rec.ItemFlags |= kItemFlagShared;
      const std::wstring name = std::wstring(1, static_cast<wchar_t>(std::towlower(root[0]))) + caption;
      const int item = store.Add(rec, name);
      const std::pair<int, const std::wstring*> cells[] = {
          {kColTotalSize, &totalText},    {kColType, &typeName},          {kColUsedSpace, &usedText},
          {kColFreeSpace, &freeText},     {kColFullPercent, &fullText},   {kColFreePercent, &freePctText},
          {kColPerCluster, &clusterText}, {kColVolSerial, &serialText},   {kColFileSystem, &fsText}};
      for (const auto& [column, text] : cells) store.Cells.Set(column, item, *text);
    }
    statement = 4;
    if (HasPortableDevices()) {
      for (const PortableDeviceEntry& d : PortableDevices()) {
        if (!VisualFilterKeeps(options, L"", d.displayPath)) continue;
        ListItemRecord rec;
        rec.ItemKind = kItemDevice;
        store.Add(rec, L"\xFF" + d.displayPath);
        ++devices;
      }
    }
  } catch (const std::exception&) {
    ReportError(L"Drives@", statement,
                L", count=" + std::to_wstring(roots.size()) + L", count PD=" + std::to_wstring(devices));
  }
}

}  // namespace nv
