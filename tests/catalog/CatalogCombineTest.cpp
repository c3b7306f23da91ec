#include "CatalogSample.h"
#include "app/util/MsgBox.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace {

using namespace nv;

std::wstring Path(const wchar_t* name) { return nvtest::ScratchDir() + L"\\" + name; }

std::vector<std::wstring> CategoryNames(const CListCatalog& c) {
  std::vector<std::wstring> names;
  const CatalogNode& root = c.Node(0);
  for (int32_t k = 1; k <= root.ChildCount; ++k) names.push_back(c.Node(root.Children[static_cast<size_t>(k)]).Caption);
  return names;
}

std::vector<std::wstring> ItemNames(const CListCatalog& c, int32_t category) {
  std::vector<std::wstring> names;
  const CatalogNode& n = c.Node(category);
  for (int32_t k = 1; k <= n.ChildCount; ++k) names.push_back(c.Node(n.Children[static_cast<size_t>(k)]).Caption);
  return names;
}

// A catalog file of categories, each with one item "<category> item".
std::wstring CatalogFileOf(const wchar_t* name, std::initializer_list<const wchar_t*> categories) {
  CListCatalog c;
  c.InitCatalogControl();
  for (const wchar_t* cat : categories) {
    const int32_t slot = c.AddNode(0, L"", kCatCategory, cat);
    c.AddNode(slot, L"C:\\", kCatItem, std::wstring(cat) + L" item");
  }
  const std::wstring path = Path(name);
  EXPECT_TRUE(c.SaveCatalogFile(path));
  return path;
}

struct NoBoxes {
  NoBoxes() { SetMessageBoxHook([](const MessageBoxCall&) -> std::optional<int> { return IDOK; }); }
  ~NoBoxes() { SetMessageBoxHook(nullptr); }
};

TEST(CatalogCombine, ImportGoesAfterTheCurrentCategoryOrReplacesAnEmptyCatalog) {
  NoBoxes quiet;
  const std::wstring three = CatalogFileOf(L"three.dat", {L"X", L"Y", L"Z"});
  CListCatalog c;
  c.InitCatalogControl();
  c.AddNode(0, L"", kCatCategory, L"A");
  const int32_t b = c.AddNode(0, L"", kCatCategory, L"B");
  c.AddNode(0, L"", kCatCategory, L"C");
  c.CurrentID = b;
  ASSERT_TRUE(c.ImportExportCatalog(three, true, {}, true));
  EXPECT_EQ(CategoryNames(c), (std::vector<std::wstring>{L"A", L"B", L"X", L"Y", L"Z", L"C"}));
  EXPECT_EQ(ItemNames(c, c.FindCategoryByCaption(L"y")), std::vector<std::wstring>{L"Y item"});

  CListCatalog empty;
  empty.InitCatalogControl();
  ASSERT_TRUE(empty.ImportExportCatalog(three, true, {}, true));
  EXPECT_EQ(empty.NodeCount, 7);
  EXPECT_EQ(CategoryNames(empty), (std::vector<std::wstring>{L"X", L"Y", L"Z"}));
}

TEST(CatalogCombine, ExportWritesTheCurrentItemsCategoryWithoutFreeSlots) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  c.DeleteNode(s.docs);  // a free slot in the source
  c.CurrentID = s.music;
  const std::wstring path = Path(L"export.dat");
  ASSERT_TRUE(c.ImportExportCatalog(path, false, {}, true));
  CatalogNodes read;
  CatalogFileHeader h;
  ASSERT_TRUE(ReadCatalogFile(path, read, h).ok());
  ASSERT_EQ(read.size(), 4u);  // root, Places, Temp, Music
  for (const CatalogNode& n : read) EXPECT_TRUE(n.InUse());
  EXPECT_EQ(read[1].Caption, L"Places");
  EXPECT_EQ(read[3].Caption, L"Music");
  EXPECT_EQ(read[3].ParentID, 1);
}

TEST(CatalogCombine, IncludedCatalogsMergeByCaptionLeaveCleanlyAndAreNeverSaved) {
  const std::wstring other = CatalogFileOf(L"other.dat", {L"TOOLS", L"Extra"});
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  ASSERT_TRUE(c.IncludeCatalog(other, true, false, false));
  ASSERT_TRUE(c.IncludeCatalog(other, true, false, false));  // again: one copy, same number
  EXPECT_EQ(c.GetIncludedFiles(), std::vector<std::wstring>{other});
  EXPECT_EQ(ItemNames(c, s.tools), (std::vector<std::wstring>{L"Notes", L"TOOLS item"}));
  EXPECT_EQ(CategoryNames(c), (std::vector<std::wstring>{L"Places", L"Tools", L"Extra"}));
  const int32_t extra = c.FindCategoryByCaption(L"Extra");
  EXPECT_EQ(c.Node(extra).IncludeID, 1);

  const std::wstring saved = Path(L"with-included.dat");
  ASSERT_TRUE(c.ImportExportCatalog(saved, false, {}, false));
  CListCatalog back;
  back.InitCatalogControl();
  ASSERT_TRUE(back.LoadCatalogFile(saved));
  EXPECT_EQ(CategoryNames(back), (std::vector<std::wstring>{L"Places", L"Tools"}));
  EXPECT_EQ(ItemNames(back, s.tools), std::vector<std::wstring>{L"Notes"});
  EXPECT_FALSE(back.Node(extra).InUse());

  ASSERT_TRUE(c.IncludeCatalog(other, false, false, false));
  EXPECT_EQ(CategoryNames(c), (std::vector<std::wstring>{L"Places", L"Tools"}));
  EXPECT_EQ(ItemNames(c, s.tools), std::vector<std::wstring>{L"Notes"});
  EXPECT_TRUE(c.GetIncludedFiles().empty());
}

}  // namespace
