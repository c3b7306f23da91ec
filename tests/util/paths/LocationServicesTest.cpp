#include "util/paths/ExistTests.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/FolderNodes.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationIcon.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "util/paths/PathText.h"
#include "util/shell/ControlText.h"

#include "app/ErrorReport.h"
#include "platform/Win.h"
#include "testing/Harness.h"

#include "SettingsReset.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace nv {
namespace {

struct Node {
  int parent, kind;
  std::wstring name, caption;
  int closed, open;
  long state;
  int custom;
  long overlay = 0;
  bool needsChildren = false;
};

class FakeTree : public FolderTree {
public:
  std::map<int, Node> nodes;
  int next = 100;
  int addChildNode(int parent, int kind, int, const std::wstring& name, const std::wstring& caption, int closed,
                   int open, long state, unsigned long, int custom) override {
    nodes[next] = Node{parent, kind, name, caption, closed, open, state, custom};
    return next++;
  }
  void SetNodeFileTimes(int, const FILETIME&, const FILETIME&, const FILETIME&) override {}
  void SetNodeOverlay(int index, long overlay) override { nodes.at(index).overlay = overlay; }
  void RemoveChildNodes(int index, bool) override { std::erase_if(nodes, [&](auto& n) { return n.second.parent == index; }); }
  bool NodeNeedsChildren(int index) override { return nodes[index].needsChildren; }
  void SetNodeNeedsChildren(int index, bool v) override { nodes[index].needsChildren = v; }
};

// The shell's icon answers as our own keys: the icon index is derived from
// the query so that tests can tell which question was asked.
struct ShellLog {
  std::vector<std::pair<std::wstring, UINT>> asked;
  std::map<std::wstring, int> icons;  // lower-cased path -> icon
  int overlayTopByte = 0;
};

class LocationServices : public ::testing::Test {
protected:
  FakeTree tree;
  ShellLog shell;
  std::vector<std::wstring> log, diag;

  void SetUp() override {
    ResetSpecialFolders();
    PortableDevices().clear();
    test::ResetLocationSettings();
    Places() = AppPlaces{};
    OsIsWin10OrLater = true;
    AppPath = L"C:\\App\\";
    DataPath = nvtest::ScratchDir() + L"\\";
    Places().folderIcon = 3;
    Places().openFolderIcon = 4;
    Places().genericFolderIcon = 5;
    StartupFinished = true;
    TreeNodes() = &tree;
    NetObject() = nullptr;
    ResetServerEnumeration();
    ResetLocationIconCaches();
    GetIconIndexByExt(L"", false, true);
    PathHooks() = LocationHooks{};
    PathHooks().debugLog = [this](const std::wstring& l) { log.push_back(l); };
    PathHooks().showDiagLog = [this](const std::wstring& t, const std::wstring& text) { diag.push_back(t + L"|" + text); };
    SetShellFileInfoQuery([this](const std::wstring& path, DWORD, SHFILEINFOW& info, UINT flags) -> DWORD_PTR {
      shell.asked.push_back({path, flags});
      auto it = shell.icons.find(LowerText(path));
      info.iIcon = it != shell.icons.end() ? it->second : 0;
      if (flags & SHGFI_OVERLAYINDEX) info.iIcon |= shell.overlayTopByte << 24;
      if (flags & SHGFI_DISPLAYNAME) wcscpy(info.szDisplayName, L"Localized");
      return it != shell.icons.end() ? 1 : 0;
    });
  }
  void TearDown() override {
    SetShellFileInfoQuery(nullptr);
    TreeNodes() = nullptr;
    NetObject() = nullptr;
  }
};

TEST_F(LocationServices, ServerTests) {
  ServerListStandIn net({L"\\\\alpha"});
  NetObject() = &net;
  settings::AssumeServersExist = 1;
  LogNetworkAccess() = true;
  EXPECT_TRUE(ExistServer(L""));
  ASSERT_EQ(diag.size(), 1u);
  EXPECT_EQ(diag[0].substr(0, 40), L"ExistServer|Path = \r\nExistServer = True\r");
  EXPECT_NE(diag[0].find(L"True\r\n\r\nCacheServers = 0"), std::wstring::npos);
  LogNetworkAccess() = false;
  settings::AssumeServersExist = 0;
  EXPECT_TRUE(ExistServer(L"\\\\WSL$\\Ubuntu"));
  EXPECT_TRUE(ExistServer(L"\\\\tsclient\\c"));
  EXPECT_EQ(net.existCalls, 0);
  EXPECT_FALSE(ExistServer(L"\\\\wslbox\\x"));
  EXPECT_EQ(net.existCalls, 1);
  // The precheck applies to bare servers only.
  int prechecks = 0;
  PathHooks().checkNetworkLocation = [&](const std::wstring&, bool) { ++prechecks; return false; };
  EXPECT_FALSE(ExistServer(L"\\\\alpha"));
  EXPECT_EQ(net.existCalls, 1);
  EXPECT_TRUE(ExistServer(L"\\\\alpha\\share"));
  EXPECT_EQ(prechecks, 1);
  // Method 1 tries a failing server twice, and wins over method 3.
  settings::CheckServerMethod = 1;
  settings::CheckServer3 = 1;
  net.existCalls = 0;
  EXPECT_FALSE(ExistServer(L"\\\\beta\\s"));
  EXPECT_EQ(net.existCalls, 2);
  EXPECT_EQ(CurrentScreenPointer(), kPointerDefault);
}

TEST_F(LocationServices, ServerListUnderTheNetworkNode) {
  ServerListStandIn net({}, {L"\\\\alpha", L"\\\\beta"});
  NetObject() = &net;
  EnumNetworkServers();  // no Network node: nothing at all
  EXPECT_EQ(net.enumerations, 0);
  SpecialFolders()[kSfNetwork].nodeIndex = 7;
  tree.nodes[7].needsChildren = true;
  EnumNetworkServers(false, false, L"", true);  // list only: no nodes, mark kept
  EXPECT_EQ(net.enumerations, 1);
  EXPECT_EQ(tree.nodes.size(), 1u);
  EXPECT_TRUE(tree.nodes[7].needsChildren);
  EnumNetworkServers();
  EXPECT_EQ(net.enumerations, 1);  // once per run
  ASSERT_EQ(tree.nodes.size(), 3u);
  EXPECT_EQ(tree.nodes[100].kind, kNodeServer);
  EXPECT_EQ(tree.nodes[100].name, L"\\\\alpha");
  EXPECT_EQ(tree.nodes[100].caption, L"alpha");
  EXPECT_TRUE(tree.nodes[101].needsChildren);
  EXPECT_FALSE(tree.nodes[7].needsChildren);
  EnumNetworkServers();  // listed and not marked: nothing
  EXPECT_EQ(tree.nodes.size(), 3u);
  EnumNetworkServers(true);  // refresh rebuilds the nodes from the list
  EXPECT_EQ(net.enumerations, 1);
  EXPECT_EQ(tree.nodes.size(), 3u);
  EXPECT_EQ(tree.nodes.count(100), 0u);
  EnumNetworkServers(true, true);  // forced: enumerates again
  EXPECT_EQ(net.enumerations, 2);
  EXPECT_EQ(CurrentScreenPointer(), kPointerDefault);
}

TEST_F(LocationServices, FolderNodesByKind) {
  WIN32_FIND_DATAW e{};
  shell.icons[L"\\\\srv\\share"] = 9;
  EXPECT_EQ(tree.nodes[addFolder(1, L"\\\\srv\\share", e)].kind, kNodeShare);
  EXPECT_EQ(tree.nodes[101 - 1].caption, L"share");
  int i = addFolder(1, L"\\\\srv\\share\\sub", e);  // empty entry name: repaired
  EXPECT_EQ(tree.nodes[i].name, L"sub");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], L"addFolder: folder repaired = \"sub\"");
  // Paper folders: the "paper" image unless their folder exists.
  PathHooks().imagePoolIndex = [](const std::wstring& key) { return key == L"paper" ? 42 : 0; };
  i = addFolder(1, L"paper:Projects", e);
  EXPECT_EQ(tree.nodes[i].kind, kNodePaper);
  EXPECT_EQ(tree.nodes[i].custom, 42);
  EXPECT_EQ(tree.nodes[i].closed, 3);
  ::CreateDirectoryW((PaperFolderHome()).c_str(), nullptr);
  ::CreateDirectoryW((PaperFolderHome() + L"Projects").c_str(), nullptr);
  i = addFolder(1, L"paper:Projects", e);
  EXPECT_EQ(tree.nodes[i].custom, 0);
  EXPECT_EQ(tree.nodes[i].closed, 3);
  EXPECT_EQ(tree.nodes[i].open, 4);
  // Ordinary folders: case from the path, ghosting, System32 names.
  wcscpy(e.cFileName, L"data");
  e.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN;
  settings::FilenamesCaseSensitive = 1;
  i = addFolder(1, L"C:\\Data", e);
  EXPECT_EQ(tree.nodes[i].name, L"Data");
  EXPECT_EQ(tree.nodes[i].state, 0);
  settings::GhostHiddenIcons = 1;
  EXPECT_EQ(tree.nodes[addFolder(1, L"C:\\Data", e)].state, kNodeStateGhosted);
  Places().system32Path = L"C:\\windows\\system32";
  Places().system32AliasPath = L"C:\\windows\\Sysnative";
  Places().system32Redirected = true;
  wcscpy(e.cFileName, L"Sysnative");
  EXPECT_EQ(tree.nodes[addFolder(1, L"C:\\windows\\system32", e)].name, L"system32");
  // No overlay: no overlay call; an empty name adds nothing.
  EXPECT_EQ(tree.nodes[i].overlay, 0);
  WIN32_FIND_DATAW empty{};
  size_t before = tree.nodes.size();
  EXPECT_EQ(addFolder(1, L"C:\\x", empty), -1);
  EXPECT_EQ(tree.nodes.size(), before);
}

// A failing tree call is reported with the procedure's tag and gives -1
// (no node), never an index.
class ThrowingTree : public FakeTree {
public:
  int addChildNode(int, int, int, const std::wstring&, const std::wstring&, int, int, long, unsigned long,
                   int) override {
    throw std::runtime_error("tree is gone");
  }
};
std::wstring g_reported;
void CaptureReport(const std::wstring&, const std::wstring& report) { g_reported = report; }

TEST_F(LocationServices, FailureIsReportedAndGivesNoNode) {
  ThrowingTree broken;
  TreeNodes() = &broken;
  SetInfoBoxPresenter(&CaptureReport);
  WIN32_FIND_DATAW e{};
  wcscpy(e.cFileName, L"x");
  EXPECT_EQ(addFolder(12, L"C:\\x", e), -1);
  EXPECT_NE(g_reported.find(L"addFolder@13, Path=C:\\x, idxParent=12"), std::wstring::npos) << g_reported;
  SetInfoBoxPresenter(nullptr);
}

TEST_F(LocationServices, IconsByTypeAndOverlays) {
  shell.icons[L"c:\\foo\\foo.txt"] = 11;
  EXPECT_EQ(GetIconIndexByExt(L"txt"), 11);
  EXPECT_EQ(GetIconIndexByExt(L"TXT"), 11);
  EXPECT_EQ(ExtensionIconCacheCount(), 1);
  EXPECT_EQ(shell.asked.size(), 1u);
  EXPECT_EQ(GetIconIndexByExt(L"", false, true), 0);
  EXPECT_EQ(ExtensionIconCacheCount(), 0);
  OsIsWin10OrLater = false;
  GetIconIndexByExt(L"doc");
  EXPECT_EQ(shell.asked.back().first, L"*.doc");
  GetIconIndexByExt(L"C:\\dir\\", true);
  EXPECT_EQ(shell.asked.back().second, kSysIcon);
  GetIconIndexByExt(L"C:\\file", true);
  EXPECT_EQ(shell.asked.back().second, kSysIconByAttributes);
  shell.overlayTopByte = 2;
  EXPECT_EQ(GetItemOverlayMask(L"C:\\a", 0), 512);
  shell.overlayTopByte = 255;
  EXPECT_EQ(GetItemOverlayMask(L"C:\\a", 0), 65280);
  size_t asked = shell.asked.size();
  settings::ShowIconOverlayFilter = L"c:\\keep\\*";
  EXPECT_EQ(GetItemOverlayMask(L"C:\\Other\\a", 0), 0);
  EXPECT_EQ(GetItemOverlayMask(L"C:\\KEEP\\a", 0), 65280);
  settings::ShowIconOverlayFilter.clear();
  settings::IconOverlayOptions[2] = 0;
  EXPECT_EQ(GetItemOverlayMask(L"\\\\srv\\s\\a", 0), 0);
  EXPECT_EQ(shell.asked.size(), asked + 1);
}

TEST_F(LocationServices, LocationIcons) {
  LocationIconOptions o;
  EXPECT_EQ(GetLocationIconIndex(L"   ", o), 0);
  EXPECT_EQ(GetLocationIconIndex(L"https://example.com", o), 0);
  shell.icons[L"c:\\foo\\foo.html"] = 21;
  EXPECT_EQ(GetLocationIconIndex(L"https://example.com/a/page.html?x=1.zip", o), 21);
  SpecialFolders()[kSfDocuments].iconIndex = 33;
  size_t asked = shell.asked.size();
  EXPECT_EQ(GetLocationIconIndex(SpecialNs(kSfDocuments), o), 33);
  EXPECT_EQ(shell.asked.size(), asked);
  shell.icons[L"\\\\srv\\one"] = 44;
  EXPECT_EQ(GetLocationIconIndex(L"\\\\srv\\one", o), 44);
  EXPECT_EQ(GetLocationIconIndex(L"\\\\srv\\two", o), 44);  // kept from the first share
  // One-entry cache: the same location answers from the cache.
  shell.icons[L"c:\\cached.bin"] = 55;
  EXPECT_EQ(GetLocationIconIndex(L"C:\\cached.bin", o), 55);
  shell.icons[L"c:\\cached.bin"] = 56;
  EXPECT_EQ(GetLocationIconIndex(L"c:\\CACHED.bin", o), 55);
  o.noCache = true;
  EXPECT_EQ(GetLocationIconIndex(L"C:\\cached.bin", o), 56);
  // Generic icons: a folder with a trailing backslash needs no disk.
  settings::GenericIcons = 1;
  o.mainControl = true;
  asked = shell.asked.size();
  EXPECT_EQ(GetLocationIconIndex(L"Q:\\no\\such\\folder\\", o), 5);
  EXPECT_EQ(shell.asked.size(), asked);
  EXPECT_EQ(GetLocationIconIndex(L"Q:\\no\\such\\file.txt", o), -1);
}

TEST_F(LocationServices, SleepingDisksStayAsleep) {
  std::wstring dir = nvtest::ScratchDir() + L"\\sys";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  ASSERT_TRUE(::SetFileAttributesW(dir.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  SetDiskSleepProbe([](const std::wstring&) { return true; });
  LocationIconOptions o;
  o.readEntry = true;
  o.noCache = true;
  size_t asked = shell.asked.size();
  EXPECT_EQ(GetLocationIconIndex(dir, o), 3);
  EXPECT_EQ(shell.asked.size(), asked);
  settings::CBFIOptions[1] = 1;
  GetLocationIconIndex(dir, o);
  EXPECT_GT(shell.asked.size(), asked);
  SetDiskSleepProbe(nullptr);
}

TEST_F(LocationServices, Captions) {
  struct { const wchar_t* in; bool last; const wchar_t* out; } cases[] = {
      {L"vi:<zqdata>\\x //\"My View\" note", false, L"My View"},
      {L"vi:C:\\<a>b", false, L"ab"},
      {L"|Work|Home|Misc", false, L"Work|Home"},
      {L"C:\\A|D:\\B", true, L"A"},
      {L"<zqdata>", false, L"<zqdata>"},
      {L"C:\\Work\\Folder\\", false, L"Folder"},
      {L"C:\\", false, L"C:"},
      {L"https://example.com/a/b.html", false, L"b.html"},
      {L"C:\\Docs\\report.final.txt", true, L"report.final"},
      {L"paper:Projects", false, L"Projects"},
      {L"C:\\*.txt", false, L"C:\\*.txt"},
  };
  for (auto& c : cases) EXPECT_EQ(MakeLocationCaption(c.in, c.last), c.out) << c.in;
  EXPECT_EQ(ReplaceChars(L"plain", kFileNameForbidden, L"_"), L"plain");
  EXPECT_EQ(ReplaceChars(L"a:b*c\td", kFileNameForbidden, L"_"), L"a_b_c_d");
  EXPECT_TRUE(IsInsideFolderSpecial(L"C:\\A", L"C:\\A\\b"));
  EXPECT_FALSE(IsInsideFolderSpecial(L"C:\\A", L"C:\\A\\b\\c"));
  EXPECT_TRUE(IsInsideFolderSpecial(SpecialNs(kSfThisPC), L"C:\\", true));
  EXPECT_TRUE(IsInsideFolderSpecial(SpecialNs(kSfNetwork), L"\\\\srv", true));
  PortableDevices().push_back({L"dev", L"", L"Phone", L"", 0, 0});
  EXPECT_FALSE(FindPortableDevice(L"Phone"));
  EXPECT_TRUE(FindPortableDevice(L"Phone\\DCIM"));
}

TEST_F(LocationServices, Existence) {
  const std::wstring scratch = nvtest::ScratchDir();
  const std::wstring file = scratch + L"\\exists.txt";
  { HANDLE h = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr); ::CloseHandle(h); }
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(scratch));
  EXPECT_FALSE(FileExists(L""));
  EXPECT_FALSE(LocationExists(L""));
  EXPECT_FALSE(LocationExists(L"\\"));
  EXPECT_TRUE(LocationExists(scratch));
  EXPECT_TRUE(LocationExists(L"vi:anything"));
  EXPECT_TRUE(LocationExists(L"\\\\nowhere\\x"));  // no server list at all
  ServerListStandIn net({L"\\\\alpha"});
  NetObject() = &net;
  EXPECT_TRUE(LocationExists(L"\\\\nowhere\\x", true, true));
  EXPECT_FALSE(LocationExists(L"\\\\nowhere\\x"));
  EXPECT_TRUE(LocationExists(L"\\\\alpha"));
  EXPECT_TRUE(LocationExists(L"\\\\alpha\\share"));
  EXPECT_EQ(net.existCalls, 0);
  // Below a share the server is asked first; the flag tells whether it answered.
  bool noJoin = false, flag = false, answers = false;
  long code = 0;
  EXPECT_FALSE(UncFolderExists(L"\\\\beta\\s\\x", noJoin, code, flag, answers));
  EXPECT_FALSE(answers);
  EXPECT_FALSE(UncFolderExists(L"\\\\alpha\\s\\missing", noJoin, code, flag, answers));
  EXPECT_TRUE(answers);
  StartupFinished = false;
  settings::NoNetworkOnStartup = 1;
  EXPECT_TRUE(LocationExists(L"\\\\nowhere\\x"));
  StartupFinished = true;
  EXPECT_FALSE(LocationExists(SpecialNs(kSfNetwork)));
  SpecialFolders()[kSfRecycleBin].nodeIndex = -1;
  EXPECT_TRUE(LocationExists(SpecialNs(kSfRecycleBin)));
  settings::MiniTree = 1;
  EXPECT_TRUE(LocationExists(SpecialNs(kSfNetwork)));
  // A paper folder exists when its list file does, whatever a folder holds.
  ::CreateDirectoryW(PaperFolderHome().c_str(), nullptr);
  ::CreateDirectoryW((PaperFolderHome() + L"Only").c_str(), nullptr);
  EXPECT_FALSE(LocationExists(L"paper:Only"));
  { HANDLE h = ::CreateFileW((PaperFolderHome() + L"Only.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr); ::CloseHandle(h); }
  EXPECT_TRUE(LocationExists(L"paper:Only"));
  // A folder-backed portable device.
  PortableDevices().push_back({L"dev", L"", L"Phone", L"", 0, 0});
  SetShellItemProbe([&](const std::wstring& path, int) { return path == L"Phone\\photo.jpg"; });
  EXPECT_TRUE(FileExists(L"Phone\\photo.jpg"));
  EXPECT_FALSE(FileExists(L"Phone\\other.jpg"));
  EXPECT_TRUE(LocationExists(L"Phone\\DCIM"));
  SetShellItemProbe(nullptr);
}

}  // namespace
}  // namespace nv
