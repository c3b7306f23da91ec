#include "CatalogSample.h"
#include "app/ErrorReport.h"
#include <gtest/gtest.h>

namespace {

using namespace nv;

std::vector<int32_t> ChildrenOf(const CListCatalog& c, int32_t slot) {
  const CatalogNode& n = c.Node(slot);
  return {n.Children.begin() + 1, n.Children.begin() + 1 + n.ChildCount};
}

TEST(CatalogModel, DeletingAnItemClosesTheGapAndFreesItsSlot) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  c.DeleteNode(s.temp);
  EXPECT_EQ(ChildrenOf(c, s.places), (std::vector<int32_t>{s.docs, s.music}));
  EXPECT_EQ(c.Node(s.places).Children.size(), 3u);
  EXPECT_EQ(c.Node(s.temp).NodeID, -1);
  // The freed slot is the next one handed out.
  EXPECT_EQ(c.AddNode(s.places, L"E:\\", kCatItem, L"E"), s.temp);
}

TEST(CatalogModel, DeletingACategoryFreesItsItemsAndTheLowestSlotsComeBackFirst) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  c.DeleteNode(s.tools);
  EXPECT_EQ(ChildrenOf(c, 0), (std::vector<int32_t>{s.places}));
  EXPECT_FALSE(c.Node(s.notes).InUse());
  const int32_t count = c.NodeCount;
  EXPECT_EQ(c.AddNode(0, L"", kCatCategory, L"A"), std::min(s.tools, s.notes));
  EXPECT_EQ(c.AddNode(0, L"", kCatCategory, L"B"), std::max(s.tools, s.notes));
  EXPECT_EQ(c.NodeCount, count);
}

TEST(CatalogModel, InsertPositions) {
  struct Case {
    int32_t position;
    size_t expectedIndex;
  };
  for (const Case k : {Case{1, 0}, Case{2, 1}, Case{0, 3}, Case{-1, 3}, Case{9, 3}}) {
    CListCatalog c;
    const auto s = nvtest::MakeSampleCatalog(c);
    const int32_t slot = c.AddNode(s.places, L"X", kCatItem, L"X", k.position);
    const auto kids = ChildrenOf(c, s.places);
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_EQ(kids[k.expectedIndex], slot) << "position " << k.position;
  }
}

TEST(CatalogModel, CopyKeepsFieldsButNotChildrenOrIncludeMark) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  c.Node(s.tools).IncludeID = 2;
  c.Node(s.tools).OwnColors = true;
  c.Node(s.tools).TextColor = 0x123456;
  const int32_t copy = c.AddNode(0, L"", 0, L"", -1, s.tools);
  const CatalogNode& n = c.Node(copy);
  EXPECT_EQ(n.Caption, L"Tools");
  EXPECT_EQ(n.TextColor, 0x123456);
  EXPECT_EQ(n.IncludeID, 0);
  EXPECT_EQ(n.ChildCount, 0);
  EXPECT_EQ(n.Children.size(), 1u);
  EXPECT_EQ(n.NodeID, copy);
}

TEST(CatalogModel, InitialiserGivesRootAndPaletteAndKeepsAnExistingCatalog) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  EXPECT_EQ(c.Node(0).NodeType, kCatRoot);
  EXPECT_EQ(c.Node(0).Caption, L"Catalog");
  ASSERT_EQ(c.PaletteCount, 6);
  EXPECT_EQ(c.Palette[0], 0x52B280);  // red 0x80, green 0xB2, blue 0x52
  const int32_t count = c.NodeCount;
  c.InitEmptyCatalog();
  EXPECT_EQ(c.NodeCount, count);
  EXPECT_EQ(c.Node(s.docs).Caption, L"Docs");
}

TEST(CatalogModel, ItemKindRefusesValuesOutsideAByte) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  EXPECT_THROW(c.SetItemKind(s.docs, 256), AppError);
  EXPECT_EQ(c.ItemKind(s.docs), 0);
  c.SetItemKind(s.docs, 2);
  EXPECT_EQ(c.ItemKind(s.docs), 2);
}

}  // namespace
