#include "panes/list/columns/Durations.h"
#include "panes/list/columns/ValueFormat.h"
#include "settings/keys/SettingVars.h"
#include "util/text/NumberFormat.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(ValueFormat, ByteFormatsOf1536Bytes) {
  SetNumberLocale(NumberLocale::EnglishUS());
  struct Case { int code; bool onDisk; const wchar_t* expected; } cases[] = {
      {0, false, L"1536"}, {1, false, L"1,536"}, {2, false, L"2 KB"}, {3, false, L"1.50 KB"},
      {11, false, L"1,536 bytes"}, {2, true, L"4 KB"}, {4, false, L"0.00 MB"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatByteValue(1536, c.code, c.onDisk, 4096, true), c.expected) << c.code;
}

// Fractions after the seconds are parts of a second, not milliseconds.
TEST(ValueFormat, DurationsInMilliseconds) {
  EXPECT_DOUBLE_EQ(ParseDurationText(L"1:02:03.5"), 3723500);
  EXPECT_DOUBLE_EQ(ParseDurationText(L"0:03.25"), 3250);
  EXPECT_DOUBLE_EQ(ParseDurationText(L"3:07"), 187000);
  EXPECT_DOUBLE_EQ(ParseDurationText(L"45"), 45000);
  EXPECT_DOUBLE_EQ(ParseDurationText(L""), 0);
}

class CellFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetNumberLocale(NumberLocale::EnglishUS());
    m.Cols.InitBuiltin();
    ctx.model = &m;
  }
  int Add(const wchar_t* name, int kind, std::uint64_t size = 0) {
    ListItemRecord r;
    r.ItemKind = kind;
    r.ItemSize = size;
    return m.Store.Add(r, name);
  }
  ListModel m;
  FormatContext ctx;
};

TEST_F(CellFormatTest, NamesSizesAndMarkers) {
  const int file = Add(L"report.txt", kItemFile, 1536);
  const int dot = Add(L".profile", kItemFile, 0);
  const int folder = Add(L"docs.old", kItemFolder);
  ctx.hideExtensions = true;
  EXPECT_EQ(FormatColumnValue(ctx, kColName, file), L"report");
  EXPECT_EQ(FormatColumnValue(ctx, kColName, dot), L".profile");
  EXPECT_EQ(FormatColumnValue(ctx, kColName, folder), L"docs.old");
  m.Cols.Columns[kColSize].ByteFormat = 11;
  EXPECT_EQ(FormatColumnValue(ctx, kColSize, file), L"1,536 bytes");
  EXPECT_EQ(FormatColumnValue(ctx, kColSize, dot), L"0 bytes");
  EXPECT_EQ(FormatColumnValue(ctx, kColSize, folder), L"");  // no size computed yet
  m.Store.Cells.Set(kColSize, folder, L"!");
  EXPECT_EQ(FormatColumnValue(ctx, kColSize, folder), L"[Error]");
  m.Store.Cells.Set(kColSize, folder, L"-");
  EXPECT_EQ(FormatColumnValue(ctx, kColSize, folder), L"[Empty]");
  m.Store.Cells.Set(kColDupes, file, L"12");
  EXPECT_EQ(FormatColumnValue(ctx, kColDupes, file), L"12:");
}

TEST_F(CellFormatTest, HiddenExtensionsOfShortcutsOnlyAndShortTags) {
  const int link = Add(L"App.LNK", kItemFile);
  const int doc = Add(L"doc.txt", kItemFile);
  ctx.hideExtensions = true;
  const std::int16_t saved = settings::ListHideExtShortcutsOnly;
  settings::ListHideExtShortcutsOnly = 1;
  EXPECT_EQ(FormatColumnValue(ctx, kColName, link), L"App");
  EXPECT_EQ(FormatColumnValue(ctx, kColName, doc), L"doc.txt");
  settings::ListHideExtShortcutsOnly = saved;
  EXPECT_EQ(ShortTagsText(L"a/b/c", L"/"), L"a");
  EXPECT_EQ(ShortTagsText(L"/a", L"/"), L"/a");
  EXPECT_EQ(ShortTagsText(L"x/y, z, \"p/q\"", L"/"), L"x, z, p");
}

TEST_F(CellFormatTest, DrivesNetworkAndRatings) {
  const int drive = Add(L"3C:", kItemDrive);
  m.ListType = kListDrives;
  EXPECT_EQ(FormatColumnValue(ctx, kColName, drive), L"C:");
  m.ListType = kListNetwork;
  m.Store.Cells.Set(kColComments, drive, L"\\\\server");
  EXPECT_EQ(FormatColumnValue(ctx, kColComments, drive), L"server");
  ColumnSet::ApplyTypeCode(m.Cols.Columns[kColStatus], L"r");
  m.Store.Cells.Set(kColStatus, drive, L"3");
  FormatFlags plain;
  plain.plainText = true;
  EXPECT_EQ(FormatColumnValue(ctx, kColStatus, drive, plain), L"***");
}

TEST_F(CellFormatTest, DisplayCacheFormatsOnceUntilInvalidated) {
  const int file = Add(L"a.txt", kItemFile, 10);
  m.Cols.Columns[kColSize].ByteFormat = 0;
  DisplayCache cache;
  EXPECT_EQ(cache.Get(ctx, kColSize, file), L"10");
  m.Store.Items[file].ItemSize = 20;
  EXPECT_EQ(cache.Get(ctx, kColSize, file), L"10");
  cache.InvalidateItem(file);
  EXPECT_EQ(cache.Get(ctx, kColSize, file), L"20");
  m.Store.Items[file].ItemSize = 30;
  cache.InvalidateColumn(kColSize);
  EXPECT_EQ(cache.Get(ctx, kColSize, file), L"30");
  EXPECT_EQ(cache.Get(ctx, kColName, file), L"a.txt");
  EXPECT_EQ(cache.Size(), 2u);
  // Bounded: old texts give way to new ones.
  for (int i = 0; i < 20000; ++i) m.Store.Add(ListItemRecord{}, L"n" + std::to_wstring(i));
  for (int i = 1; i <= 20000; ++i) cache.Get(ctx, kColName, i);
  EXPECT_EQ(cache.Size(), DisplayCache::kMaxTexts);
  EXPECT_EQ(cache.Get(ctx, kColName, 20000), L"n19999");
}

}  // namespace
}  // namespace nv
