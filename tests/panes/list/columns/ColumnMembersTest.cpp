#include "panes/list/columns/ColumnLayout.h"
#include "panes/list/columns/ColumnMembers.h"
#include "util/listing/CustomColumns.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(ColumnMembers, CaptionsNamesAndBlankPropertyColumns) {
  ListModel m;
  m.Cols.InitBuiltin();
  ApplyColumnLayout(m, L"+Name.200,+:v-title,+Size.80", {});
  const int title = m.Cols.ColIndexById(kFirstPropertyColumnId);
  m.Cols.Columns[title].PropertyNumber = 2;
  EXPECT_EQ(GetColumnCaption(m.Cols, title), L"Property: Title - Property Column #3");
  m.Cols.Columns[kColExtra1].Caption = L"Project";
  EXPECT_EQ(GetColumnCaption(m.Cols, kColExtra1), L"Extra 1: Project");
  EXPECT_EQ(GetColumnCaption(m.Cols, kColName), L"Name");

  const int blank = InsertBlankPropertyColumn(m, 1, 60);
  EXPECT_EQ(m.Cols.Columns[blank].ColumnId, kFirstPropertyColumnId + 1);
  EXPECT_EQ(m.Cols.Columns[blank].KeyName, L":u-");
  EXPECT_EQ(m.Cols.GetColumnAtPosition(1), blank);
  EXPECT_EQ(GetCustomColumnLayout(m.Cols, true, true, false),
            (std::vector<std::wstring>{L"Name", L":u-", L":v-title", L"Size"}));
  EXPECT_EQ(FindColumnByName(m.Cols, L"size"), kColSize);
  EXPECT_EQ(FindColumnByName(m.Cols, L"nothing"), -1);

  m.Cols.Columns[title].PropertyKind = 4;
  m.Cols.Columns[title].PropertyNumber = 0;
  auto& table = CustomColumnTable();
  if (table.empty()) table.resize(kCustomColumnCount);
  const std::wstring saved = table[0].caption;
  table[0].caption = L"Word Count";
  ApplyCustomColumnCaptions(m.Cols);
  EXPECT_EQ(m.Cols.Columns[title].Caption, L"Word Count");
  table[0].caption = saved;

  const std::vector<int> shown = ShowAllColumns(m.Cols);
  EXPECT_EQ(static_cast<int>(shown.size()), m.Cols.ColumnCount() - 4);  // Name, two properties, Size were visible
  EXPECT_TRUE(ShowAllColumns(m.Cols).empty());

  CapacityMetrics cm;
  cm.charWidth = 5;
  m.Cols.Columns[kColSize].Width = 8;  // narrower than its caption
  EXPECT_EQ(GetColumnTextCapacity(m.Cols, kColSize, cm), 4);
  m.Cols.Columns[kColName].Width = 208;
  EXPECT_EQ(GetColumnTextCapacity(m.Cols, kColName, cm), 36);  // (208 - 8) x 0.9 / 5
}

}  // namespace
}  // namespace nv
