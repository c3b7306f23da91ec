#include "settings/ConfigFile.h"
#include "settings/FolderPath.h"
#include "settings/PaneFiles.h"
#include "settings/keys/SettingVars.h"
#include "SettingsTestFiles.h"
#include <gtest/gtest.h>

namespace {

using nvtest::ReadUtf16;
using nvtest::StoreRecorder;
using nvtest::WriteUtf16;

class PaneFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    static int n = 0;
    folder_ = nvtest::ScratchDir() + L"\\pane" + std::to_wstring(++n) + L"\\";
    nv::PaneDataFolder[0] = folder_;
    nv::settings::SaveMRULists = 1;
    nv::settings::SavedMRULists = 2047;
    nv::settings::KeepLastPaths = 0;
    nv::settings::TabsetsCanRevertAcrossSessions = 0;
    nv::settings::PortableTabs = 0;
    nv::PaneHistory[0] = {{}, {L"C:\\h1", 7}};
    nv::PaneHistoryPos[0] = 1;
    views_ = {};
    for (int t = 0; t < nv::kListTypeCount; ++t) views_[t] = nv::DefaultListViewSettings(t);
    snap_.location = L"C:\\where";
    snap_.activeTab = 1;
    snap_.mruOrder = L"BA";
    for (int i = 0; i < 2; ++i) {
      nv::SavedTab t;
      t.number = 5 + i;
      t.caption = L"cap" + std::to_wstring(i);
      t.location = L"C:\\tab" + std::to_wstring(i);
      for (int d = 0; d < 23; ++d) t.data[d] = L"d" + std::to_wstring(d);
      t.data[1] = i == 0 ? L"1" : L"0";  // only the first tab keeps its own view
      t.colorText[0] = L"FF0000";
      t.colorText[1] = L"0000FF";
      t.viewSettings = nv::DefaultListViewSettings(0);
      snap_.tabs.push_back(t);
    }
  }
  bool Save(bool useWorkingCopy = true, bool force = false) {
    int32_t count = 0;
    std::vector<nv::PaneTabRecord> tabs;
    std::wstring used, error;
    return nv::IniWRPane(false, 0, useWorkingCopy, force, snap_, views_, L"", count, tabs, used, error);
  }
  bool Load(bool useWorkingCopy = true, std::wstring* usedOut = nullptr) {
    std::wstring used, error;
    bool ok = nv::IniWRPane(true, 0, useWorkingCopy, false, snap_, views_, L"", count_, tabs_, used, error);
    if (usedOut) *usedOut = used;
    return ok;
  }
  std::wstring File() const { return folder_ + L"pane.ini"; }
  void Edit(const std::wstring& from, const std::wstring& to) {
    std::wstring t = ReadUtf16(File());
    size_t at = t.find(from);
    ASSERT_NE(at, std::wstring::npos) << from;
    t.replace(at, from.size(), to);
    WriteUtf16(File(), t);
  }

  StoreRecorder rec_;
  std::wstring folder_;
  nv::PaneViewSettingsSet views_;
  nv::PaneSnapshot snap_;
  int32_t count_ = 0;
  std::vector<nv::PaneTabRecord> tabs_;
};

TEST_F(PaneFilesTest, TabsSaveFromCopiesAndLoadBack) {
  nv::settings::SavedMRULists = 2047 & ~0x100;  // tab data items 4, 7, 17 not kept
  ASSERT_TRUE(Save());
  const std::wstring text = ReadUtf16(File());
  EXPECT_NE(text.find(L"\r\n[Tabs]\r\nVersion=3\r\nLastTab=1\r\nMRU=BA\r\nCount=2\r\n"), std::wstring::npos);
  EXPECT_EQ(snap_.tabs[0].data[9], L"d9") << "the live tab is never changed";
  ASSERT_TRUE(Load());
  ASSERT_EQ(count_, 2);
  const nv::PaneTabRecord& t1 = tabs_[1];
  EXPECT_EQ(t1.I, 5);
  EXPECT_EQ(t1.D, L"C:\\tab0");
  EXPECT_EQ(t1.A, L"d0\t1\td2\td3\t\td5\td6\t0\td8\t\td10\td11\td12\td13\td14\td15\td16\t0\td18\td19");
  EXPECT_EQ(t1.H, L"d21");
  EXPECT_EQ(t1.Colors, L"FF0000,0000FF");
  EXPECT_FALSE(t1.B.empty());
  EXPECT_TRUE(tabs_[2].B.empty()) << "a tab whose data item 1 is 0 has no own view";
  EXPECT_EQ(nv::PaneLocation[0], L"C:\\where");
  EXPECT_EQ(nv::PaneHistory[0].size(), 2u);
}

TEST_F(PaneFilesTest, RememberedInputOffWritesNoTabsNorHistory) {
  nv::settings::SaveMRULists = 0;
  ASSERT_TRUE(Save());
  const std::wstring text = ReadUtf16(File());
  EXPECT_NE(text.find(L"\r\nLocation=\r\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"\r\nCount=0\r\n"), std::wstring::npos);
  EXPECT_EQ(text.find(L"[History]"), std::wstring::npos);
  nv::settings::KeepLastPaths = 1;
  ASSERT_TRUE(Save());
  EXPECT_NE(ReadUtf16(File()).find(L"\r\nLocation=C:\\where\r\n"), std::wstring::npos);
}

TEST_F(PaneFilesTest, CountsAndValuesFromTheFileAreBounded) {
  ASSERT_TRUE(Save());
  nv::Store().listDateFormatsUpperBound = 3;
  struct Case { const wchar_t* count; int32_t expected; };
  for (const Case& c : {Case{L"-3", 0}, Case{L"2000000000", -1}, Case{L"1", 1}}) {
    views_[0].Date = 0;
    ASSERT_TRUE(Save());
    Edit(L"\r\nCount=2\r\n", std::wstring(L"\r\nCount=") + c.count + L"\r\n");
    Edit(L"[ListBrowse]\r\nSort=Name\r\nNum=2\r\nNumGrph=0\r\nAgeGrph=0\r\nStyle=1079\r\nView=0\r\nDate=0",
         L"[ListBrowse]\r\nSort=Name\r\nNum=2\r\nNumGrph=0\r\nAgeGrph=0\r\nStyle=1079\r\nView=0\r\nDate=9");
    ASSERT_TRUE(Load()) << c.count;
    if (c.expected >= 0) EXPECT_EQ(count_, c.expected) << c.count;
    else EXPECT_LT(count_, 200) << "never more tabs than the file has lines";
    EXPECT_EQ(tabs_.size(), static_cast<size_t>(count_) + 1);
    EXPECT_EQ(views_[0].Date, 3);
  }
  nv::Store().listDateFormatsUpperBound = 32767;
}

TEST_F(PaneFilesTest, PortableTabLocations) {
  nv::Store().programFolder = L"C:\\prog\\";
  struct Case { int16_t bits; const wchar_t* d1; };
  for (const Case& c : {Case{1 | 2 | 4, L"tab0"}, Case{1 | 2, L"C:\\tab0"}, Case{4, L"C:\\tab0"}}) {
    nv::settings::PortableTabs = c.bits;
    ASSERT_TRUE(Save());
    ASSERT_TRUE(Load());
    EXPECT_EQ(tabs_[1].D, c.d1) << c.bits;
  }
  EXPECT_EQ(snap_.tabs[0].location, L"C:\\tab0");
}

TEST_F(PaneFilesTest, OlderTabKeysKeptTheLocationInTheCaption) {
  ASSERT_TRUE(Save());
  Edit(L"Version=3", L"Version=2");
  Edit(L"C1=cap0\r\nD1=C:\\tab0", L"C1=C:\\old\r\nD1=");
  ASSERT_TRUE(Load());
  EXPECT_EQ(tabs_[1].D, L"C:\\old");
  EXPECT_EQ(tabs_[1].C, L"");
  EXPECT_EQ(tabs_[2].D, L"C:\\tab1");
}

TEST_F(PaneFilesTest, WorkingCopyChoice) {
  nv::settings::TabsetsCanRevertAcrossSessions = 1;
  snap_.location = L"C:\\working";
  ASSERT_TRUE(Save());
  EXPECT_TRUE(nv::FileExistsAt(folder_ + L"t\\pane.ini"));
  nv::settings::TabsetsCanRevertAcrossSessions = 0;
  snap_.location = L"C:\\main";
  ASSERT_TRUE(Save(false, true));  // a save of the main file that keeps "t\"
  ASSERT_TRUE(nv::FileExistsAt(folder_ + L"t\\pane.ini"));

  std::wstring used;
  ASSERT_TRUE(Load(true, &used));
  EXPECT_EQ(used, folder_ + L"t\\");
  EXPECT_EQ(nv::PaneLocation[0], L"C:\\working");
  ASSERT_TRUE(Load(false, &used));
  EXPECT_EQ(nv::PaneLocation[0], L"C:\\main");

  ASSERT_TRUE(Save());  // reverting across sessions is off: "t\" goes
  EXPECT_FALSE(nv::FolderExistsAt(folder_ + L"t"));
}

TEST_F(PaneFilesTest, RefusesAMissingFolderOrASmallFile) {
  nv::PaneDataFolder[0].clear();
  std::wstring used, error;
  EXPECT_FALSE(nv::IniWRPane(false, 0, true, false, snap_, views_, L"", count_, tabs_, used, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(nv::FileExistsAt(L"pane.ini")) << "never written to the current folder";

  nv::PaneDataFolder[0] = folder_;
  ::CreateDirectoryW(folder_.c_str(), nullptr);
  WriteUtf16(File(), L"[General]\r\nLocation=C:\\tiny\r\n");
  nv::PaneLocation[0] = L"kept";
  EXPECT_FALSE(Load());
  EXPECT_EQ(nv::PaneLocation[0], L"kept");
}

}  // namespace
