// The browse of a pane: the other pane following it (sync browse), what it
// restores while the program starts, folder views, hidden drives and the
// previous-location records.
#include "mainwindow/navigate/BrowseEvents.h"
#include "mainwindow/navigate/Navigation.h"
#include "mainwindow/navigate/RecentFolder.h"
#include "mainwindow/navigate/TabIcon.h"
#include "util/locations/NetworkChecks.h"
#include "util/locations/ResolveLocation.h"
#include "util/paths/NetworkObject.h"
#include "app/util/MsgBox.h"
#include "platform/Win.h"
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

struct BrowseFixture : ::testing::Test {
  std::wstring root;
  TabListModel pane1, pane2;
  Navigation nav;
  std::array<std::wstring, 2> shown;
  std::vector<std::wstring> events;  // "fill1:<path>", "missing2:<path>|<message>", ...

  std::wstring Dir(const std::wstring& rel) const { return rel.empty() ? root : root + L"\\" + rel; }

  void SetUp() override {
    root = nvtest::ScratchDir() + L"\\browse";
    for (const wchar_t* rel : {L"", L"\\A", L"\\A\\Sub", L"\\A\\Only", L"\\B", L"\\B\\Sub", L"\\Other"})
      ::CreateDirectoryW((root + rel).c_str(), nullptr);
    pane1.Insert(Dir(L"A"), true, -1, -1);
    pane2.Insert(Dir(L"B"), true, -1, -1);
    shown = {Dir(L"A"), Dir(L"B")};
    nav.tabs.panes = {&pane1, &pane2};
    nav.tabs.modifiers = [] { return 0; };
    const auto tag = [](const wchar_t* what, int pane) { return std::wstring(what) + std::to_wstring(pane + 1) + L":"; };
    nav.fillList = [this, tag](int pane, const ListFill& f) {
      events.push_back(tag(L"fill", pane) + f.real + (f.sortText.empty() ? L"" : L" sort=" + f.sortText));
      shown[pane] = f.real;
      return true;
    };
    nav.showMissing = [this, tag](int pane, const std::wstring& d, const std::wstring& m) {
      events.push_back(tag(L"missing", pane) + d + L"|" + m);
    };
    nav.showNetworkNotice = [this, tag](int pane, const std::wstring& real, const std::wstring&) {
      events.push_back(tag(L"notice", pane) + real);
    };
    nav.locationShown = [this, tag](int pane, const std::wstring& l) { events.push_back(tag(L"shown", pane) + l); };
    nav.listPath = [this](int pane) { return shown[pane]; };
    nav.statusText = [this](const std::wstring& t) { events.push_back(L"status:" + t); };
    nav.tabs.startupComplete = true;
  }

  void Browse(int pane, const std::wstring& location) {
    nav.tabs.activePane = pane;
    nav.DB(location, false);
  }
  bool Saw(const std::wstring& e) const {
    for (const auto& x : events)
      if (EqualsText(x, e)) return true;
    return false;
  }
};

// The other pane follows into the same folder below its own base, refuses
// (with a status message) what lies outside the base, creates a missing
// target only when asked to, and stops following while it shows another tab.
TEST_F(BrowseFixture, TheOtherPaneFollowsBelowItsOwnBase) {
  nav.SwitchSyncBrowse(true);
  ASSERT_TRUE(nav.IsSyncBrowseActive());

  Browse(0, Dir(L"A\\Sub"));
  EXPECT_TRUE(IsSamePath(shown[1], Dir(L"B\\Sub"))) << shown[1];
  EXPECT_TRUE(IsSamePath(pane2.Location(0), Dir(L"B\\Sub")));
  EXPECT_EQ(nav.ActivePane(), 0);
  EXPECT_FALSE(nav.paneSetupBusy);

  // Outside the base: pane 2 stays.
  events.clear();
  Browse(0, Dir(L"Other"));
  EXPECT_TRUE(Saw(L"status:cannot sync browse this location"));
  EXPECT_TRUE(IsSamePath(shown[1], Dir(L"B\\Sub")));

  // A target that does not exist is created only with the setting.
  const std::wstring created = Dir(L"B\\Only");
  general::SyncBrowseAutoCreatesFolders = 0;
  events.clear();
  Browse(0, Dir(L"A\\Only"));
  EXPECT_TRUE(Saw(L"status:cannot sync browse this location"));
  EXPECT_EQ(::GetFileAttributesW(created.c_str()), INVALID_FILE_ATTRIBUTES);
  general::SyncBrowseAutoCreatesFolders = 1;
  Browse(0, Dir(L"A\\Only"));
  general::SyncBrowseAutoCreatesFolders = 0;
  EXPECT_NE(::GetFileAttributesW(created.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(IsSamePath(shown[1], created));

  // Another tab in pane 2: no longer in force; back on the bound tab: again.
  pane2.Insert(Dir(L"B"), true, -1, -1);
  EXPECT_FALSE(nav.IsSyncBrowseActive());
  events.clear();
  Browse(0, Dir(L"A\\Sub"));
  EXPECT_FALSE(Saw(L"fill2:" + Dir(L"B\\Sub")));
  pane2.Activate(0);
  EXPECT_TRUE(nav.IsSyncBrowseActive());
}

TEST(SyncBrowseTest, TargetAndActiveTest) {
  struct Case {
    const wchar_t *base, *otherBase, *real, *target;
  } cases[] = {
      {L"C:\\A", L"C:\\A", L"D:\\X", L"D:\\X"},           // equal bases: the same place
      {L"C:\\A", L"D:\\B", L"C:\\a\\Sub\\Deep", L"D:\\B\\Sub\\Deep"},
      {L"C:\\A", L"D:\\B", L"C:\\A", L"D:\\B"},
      {L"C:\\A", L"D:\\B", L"C:\\AB", L""},                // a sibling that only shares a prefix
      {L"C:\\", L"\\\\srv\\share", L"C:\\Data", L"\\\\srv\\share\\Data"},
  };
  for (const Case& c : cases) EXPECT_EQ(SyncBrowseTargetPath(c.base, c.otherBase, c.real), c.target) << c.real;

  SyncBrowseState s;
  s.tabIds = {3, 7};
  EXPECT_FALSE(IsSyncBrowseActive(s, 3, 7, false));  // off
  s.browseOn = true;
  EXPECT_TRUE(IsSyncBrowseActive(s, 3, 7, false));
  EXPECT_FALSE(IsSyncBrowseActive(s, 3, 8, false));
  EXPECT_FALSE(IsSyncBrowseActive(s, 3, 7, true));  // dual pane refused by the administrator
}

// While the program starts the browse restores the tab's filters, puts the
// start location into a tab and holds a network location back unread.
TEST_F(BrowseFixture, StartUpRestoresTheTabAndHoldsTheNetworkBack) {
  nav.tabs.startupComplete = false;
  nav.startupTabMarker = {1, 1};  // both panes' tabs came from their pane files
  nav.liveFilterPersist = true;
  pane1.SetValue(kTabVisualFilter, 0, L"*.txt");
  pane1.SetValue(kTabPatternText, 0, L"abc");
  pane1.SetValue(kTabFlags, 0, std::to_wstring(kTabHasPattern));
  Browse(0, Dir(L"A"));
  EXPECT_EQ(nav.tabs.paneState[0].VisualFilterText, L"*.txt");
  EXPECT_EQ(nav.tabs.paneState[0].PatternText, L"abc");
  EXPECT_EQ(pane1.TabCount(), 1);

  // Without "LiveFilterPersist" the pattern is dropped and so is its flag.
  nav.liveFilterPersist = false;
  nav.tabs.paneState[0] = {};
  Browse(0, Dir(L"A"));
  EXPECT_EQ(nav.tabs.paneState[0].PatternText, L"");
  EXPECT_EQ(pane1.Value(kTabFlags, 0), L"0");

  // A start location given for this run: in place, or a new tab when asked.
  nav.startPathPending = true;
  settings::OpenStartPathInNewTab = 0;
  Browse(0, Dir(L"A\\Sub"));
  EXPECT_EQ(pane1.TabCount(), 1);
  EXPECT_TRUE(IsSamePath(pane1.Location(0), Dir(L"A\\Sub")));
  settings::OpenStartPathInNewTab = 1;
  Browse(0, Dir(L"Other"));
  settings::OpenStartPathInNewTab = 0;
  ASSERT_EQ(pane1.TabCount(), 2);
  EXPECT_EQ(pane1.ActiveTab(), 1);
  EXPECT_TRUE(IsSamePath(pane1.Location(1), Dir(L"Other")));
  EXPECT_TRUE(IsSamePath(pane1.Location(0), Dir(L"A\\Sub")));

  // A network start held back: the tab keeps it, nothing is read or recorded.
  nav.startPathPending = false;
  nav.pendingNetworkLocation = L"\\\\server\\share\\docs";
  events.clear();
  Browse(1, L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}");
  EXPECT_EQ(events, std::vector<std::wstring>{L"notice2:\\\\server\\share\\docs"});
  EXPECT_EQ(pane2.Location(0), L"\\\\server\\share\\docs");
  EXPECT_TRUE(nav.pendingNetworkLocation.empty());
}

// A stand-in for the folder view settings: entry 0 for folders named "A".
struct FolderViewsStandIn : FolderViewServices {
  std::vector<std::wstring> calls;
  int Count() override { return 1; }
  int Find(const std::wstring& path, int32_t) override { return EqualsText(LastPathPart(path, false), L"A") ? 0 : -1; }
  int DefaultFor(int32_t) override { return -1; }
  std::wstring SortTextOf(int index) override { return index == 0 ? L"Name,d" : L""; }
  void Apply(int index, bool clearFilter) override {
    calls.push_back(L"apply " + std::to_wstring(index) + (clearFilter ? L" clear" : L""));
  }
  void StoreListStateAsDefault() override { calls.push_back(L"store default"); }
  void RestoreTabListSettings(int tab) override { calls.push_back(L"tab " + std::to_wstring(tab)); }
};

// A folder with a view gets it (and its sort order goes to the fill); the
// next folder without one gets the default back; a "*" tab never gets one.
TEST_F(BrowseFixture, FolderViewsAreAppliedOnArrival) {
  FolderViewsStandIn views;
  nav.folderViews = &views;
  settings::FolderSpecificSettings = 1;
  shown[0] = Dir(L"Other");
  Browse(0, Dir(L"A"));
  EXPECT_EQ(nav.activeFolderView[0], 0);
  EXPECT_TRUE(Saw(L"fill1:" + Dir(L"A") + L" sort=Name,d"));
  Browse(0, Dir(L"A\\Sub"));
  EXPECT_EQ(nav.activeFolderView[0], -1);
  EXPECT_EQ(views.calls, (std::vector<std::wstring>{L"store default", L"apply 0", L"apply -1 clear"}));

  views.calls.clear();
  pane1.SetLocation(0, L"*");
  Browse(0, Dir(L"A"));
  EXPECT_EQ(nav.activeFolderView[0], -1);
  EXPECT_TRUE(views.calls.empty());
  settings::FolderSpecificSettings = 0;
  nav.folderViews = nullptr;
}

// A drive hidden by letter shows the notice with its reason; the
// previous-location record keeps the location before.
TEST_F(BrowseFixture, HiddenDriveAndPreviousLocation) {
  Browse(0, Dir(L"A\\Sub"));
  Browse(0, Dir(L"Other"));
  EXPECT_TRUE(IsSamePath(nav.previousLocation[0].location, Dir(L"A\\Sub")));
  EXPECT_TRUE(IsSamePath(nav.lastLocation[0].location, Dir(L"Other")));
  Browse(0, Dir(L"Other"));  // the same again: the record before stays
  EXPECT_TRUE(IsSamePath(nav.previousLocation[0].location, Dir(L"A\\Sub")));

  const std::wstring drive = root.substr(0, 1);
  settings::HiddenDriveLetters[1] = drive;
  events.clear();
  Browse(0, Dir(L"A"));
  settings::HiddenDriveLetters[1].clear();
  ASSERT_FALSE(events.empty());
  EXPECT_TRUE(EqualsText(events[0], L"missing1:" + Dir(L"A") + L"|This drive is hidden by user settings.")) << events[0];
}

}  // namespace

namespace {

// Which browse event fires for a browse step; the action reads the
// locations without their trailing backslash.
TEST_F(BrowseFixture, BrowseEventsFireOncePerStep) {
  std::vector<int> fired;
  nav.fireCustomEvent = [&](int event) { fired.push_back(event); };
  struct Case {
    const char* name;
    bool startup, tabSwitching;
    const wchar_t* scripts;  // which of events 19, 20, 21 have a script: "b", "a", "p"
    bool afterBrowse, painted;
    const wchar_t *location, *real;
    int event;  // 0: none
  } cases[] = {
      {"before the start has finished", false, false, L"bap", false, false, L"C:\\A", L"C:\\B", 0},
      {"before a browse", true, false, L"bap", false, false, L"C:\\A", L"C:\\B", kEventBeforeBrowse},
      {"the same place again", true, false, L"bap", false, false, L"C:\\A\\", L"c:\\a", 0},
      {"the same place on a tab switch", true, true, L"b", false, false, L"C:\\A", L"C:\\A", kEventBeforeBrowse},
      {"painted, only after-browse set", true, false, L"a", true, true, L"C:\\A", L"C:\\B", 0},
      {"painted", true, false, L"ap", true, true, L"C:\\A", L"C:\\B", kEventAfterPaint},
      {"after a browse, not painted", true, false, L"ap", true, false, L"C:\\A", L"C:\\B", kEventAfterBrowse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fired.clear();
    nav.tabs.startupComplete = c.startup;
    nav.tabs.tabSwitching = c.tabSwitching;
    const std::wstring s = c.scripts;
    settings::CEAScripts[kEventBeforeBrowse] = s.find(L'b') != std::wstring::npos ? L"x" : L"";
    settings::CEAScripts[kEventAfterBrowse] = s.find(L'a') != std::wstring::npos ? L"x" : L"";
    settings::CEAScripts[kEventAfterPaint] = s.find(L'p') != std::wstring::npos ? L"x" : L"";
    nav.RaiseBrowseEvents(true, c.afterBrowse, c.painted, c.location, c.real, c.real);
    EXPECT_EQ(fired, c.event ? std::vector<int>{c.event} : std::vector<int>{});
  }
  nav.tabs.startupComplete = true;
  nav.tabs.tabSwitching = false;

  // Through a browse: before and after painting, with the locations the
  // action reads; an action that browses again raises nothing of its own.
  settings::CEAActions[kEventBeforeBrowse] = settings::CEAActions[kEventAfterPaint] = 1;
  settings::CEAScripts[kEventBeforeBrowse] = settings::CEAScripts[kEventAfterPaint] = L"x";
  std::vector<std::wstring> seen;
  nav.fireCustomEvent = [&](int event) {
    fired.push_back(event);
    seen.push_back(BrowseEventParameters()[0] + L"<" + BrowseEventParameters()[2]);
    if (event == kEventBeforeBrowse) nav.DB(Dir(L"Other"), false);
  };
  fired.clear();
  events.clear();
  Browse(0, Dir(L"A\\Sub\\"));
  EXPECT_EQ(fired, (std::vector<int>{kEventBeforeBrowse, kEventAfterPaint}));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(EqualsText(seen[0], Dir(L"A\\Sub") + L"<" + Dir(L"A"))) << seen[0];
  EXPECT_TRUE(Saw(L"fill1:" + Dir(L"Other")));  // the nested browse ran
  settings::CEAActions[kEventBeforeBrowse] = settings::CEAActions[kEventAfterPaint] = 0;
  for (int e : {kEventBeforeBrowse, kEventAfterBrowse, kEventAfterPaint}) settings::CEAScripts[e].clear();
}

}  // namespace

namespace {

// The icon a tab gets: its caption's key, search results, a folder's own
// icon; after a browse a missing folder shows as unavailable.
TEST_F(BrowseFixture, TabIcons) {
  TabListModel tabs;
  tabs.Insert(Dir(L"A"), true, -1, -1);
  EXPECT_GT(UpdateTabIcon(tabs, 0, L"", false, true), 0);
  tabs.tabs[0].caption = L"Work|:star";
  EXPECT_EQ(UpdateTabIcon(tabs, 0, L"", false, true), -5);
  EXPECT_EQ(tabs.tabs[0].iconKey, L"star");
  tabs.tabs[0].caption = L"Work|::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
  EXPECT_EQ(UpdateTabIcon(tabs, 0, L"", false, true), -5);
  EXPECT_EQ(tabs.tabs[0].iconKey, L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}");
  tabs.tabs[0].caption.clear();
  tabs.SetValue(kTabFilterText, 0, L"*.txt");
  EXPECT_EQ(UpdateTabIcon(tabs, 0, L"", false, true), -8);

  Browse(0, Dir(L"A\\Sub"));
  EXPECT_GT(pane1.IconIndex(0), 0);
  nav.DB(Dir(L"Gone"), true);
  EXPECT_EQ(pane1.IconIndex(0), -1);
}

}  // namespace

namespace {

TEST(RecentFolder, NamesTargetsAndWhenTheFolderIsListedByItsTargets) {
  const std::wstring userRecent = ResolveLocation(L"%user%\\Recent");
  const std::wstring fsRecent = MapSpecialRootPath(userRecent, false);
  ASSERT_TRUE(IsDriveOrUNC(fsRecent)) << fsRecent;
  struct Case {
    std::wstring displayOrig, display, real;
    bool recent;
  } cases[] = {
      {L"Links\\Recent.lnk", L"Links\\Recent.lnk", userRecent, true},
      {userRecent, L"::{59031A47-3F72-44A7-89C5-5595FE6B30EE}\\Recent", userRecent, true},
      {fsRecent, fsRecent, fsRecent, false},  // a drive path as display: a plain folder
      {L"Links\\Recent.lnk", L"Links\\Recent.lnk", L"C:\\x\\recent", false},  // the name's case counts
      {L"Links\\Other.lnk", L"Links\\Other.lnk", L"C:\\x\\Recent", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRecentFolderBrowse(c.displayOrig, c.display, c.real), c.recent) << c.display;

  EXPECT_EQ(VirtualFolderName(L"vi:|Photos|C:\\a|C:\\b"), L"Photos");
  EXPECT_EQ(VirtualFolderName(L"vi:C:\\a"), L"");
  EXPECT_EQ(VirtualFolderName(L"VI:|Photos|"), L"");
  EXPECT_EQ(RecentFolderTargets(nvtest::ScratchDir()), L"");  // no shortcuts there
}

// Every browse outside paper folders gives the list back its location's own items.
TEST_F(BrowseFixture, ABrowseEndsAVirtualFolderOfTargets) {
  std::vector<std::wstring> set;
  nav.setVirtualFolder = [&](int, const std::wstring& items) { set.push_back(items); };
  Browse(0, Dir(L"A\\Sub"));
  EXPECT_EQ(set, std::vector<std::wstring>{L""});
  Browse(0, L"paper:Notes");
  EXPECT_EQ(set.size(), 1u);
}

}  // namespace

namespace {

// "A||B": A in this pane, B in the other; this pane stays the active one.
TEST_F(BrowseFixture, TheSecondHalfGoesToTheOtherPane) {
  EXPECT_TRUE(nav.doGoLocation(Dir(L"A\\Sub") + L"||" + Dir(L"B\\Sub")));
  EXPECT_TRUE(IsSamePath(shown[0], Dir(L"A\\Sub")));
  EXPECT_TRUE(IsSamePath(shown[1], Dir(L"B\\Sub")));
  EXPECT_TRUE(IsSamePath(pane2.Location(0), Dir(L"B\\Sub")));
  EXPECT_EQ(nav.ActivePane(), 0);
  EXPECT_FALSE(nav.paneSetupBusy);
}

}  // namespace

// A server list is read when the server answers the tab's check, whatever
// icon it got, and shown as unavailable without a read when it does not.
TEST_F(BrowseFixture, AServerListIsReadOnlyWhenTheServerAnswers) {
  ServerListStandIn servers({L"\\\\nas"});
  NetworkObject* old = NetObject();
  NetObject() = &servers;
  ForgetServerAnswer();
  const std::int16_t precheck = settings::NetworkPrecheckServers;
  settings::NetworkPrecheckServers = 1;
  struct Case {
    const wchar_t* server;
    bool read;
  };
  for (const Case& c : {Case{L"\\\\nas", true}, Case{L"\\\\gone", false}}) {
    SCOPED_TRACE(c.server);
    events.clear();
    Browse(0, c.server);
    EXPECT_EQ(Saw(std::wstring(L"fill1:") + c.server), c.read);
    EXPECT_EQ(Saw(std::wstring(L"missing1:") + c.server + L"|"), !c.read);
    EXPECT_EQ(pane1.IconIndex(0) == -1, !c.read);
  }
  settings::NetworkPrecheckServers = precheck;
  ForgetServerAnswer();
  NetObject() = old;
}
