#include "CatalogSample.h"
#include "app/util/MsgBox.h"
#include <gtest/gtest.h>

namespace {

using namespace nv;

std::vector<int32_t> Kids(const CListCatalog& c, int32_t slot) {
  const CatalogNode& n = c.Node(slot);
  return {n.Children.begin() + 1, n.Children.begin() + 1 + n.ChildCount};
}

// A laid-out catalog without a window: Places (Docs, Temp, Music), Tools (Notes).
struct Laid {
  CListCatalog c;
  nvtest::SampleSlots s;
  int changes = 0;
  explicit Laid(bool toolsOpen = true, bool placesOpen = true) {
    s = nvtest::MakeSampleCatalog(c);
    c.Node(s.tools).Expanded = toolsOpen;
    c.Node(s.places).Expanded = placesOpen;
    c.ListRect = {0, 0, 200, 400};
    c.Refresh(true);
    c.Events.CatalogChanged = [this] { ++changes; };
  }
};

TEST(CatalogMove, StepsWithTheKeys) {
  {
    Laid l;
    l.c.MoveNode(l.s.music, 1, true, false);  // last item down: first into the next category
    EXPECT_EQ(Kids(l.c, l.s.tools), (std::vector<int32_t>{l.s.music, l.s.notes}));
    EXPECT_EQ(l.c.Node(l.s.music).ParentID, l.s.tools);
    EXPECT_EQ(l.changes, 1);
  }
  {
    Laid l;
    l.c.MoveNode(l.s.notes, -1, true, false);  // first item up: to the end of the open category above
    EXPECT_EQ(Kids(l.c, l.s.places), (std::vector<int32_t>{l.s.docs, l.s.temp, l.s.music, l.s.notes}));
  }
  {
    Laid l(true, false);
    l.c.MoveNode(l.s.notes, -1, true, false);  // ... and to its first place when it is collapsed
    EXPECT_EQ(Kids(l.c, l.s.places).front(), l.s.notes);
    EXPECT_TRUE(l.c.Node(l.s.places).Expanded);
  }
  {
    Laid l;
    l.c.MoveNode(l.s.places, -1, true, false);  // the first category cannot go up
    l.c.MoveNode(l.s.tools, 1, true, false);    // nor the last one down
    l.c.MoveNode(l.s.docs, -1, true, false);    // nor the first item of the first category
    EXPECT_EQ(l.changes, 0);
    l.c.MoveNode(l.s.tools, -1, true, false);
    EXPECT_EQ(Kids(l.c, 0), (std::vector<int32_t>{l.s.tools, l.s.places}));
  }
}

TEST(CatalogMove, DropsOnRows) {
  // Rows: 0 Places, 1 Docs, 2 Temp, 3 Music, 4 Tools, 5 Notes.
  {
    Laid l;
    l.c.MoveNode(l.s.docs, 4, false, false);  // onto the Tools row: the end of the category above
    EXPECT_EQ(Kids(l.c, l.s.places), (std::vector<int32_t>{l.s.temp, l.s.music, l.s.docs}));
  }
  {
    Laid l;
    l.c.MoveNode(l.s.docs, 2, false, false);  // the row right after itself: nothing
    EXPECT_EQ(l.changes, 0);
    l.c.MoveNode(l.s.docs, 6, false, false);  // below the last row: after the last row's item
    EXPECT_EQ(Kids(l.c, l.s.tools), (std::vector<int32_t>{l.s.notes, l.s.docs}));
  }
  {
    Laid l;
    l.c.MoveNode(l.s.tools, 2, false, false);  // a category onto an item: before that item's category
    EXPECT_EQ(Kids(l.c, 0), (std::vector<int32_t>{l.s.tools, l.s.places}));
  }
  {
    Laid l;
    l.c.MoveNode(l.s.temp, 1, false, true);  // a copy, with every field, at the insertion row
    const auto kids = Kids(l.c, l.s.places);
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_EQ(kids[1], l.s.docs);
    EXPECT_EQ(l.c.Node(kids[0]).Location, L"C:\\Temp");
    EXPECT_TRUE(l.c.Node(l.s.temp).InUse());
  }
}

TEST(CatalogMove, RemovingPicksTheNextCurrentNode) {
  SetMessageBoxHook([](const MessageBoxCall&) -> std::optional<int> { return IDCANCEL; });
  Laid l;
  l.c.RemoveItemOrCategory(l.s.notes, true);  // cancelled
  EXPECT_TRUE(l.c.Node(l.s.notes).InUse());
  SetMessageBoxHook(nullptr);
  l.c.RemoveItemOrCategory(l.s.notes, false);
  EXPECT_EQ(l.c.CurrentID, l.s.tools);  // the row was beyond the last: the last row
  l.c.RemoveItemOrCategory(l.s.places, false);
  l.c.RemoveItemOrCategory(l.s.tools, false);
  EXPECT_EQ(l.c.CurrentID, -1);
  EXPECT_EQ(l.c.Node(0).ChildCount, 0);
}

TEST(CatalogFill, LinesAndLocationListsBecomeItems) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  ASSERT_TRUE(c.FillCategory(s.tools, L"Home\tC:\\Users\r\nC:\\Temp", L"\r\n", true, true));
  const CatalogNode& tools = c.Node(s.tools);
  ASSERT_EQ(tools.ChildCount, 2);
  EXPECT_EQ(c.Node(tools.Children[1]).Caption, L"Home");
  EXPECT_EQ(c.Node(tools.Children[1]).Location, L"C:\\Users");
  EXPECT_EQ(c.Node(tools.Children[2]).Caption, L"");

  const int32_t cat = c.AddCategoryFromList(L"C:\\Base\\", L"Base", {L"C:\\Base\\a\\", L"C:\\Base\\b"});
  const CatalogNode& n = c.Node(cat);
  ASSERT_EQ(n.ChildCount, 2);
  EXPECT_EQ(c.Node(n.Children[1]).Location, L"C:\\Base\\a");
  EXPECT_EQ(c.Node(n.Children[1]).Caption, L"a");
  EXPECT_TRUE(n.Expanded);
}

}  // namespace
