// The child of a folder the user last went deeper through, from the pane's
// history and the recent locations.
#include "mainwindow/history/MRUSubfolders.h"
#include "util/paths/LocationTables.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

const std::wstring kThisPC = L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
const std::wstring kNetwork = L"::{F02C1A0D-BE21-4350-88B0-7367FC96EF3C}";

struct Visits {
  PaneHistories histories;
  RecentLocations recent;
  void Visit(const std::wstring& location, std::int32_t tab = 1) {
    histories.PaneHistoryIndex[0] = histories.HistoryPosition(0, location, true, 0, tab);
    recent.AddRecentLocation(location);
  }
};

TEST(MRUSubfolders, TheChildWentThroughLast) {
  struct Case {
    std::vector<std::wstring> visited;
    std::wstring location, child, name;
  } cases[] = {
      {{L"C:\\A\\B\\C", L"C:\\A"}, L"C:\\A", L"C:\\A\\B", L"B"},
      {{L"C:\\A\\X", L"C:\\A\\B", L"C:\\A"}, L"C:\\A", L"C:\\A\\B", L"B"},  // the newest visit wins
      {{L"C:\\A"}, L"C:\\A", L"", L""},                                    // itself is no child
      {{L"C:\\AB\\C"}, L"C:\\A", L"", L""},                                // a sibling sharing a prefix
      {{L"D:\\Data\\x", L"\\\\srv\\share", kThisPC}, kThisPC, L"D:\\", L"D:\\"},
      {{L"C:\\Temp", L"\\\\srv\\share\\dir", kNetwork}, kNetwork, L"\\\\srv", L"srv"},
      {{}, L"C:\\A", L"", L""},
      {{L"C:\\A\\B"}, L"\\", L"", L""},
  };
  for (const Case& c : cases) {
    Visits v;
    for (const auto& l : c.visited) v.Visit(l);
    const MRUSubfolder r = FindMRUSubfolder(v.histories, v.recent, c.location, 0, -1, true, true);
    EXPECT_EQ(r.location, c.child) << c.location;
    EXPECT_EQ(r.name, c.name) << c.location;
  }
}

TEST(MRUSubfolders, PerTabHistoriesAndTheDeepestChild) {
  Visits v;
  v.Visit(L"C:\\A\\B\\C", 1);
  v.Visit(L"C:\\A\\Other", 2);
  v.Visit(L"C:\\A", 1);
  v.recent = {};  // only the pane history speaks
  // Tab 1 never sees what tab 2 visited, even when it is newer.
  EXPECT_EQ(FindMRUSubfolder(v.histories, v.recent, L"C:\\A", 0, 1, true, true).location, L"C:\\A\\B");
  EXPECT_EQ(FindMRUSubfolder(v.histories, v.recent, L"C:\\A", 0, -1, true, true).location, L"C:\\A\\Other");
  EXPECT_EQ(FindDeepestMRUSubfolder(v.histories, v.recent, L"C:\\A", 0, 1, true), L"C:\\A\\B\\C");
  // Without includeNewest the current position and later records are left out.
  v.histories.PaneHistoryIndex[0] = 1;
  EXPECT_EQ(FindMRUSubfolder(v.histories, v.recent, L"C:\\A", 0, -1, false, true).location, L"");
}

}  // namespace
