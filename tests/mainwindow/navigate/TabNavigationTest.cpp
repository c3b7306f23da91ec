#include "mainwindow/navigate/TabNavigation.h"
#include "platform/Win.h"
#include "util/paths/PathText.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

TabListModel MakeTabs(std::initializer_list<std::pair<const wchar_t*, int>> tabs, int active) {
  TabListModel m;
  for (auto [location, flags] : tabs) m.Insert(location, false, -1, -1);
  for (int i = 0; i < m.TabCount(); ++i)
    if (int flags = std::data(tabs)[i].second) m.SetValue(kTabFlags, i, std::to_wstring(flags));
  m.Activate(active);
  return m;
}

struct Fixture {
  TabListModel pane1, pane2;
  TabNavigator nav;
  std::vector<std::wstring> browsed, messages;
  int held = 0;

  Fixture(TabListModel a, TabListModel b = MakeTabs({{L"D:\\", 0}}, 0)) : pane1(std::move(a)), pane2(std::move(b)) {
    nav.panes = {&pane1, &pane2};
    nav.modifiers = [this] { return held; };
    nav.browseActive = [this](const std::wstring& l) { browsed.push_back(l); };
    nav.message = [this](const std::wstring& t) { messages.push_back(t); };
  }
  bool Check(const std::wstring& path, bool* switched = nullptr, bool* opened = nullptr) {
    bool s = false, o = false, bg = false;
    bool proceed = nav.CheckTabLock(path, true, s, o, bg);
    if (switched) *switched = s;
    if (opened) *opened = o;
    return proceed;
  }
};

}  // namespace

TEST(TabLock, LockedTabAcceptsItsOwnLocationAndRefusesOthers) {
  Fixture f(MakeTabs({{L"C:\\Work", kTabLocked}}, 0));
  EXPECT_FALSE(f.nav.TabLockForbids(L"C:\\Work"));
  EXPECT_FALSE(f.nav.TabLockForbids(L"C:\\Work\\"));
  EXPECT_TRUE(f.nav.TabLockForbids(L"C:\\Work\\Sub"));

  // Refreshing the locked tab stays in it: no new tab.
  bool opened = true;
  EXPECT_TRUE(f.Check(L"C:\\Work", nullptr, &opened));
  EXPECT_FALSE(opened);
  EXPECT_EQ(f.pane1.TabCount(), 1);
}

TEST(TabLock, HomeZoneTabKeepsToItsHome) {
  Fixture f(MakeTabs({{L"C:\\Home\\A", kTabHomeZoneLocked}}, 0));
  f.pane1.SetValue(kTabHome, 0, L"C:\\Home");
  EXPECT_FALSE(f.nav.TabLockForbids(L"C:\\Home"));
  EXPECT_FALSE(f.nav.TabLockForbids(L"C:\\Home\\B\\C"));
  EXPECT_TRUE(f.nav.TabLockForbids(L"C:\\Homework"));
  // Without a home every location is accepted.
  f.pane1.SetValue(kTabHome, 0, L"");
  EXPECT_FALSE(f.nav.TabLockForbids(L"E:\\"));
}

TEST(TabLock, LockedTabSendsTheLocationToANewTabNextToIt) {
  Fixture f(MakeTabs({{L"C:\\A", kTabLocked}, {L"C:\\B", 0}}, 0));
  bool opened = false;
  EXPECT_TRUE(f.Check(L"C:\\X", nullptr, &opened));
  EXPECT_TRUE(opened);
  ASSERT_EQ(f.pane1.TabCount(), 3);
  EXPECT_EQ(f.pane1.ActiveTab(), 1);  // right after the locked tab
  EXPECT_EQ(f.pane1.Location(0), L"C:\\A");
  EXPECT_EQ(f.pane1.Value(kTabFlags, 1), L"");  // the new tab is not locked
}

TEST(TabLock, LockedTabSwitchesToATabThatShowsTheLocation) {
  Fixture f(MakeTabs({{L"C:\\A", kTabLocked}, {L"C:\\X", 0}}, 0));
  bool switched = false;
  EXPECT_TRUE(f.Check(L"C:\\X\\", &switched));
  EXPECT_TRUE(switched);
  EXPECT_EQ(f.pane1.ActiveTab(), 1);
  EXPECT_TRUE(f.nav.paneState[0].TabRedirected);
  EXPECT_FALSE(f.nav.paneState[0].TabReused);
}

TEST(TabLock, AtTheTabLimitTheLastUnlockedTabIsOverwrittenNeverALockedOne) {
  Fixture f(MakeTabs({{L"C:\\A", kTabLocked}, {L"C:\\B", 0}, {L"C:\\C", kTabHomeZoneLocked}}, 0));
  f.nav.maxTabs = 3;
  bool opened = false;
  EXPECT_TRUE(f.Check(L"C:\\X", nullptr, &opened));
  EXPECT_EQ(f.pane1.TabCount(), 3);
  EXPECT_EQ(f.pane1.ActiveTab(), 1);  // the caller browses tab 1, not the locked tab 0
  EXPECT_EQ(f.pane1.Location(0), L"C:\\A");
  EXPECT_EQ(f.pane1.Location(2), L"C:\\C");
}

TEST(TabLock, AtTheTabLimitWithEveryTabLockedTheLocationIsRefused) {
  struct Case {
    int maxTabs;
    int tabs;
    bool message;
  } cases[] = {{2, 2, true}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxTabs);
    TabListModel m;
    for (int i = 0; i < c.tabs; ++i) {
      m.Insert(L"C:\\T" + std::to_wstring(i), true, -1, -1);
      m.SetValue(kTabFlags, i, L"1");
    }
    m.Activate(0);
    Fixture f(std::move(m));
    f.nav.maxTabs = c.maxTabs;
    bool opened = false;
    EXPECT_FALSE(f.Check(L"C:\\X", nullptr, &opened));
    EXPECT_FALSE(opened);
    EXPECT_EQ(f.pane1.ActiveTab(), 0);
    EXPECT_EQ(f.pane1.Location(0), L"C:\\T0");
    ASSERT_EQ(f.messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_NE(f.messages[0].find(L"(2) is reached"), std::wstring::npos);
    }
  }
}

TEST(TabLock, ModifiersOverrideOrForceANewTab) {
  {  // Ctrl+Alt browses a locked tab away.
    Fixture f(MakeTabs({{L"C:\\A", kTabLocked}}, 0));
    f.held = kCtrl | kAlt;
    bool opened = true;
    EXPECT_TRUE(f.Check(L"C:\\X", nullptr, &opened));
    EXPECT_FALSE(opened);
    EXPECT_EQ(f.pane1.TabCount(), 1);
  }
  {  // Shift opens a new tab, also from an unlocked tab; a command's own Shift does not.
    Fixture f(MakeTabs({{L"C:\\A", 0}}, 0));
    f.held = kShift;
    bool opened = false;
    EXPECT_TRUE(f.Check(L"C:\\X", nullptr, &opened));
    EXPECT_TRUE(opened);
    f.nav.modifiersUsedByCommand = kShift;
    opened = false;
    EXPECT_TRUE(f.Check(L"C:\\Y", nullptr, &opened));
    EXPECT_FALSE(opened);
  }
}

TEST(TabLock, ReuseBindingAndDefaultTab) {
  {  // Reuse, but not while moving through the history.
    Fixture f(MakeTabs({{L"C:\\A", 0}, {L"C:\\X", 0}}, 0));
    f.nav.reuseTabs = true;
    f.nav.historyMoving = true;
    bool switched = false;
    EXPECT_TRUE(f.Check(L"C:\\X", &switched));
    EXPECT_FALSE(switched);
    f.nav.historyMoving = false;
    EXPECT_TRUE(f.Check(L"C:\\X", &switched));
    EXPECT_TRUE(switched);
    EXPECT_TRUE(f.nav.paneState[0].TabReused);
  }
  {  // A home-zone match in the other pane makes that pane active.
    TabListModel other = MakeTabs({{L"D:\\", 0}, {L"E:\\Proj\\Src", kTabHomeZoneLocked}}, 0);
    other.SetValue(kTabHome, 1, L"E:\\Proj");
    Fixture f(MakeTabs({{L"C:\\A", kTabLocked}}, 0), std::move(other));
    f.nav.tabBinding = true;
    int activated = -1;
    f.nav.activateOtherPane = [&](int p) { activated = p; };
    EXPECT_TRUE(f.Check(L"E:\\Proj\\Doc"));
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(f.nav.activePane, 1);
    EXPECT_EQ(f.pane2.ActiveTab(), 1);
  }
  {  // The default tab takes what a locked tab refuses.
    Fixture f(MakeTabs({{L"C:\\A", kTabLocked}, {L"C:\\B", 0}}, 0));
    f.nav.defaultTabId[0] = f.pane1.TabID(1);
    EXPECT_TRUE(f.Check(L"C:\\X"));
    EXPECT_EQ(f.pane1.ActiveTab(), 1);
    EXPECT_TRUE(f.nav.paneState[0].DefaultTabUsed);
    EXPECT_EQ(f.pane1.TabCount(), 2);
  }
}

TEST(TabLock, NoRulesBeforeStartupOrWhileATabIsActivated) {
  Fixture f(MakeTabs({{L"C:\\A", kTabLocked}}, 0));
  f.nav.startupComplete = false;
  EXPECT_TRUE(f.Check(L"C:\\X"));
  f.nav.startupComplete = true;
  f.nav.tabSwitching = true;
  EXPECT_TRUE(f.Check(L"C:\\X"));
  EXPECT_EQ(f.pane1.TabCount(), 1);
}

TEST(TabLock, VirtualFolderTabLockedToItsZoneRebrowsesItself) {
  Fixture f(MakeTabs({{L"vi:", kTabHomeZoneLocked}}, 0));
  EXPECT_FALSE(f.Check(L"C:\\X"));
  ASSERT_EQ(f.browsed.size(), 1u);
  EXPECT_EQ(f.browsed[0], L"vi:");
}

TEST(OpenInTab, BackgroundTabKeepsTheFileToSelectAndStartsUnlocked) {
  Fixture f(MakeTabs({{L"C:\\A", kTabLocked}}, 0));
  f.pane1.SetValue(kTabHome, 0, L"C:\\A");
  f.nav.newTabRequested = f.nav.backgroundTabRequested = true;
  bool s = false, o = false, bg = false;
  // A file of the Windows folder: its folder opens, the file is selected later.
  wchar_t win[MAX_PATH];
  ::GetWindowsDirectoryW(win, MAX_PATH);
  const std::wstring file = std::wstring(win) + L"\\win.ini";
  EXPECT_FALSE(f.nav.CheckTabLock(file, false, s, o, bg));
  EXPECT_TRUE(bg);
  ASSERT_EQ(f.pane1.TabCount(), 2);
  EXPECT_EQ(f.pane1.ActiveTab(), 0);
  EXPECT_TRUE(IsSamePath(f.pane1.Location(1), win));
  EXPECT_EQ(f.pane1.Value(kTabSelectFirst, 1), L"+win.ini");
  EXPECT_EQ(f.pane1.Value(kTabSelectList, 1), L"1>|win.ini|");
  EXPECT_EQ(f.pane1.Value(kTabFlags, 1), L"");
  EXPECT_EQ(f.pane1.Value(kTabHome, 1), L"");
  EXPECT_TRUE(f.browsed.empty());
}

TEST(OpenInTab, ReuseSameLocationAndDuplicateAnotherTab) {
  Fixture f(MakeTabs({{L"C:\\A", 0}, {L"C:\\B", 0}}, 0));
  TabNavigator::OpenArgs reuse;
  reuse.location = L"C:\\B\\";
  reuse.reuseSameLocation = true;
  EXPECT_EQ(f.nav.OpenLocationInTab(reuse), 1);
  EXPECT_EQ(f.pane1.TabCount(), 2);

  TabNavigator::OpenArgs dup;
  dup.sourceTab = 0;
  dup.appendAtEnd = true;
  EXPECT_EQ(f.nav.OpenLocationInTab(dup), 2);
  EXPECT_EQ(f.pane1.Location(2), L"C:\\A");
}
