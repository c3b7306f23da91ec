// Leaving and entering a pane: each tab keeps its tree place and its
// search settings, and gets them back when its pane is entered again.
#include "mainwindow/paneaccess/PaneSides.h"
#include "mainwindow/paneaccess/PaneSwitch.h"
#include "mainwindow/navigate/TabState.h"
#include "settings/PaneFiles.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>
#include <array>
#include <string>
#include <vector>

namespace nv {
namespace {

struct Pane {
  TabListModel tabs;
  int32_t listType = 0;
  std::wstring path;
};

struct Host : PaneSwitchHost, PaneSideHost {
  std::array<Pane, 2> panes;
  PaneSideSettings settings;
  int32_t treeScroll = 0;
  std::vector<std::wstring> log;

  // PaneSwitchHost
  HWND Window() override { return nullptr; }
  void SetActivePane(int) override {}
  void LeavePane(int pane) override { LeavePaneSteps(*this, pane, true, false); }
  void EnterPane(int pane, bool syncTree) override { EnterPaneSteps(*this, settings, pane, syncTree); }

  // PaneSideHost
  NavTabs& Tabs(int pane) override { return panes[pane].tabs; }
  int32_t ListType(int pane) override { return panes[pane].listType; }
  bool ListBlocked(int) override { return false; }
  bool ListPaper(int) override { return false; }
  bool ListVirtual(int) override { return false; }
  std::wstring ListDisplayPath(int pane) override { return panes[pane].path; }
  std::wstring ListPath(int pane) override { return panes[pane].path; }
  void ExchangeTabFindSettings(int pane, const std::wstring& file, bool load, bool) override {
    log.push_back((load ? L"load " : L"save ") + std::to_wstring(pane) + L" " + file);
  }
  int32_t TreeScroll() override { return treeScroll; }
  void TreeBrowseTo(const std::wstring& location, int32_t scroll) override {
    log.push_back(L"tree " + location + L" @" + std::to_wstring(scroll));
  }
  void SetLookInText(const std::wstring&, const std::wstring& display) override { log.push_back(L"lookin " + display); }
  void SetToolbarButtons(const std::vector<PaneButton>&, std::wstring_view image) override {
    log.push_back(L"buttons " + std::wstring(image));
  }
};

TEST(PaneSides, EachTabKeepsItsTreePlaceAndSearchSettings) {
  PaneDataFolder[0] = L"C:\\data\\p1\\";
  PaneDataFolder[1] = L"C:\\data\\p2\\";
  settings::TabsetsCanRevertAcrossSessions = 0;
  Host host;
  // Pane 1: a search tab; pane 2: a folder.
  Pane& p1 = host.panes[0];
  p1.tabs.Insert(L"C:\\Work", true, -1, -1);
  p1.tabs.SetValue(kTabListType, 0, L"1");
  p1.tabs.SetValue(kTabLocationList, 0, L"C:\\Work");
  p1.listType = 1;
  p1.path = L"C:\\Work";
  Pane& p2 = host.panes[1];
  p2.tabs.Insert(L"D:\\Music", true, -1, -1);
  p2.path = L"D:\\Music";
  const std::wstring searchFile = L"C:\\data\\p1\\tab_" + std::to_wstring(p1.tabs.TabID(0)) + L".ini";

  PaneFlags flags;
  flags.StartupComplete = true;
  host.treeScroll = 41;
  ASSERT_TRUE(dp_Pane(host, flags, 1, true));
  EXPECT_EQ(p1.tabs.Value(kTabTreeScroll, 0), L"42");
  EXPECT_EQ(host.log, (std::vector<std::wstring>{L"save 0 " + searchFile, L"tree D:\\Music @0", L"lookin D:\\Music",
                                                 L"buttons dp2"}));

  // Back: the search tab's settings come from the file they went to, and
  // the tree returns to the tab's folder at its remembered place.
  host.log.clear();
  host.treeScroll = 7;
  host.settings.synchTreeToFind = true;
  ASSERT_TRUE(dp_Pane(host, flags, 0, true));
  EXPECT_EQ(p2.tabs.Value(kTabTreeScroll, 0), L"8");
  EXPECT_EQ(host.log, (std::vector<std::wstring>{L"tree C:\\Work @42", L"load 0 " + searchFile, L"buttons dp1"}));

  // A second tab of pane 1 has a file of its own; a folder tab none.
  p1.tabs.Insert(L"C:\\Other", true, -1, -1);
  EXPECT_NE(TabIniPath(p1.tabs, 0, -1, false), searchFile);
  host.log.clear();
  p1.listType = 0;
  ASSERT_TRUE(dp_Pane(host, flags, 1, false));
  EXPECT_EQ(host.log, (std::vector<std::wstring>{L"lookin D:\\Music", L"buttons dp2"}));
}

TEST(PaneSides, TabDataFileLocations) {
  PaneDataFolder[1] = L"C:\\data\\p2\\";
  TabListModel tabs;
  tabs.Insert(L"C:\\", true, -1, -1);
  const std::wstring id = std::to_wstring(tabs.TabID(0));
  settings::TabsetsCanRevertAcrossSessions = 2;
  EXPECT_EQ(TabIniPath(tabs, 1, 0, false), L"C:\\data\\p2\\tab_" + id + L".ini");
  EXPECT_EQ(TabIniPath(tabs, 1, 0, true, L"_res"), L"C:\\data\\p2\\tab_" + id + L"_res.ini");
  EXPECT_EQ(TabIniPath(tabs, 1, 5, true), L"C:\\data\\p2\\tab_-1.ini");
  settings::TabsetsCanRevertAcrossSessions = 0;
}

}  // namespace
}  // namespace nv
