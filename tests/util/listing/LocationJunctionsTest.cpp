#include "settings/keys/SettingVars.h"
#include "util/listing/LocationItems.h"
#include "util/locations/Junctions.h"

#include "testing/Fixtures.h"
#include <gtest/gtest.h>

#include <map>

namespace {

// Mount-point reparse data naming target (empty: data that names nothing).
using nvtest::JunctionData;

// Junctions on drive C: (the listing resolves nested junctions there only),
// made through the reparse seam since Wine cannot make them.
class LocationJunctions : public ::testing::Test {
protected:
  void SetUp() override {
    for (const wchar_t* d : {L"", L"\\real", L"\\j", L"\\broken", L"\\a", L"\\b"})
      ::CreateDirectoryW((root_ + d).c_str(), nullptr);
    ::CloseHandle(::CreateFileW((root_ + L"\\real\\r.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    links_[root_ + L"\\j"] = JunctionData(root_ + L"\\real");
    links_[root_ + L"\\broken"] = JunctionData(L"");
    links_[root_ + L"\\a"] = JunctionData(root_ + L"\\b");
    links_[root_ + L"\\b"] = JunctionData(root_ + L"\\a");
    nv::ReparseApi fake;
    fake.isReparsePoint = [this](const std::wstring& p) { return links_.count(Strip(p)) > 0; };
    fake.readData = [this](const std::wstring& p, std::vector<uint8_t>& data) {
      auto it = links_.find(Strip(p));
      if (it == links_.end()) return false;
      data = it->second;
      return true;
    };
    nv::Reparse() = fake;
    nv::settings::ResolveNestedJunctions = 1;
  }
  void TearDown() override {
    nv::Reparse() = nv::SystemReparseApi();
    nv::settings::ResolveNestedJunctions = 0;
    ::DeleteFileW((root_ + L"\\real\\r.txt").c_str());
    for (const wchar_t* d : {L"\\real", L"\\j", L"\\broken", L"\\a", L"\\b", L""})
      ::RemoveDirectoryW((root_ + d).c_str());
  }
  static std::wstring Strip(std::wstring p) {
    if (!p.empty() && p.back() == L'\\') p.pop_back();
    return p;
  }
  int32_t List(const std::wstring& location) {
    result = {};
    items.clear();
    return nv::ListLocationItems(location, items, {}, result);
  }
  const std::wstring root_ = L"C:\\nv-listing-junctions";
  std::map<std::wstring, std::vector<uint8_t>> links_;
  nv::StringArray items;
  nv::LocationListResult result;
};

TEST_F(LocationJunctions, ResolvedTargetsAreListedAndLoopsEnd) {
  EXPECT_EQ(1, List(root_ + L"\\j\\"));
  EXPECT_EQ(nv::StringArray{L"r.txt"}, items);
  EXPECT_EQ(root_ + L"\\real\\", result.resolvedLocation);

  // A junction whose data names nothing is listed as itself (empty here),
  // never as the drive root.
  EXPECT_EQ(0, List(root_ + L"\\broken\\"));
  EXPECT_EQ(L"", result.resolvedLocation);

  List(root_ + L"\\a\\");  // a -> b -> a: returns
  for (const auto& item : items) EXPECT_NE(L"windows", item);
}

}  // namespace
