#pragma once
// Program-wide tables and values that the location services read: the
// special-folder table, the portable-device table, the program's own folders
// and the settings these services consult. Start-up fills them; tests set
// them directly.
#include <string>
#include <vector>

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

// The program's own places, filled at start-up.
struct AppPlaces {
  std::wstring appPath;        // program folder, trailing backslash
  std::wstring dataPath;       // data folder, trailing backslash
  std::wstring scriptsPath, iconsPath, paperPath, newItemsPath, catalogsPath;
  std::wstring paneData[2];
  int activePane = 0;          // 0: pane 1, 1: pane 2
  std::wstring tagDat, tagDatDef;
  std::wstring iniBase = L"Norvanta";
  std::wstring exeBase = L"Norvanta";
  std::wstring adminFile;
  std::wstring thumbsPath;     // thumbnail cache folder as resolved at start-up
  std::wstring winVer;         // Windows version text
  std::wstring version = L"0.0.0.0";   // four-part program version
  std::wstring versionMM = L"0.0.0";   // without the revision
  bool runsOnWow64 = false;
  bool isWin10 = true;
  bool win8OrLater = true;
  // System32 and its alias as a 32-bit program sees them.
  std::wstring system32Path, system32AliasPath;   // no trailing backslash
  bool system32Redirected = false;
  // System image-list indexes asked once at start-up.
  int folderIcon = 0, openFolderIcon = 0, genericFolderIcon = 0;
  bool startupComplete = false;
};
AppPlaces& Places();
// Program folder; falls back to the folder of the running module.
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
