#include "mainwindow/navigate/TabBarTabs.h"
#include "mainwindow/navigate/TabNavigation.h"
#include <gtest/gtest.h>

using namespace nv;

// The tab rules on the real tab bar: a locked tab sends a location to a new
// tab next to it, and at the limit with every tab locked nothing changes.
TEST(TabBarTabs, LockRulesOnTheTabBar) {
  CTabLite bar1, bar2;
  bar1.InsertTab(L"C:\\A", bar1.NewTabID(), true, false, -1, -1, false, -1);
  bar1.InsertTab(L"C:\\B", bar1.NewTabID(), false, false, -1, -1, false, -1);
  bar2.InsertTab(L"D:\\", bar2.NewTabID(), true, false, -1, -1, false, -1);
  bar1.ActivateTab(0);
  TabBarTabs tabs1(bar1), tabs2(bar2);
  TabNavigator nav;
  nav.panes = {&tabs1, &tabs2};
  nav.modifiers = [] { return 0; };
  std::vector<std::wstring> messages;
  nav.message = [&](const std::wstring& t) { messages.push_back(t); };
  tabs1.SetValue(kTabFlags, 0, L"1");

  bool s = false, o = false, bg = false;
  EXPECT_TRUE(nav.CheckTabLock(L"C:\\A", true, s, o, bg));  // its own location
  EXPECT_FALSE(o);
  EXPECT_TRUE(nav.CheckTabLock(L"C:\\X", true, s, o, bg));
  EXPECT_TRUE(o);
  ASSERT_EQ(bar1.TabCount(), 3);
  EXPECT_EQ(bar1.ActiveTabIndex(), 1);
  EXPECT_EQ(bar1.GetTabLocation(0), L"C:\\A");

  for (int i = 0; i < bar1.TabCount(); ++i) tabs1.SetValue(kTabFlags, i, L"1");
  nav.maxTabs = 3;
  o = false;
  EXPECT_FALSE(nav.CheckTabLock(L"C:\\Y", true, s, o, bg));
  EXPECT_FALSE(o);
  EXPECT_EQ(bar1.TabCount(), 3);
  EXPECT_EQ(messages.size(), 1u);
}
