#pragma once
// Program-wide tables and values that the location services read: the
// special-folder table, the portable-device table, the program's own folders
// and the settings these services consult. Start-up fills them; tests set
// them directly.
#include <string>
#include <vector>

// Start-up's own globals (program, data and admin-set folders, Windows facts).
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/DataPath.h"
#include "app/startup/WinVersion.h"

namespace nv {

// Entry numbers of the special-folder table (entries start at 1).
enum SpecialFolderId : int {
  kSfThisPC = 1, kSfLinks = 2, kSfDesktop = 3, kSfDocuments = 4, kSfDownloads = 5,
  kSfOneDrive = 6, kSfUserFolder = 7, kSfRecycleBin = 8, kSfNetwork = 9,
  kSfQuickRoot = 10, kSfFavorites = 11, kSfFirstExtraRoot = 12,
};

struct SpecialFolderEntry {
  std::wstring nsForm;      // namespace form, "::{...}"
  std::wstring fsPath;      // file-system path, may be empty
  std::wstring caption;
  int iconIndex = 0;
  int nodeIndex = 0;        // tree node of the folder's root node, 0 or -1: none
  std::wstring imageKey;    // the image pool's key of its own picture, if any
};

// Slot 0 is unused; SpecialFolderCount() is one more than the last entry.
std::vector<SpecialFolderEntry>& SpecialFolders();
int SpecialFolderCount();
// Namespace form of an entry, empty when the entry does not exist.
const std::wstring& SpecialNs(int id);
// Resets the table to entries 1..11 with the shell's well-known class ids.
void ResetSpecialFolders();

struct PortableDeviceEntry {
  std::wstring deviceForm;
  std::wstring second;
  std::wstring displayPath;   // as the tree shows it, no trailing backslash
  std::wstring fourth;
  long value1 = 0;
  long value2 = 0;
};
std::vector<PortableDeviceEntry>& PortableDevices();

// Places the location services keep beside start-up's own globals
// (app/startup/AppGlobals.h, AdminFile.h, DataPath.h, WinVersion.h hold the
// program, data, scripts, paper, new-items and catalogs folders, the tags
// database, the configuration name, the version and the Windows facts).
struct AppPlaces {
  std::wstring iconsPath;      // icons folder
  std::wstring paneData[2];    // per-pane data folders
  int activePane = 0;          // 0: pane 1, 1: pane 2
  std::wstring thumbsPath;     // thumbnail cache folder as resolved at start-up
  // System32 and its alias as a 32-bit program sees them.
  std::wstring system32Path, system32AliasPath;   // no trailing backslash
  bool system32Redirected = false;
  // System image-list indexes asked once at start-up.
  int folderIcon = 0, openFolderIcon = 0, genericFolderIcon = 0;
};
AppPlaces& Places();
// Program folder (start-up's AppPath); the running module's folder before it is set.
std::wstring AppFolder();
// The data folder's "Paper\" subfolder.
std::wstring PaperFolderHome();

// The thumbnail cache's location settings ("CacheDir" and the switch that
// makes it relative to the current location). Every other setting these
// services read is a setting variable of settings/keys/SettingVars.h.
struct LocationSettings {
  int CachePathResolveFromCurrent = 0;
  std::wstring CacheDir;
};
LocationSettings& PathSettings();

}  // namespace nv
