#include "settings/keys/SettingVars.h"
#include "util/listing/AddItemToList.h"
#include "util/listing/CustomColumns.h"
#include "util/vars/VarContext.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Row {
  std::wstring name;
  int32_t kind = 0;
  uint32_t flags = 0;
  double sizeValue = 0;
  std::map<int32_t, std::wstring> fields;
  bool finished = false;
};

class FakeList : public nv::FileListTarget {
public:
  void AddItem(const std::wstring& name, int32_t kind, uint32_t flags, const std::wstring&) override {
    rows.push_back({name, kind, flags});
  }
  void SetFindData(const WIN32_FIND_DATAW&) override {}
  void SetField(int32_t field, const std::wstring& text) override { rows.back().fields[field] = text; }
  void SetSizeValue(double size) override { rows.back().sizeValue = size; }
  std::wstring PropertyColumnValue(const std::wstring&, const std::wstring& name, bool, int32_t, bool, int32_t&,
                                   int32_t definition) override {
    return L"p" + std::to_wstring(definition) + name;
  }
  int32_t ItemCount() const override { return static_cast<int32_t>(rows.size()); }
  void FinishItem() override { rows.back().finished = true; }
  nv::ListingColumns& Columns() override { return columns; }
  std::vector<Row> rows;
  nv::ListingColumns columns;
};

WIN32_FIND_DATAW Entry(uint32_t attrs, uint64_t size) {
  WIN32_FIND_DATAW e{};
  e.dwFileAttributes = attrs;
  e.nFileSizeHigh = static_cast<DWORD>(size >> 32);
  e.nFileSizeLow = static_cast<DWORD>(size);
  return e;
}

class AddItem : public ::testing::Test {
protected:
  void SetUp() override {
    nv::ResetAddItemSeams();
    nv::ResetCustomColumnSeams();
    nv::CustomColumnTable().assign(nv::kCustomColumnCount, {});
    nv::settings::GhostHiddenIcons = 1;
    nv::settings::ListColumnExtLowerCase = 1;
    auto& s = nv::AddItemSeams();
    s.compressedSize = [](const std::wstring&, double) { return 42.0; };
    s.overlayFlags = [this](const std::wstring& path, const std::wstring& ext, uint32_t) {
      seenExt = ext;
      seenPath = path;
      return 1u;
    };
  }
  void TearDown() override {
    nv::ResetAddItemSeams();
    nv::ResetCustomColumnSeams();
    nv::CustomColumnTable().assign(nv::kCustomColumnCount, {});
  }
  FakeList list;
  std::wstring seenExt, seenPath;
};

TEST_F(AddItem, FilesAndFoldersGetTheirValues) {
  nv::AddItemToList(L"C:\\d\\", L"Big.ISO", Entry(FILE_ATTRIBUTE_HIDDEN, 5000000000ull), list, false);
  EXPECT_EQ(L"iso", seenExt);
  EXPECT_EQ(L"C:\\d\\Big.ISO", seenPath);
  nv::AddItemToList(L"C:\\d\\", L"Sub", Entry(FILE_ATTRIBUTE_DIRECTORY, 0), list, false);
  ASSERT_EQ(2u, list.rows.size());
  const Row& file = list.rows[0];
  EXPECT_EQ(1, file.kind);
  EXPECT_EQ(1u | nv::kItemGhosted, file.flags);
  EXPECT_EQ(L"5000000000", file.fields.at(nv::kFieldSize));
  EXPECT_EQ(5000000000.0, file.sizeValue);
  EXPECT_TRUE(file.finished);
  const Row& folder = list.rows[1];
  EXPECT_EQ(2, folder.kind);
  EXPECT_EQ(0u, folder.fields.count(nv::kFieldSize));
  EXPECT_EQ(1u, folder.flags);

  nv::settings::ShowSharedFolderOverlays = 1;
  nv::AddItemSeams().isShared = [](const std::wstring& path) { return path == L"C:\\d\\Sub"; };
  nv::AddItemToList(L"C:\\d\\", L"Sub", Entry(FILE_ATTRIBUTE_DIRECTORY, 0), list, false);
  EXPECT_EQ(1u | nv::kItemShared, list.rows[2].flags);
  nv::settings::ShowSharedFolderOverlays = 0;
}

TEST_F(AddItem, CompressedSizeUnlessSkipped) {
  nv::AddItemToList(L"C:\\d\\", L"a.bin", Entry(FILE_ATTRIBUTE_COMPRESSED, 100), list, false);
  nv::AddItemToList(L"C:\\d\\", L"b.bin", Entry(FILE_ATTRIBUTE_SPARSE_FILE, 100), list, true);
  nv::AddItemToList(L"C:\\d\\", L"c.bin", Entry(0, 100), list, false);
  EXPECT_EQ(42.0, list.rows[0].sizeValue);
  EXPECT_EQ(100.0, list.rows[1].sizeValue);
  EXPECT_EQ(100.0, list.rows[2].sizeValue);
  EXPECT_EQ(L"100", list.rows[1].fields.at(nv::kFieldSize));
}

TEST_F(AddItem, ColumnsSeeTheCurrentItemAndStoppedScriptsSwitchOff) {
  list.columns.customColumns = true;
  list.columns.customInUse[0] = list.columns.customInUse[1] = true;
  list.columns.propertyColumns = true;
  list.columns.propertyTable = {{7, 60}, {0, 61}};
  list.columns.pathLength = true;
  auto& table = nv::CustomColumnTable();
  table[0] = {L"", nv::kCcTemplate, 0, nv::kCcBrowse, nv::kCcFilesAndFolders, L"t"};
  table[1] = {L"", nv::kCcScript, 0, nv::kCcBrowse, nv::kCcFilesAndFolders, L"s"};
  std::vector<double> published;
  int scriptRuns = 0;
  nv::CustomColumnSeams().resolveTemplate = [&](const std::wstring&, const std::wstring& item) {
    published.push_back(nv::CustomColumn().size);
    return nv::CustomColumn().itemTexts[0] == item ? L"ok" : L"wrong";
  };
  nv::CustomColumnSeams().runScript = [&](const std::wstring&, bool) {
    ++scriptRuns;
    nv::ColumnScriptOutcome o;
    o.stopped = true;
    return o;
  };
  nv::AddItemToList(L"C:\\d\\", L"Sub", Entry(FILE_ATTRIBUTE_DIRECTORY, 0), list, false);
  nv::AddItemToList(L"C:\\d\\", L"x.txt", Entry(0, 3), list, false);
  EXPECT_EQ((std::vector<double>{-1, 3}), published);  // a folder publishes -1, a file its size
  EXPECT_EQ(L"ok", list.rows[0].fields.at(nv::kFieldFirstCustomColumn));
  EXPECT_EQ(L"ok", list.rows[1].fields.at(nv::kFieldFirstCustomColumn));
  EXPECT_EQ(1, scriptRuns);  // stopped on the first item: off for the rest
  EXPECT_EQ(0u, list.rows[1].fields.count(nv::kFieldFirstCustomColumn + 1));
  EXPECT_EQ(L"p7x.txt", list.rows[1].fields.at(60));
  EXPECT_EQ(0u, list.rows[1].fields.count(61));
  EXPECT_EQ(L"10", list.rows[1].fields.at(nv::kFieldPathLength));
  EXPECT_EQ(L"", nv::CustomColumn().itemTexts[0]);  // taken back
  EXPECT_EQ(-1, nv::CustomColumn().size);
}

TEST_F(AddItem, EscSkipsColumnsAndCollectorsTakeTheEntry) {
  list.columns.customColumns = true;
  list.columns.customInUse[0] = true;
  nv::CustomColumnTable()[0] = {L"", nv::kCcTemplate, 0, nv::kCcList, nv::kCcFilesAndFolders, L"t"};
  nv::AddItemSeams().escPressed = [] { return true; };
  nv::AddItemToList(L"C:\\d\\", L"a", Entry(0, 1), list, false);
  EXPECT_EQ(0u, list.rows[0].fields.count(nv::kFieldFirstCustomColumn));  // no deferred marker either

  std::wstring collected;
  nv::AddItemSeams().firstCollector = [&](const WIN32_FIND_DATAW&, const std::wstring& n) { collected = n; };
  nv::AddItemToList(L"C:\\d\\", L"b", Entry(0, 1), list, false);
  EXPECT_EQ(L"C:\\d\\b", collected);
  EXPECT_EQ(1u, list.rows.size());
}

}  // namespace
