#include "panes/list/columns/ColumnDefinition.h"
#include "util/listing/CustomColumns.h"
#include "util/props/ShellColumns.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

class ColumnDefinitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = CustomColumnTable();
    auto& t = CustomColumnTable();
    if (t.size() < 3) t.resize(3);
    t[0].caption = L"Camera";
    t[0].format = 5;
    t[2].caption = L"Pixels";
    t[2].format = 2;
  }
  void TearDown() override { CustomColumnTable() = saved_; }
  std::vector<CustomColumnDefinition> saved_;
};

struct ParseCase {
  const wchar_t* definition;
  bool valid;
  int kind, number;
  const wchar_t* propertyName;
  const wchar_t* caption;
  const wchar_t* typeCode;
};

TEST_F(ColumnDefinitionTest, ParsesEachKind) {
  const ParseCase cases[] = {
      {L":s-HASH.MD5", true, 3, 0, L"HASH.MD5", L"MD5", L"mL"},
      {L":s-aspectratio", true, 3, 0, L"aspectratio", L"Aspect Ratio", L"wR"},
      {L":s-hardlinks", true, 3, 0, L"hardlinks", L"Hard Links", L"z"},
      {L":s-image.hash", true, 3, 0, L"image.hash", L"Image Hash", L"h"},
      {L":s-image.dimensions", true, 3, 0, L"image.dimensions", L"Dimensions", L"m"},
      {L":s-mp3.artist", true, 3, 0, L"mp3.artist", L"Tag Artist", L"mL"},
      {L":s-no.such", false, 3, 0, L"", L"", L""},
      {L":s-tag.mood", false, 3, 0, L"", L"", L""},             // a tag needs a caption
      {L"Mood:s-tag.mood", true, 3, 0, L"tag.mood", L"Mood", L"mL"},
      {L"a:b:s-hash.crc32", true, 3, 0, L"hash.crc32", L"a:b", L"mL"},  // the last colon ends the caption
      {L":v-author", true, 2, 0, L"author", L"Author", L"m"},
      {L":v-*No Such Title", true, 2, 0, L"*No Such Title", L"*No Such Title", L"m"},
      {L":n-0", true, 1, 0, L"", nullptr, L"mL"},
      {L":n-abc", true, 1, 0, L"", nullptr, L"mL"},             // no number reads as 0
      {L":n--1", false, 1, -1, L"", L"", L""},
      {L":n-99999", false, 1, 0, L"", L"", L""},
      {L":d-1", true, 4, 0, L"", L"Camera", L"m"},
      {L":d-pixels", true, 4, 2, L"", L"Pixels", L"z"},         // by caption, ignoring case
      {L"Own:d-3", true, 4, 2, L"", L"Own", L"z"},
      {L":d-0", false, 4, 0, L"", L"", L""},
      {L":d-65", false, 4, 0, L"", L"", L""},
      {L":x-foo", true, 0, 0, L"", L"Right-click here...", L"m"},
      {L"", true, 0, 0, L"", L"Right-click here...", L"m"},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.definition);
    ColumnDefinition d;
    ASSERT_EQ(ParseColumnDefinition(c.definition, d), c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.number, c.number);
    EXPECT_EQ(d.propertyName, c.propertyName);
    if (c.caption) {
      EXPECT_EQ(d.caption, c.caption);
    }
    EXPECT_EQ(d.typeCode, c.typeCode);
  }
}

TEST_F(ColumnDefinitionTest, ShellIndexCaptionAndLastIndex) {
  ColumnDefinition d;
  ASSERT_TRUE(ParseColumnDefinition(L":n-0", d));
  EXPECT_EQ(d.caption, ShellColumnNames()[0]);
  EXPECT_TRUE(ParseColumnDefinition(L":n-" + std::to_wstring(ShellColumnLast()), d));
  EXPECT_FALSE(ParseColumnDefinition(L":n-" + std::to_wstring(ShellColumnLast() + 1), d));
  // A starred display name found in the shell's titles becomes its index.
  const std::wstring title = ShellColumnNames()[0];
  if (!title.empty() && title.find(L' ') == title.npos) {
    ASSERT_TRUE(ParseColumnDefinition(L":v-*" + title, d));
    EXPECT_EQ(d.kind, kPropShellIndex);
    EXPECT_EQ(d.number, 0);
    EXPECT_EQ(d.typeCode, L"mL");
  }
}

TEST_F(ColumnDefinitionTest, ExchangeComposesKeysAndTakesCaptionAndType) {
  ColumnSet cols;
  cols.InitBuiltin();
  ListColumnRecord rec;
  rec.ColumnClass = kClassProperty;
  const int col = cols.Add(rec);
  struct Case { int kind, number; const wchar_t *name, *user, *key, *caption; int valueKind; };
  const Case cases[] = {
      {4, 2, L"", L"", L":d-3", L"Pixels", kValNumber},
      {3, 0, L"hash.sha1", L"", L":s-hash.sha1", L"SHA1", kValMixed},
      {3, 0, L"hash.sha1", L"Checksum", L"Checksum:s-hash.sha1", L"Checksum", kValMixed},  // type kept
      {7, 0, L"", L"", L":u-", L"Right-click here...", kValMixed},
      {2, 0, L"comment", L"", L":v-comment", L"Comment", kValMixed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    int kind = c.kind, number = c.number;
    std::wstring name = c.name, user = c.user;
    ASSERT_TRUE(ExchangeColumnDefinition(cols, false, col, kind, number, name, user));
    EXPECT_EQ(cols.Columns[col].KeyName, c.key);
    EXPECT_EQ(cols.Columns[col].Caption, c.caption);
    EXPECT_EQ(cols.Columns[col].ValueKind, c.valueKind);
    int k2 = -9, n2 = -9;
    std::wstring name2, user2;
    ASSERT_TRUE(ExchangeColumnDefinition(cols, true, col, k2, n2, name2, user2));
    EXPECT_EQ(name2, c.name);
    EXPECT_EQ(user2, c.user);
  }
  int k = 0, n = 0;
  std::wstring a, b;
  EXPECT_FALSE(ExchangeColumnDefinition(cols, true, cols.ColumnCount(), k, n, a, b));
}

}  // namespace
}  // namespace nv
