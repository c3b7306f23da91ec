#include "mainwindow/navigate/Navigation.h"
#include "mainwindow/navigate/HiddenLocation.h"
#include "app/util/MsgBox.h"
#include "platform/Win.h"
#include "testing/Harness.h"
#include "util/paths/PathText.h"
#include "util/paths/LocationTables.h"
#include "settings/keys/SettingVars.h"
#include "settings/GeneralMoreVars.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

// root\Sub\file.txt in the test program's scratch folder.
struct Folders {
  std::wstring root, sub, file;
  Folders() {
    root = nvtest::ScratchDir() + L"\\nav";
    sub = root + L"\\Sub";
    file = sub + L"\\file.txt";
    ::CreateDirectoryW(root.c_str(), nullptr);
    ::CreateDirectoryW(sub.c_str(), nullptr);
    HANDLE h = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ::CloseHandle(h);
  }
};

struct NavFixture : ::testing::Test {
  Folders dirs;
  TabListModel pane1, pane2;
  Navigation nav;
  std::vector<std::wstring> filled, missing, selected, messages;
  std::wstring shown;

  void SetUp() override {
    pane1.Insert(dirs.root, true, -1, -1);
    pane2.Insert(L"C:\\", true, -1, -1);
    nav.tabs.panes = {&pane1, &pane2};
    nav.tabs.modifiers = [] { return 0; };
    nav.fillList = [this](int, const ListFill& fill) {
      const std::wstring& real = fill.real;
      filled.push_back(real);
      shown = real;
      return true;
    };
    nav.showMissing = [this](int, const std::wstring& d, const std::wstring&) { missing.push_back(d); };
    nav.listPath = [this](int) { return shown; };
    nav.selectItem = [this](int, const std::wstring& n) { selected.push_back(n); };
    shown = dirs.root;
    SetMessageBoxHook([this](const MessageBoxCall& c) -> std::optional<int> {
      messages.push_back(c.prompt);
      return IDOK;
    });
  }
  void TearDown() override { SetMessageBoxHook({}); }
};

}  // namespace

TEST_F(NavFixture, TypedLocations) {
  // Relative to the active pane's location, with quotes and blanks.
  EXPECT_TRUE(nav.doGoLocation(L"  \"Sub\" "));
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_TRUE(IsSamePath(filled[0], dirs.sub));
  EXPECT_TRUE(IsSamePath(pane1.Location(0), dirs.sub));

  // A file: its folder, with the file selected.
  EXPECT_TRUE(nav.doGoLocation(dirs.file));
  EXPECT_TRUE(IsSamePath(filled.back(), dirs.sub));
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], L"file.txt");

  // Forward slashes and doubled backslashes.
  std::wstring slashed = dirs.root + L"/Sub";
  EXPECT_TRUE(nav.doGoLocation(slashed));
  EXPECT_TRUE(IsSamePath(filled.back(), dirs.sub));
}

TEST_F(NavFixture, MissingTypedLocationIsReportedAndNotGoneTo) {
  EXPECT_FALSE(nav.doGoLocation(dirs.root + L"\\NoSuchFolder"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(L"Could not find: "), std::wstring::npos);
  EXPECT_NE(messages[0].find(L"NoSuchFolder"), std::wstring::npos);
  EXPECT_TRUE(filled.empty());
}

TEST_F(NavFixture, PathThroughTreeLockedTreeAndMissing) {
  // The tree cannot take the location: the list shows it as missing.
  nav.treeBrowseTo = [](const std::wstring&, bool& notInTree, bool&) {
    notInTree = true;
    return false;
  };
  EXPECT_FALSE(nav.doGoPath(dirs.sub));
  EXPECT_EQ(missing.size(), 1u);
  EXPECT_TRUE(filled.empty());

  // The tree takes it and asks for a direct browse.
  nav.treeBrowseTo = [](const std::wstring&, bool&, bool& direct) {
    direct = true;
    return true;
  };
  EXPECT_TRUE(nav.doGoPath(dirs.sub));
  EXPECT_EQ(filled.size(), 1u);

  // Locked tree: the list is browsed only when the location differs.
  nav.lockTree = true;
  EXPECT_TRUE(nav.doGoPath(dirs.sub + L"\\"));
  EXPECT_EQ(filled.size(), 1u);
  EXPECT_TRUE(nav.doGoPath(dirs.root));
  EXPECT_EQ(filled.size(), 2u);
  // A missing path in the locked tree: shown as missing, not filled.
  EXPECT_TRUE(nav.doGoPath(dirs.root + L"\\Gone"));
  EXPECT_EQ(filled.size(), 2u);
  EXPECT_EQ(missing.size(), 2u);
}

TEST_F(NavFixture, TypedLocationFromALockedTabOpensANewTab) {
  pane1.SetValue(kTabFlags, 0, L"1");
  EXPECT_TRUE(nav.doGoLocation(dirs.sub));
  ASSERT_EQ(pane1.TabCount(), 2);
  EXPECT_TRUE(IsSamePath(pane1.Location(0), dirs.root));
  EXPECT_TRUE(IsSamePath(pane1.Location(1), dirs.sub));
  EXPECT_EQ(pane1.ActiveTab(), 1);

  // With the tab limit reached and every tab locked, nothing is browsed.
  pane1.SetValue(kTabFlags, 1, L"1");
  nav.tabs.maxTabs = 2;
  nav.tabs.message = [this](const std::wstring& t) { messages.push_back(t); };
  const size_t before = filled.size();
  nav.doGoLocation(nvtest::ScratchDir());
  EXPECT_EQ(filled.size(), before);
  EXPECT_EQ(pane1.TabCount(), 2);
  EXPECT_TRUE(IsSamePath(pane1.Location(1), dirs.sub));
  EXPECT_EQ(messages.size(), 1u);
}

// Entries of the Links folder are opened (shortcuts) or selected in the tree
// (anything else, by its shortcut name); the list is never browsed to them.
TEST_F(NavFixture, LinksEntriesAreOpenedOrSelectedNeverBrowsed) {
  SpecialFolders()[kSfLinks].fsPath = dirs.root;
  std::vector<std::wstring> opened, treeSelected;
  nav.openLinksShortcut = [&](const std::wstring& s) { opened.push_back(s); };
  nav.selectTreeNode = [&](const std::wstring& s) { treeSelected.push_back(s); };
  EXPECT_FALSE(nav.doGoPath(dirs.root + L"\\Tools.lnk"));
  EXPECT_FALSE(nav.doGoPath(dirs.sub + L"\\"));
  EXPECT_EQ(opened, std::vector<std::wstring>{dirs.root + L"\\Tools.lnk"});
  EXPECT_EQ(treeSelected, std::vector<std::wstring>{dirs.sub + L".lnk"});
  EXPECT_TRUE(filled.empty());
  EXPECT_TRUE(nav.doGoPath(dirs.root));  // Links itself is an ordinary folder
  EXPECT_EQ(filled.size(), 1u);
  ResetSpecialFolders();
}

// Namespace forms of the special folders the tree shows become paths; the
// ones it hides, file-system paths and a switched-off call stay as they are.
TEST(ShownSpecialFolders, NamespaceFormsBecomePathsWhereTheTreeShowsThem) {
  auto& docs = SpecialFolders()[kSfDocuments];
  docs.nsForm = L"::{D3162B92-9365-467A-956B-92703ACA08AF}";
  docs.fsPath = L"C:\\Users\\Ann\\Documents";
  const int16_t shown = settings::ShowSpecFolderOptions[kSfDocuments];
  struct Case {
    std::wstring path;
    int16_t show;
    bool enabled;
    std::wstring out;
  };
  const Case cases[] = {
      {docs.nsForm + L"\\Notes", 1, true, L"C:\\Users\\Ann\\Documents\\Notes"},
      {docs.nsForm, 1, true, L"C:\\Users\\Ann\\Documents"},
      {docs.nsForm + L"\\Notes", 0, true, docs.nsForm + L"\\Notes"},
      {docs.nsForm + L"\\Notes", 1, false, docs.nsForm + L"\\Notes"},
      {L"C:\\Users\\Ann\\Documents\\Notes", 1, true, L"C:\\Users\\Ann\\Documents\\Notes"},
      {docs.nsForm + L"x\\Notes", 1, true, docs.nsForm + L"x\\Notes"},
  };
  for (const Case& c : cases) {
    settings::ShowSpecFolderOptions[kSfDocuments] = c.show;
    EXPECT_EQ(MapShownSpecialFolderPath(c.path, c.enabled), c.out) << c.path;
  }
  settings::ShowSpecFolderOptions[kSfDocuments] = shown;
  ResetSpecialFolders();
}

// What of the pane's filters a browse keeps: a filter typed with the
// location stays, a folder view's filter goes, the visual filter follows
// "VFPersistAcrossFolders" to another folder, the live filter
// "LiveFilterPersist".
TEST_F(NavFixture, FiltersKeptOrClearedByTheBrowse) {
  struct Case {
    bool sameFolder, fromLocation, fromView, persistVisual, persistLive;
    bool keepsVisual, keepsLive;
  };
  const Case cases[] = {
      {false, false, false, true, false, true, false},
      {false, false, false, false, true, false, true},
      {true, false, false, true, false, false, true},
      {true, true, false, false, false, true, true},
      {false, true, true, true, true, false, true},
      {false, true, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    shown = dirs.root;
    PaneTabState& st = nav.tabs.paneState[0];
    st.VisualFilterText = L"*.txt";
    st.PatternText = L"live";
    st.FilterFromLocation = c.fromLocation;
    st.FilterFromFolderView = c.fromView;
    nav.vfPersistAcrossFolders = c.persistVisual;
    nav.liveFilterPersist = c.persistLive;
    nav.DB(c.sameFolder ? dirs.root : dirs.sub, false);
    const int line = static_cast<int>(&c - cases);
    EXPECT_EQ(st.VisualFilterText.empty(), !c.keepsVisual) << line;
    EXPECT_EQ(st.PatternText.empty(), !c.keepsLive) << line;
    EXPECT_FALSE(st.FilterFromFolderView) << line;
  }
}

// The locked tree gets its mark instead of a selection; the free tree route
// clears it and leaves the tree's position with the tab.
TEST_F(NavFixture, LockedTreeMarkAndTreePositionPerTab) {
  std::vector<std::wstring> marks;
  nav.lockedTreeLocation = [&](bool on, const std::wstring& l) { marks.push_back(on ? l : L"-"); };
  nav.treeScroll = [] { return 41; };
  nav.treeBrowseTo = [](const std::wstring&, bool&, bool& direct) {
    direct = true;
    return true;
  };
  nav.lockTree = true;
  EXPECT_TRUE(nav.doGoPath(dirs.sub));
  nav.lockTree = false;
  EXPECT_TRUE(nav.doGoPath(dirs.root));
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_TRUE(IsSamePath(marks[0], dirs.sub));
  EXPECT_EQ(marks[1], L"-");
  EXPECT_EQ(pane1.Value(kTabTreeScroll, pane1.ActiveTab()), L"42");
}

// Locations the tree leaves out: hidden special folders (with the rule on),
// folders below a hidden folder while hidden items are not shown; a drive
// root's own attributes never count.
TEST(HiddenLocations, TheTreeLeavesOutWhatTheSettingsHide) {
  const std::wstring root = nvtest::ScratchDir() + L"\\hidden";
  ::CreateDirectoryW(root.c_str(), nullptr);
  ::CreateDirectoryW((root + L"\\secret").c_str(), nullptr);
  ::CreateDirectoryW((root + L"\\secret\\inner").c_str(), nullptr);
  ::SetFileAttributesW((root + L"\\secret").c_str(), FILE_ATTRIBUTE_HIDDEN);
  const int16_t shownNet = settings::ShowSpecFolderOptions[kSfNetwork], hidden = settings::ShowHiddenItems;
  const int16_t mini = settings::MiniTree;
  settings::MiniTree = 0;
  struct Case {
    std::wstring location;
    int16_t showNetwork, showHidden;
    int rule;
    bool hidden;
  };
  const std::wstring net = SpecialFolders()[kSfNetwork].nsForm;
  const Case cases[] = {
      {L"\\\\server\\share", 0, 1, 1, true},
      {L"\\\\server\\share", 1, 1, 1, false},
      {net, 0, 1, 0, true},  // the Network root itself, rule or not
      {root + L"\\secret\\inner", 1, 0, 1, true},
      {root + L"\\secret\\inner", 1, 1, 1, false},
      {root, 1, 0, 1, false},
      {L"", 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    settings::ShowSpecFolderOptions[kSfNetwork] = c.showNetwork;
    settings::ShowHiddenItems = c.showHidden;
    HiddenSpecialFolderRule = c.rule;
    EXPECT_EQ(HiddenLocationRule(c.location, true), c.hidden) << c.location;
  }
  settings::MiniTree = 1;
  EXPECT_FALSE(HiddenLocationRule(L"\\\\server\\share", true));
  settings::MiniTree = mini;
  settings::ShowSpecFolderOptions[kSfNetwork] = shownNet;
  settings::ShowHiddenItems = hidden;
  HiddenSpecialFolderRule = 1;
}

TEST(BrowseListTypes, BySpecialRootServerOrFolder) {
  const auto& sf = SpecialFolders();
  struct Case {
    std::wstring real;
    int32_t type;
  };
  const Case cases[] = {
      {sf[kSfThisPC].nsForm, 2},        {sf[kSfNetwork].nsForm, 3}, {L"\\\\server", 3},
      {L"\\\\server\\share", 0},        {sf[kSfRecycleBin].nsForm, 4}, {L"C:\\Windows", 0},
  };
  for (const Case& c : cases)
    if (!c.real.empty()) {
      EXPECT_EQ(BrowseListType(c.real, c.real), c.type) << c.real;
    }
}

// With the locked tree a branch view stays on across folders: the branch
// view runs again on the new folder instead of a plain browse.
TEST_F(NavFixture, BranchViewRunsAgainInTheNextFolder) {
  nav.lockTree = true;
  std::vector<std::wstring> reruns;
  nav.listType = [](int) { return 1; };
  nav.listIsBranchView = [](int) { return true; };
  nav.rerunBranchView = [&](const std::wstring& folder) { reruns.push_back(folder); };
  general::FlatPersistAcrossFolders = 1;
  EXPECT_TRUE(nav.doGoPath(dirs.sub));
  EXPECT_TRUE(filled.empty());
  ASSERT_EQ(reruns.size(), 1u);
  EXPECT_TRUE(IsSamePath(reruns[0], dirs.sub));
  general::FlatPersistAcrossFolders = 0;
  EXPECT_TRUE(nav.doGoPath(dirs.root + L"\\"));
  EXPECT_EQ(reruns.size(), 1u);
  EXPECT_EQ(filled.size(), 1u);
}
