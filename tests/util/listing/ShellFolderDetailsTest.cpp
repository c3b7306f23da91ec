#include "util/filters/FilterEval.h"
#include "util/listing/LocationItems.h"
#include "util/listing/ShellFolderDetails.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A device tree the stand-in reader serves: parsing name -> children.
struct FakeChild {
  std::wstring name;
  uint32_t attributes;
  double size;
  bool storage = false;
  double free = 0;
};

std::map<std::wstring, std::vector<FakeChild>> g_tree;
std::vector<std::pair<std::wstring, bool>> g_opened;

class FakeReader : public nv::ShellChildReader {
public:
  FakeReader(std::vector<FakeChild> children, bool foldersOnly) : children_(std::move(children)), foldersOnly_(foldersOnly) {}
  bool Next(nv::ShellChild& c, bool withColumns) override {
    while (next_ < children_.size()) {
      const FakeChild& f = children_[next_++];
      if (foldersOnly_ && !(f.attributes & FILE_ATTRIBUTE_DIRECTORY) && !f.storage) continue;
      c = nv::ShellChild{};
      c.displayName = f.name;
      c.attributes = f.attributes;
      c.size = f.size;
      c.isStorage = f.storage;
      c.freeSpace = f.free;
      c.writeTimeText = L"2024-05-01 13:00:00";
      if (withColumns) c.columns[0] = L"col5";
      c.itemId.reset(::ILCreateFromPathW(L"C:\\"));
      return true;
    }
    return false;
  }

private:
  std::vector<FakeChild> children_;
  bool foldersOnly_;
  size_t next_ = 0;
};

class FakeResults : public nv::SearchResultsTarget {
public:
  struct Row {
    std::wstring name;
    std::map<int32_t, std::wstring> fields;
    bool hasItemId = false;
  };
  void AddRow(const std::wstring& name, bool, const std::wstring&) override { rows.push_back({name}); }
  void SetField(int32_t field, const std::wstring& text) override { rows.back().fields[field] = text; }
  void SetItem(const std::wstring&, nv::UniquePidl id) override { rows.back().hasItemId = static_cast<bool>(id); }
  void FinishRow() override {}
  int32_t ItemCount() const override { return static_cast<int32_t>(rows.size()); }
  void Repaint() override {}
  void Update() override {}
  nv::FileListTarget& Items() override { std::abort(); }
  std::vector<Row> rows;
};

class ShellDetails : public ::testing::Test {
protected:
  void SetUp() override {
    nv::ResetShellDetailSeams();
    nv::Filters() = {};
    g_opened.clear();
    g_tree = {
        {L"dev:\\Phone", {{L"Internal", FILE_ATTRIBUTE_DIRECTORY, 0, true, 0}}},
        {L"dev:\\Phone\\Internal", {{L"DCIM", FILE_ATTRIBUTE_DIRECTORY, 0}, {L"a.jpg", 0, 1000}}},
        {L"dev:\\Phone\\Internal\\DCIM", {{L"b.jpg", 0, 2000}, {L"c.txt", 0, 10}}},
    };
    auto& s = nv::ShellDetailSeams();
    s.deviceParsingName = [](const std::wstring& location, bool& matched) {
      std::wstring p = location;
      if (!p.empty() && p.back() == L'\\') p.pop_back();
      matched = p.rfind(L"This PC\\Phone", 0) == 0;
      return L"dev:\\" + p.substr(std::min(p.size(), size_t(8)));
    };
    s.openFolder = [](const std::wstring& parsing, bool foldersOnly) -> std::unique_ptr<nv::ShellChildReader> {
      g_opened.emplace_back(parsing, foldersOnly);
      auto it = g_tree.find(parsing);
      if (it == g_tree.end()) return nullptr;
      return std::make_unique<FakeReader>(it->second, foldersOnly);
    };
    s.ownIcon = [](const std::wstring&) { return 7; };
    s.extensionIcon = [](const std::wstring&) { return 3; };
    s.folderIcon = [] { return 4; };
    s.progressText = [this](const std::wstring& t) { progress.push_back(t); };
    s.pumpMessages = [] {};
    nv::ResultsList() = &results;
    nv::StorageCapacityTotal() = nv::StorageFreeTotal() = 0;
  }
  void TearDown() override {
    nv::ResetShellDetailSeams();
    nv::ResultsList() = nullptr;
    nv::Filters() = {};
  }
  FakeResults results;
  std::vector<std::wstring> progress;
  std::vector<nv::ShellItemDetails> records;
  nv::ShellListCounters counters;
  std::wstring message;
};

TEST_F(ShellDetails, DriveFolderIsNotAvailable) {
  nv::EDDI(L"C:\\Windows", false, false, records, false, false, false, counters, message);
  EXPECT_EQ(L"Location currently not available.", message);
  EXPECT_TRUE(g_opened.empty());
  EXPECT_TRUE(records.empty());
}

TEST_F(ShellDetails, RecordsOfOneFolder) {
  nv::EDDI(L"This PC\\Phone\\Internal", false, false, records, false, false, false, counters, message);
  EXPECT_EQ(L"", message);
  ASSERT_EQ(2u, records.size());
  EXPECT_EQ(L"This PC\\Phone\\Internal\\DCIM", records[0].fullPath);
  EXPECT_EQ(4, records[0].iconIndex);      // folder icon
  EXPECT_EQ(3, records[1].iconIndex);      // the extension's icon
  EXPECT_EQ(L"col5", records[1].columns[0]);
  EXPECT_EQ(1000.0, records[1].size);
  EXPECT_FALSE(records[1].itemId);          // not kept: never a freed list left behind
  SYSTEMTIME st;
  ASSERT_TRUE(::FileTimeToSystemTime(&records[1].writeTime, &st));
  EXPECT_EQ(13, st.wHour);                  // local time kept
  EXPECT_EQ(1, counters.filesMet);

  nv::EDDI(L"This PC\\Phone\\Internal", true, false, records, true, false, false, counters, message);
  ASSERT_EQ(1u, records.size());            // folders only asked of the shell
  EXPECT_TRUE(g_opened.back().second);
  EXPECT_TRUE(records[0].itemId);            // kept when asked
}

TEST_F(ShellDetails, RecursiveFindSharesCountersAndShowsProgress) {
  nv::EDDI(L"This PC\\Phone", false, true, records, false, true, true, counters, message);
  EXPECT_EQ(3, counters.filesMet);
  EXPECT_EQ((std::vector<std::wstring>{L"This PC\\Phone\\Internal\\", L"This PC\\Phone\\Internal\\DCIM\\"}), progress);
  std::vector<std::wstring> names;
  for (const auto& r : results.rows) names.push_back(r.name);
  EXPECT_EQ((std::vector<std::wstring>{L"Internal", L"DCIM", L"b.jpg", L"c.txt", L"a.jpg"}), names);
  // The storage row: capacity 0 reads as 0 % used, 100 % free.
  EXPECT_EQ(L"  0.00 %", results.rows[0].fields.at(45));
  EXPECT_EQ(L"100.00 %", results.rows[0].fields.at(46));
  EXPECT_TRUE(results.rows[0].hasItemId);
  EXPECT_EQ(L" 33", results.rows[2].fields.at(11));  // path length padded to 3

  // The visual filters count what they remove.
  results.rows.clear();
  nv::Filters().filtersActive = true;
  nv::Filters().slots[0].active = true;
  nv::FilterTerm jpg;
  jpg.pattern = L"*.jpg";
  nv::Filters().slots[0].terms = {jpg};
  nv::Filters().slots[0].foldersPass = true;
  counters = {};
  nv::EDDI(L"This PC\\Phone", false, true, records, false, true, false, counters, message);
  EXPECT_EQ(1, counters.filtersRemoved);  // c.txt
  EXPECT_EQ(4u, results.rows.size());
}

TEST_F(ShellDetails, PortableDeviceItemsForListings) {
  nv::StringArray items;
  int32_t files = -1;
  EXPECT_EQ(2, nv::ListPortableDeviceItems(L"This PC\\Phone\\Internal", items, true, true, files));
  EXPECT_EQ((nv::StringArray{L"This PC\\Phone\\Internal\\a.jpg", L"This PC\\Phone\\Internal\\DCIM\\"}), items);
  EXPECT_EQ(1, files);
  EXPECT_EQ(1, nv::ListPortableDeviceItems(L"This PC\\Phone\\Internal", items, false, false, files));
  EXPECT_EQ(nv::StringArray{L"DCIM"}, items);
}

}  // namespace
