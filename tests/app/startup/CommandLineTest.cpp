#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "Fixture.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {
struct CommandLineTest : ::testing::Test {
  void SetUp() override {
    root = apptest::NewFolder(L"cmd");
    AppPath = root;
    ::CreateDirectoryW((root + L"Dir").c_str(), nullptr);
    ::CreateDirectoryW((root + L"Dir\\Sub").c_str(), nullptr);
    apptest::WriteFile(root + L"Dir\\file.txt", "x");
    StartMode = 0;
  }
  void TearDown() override { StartMode = 0; }
  std::wstring root;
};
}  // namespace

TEST_F(CommandLineTest, ParsesSwitchesAndLocations) {
  struct Case {
    std::wstring line;
    long startMode;
    std::wstring location, selectItem, filter, title, iniFile, switchesLine;
    long flags;
  };
  const std::wstring d = root + L"Dir";
  const Case cases[] = {
      {L"/INI=x.ini /FRESH", kStartFresh, L"", L"", L"", L"", L"x.ini", L"/ini=\"x.ini\" /fresh", 0},
      {d + L" /fresh", kStartFresh, d, L"", L"", L"", L"", L"/fresh", 0},
      {d + L" //note", 0, d, L"", L"", L"", L"", L"", 0},
      {L"/title=\"My Title\" C:\\", 0, L"C:\\", L"", L"", L"My Title", L"", L"/title=\"My Title\"", 0},
      {L"/title=\"unclosed", 0, L"", L"", L"", L"\"unclosed", L"", L"/title=\"\"unclosed\"", 0},
      {d + L"\\file.txt", 0, d + L"\\", L"file.txt", L"", L"", L"", L"", 0},
      {L"/select=" + d + L"\\Sub", 0, d + L"\\", L"Sub", L"", L"", L"", L"", 0},
      {d + L"\\?*.txt", 0, d + L"\\", L"", L"*.txt", L"", L"", L"", 0},
      {L"/feed=x /flg=1", 0, L"", L"", L"", L"", L"", L"/feed=x /flg=1", 3},
      {L"/flg=4", kStartFresh, L"", L"", L"", L"", L"", L"/flg=4", 4},
      {L"/ReadOnly /unknown x", kStartReadOnly, root.substr(0, 2) + L"\\unknown x", L"", L"", L"", L"", L"/readonly", 0},
  };
  for (const Case& c : cases) {
    StartMode = 0;
    CommandLineInfo r = ParseCommandLine(c.line);
    SCOPED_TRACE(c.line);
    EXPECT_EQ(StartMode, c.startMode);
    EXPECT_EQ(r.Location, c.location);
    EXPECT_EQ(r.SelectItem, c.selectItem);
    EXPECT_EQ(r.FilterText, c.filter);
    EXPECT_EQ(r.Title, c.title);
    EXPECT_EQ(r.IniFileName, c.iniFile);
    EXPECT_EQ(r.SwitchesLine, c.switchesLine);
    EXPECT_EQ(r.Flags, c.flags);
    EXPECT_EQ(r.ReceivedLine, c.line);
  }
}

TEST_F(CommandLineTest, RestoreGoToComputerAndPathLists) {
  CommandLineInfo r = ParseCommandLine(L"/restore=" + root + L"Dir /fresh");
  EXPECT_EQ(r.RestoreFolder, root + L"Dir\\");
  EXPECT_EQ(StartMode, kStartRestored | kStartFresh);
  StartMode = 0;
  EXPECT_EQ(ParseCommandLine(L"/restore=" + root + L"Nothing").RestoreFolder, L"");
  EXPECT_EQ(StartMode, 0);
  EXPECT_TRUE(ParseCommandLine(L"\"\"").GoToComputer);
  r = ParseCommandLine(L"::{21EC2020-3AEA-1069-A2DD-08002B30309D}||C:\\x");
  EXPECT_EQ(r.Location, L"::{21EC2020-3AEA-1069-A2DD-08002B30309D}||C:\\x");
  r = ParseCommandLine(L"::{20d04fe0-3aea-1069-a2d8-08002b30309d}");
  EXPECT_TRUE(r.GoToComputer);
  EXPECT_EQ(r.Location, L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}");
  r = ParseCommandLine(L"/new=x " + root + L"Dir");
  EXPECT_EQ(r.NewValue, L"=x");
  EXPECT_EQ(r.RebuiltLine, L"/new=\"=x\" \"" + root + L"Dir\"");
}

TEST_F(CommandLineTest, IniFolderIsCreatedOnlyWhenTheStartMayWrite) {
  CommandLineInfo r = ParseCommandLine(L"/readonly /ini=" + root + L"ro\\alt.ini");
  EXPECT_EQ(r.IniFileName, L"alt.ini");
  EXPECT_EQ(r.IniFolder, root + L"ro\\");
  EXPECT_FALSE(apptest::Exists(root + L"ro"));
  StartMode = 0;
  r = ParseCommandLine(L"/ini=" + root + L"rw\\deep\\alt.ini");
  EXPECT_TRUE(apptest::Exists(root + L"rw\\deep"));
  EXPECT_EQ(r.IniFolder, root + L"rw\\deep\\");
  r = ParseCommandLine(L"/ini=" + root + L"Dir");
  EXPECT_EQ(r.IniFolder, root + L"Dir\\");
  EXPECT_EQ(r.IniFileName, L"");
}

TEST(ForcesNewInstance, FindsTheSwitchesInAnyCaseAnywhere) {
  struct Case { const wchar_t* args; bool expected; } cases[] = {
      {L"/ini=x.ini", true}, {L"/INI=x", true}, {L"/Fresh", true}, {L"/READONLY", true},
      {L"C:\\x/newer", true}, {L"x /New", true}, {L"C:\\Data", false}, {L"/title=x", false}, {L"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ForcesNewInstance(c.args), c.expected) << c.args;
}
