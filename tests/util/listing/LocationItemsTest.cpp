#include "ListingFixture.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/filters/GlobalFilter.h"
#include "util/listing/LocationItems.h"
#include "util/listing/ShellFolderDetails.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "platform/Unique.h"
#include "app/startup/AppGlobals.h"

#include <gtest/gtest.h>

namespace {

using nv::StringArray;

class LocationItems : public ::testing::Test {
protected:
  void SetUp() override {
    nv::ResetLocationListSeams();
    nv::ResetSpecialFolders();
    nv::GlobalFilter() = {};
    auto& s = nv::LocationListSeams();
    s.locationAllowed = [](const std::wstring& l) { return l.find(L"forbidden") == std::wstring::npos; };
    s.driveRoots = [](bool, bool, bool, const std::wstring&) { return StringArray{L"C:\\", L"D:\\"}; };
    s.driveDisplayName = [](const std::wstring& root) {
      return root == L"C:\\" ? std::wstring(L"System (C:)") : root;  // D: gives its bare root
    };
    for (auto& v : nv::settings::ShowSpecFolderOptions) v = 0;
    nv::settings::ShowSpecFolderOptions[nv::kSfDesktop] = 1;
    nv::settings::PopupVisibleSpecFoldersOnly = 1;
    nv::settings::HiddenDriveLetters[0].clear();
    nv::settings::HiddenDriveLetters[1].clear();
    nv::settings::ShowHiddenDrives = 0;
    nv::settings::ResolveNestedJunctions = 0;
    nv::settings::SortNatural = nv::kSortText;
    nv::settings::SortByBase = 0;
  }
  void TearDown() override {
    nv::ResetLocationListSeams();
    nv::GlobalFilter() = {};
    nv::settings::HiddenDriveLetters[1].clear();
  }
  int32_t List(const std::wstring& location, int32_t form = 1) {
    nv::LocationListOptions o;
    o.nameForm = form;
    o.sort = 0;
    result.message = presetMessage;
    return nv::ListLocationItems(location, items, o, result);
  }
  StringArray items;
  nv::LocationListResult result;
  std::wstring presetMessage;
};

TEST_F(LocationItems, ThisPcListsSpecialFoldersDrivesRecycleBinAndNetwork) {
  EXPECT_EQ(5, List(L""));
  EXPECT_EQ((StringArray{nv::SpecialNs(nv::kSfDesktop), L"C:\\ - System (C:)", L"D:\\ - Drive (D:)",
                         nv::SpecialNs(nv::kSfRecycleBin), nv::SpecialNs(nv::kSfNetwork)}),
            items);
  EXPECT_EQ(L"5|||", result.summary);
  EXPECT_TRUE(result.drivesListed);

  nv::settings::PopupVisibleSpecFoldersOnly = 0;
  EXPECT_EQ(10, List(nv::SpecialNs(nv::kSfThisPC), 16));
  EXPECT_EQ(L"C:\\", items[6]);  // bare roots
  EXPECT_EQ(nv::SpecialNs(nv::kSfLinks), items[0]);
}

TEST_F(LocationItems, RefusalsAndLists) {
  EXPECT_EQ(0, List(L"C:\\forbidden\\"));
  EXPECT_EQ(L"Location not allowed by Access Control.", result.message);
  EXPECT_EQ(0, List(nv::SpecialNs(nv::kSfRecycleBin)));
  EXPECT_EQ(L"&HFDB300|The content cannot be displayed in this context.", result.message);
  presetMessage = L"-";
  List(nv::SpecialNs(nv::kSfRecycleBin));
  EXPECT_EQ(L"-", result.message);

  EXPECT_EQ(2, List(L" C:\\a \r\n\r\n\"D:\\b\""));
  EXPECT_EQ((StringArray{L"C:\\a", L"D:\\b"}), items);
  EXPECT_EQ(L"2|-1||", result.summary);

  // The global filter works on lists not read from a folder.
  nv::GlobalFilter().patternCount = 1;
  nv::GlobalFilter().match = [](const std::wstring&, const std::wstring& name, uint32_t, int32_t&, bool, bool) {
    return name != L"b";
  };
  EXPECT_EQ(1, List(L"C:\\a\r\nD:\\b", 4));
  EXPECT_EQ(L"1|||1", result.summary);
  EXPECT_EQ(1, result.filtered);
  EXPECT_EQ(1, result.filteredUncounted);
}

TEST_F(LocationItems, FoldersByPrefixAndHiddenDrives) {
  const nvtest::FixtureFile files[] = {{L"Windows\\", 0, 1, 0}, {L"WinFile.txt", 3, 1, 0}, {L"other.txt", 4, 1, 0}};
  const std::wstring dir = nvtest::MakeTree(nvtest::ScratchDir() + L"\\loc", files, std::size(files));
  EXPECT_EQ(3, List(dir, 2));
  EXPECT_EQ((StringArray{L"Windows\\", L"other.txt", L"WinFile.txt"}), items);  // folders first
  EXPECT_EQ(L"1|2|7|0", result.summary);
  EXPECT_EQ(2, List(dir + L"Win", 1));  // the parent's items beginning with "Win"
  EXPECT_EQ(0, List(dir + L"Windows", 4));  // only the location itself: nothing
  EXPECT_EQ(1, List(dir + L"WinF", 4));
  EXPECT_EQ(StringArray{dir + L"WinFile.txt"}, items);

  nv::settings::ShowHiddenDrives = 1;
  nv::settings::HiddenDriveLetters[1] = std::wstring(1, dir[0]);
  EXPECT_EQ(0, List(dir));
  EXPECT_EQ(L"This drive is hidden by user settings.", result.message);
}

TEST_F(LocationItems, PaperFolders) {
  const std::wstring data = nvtest::ScratchDir() + L"\\data\\";
  const nvtest::FixtureFile files[] = {{L"Paper\\", 0, 1, 0}};
  nvtest::MakeTree(data, files, std::size(files));
  {
    nv::UniqueFile f(::CreateFileW((data + L"Paper\\Shop.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                                   nullptr));
    const char text[] = "C:\\a.txt\r\n\r\n \"D:\\b c.txt\" \r\n";
    DWORD written = 0;
    ::WriteFile(f.get(), text, sizeof text - 1, &written, nullptr);
  }
  const std::wstring oldData = nv::DataPath;
  nv::DataPath = data;
  EXPECT_EQ(2, List(L"paper:Shop"));
  EXPECT_EQ((StringArray{L"C:\\a.txt", L"D:\\b c.txt"}), items);
  EXPECT_EQ(L"2|||", result.summary);
  EXPECT_EQ(1, List(L"paper:"));  // the paper-folder root lists the paper folders
  EXPECT_EQ(StringArray{L"Shop.txt"}, items);
  nv::DataPath = oldData;
}

TEST_F(LocationItems, NetworkServersAndUnknownShares) {
  nv::ServerListStandIn net({L"\\\\alpha", L"\\\\beta"});
  nv::NetworkObject* old = nv::NetObject();
  nv::NetObject() = &net;
  EXPECT_EQ(2, List(nv::SpecialNs(nv::kSfNetwork), 1));
  EXPECT_EQ((StringArray{L"alpha", L"beta"}), items);
  EXPECT_EQ(2, List(L"\\\\", 8));
  EXPECT_EQ((StringArray{L"\\\\alpha\\", L"\\\\beta\\"}), items);
  EXPECT_EQ(0, List(L"\\\\gamma\\share\\dir\\"));
  EXPECT_EQ(53u, result.error);

  nv::LocationListSeams().serverShares = [](const std::wstring& server, uint32_t& lastError) {
    if (server != L"\\\\alpha") {
      lastError = 1234;
      return StringArray{};
    }
    return StringArray{L"\\\\alpha\\docs", L"\\\\alpha\\music"};
  };
  EXPECT_EQ(2, List(L"\\\\alpha", 1));
  EXPECT_EQ((StringArray{L"docs", L"music"}), items);
  EXPECT_EQ(2, List(L"\\\\alpha", 4));
  EXPECT_EQ((StringArray{L"\\\\alpha\\docs", L"\\\\alpha\\music"}), items);
  EXPECT_EQ(L"2|||", result.summary);
  EXPECT_EQ(0, List(L"\\\\beta", 1));
  EXPECT_EQ(1234, result.filteredUncounted);
  nv::NetObject() = old;
}

TEST(LocationHelpers, DriveLettersAndHiddenDrives) {
  EXPECT_TRUE(nv::IsDriveLetterChar(L"q"));
  EXPECT_TRUE(nv::IsDriveLetterChar(L"Q:"));
  EXPECT_FALSE(nv::IsDriveLetterChar(L"1"));
  EXPECT_FALSE(nv::IsDriveLetterChar(L""));
  nv::settings::HiddenDriveLetters[0] = L"E:\\";
  nv::settings::HiddenDriveLetters[1] = L"ab";
  EXPECT_TRUE(nv::IsHiddenDrive(L"B:\\x", true));
  EXPECT_FALSE(nv::IsHiddenDrive(L"C:\\x", true));
  EXPECT_TRUE(nv::IsHiddenDrive(L"E:\\x", false));
  EXPECT_FALSE(nv::IsHiddenDrive(L"e:\\x", false));  // exact case
  EXPECT_FALSE(nv::IsHiddenDrive(L"\\\\s\\a", true));
  nv::settings::HiddenDriveLetters[0].clear();
  nv::settings::HiddenDriveLetters[1].clear();
}

}  // namespace
