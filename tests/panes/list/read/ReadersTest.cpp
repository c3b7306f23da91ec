// The readers of the list types other than folders, through their seams.
#include "panes/list/read/DriveListReader.h"
#include "panes/list/read/NetworkListReader.h"
#include "panes/list/read/RapidAccessReader.h"
#include "panes/list/read/RecycleBinReader.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationTables.h"
#include <gtest/gtest.h>
#include <map>

namespace nv {
namespace {

void Touch(const std::wstring& path, DWORD attributes = 0, int bytes = 0) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
  DWORD written = 0;
  const std::string data(static_cast<std::size_t>(bytes), 'x');
  if (bytes > 0) ::WriteFile(h, data.data(), static_cast<DWORD>(bytes), &written, nullptr);
  ::CloseHandle(h);
}

std::wstring Cell(const ItemStore& s, int column, int item) { return s.Cells.Get(column, item); }

// ---------------------------------------------------------------- drives

struct FakeDrive {
  UINT type;
  std::uint64_t total, free;
  bool floppy = false;
  std::uint32_t serial = 0x00A1B2C3;
};

class DriveListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = DriveListSeams();
    DriveListServices& s = DriveListSeams();
    s.driveRoots = [this] {
      std::vector<std::wstring> roots;
      for (const auto& [root, d] : drives) roots.push_back(root);
      return roots;
    };
    s.driveType = [this](const std::wstring& r) { return drives.at(r).type; };
    s.disconnected = [](const std::wstring&, std::int32_t&, std::wstring&) { return false; };
    s.isNetworkDrive = [this](const std::wstring& r) { return drives.at(r).type == DRIVE_REMOTE; };
    s.shellInfo = [](const std::wstring& r, std::wstring& caption, std::wstring& type, std::int32_t& icon) {
      caption = L"Disk (" + r.substr(0, 2) + L")";
      type = L"Local Disk";
      icon = 7;
      return true;
    };
    s.driveCaption = [](const std::wstring& r, bool) { return L"Share (" + r.substr(0, 2) + L")"; };
    s.isFloppy = [this](const std::wstring& r) { return drives.at(r).floppy; };
    s.canAccess = [](const std::wstring&) { return true; };
    s.freeSpace = [this](const std::wstring& r, std::uint64_t& total, std::uint64_t& free) {
      ++spaceAsked[r];
      total = drives.at(r).total;
      free = drives.at(r).free;
      return true;
    };
    s.clusterSize = [](const std::wstring&) { return 4096u; };
    s.volumeInfo = [this](const std::wstring& r, std::uint32_t& serial, std::wstring& fs) {
      serial = drives.at(r).serial;
      fs = L"NTFS";
      return true;
    };
    s.isShared = [](const std::wstring& r) { return r == L"D:\\"; };
    settings::NetworkDrivesSkipPollingBytes = 0;
    settings::ShowSharedFolderOverlays = 1;
  }
  void TearDown() override {
    DriveListSeams() = saved;
    settings::NetworkDrivesSkipPollingBytes = 0;
    settings::ShowSharedFolderOverlays = 0;
  }
  int Read(const FolderReadOptions& options = {}) {
    store.Clear();
    Drives(store, filtered, total, free, options);
    return store.Count;
  }
  DriveListServices saved;
  std::map<std::wstring, FakeDrive> drives;
  std::map<std::wstring, int> spaceAsked;
  ItemStore store;
  std::int32_t filtered = -1;
  double total = -1, free = -1;
};

TEST_F(DriveListTest, ColumnsTotalsAndUnavailableDrives) {
  drives = {{L"A:\\", {DRIVE_REMOVABLE, 1440000, 1000, true}},
            {L"C:\\", {DRIVE_FIXED, 20000, 5000}},
            {L"D:\\", {DRIVE_FIXED, 0, 0}},
            {L"N:\\", {DRIVE_REMOTE, 1000000, 250000}},
            {L"Q:\\", {DRIVE_NO_ROOT_DIR, 5, 5}}};
  ASSERT_EQ(Read(), 5);
  EXPECT_EQ(filtered, 0);
  struct Row {
    int item;
    const wchar_t *name, *totalText, *used, *freeText, *full, *freePct, *serial;
  };
  const Row rows[] = {
      {0, L"aDisk (A:)", L"", L"", L"", L"", L"", L""},  // a floppy is never touched
      {1, L"cDisk (C:)", L"20000", L"15000", L"5000", L" 75.00 %", L" 25.00 %", L"00A1-B2C3"},
      {2, L"dDisk (D:)", L"0", L"0", L"0", L"  0.00 %", L"100.00 %", L"00A1-B2C3"},
      {3, L"nShare (N:)", L"1000000", L"750000", L"250000", L" 75.00 %", L" 25.00 %", L"00A1-B2C3"},
      {4, L"qDisk (Q:)", L"", L"", L"", L"", L"", L""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(store.Name(r.item), r.name);
    EXPECT_EQ(store.Items[r.item].ItemKind, kItemDrive);
    EXPECT_EQ(Cell(store, kColTotalSize, r.item), r.totalText);
    EXPECT_EQ(Cell(store, kColUsedSpace, r.item), r.used);
    EXPECT_EQ(Cell(store, kColFreeSpace, r.item), r.freeText);
    EXPECT_EQ(Cell(store, kColFullPercent, r.item), r.full);
    EXPECT_EQ(Cell(store, kColFreePercent, r.item), r.freePct);
    EXPECT_EQ(Cell(store, kColVolSerial, r.item), r.serial);
  }
  EXPECT_EQ(Cell(store, kColPerCluster, 1), L"4096");
  EXPECT_EQ(Cell(store, kColFileSystem, 1), L"NTFS");
  EXPECT_EQ(Cell(store, kColType, 3), L"Network Drive");
  EXPECT_EQ(store.Items[1].ItemSize, 15000u);
  EXPECT_EQ(store.Items[2].ItemFlags, kItemFlagShared);
  EXPECT_EQ(store.Items[1].ItemFlags, 0);
  EXPECT_EQ(spaceAsked.count(L"A:\\"), 0u);
  EXPECT_DOUBLE_EQ(total, 20000 + 0 + 1000000);
  EXPECT_DOUBLE_EQ(free, 5000 + 0 + 250000);

  // Polling network drives switched off: listed without sizes, not counted.
  settings::NetworkDrivesSkipPollingBytes = 1;
  spaceAsked.clear();
  ASSERT_EQ(Read(), 5);
  EXPECT_EQ(Cell(store, kColTotalSize, 3), L"");
  EXPECT_EQ(spaceAsked.count(L"N:\\"), 0u);
  EXPECT_DOUBLE_EQ(total, 20000);
}

TEST_F(DriveListTest, TheVisualFilterCountsTheDrivesItHides) {
  drives = {{L"C:\\", {DRIVE_FIXED, 20000, 5000}}, {L"D:\\", {DRIVE_FIXED, 10, 5}}};
  FolderReadOptions options;
  options.visualFilter = [](const std::wstring&, const WIN32_FIND_DATAW& e) {
    return std::wstring(e.cFileName).find(L"D:") != std::wstring::npos;
  };
  ASSERT_EQ(Read(options), 1);
  EXPECT_EQ(store.Name(0), L"dDisk (D:)");
  EXPECT_EQ(filtered, 1);
  EXPECT_EQ(spaceAsked.count(L"C:\\"), 0u);  // a hidden drive is not touched
  options.visualFilter = [](const std::wstring&, const WIN32_FIND_DATAW&) { return false; };
  EXPECT_EQ(Read(options), 0);
  EXPECT_EQ(filtered, 2);
}

TEST_F(DriveListTest, ACustomDriveIconReplacesTheSystemsWhenCustomIconsAreOn) {
  drives = {{L"C:\\", {DRIVE_FIXED, 20000, 5000}}, {L"D:\\", {DRIVE_FIXED, 10, 5}}};
  SetCustomIconHook([](const std::wstring& location, DWORD, int& icon, bool, int&) {
    if (location != L"D:\\") return false;
    icon = 77;
    return true;
  });
  const std::int16_t keep = settings::EnableCustomFileIcons;
  for (std::int16_t on : {1, 0}) {
    settings::EnableCustomFileIcons = on;
    ASSERT_EQ(Read(), 2);
    EXPECT_EQ(store.Items[0].IconIndex, 7);
    EXPECT_EQ(store.Items[1].IconIndex, on ? 77 : 7);
  }
  settings::EnableCustomFileIcons = keep;
  SetCustomIconHook(nullptr);
}

TEST(DriveListSystemTest, TheRealDriveListShowsTheSystemDrive) {
  ItemStore store;
  std::int32_t filtered = 0;
  double total = 0, free = 0;
  Drives(store, filtered, total, free, {});
  bool systemDrive = false;
  for (int i = 0; i < store.Count; ++i)
    if (store.Name(i).substr(0, 1) == L"c") {
      systemDrive = true;
      EXPECT_FALSE(Cell(store, kColTotalSize, i).empty());
    }
  EXPECT_TRUE(systemDrive);
  EXPECT_GT(total, 0);
}

// ---------------------------------------------------------------- quick locations

TEST(RapidAccessTest, EntriesBecomeItemsWithKindIndexAndRealPath) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\quick";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ResetSpecialFolders();
  auto& table = SpecialFolders();
  ASSERT_EQ(static_cast<int>(table.size()), kSfFirstExtraRoot);
  std::int32_t ghosted = 0, filtered = 0;
  ItemStore empty;
  ListRapidAccess(empty, ghosted, filtered, {});
  EXPECT_EQ(empty.Count, 0);  // only the fixed entries: an empty list

  const std::pair<const wchar_t*, std::wstring> entries[] = {
      {L"System", L"C:\\"}, {L"Share", L"\\\\server\\share"}, {L"Notes", L"paper:notes"}, {L"Quick", dir}};
  for (const auto& [caption, path] : entries) {
    SpecialFolderEntry e;
    e.caption = caption;
    e.fsPath = path;
    e.iconIndex = 3;
    table.push_back(e);
  }
  ItemStore store;
  FolderReadOptions options;
  options.visualFilter = [](const std::wstring&, const WIN32_FIND_DATAW& e) {
    return std::wstring(e.cFileName).find(L"notes") == std::wstring::npos;
  };
  ListRapidAccess(store, ghosted, filtered, options);
  ResetSpecialFolders();
  ASSERT_EQ(store.Count, 3);
  EXPECT_EQ(filtered, 1);
  const std::tuple<const wchar_t*, int, const wchar_t*> expected[] = {
      {L"System", kItemDrive, L"0"}, {L"Share", kItemFolder, L"1"}, {L"Quick", kItemFolder, L"3"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(store.Name(i), std::get<0>(expected[i]));
    EXPECT_EQ(store.Items[i].ItemKind, std::get<1>(expected[i]));
    EXPECT_EQ(Cell(store, kColIndex, i), std::get<2>(expected[i]));
  }
  EXPECT_EQ(Cell(store, kColRealPath, 2), dir);
  EXPECT_NE(store.Items[2].Times[kDateModified], 0u);  // a plain folder is read from disk
  EXPECT_EQ(store.Items[1].Times[kDateModified], 0u);  // a share root is not
}

TEST(RapidAccessTest, PaperAndVirtualEntriesAreMarked) {
  ResetSpecialFolders();
  SpecialFolderEntry e;
  e.caption = L"Virtual";
  e.fsPath = L"vi:";
  SpecialFolders().push_back(e);
  ItemStore store;
  std::int32_t ghosted = 0, filtered = 0;
  ListRapidAccess(store, ghosted, filtered, {});
  ResetSpecialFolders();
  ASSERT_EQ(store.Count, 1);
  EXPECT_EQ(store.Items[0].ItemKind, kItemPaperOrVirtual);
}

// ---------------------------------------------------------------- network

class NetworkListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = NetworkListSeams();
    NetworkListServices& s = NetworkListSeams();
    s.servers = [] { return std::vector<std::wstring>{L"\\\\alpha", L"\\\\beta"}; };
    s.shares = [this](const std::wstring& server, long& status) {
      status = shareStatus;
      if (shareStatus != 0) return std::vector<std::wstring>{};
      return std::vector<std::wstring>{server + L"\\docs\\", server + L"\\music", server + L"\\tools"};
    };
    s.serverIcon = [](const std::wstring&) { return 42; };
    s.shellInfo = [this](const std::wstring& entry, bool wantIcon, std::wstring& display, std::int32_t& icon) {
      display = StripSlash(entry) == L"\\\\alpha\\docs" ? L"Documents" : entry;
      if (wantIcon) {
        icon = 11 + iconAsks;
        ++iconAsks;
      }
      return true;
    };
    settings::EnableCustomFileIcons = 0;
  }
  void TearDown() override { NetworkListSeams() = saved; }
  static std::wstring StripSlash(std::wstring s) {
    if (!s.empty() && s.back() == L'\\') s.pop_back();
    return s;
  }
  NetworkListServices saved;
  long shareStatus = 0;
  int iconAsks = 0;
  ItemStore store;
  std::int32_t ghosted = 0, filtered = 5;
};

TEST_F(NetworkListTest, ServersAtTheRootAndSharesOfAServer) {
  ASSERT_TRUE(ListNetwork(store, ghosted, filtered, L"", {}));
  ASSERT_EQ(store.Count, 2);
  EXPECT_EQ(store.Name(0), L"\\\\alpha");
  EXPECT_EQ(store.Items[1].ItemKind, kItemFolder);
  EXPECT_EQ(store.Items[1].IconIndex, 42);
  EXPECT_EQ(filtered, 0);

  store.Clear();
  ASSERT_TRUE(ListNetwork(store, ghosted, filtered, L"\\\\alpha", {}));
  ASSERT_EQ(store.Count, 3);
  EXPECT_EQ(iconAsks, 1);  // the shell gives an icon once per share list
  for (int i = 0; i < 3; ++i) EXPECT_EQ(store.Items[i].IconIndex, 11);
  EXPECT_EQ(store.Name(0), L"docs");
  EXPECT_EQ(store.Name(2), L"tools");
  EXPECT_EQ(Cell(store, kColComments, 0), L"Documents");
  EXPECT_EQ(Cell(store, kColComments, 1), L"music");
}

TEST_F(NetworkListTest, FilteredSharesAreCountedAndAFailedServerReportsFailure) {
  FolderReadOptions none;
  none.visualFilter = [](const std::wstring&, const WIN32_FIND_DATAW&) { return false; };
  ASSERT_TRUE(ListNetwork(store, ghosted, filtered, L"\\\\alpha", none));
  EXPECT_EQ(store.Count, 0);
  EXPECT_EQ(filtered, 3);
  shareStatus = ERROR_BAD_NETPATH;
  EXPECT_FALSE(ListNetwork(store, ghosted, filtered, L"\\\\gone", {}));
  EXPECT_EQ(store.Count, 0);
}

// ---------------------------------------------------------------- Recycle Bin

TEST(RecycleBinNameTest, ExtensionsComeBackWhereTheShellHidesThem) {
  struct Case {
    const wchar_t *shown, *recycled;
    bool folder, hideExt, always;
    const wchar_t* expected;
  } cases[] = {
      {L"report", L"C:\\$R\\$RAB12.txt", false, true, false, L"report.txt"},
      {L"report.txt", L"C:\\$R\\$RAB12.txt", false, true, false, L"report.txt"},
      {L"report", L"C:\\$R\\$RAB12.TXT", false, false, false, L"report"},
      {L"Tool", L"C:\\$R\\$RAB13.lnk", false, false, true, L"Tool.lnk"},
      {L"box", L"C:\\$R\\$RAB14.d", true, true, false, L"box"},
      {L"noext", L"C:\\$R\\$RAB15", false, true, false, L"noext"},
  };
  for (const Case& c : cases) {
    RecycledEntry e;
    e.name = c.shown;
    e.recycledPath = c.recycled;
    EXPECT_EQ(RecycledItemName(e, c.folder, c.hideExt, c.always), c.expected) << c.recycled;
  }
}

TEST(RecycleBinTest, EntriesBecomeItemsWithOriginAndDeletionDate) {
  const std::wstring bin = nvtest::ScratchDir() + L"\\bin";
  ::CreateDirectoryW(bin.c_str(), nullptr);
  ::CreateDirectoryW((bin + L"\\$RF1").c_str(), nullptr);
  Touch(bin + L"\\$RA1.txt", 0, 7);
  Touch(bin + L"\\.RH1.txt", FILE_ATTRIBUTE_HIDDEN);  // a dotfile is hidden under Wine too
  Touch(bin + L"\\$RL1.lnk");
  const RecycleBinServices saved = RecycleBinSeams();
  RecycleBinSeams().enumerate = [&](std::uint32_t, const std::function<bool()>&) {
    return std::vector<RecycledEntry>{{123456789, L"a", L"C:\\Data", bin + L"\\$RA1.txt"},
                                      {5, L"secret", L"C:\\Data", bin + L"\\.RH1.txt"},
                                      {6, L"Old", L"C:\\Data\\", bin + L"\\$RF1"},
                                      {7, L"Tool", L"D:\\", bin + L"\\$RL1.lnk"}};
  };
  RecycleBinSeams().extensionsHidden = [] { return true; };
  ItemStore store;
  std::int32_t hidden = 9, ghosted = 0, filtered = 9;
  FolderReadOptions options;
  options.attributeMask = ~static_cast<std::uint32_t>(FILE_ATTRIBUTE_HIDDEN);
  ASSERT_TRUE(ReadRecycleBin(store, hidden, ghosted, filtered, options, true));
  RecycleBinSeams() = saved;
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(filtered, 0);
  ASSERT_EQ(store.Count, 3);
  EXPECT_EQ(store.Name(0), L"a.txt");
  EXPECT_EQ(store.Items[0].ItemKind, kItemFile);
  EXPECT_EQ(store.Items[0].ItemSize, 7u);
  EXPECT_EQ(store.Items[0].Times[kDateDeleted], 123456789u);
  EXPECT_EQ(Cell(store, kColSize, 0), L"7");
  EXPECT_EQ(Cell(store, kColLen, 0), L" 13");  // C:\Data\a.txt
  EXPECT_EQ(Cell(store, kColOriginalLocation, 0), L"C:\\Data");
  EXPECT_EQ(Cell(store, kColRecycledName, 0), bin + L"\\$RA1.txt");
  EXPECT_EQ(store.Name(1), L"Old");
  EXPECT_EQ(store.Items[1].ItemKind, kItemFolder);
  EXPECT_EQ(store.Name(2), L"Tool.lnk");  // shortcuts always show their extension
}

TEST(RecycleBinTest, TheShellsRecycleBinIsReadThroughItsFolder) {
  // Wine's Recycle Bin folder is partial; whatever it holds must come back
  // whole, and reading it must end.
  const std::vector<RecycledEntry> entries = SystemRecycleBinServices().enumerate(0, {});
  for (const RecycledEntry& e : entries) {
    EXPECT_FALSE(e.name.empty());
    EXPECT_FALSE(e.recycledPath.empty());
  }
}

}  // namespace
}  // namespace nv
