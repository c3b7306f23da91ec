#include "FakeShell.h"
#include "app/util/MsgBox.h"
#include "util/paths/PathText.h"
#include "util/props/ShellColumns.h"
#include "util/props/ShellDetails.h"
#include "util/props/ShellText.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace nv {
namespace {
using nvtest::FakeFolder;
using props::ProgramFolder;

using nvtest::FakeItem;

class ShellTablesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetShellColumnsForTesting();
    ResetFolderDetailNamesForTesting();
    FakeFolder& program = shell.folders[StripTrailing(ProgramFolder(), L'\\')];
    program.titles = {L"Name", L"Size", L"", L"Bit rate", L"Album artist", L"Date taken"};
    shell.folders[L"C:\\$RECYCLE.BIN"].titles = {L"Name", L"Original Location"};
    shell.folders[L"D:\\$RECYCLE.BIN"].titles = {L"Other", L"Titles"};
  }
  nvtest::FakeShell shell;
};

TEST_F(ShellTablesTest, FindShellColumnIgnoresCase) {
  EXPECT_EQ(FindShellColumn(L"Bit rate"), 3);
  EXPECT_EQ(FindShellColumn(L"BIT RATE"), 3);
  EXPECT_EQ(FindShellColumn(L"Bit rat"), -1);
  EXPECT_EQ(FindShellColumn(L""), 2);  // the first empty slot
  EXPECT_EQ(ShellColumnLast(), 5);
  EXPECT_EQ(shell.nameSpaceCalls, 1);  // filled once
}

TEST_F(ShellTablesTest, MissingShellIsNotRetried) {
  shell.available = false;
  EXPECT_EQ(FindShellColumn(L"Size"), -1);
  EXPECT_TRUE(ShellColumnsLoaded());
  shell.available = true;
  EXPECT_EQ(FindShellColumn(L"Size"), -1);
}

// Answers every message box while it lives, the system's and the program's
// own (the error report of a failing shell call), so no modal box blocks.
class MessageBoxAnswerer {
public:
  MessageBoxAnswerer() {
    SetMessageBoxHook([](const MessageBoxCall&) -> std::optional<int> { return IDNO; });
  }
  ~MessageBoxAnswerer() { SetMessageBoxHook(nullptr); }
};

TEST_F(ShellTablesTest, FailingShellCallIsRetried) {
  MessageBoxAnswerer answerer;
  shell.folders[StripTrailing(ProgramFolder(), L'\\')].failTitles = true;
  EXPECT_EQ(FindShellColumn(L"Size"), -1);
  EXPECT_FALSE(ShellColumnsLoaded());
  shell.folders[StripTrailing(ProgramFolder(), L'\\')].failTitles = false;
  EXPECT_EQ(FindShellColumn(L"Size"), 1);
}

TEST_F(ShellTablesTest, ColumnPropertyIndex) {
  EXPECT_EQ(ColumnPropertyIndex(L"*Album_artist"), 4);
  EXPECT_EQ(ColumnPropertyIndex(L"*album_ARTIST"), 4);
  EXPECT_EQ(ColumnPropertyIndex(L"*Date_taken extra"), 5);
  EXPECT_EQ(ColumnPropertyIndex(L"*No_such_column"), -1);
}

TEST_F(ShellTablesTest, RecycleBinTitlesLoadOnce) {
  LoadFolderDetailNames(L"C:\\$RECYCLE.BIN\\");
  EXPECT_EQ(FolderDetailNames()[1], L"Original Location");
  EXPECT_EQ(FolderDetailNamesLast(), 1);
  LoadFolderDetailNames(L"D:\\$RECYCLE.BIN\\");
  EXPECT_EQ(FolderDetailNames()[0], L"Name");
}

TEST(ShellDetails, IsInRecycleBin) {
  SetRecycleBinPattern(true);
  struct Case { const wchar_t* path; bool in; };
  const Case modern[] = {
      {L"c:\\$recycle.bin\\s-1-5-18\\$R1.txt", true}, {L"C:\\RECYCLED\\", true},
      {L"d:\\recycled\\x.txt", true},                 {L"C:\\RECYCLED", false},
      {L"C:\\Data\\$RECYCLE.BIN.txt", false},        {L"C:\\$RECYCLE.BIN", false},
      {L"\\\\server\\share\\$RECYCLE.BIN\\", false}, {L"C:\\RECYCLER\\x", false},
  };
  for (const auto& c : modern) EXPECT_EQ(IsInRecycleBin(c.path), c.in) << c.path;
  SetRecycleBinPattern(false);
  EXPECT_TRUE(IsInRecycleBin(L"C:\\RECYCLER\\x"));
  EXPECT_FALSE(IsInRecycleBin(L"C:\\$RECYCLE.BIN\\x"));
  SetRecycleBinPattern(true);
}

TEST(ShellDetails, ExtendedPropertyValueKinds) {
  nvtest::FakeShell shell;
  FakeFolder& f = shell.folders[L"C:\\x"];
  FakeItem& item = f.items[L"a"];
  Variant date;
  date.put()->vt = VT_DATE;
  date.get()->date = 45000.5;
  item.properties[L"date"] = date;
  Variant unk;
  unk.put()->vt = VT_UNKNOWN;
  unk.get()->punkVal = nullptr;
  item.properties[L"unknown"] = unk;
  auto folder = shell.NameSpace(L"C:\\x");
  auto obj = folder->ParseName(L"a");
  EXPECT_EQ(GetExtendedPropertyValue(*obj, L"date").type(), VT_DATE);
  EXPECT_EQ(GetExtendedPropertyValue(*obj, L"unknown").text(), L"[DataObject]");
  Variant empty = GetExtendedPropertyValue(*obj, L"none");
  EXPECT_EQ(empty.type(), VT_BSTR);
  EXPECT_EQ(empty.text(), L"");
  item.failProperties = true;
  EXPECT_EQ(GetExtendedPropertyValue(*obj, L"date").text(), L"[UnknownType]");
}

}  // namespace
}  // namespace nv
