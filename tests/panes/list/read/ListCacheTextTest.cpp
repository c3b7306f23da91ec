// A listing written as a cache text and read back, and the delayed start
// of folder sizes.
#include "panes/list/read/FolderSizeStart.h"
#include "panes/list/read/ListCacheText.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

class ListCacheTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    dir = nvtest::ScratchDir() + L"\\cache" + std::to_wstring(++n) + L"\\";
    ::CreateDirectoryW(dir.c_str(), nullptr);
    m.ListType = kListFind;
    m.FolderCells = true;
    m.Cols.InitBuiltin();
    ListItemRecord big;
    big.ItemKind = kItemFile;
    big.ItemSize = 1048576;
    big.Times[kDateCreated] = 0x01D9000080000001ull;  // a low half above 2^31 is written signed
    big.Times[kDateModified] = 0x01D9000000000002ull;
    big.Attributes = FILE_ATTRIBUTE_ARCHIVE;
    m.Store.Add(big, L"big.bin", dir);
    ListItemRecord folder;
    folder.ItemKind = kItemFolder;
    folder.Attributes = FILE_ATTRIBUTE_DIRECTORY;
    m.Store.Add(folder, L"sub", dir);
  }
  std::wstring dir;
  ListModel m;
};

TEST_F(ListCacheTextTest, ModeTwoComesBackExactlyWithoutTheDisk) {
  const std::wstring text = GetListAsText(m, 2, L"", 3, 4, false);
  EXPECT_EQ(text.substr(0, 2), std::wstring(L"2\0", 2));
  EXPECT_NE(text.find(L"\t-2147483647\t"), std::wstring::npos);  // low half of the creation time, signed
  ItemStore back;
  std::int32_t hidden = 0, filtered = 0;
  ASSERT_EQ(ReadListCache(text, back, hidden, filtered, {}), 2);  // the files were never made
  EXPECT_EQ(hidden, 3);
  EXPECT_EQ(filtered, 4);
  ASSERT_EQ(back.Count, 2);
  EXPECT_EQ(back.Name(0), L"big.bin");
  EXPECT_EQ(back.Folder(0), dir);
  EXPECT_EQ(back.Items[0].ItemSize, 1048576u);
  EXPECT_EQ(back.Items[0].Times[kDateCreated], 0x01D9000080000001ull);
  EXPECT_EQ(back.Items[0].Times[kDateModified], 0x01D9000000000002ull);
  EXPECT_EQ(back.Items[0].Attributes, static_cast<std::uint32_t>(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(back.Items[1].ItemKind, kItemFolder);
}

TEST_F(ListCacheTextTest, ModeOneRereadsTheDiskAndLeavesOutWhatIsGone) {
  ::CreateDirectoryW((dir + L"sub").c_str(), nullptr);  // big.bin does not exist
  ItemStore back;
  std::int32_t hidden = 0, filtered = 0;
  ASSERT_EQ(ReadListCache(GetListAsText(m, 1, L"", 0, 0, false), back, hidden, filtered, {}), 1);
  ASSERT_EQ(back.Count, 1);
  EXPECT_EQ(back.Name(0), L"sub");
  EXPECT_EQ(back.Items[0].ItemKind, kItemFolder);
}

TEST_F(ListCacheTextTest, DupesTravelAndOtherTextsAreNoCache) {
  m.Store.Cells.Set(kColDupes, 0, L"1");
  m.Store.Cells.Set(kColDupes, 1, L"2 (x)");
  const std::wstring text = GetListAsText(m, 2, L"", 0, 0, true);
  ItemStore back;
  std::int32_t hidden = 7, filtered = 7;
  ASSERT_EQ(ReadListCache(text, back, hidden, filtered, {}), 2);
  EXPECT_EQ(back.Cells.Get(kColDupes, 1), L"2 (x)");

  EXPECT_EQ(GetListAsText(m, 3, L"|", 0, 0, false), dir + L"big.bin|" + dir + L"sub");
  ItemStore none;
  hidden = filtered = 7;
  for (const std::wstring& bad : {GetListAsText(m, 3, L"\r\n", 0, 0, false), std::wstring(L"3\0x", 3),
                                  std::wstring()}) {
    EXPECT_EQ(ReadListCache(bad, none, hidden, filtered, {}), 0);
  }
  EXPECT_EQ(none.Count, 0);
  EXPECT_EQ(hidden, 7);  // counters untouched by a text that is no cache

  ListModel empty;
  empty.ListType = kListBrowse;
  const std::wstring emptyText = GetListAsText(empty, 2, L"", 0, 0, false);
  EXPECT_EQ(ReadListCache(emptyText, none, hidden, filtered, {}), 2);
  EXPECT_EQ(none.Count, 0);
  empty.ListType = kListDrives;
  EXPECT_EQ(GetListAsText(empty, 2, L"", 0, 0, false), L"");  // only folders and search results
}

// ---------------------------------------------------------------- folder sizes

TEST(FolderSizeStartTest, WhereAutomaticFolderSizesApply) {
  struct Case {
    bool on, everywhere, forced;
    const wchar_t* location;
    bool expected;
  } cases[] = {
      {false, false, false, L"C:\\Data", false}, {true, false, false, L"C:\\Data", true},
      {true, false, false, L"paper:notes", false}, {true, false, false, L"::{645FF040-5081-101B-9F08-00AA002F954E}", false},
      {true, true, false, L"paper:notes", true},  {false, false, true, L"paper:notes", true},
  };
  for (const Case& c : cases) {
    FolderSizeRules r{c.on, c.everywhere, c.forced};
    EXPECT_EQ(AllowAutoFolderSizesFor(r, c.location), c.expected) << c.location;
  }
}

TEST(FolderSizeStartTest, OnePassPerPaneForAQuickSeriesAndNoneAfterClosing) {
  int passes[2] = {0, 0};
  FolderSizePass(0) = [&] { ++passes[0]; };
  FolderSizePass(1) = [&] { ++passes[1]; };
  FolderSizeTimer(0, 0, 20);
  FolderSizeTimer(0, 0, 20);  // replaces the first
  EXPECT_NE(FolderSizeTimerId(0), 0u);
  ASSERT_TRUE(nvtest::PumpUntil([&] { return passes[0] > 0; }));
  nvtest::PumpUntilIdle(std::chrono::milliseconds(100));
  EXPECT_EQ(passes[0], 1);
  EXPECT_EQ(passes[1], 0);  // pane 1's pass never runs for pane 0's timer
  EXPECT_EQ(FolderSizeTimerId(0), 0u);

  FolderSizesClosing() = true;
  FolderSizeTimer(0, 1, 10);
  ASSERT_TRUE(nvtest::PumpUntil([] { return FolderSizeTimerId(1) == 0; }));
  EXPECT_EQ(passes[1], 0);
  FolderSizesClosing() = false;

  FolderSizeTimer(0, 1, 10);
  FolderSizeTimer(-1, 1, 0);
  EXPECT_EQ(FolderSizeTimerId(1), 0u);
  FolderSizePass(0) = nullptr;
  FolderSizePass(1) = nullptr;
}

}  // namespace
}  // namespace nv
