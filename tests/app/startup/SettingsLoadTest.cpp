#include "app/config/SettingsLoad.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/DataPath.h"
#include "settings/ConfigFile.h"
#include "Fixture.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {
// A configuration of `lines` lines and at least `bytes` bytes.
std::string Config(const std::string& lastVer, int lines, size_t bytes, bool semicolon = true) {
  std::string s = semicolon ? "; Norvanta configuration\r\n" : "[Settings]\r\n";
  s += "[General]\r\n";
  if (!lastVer.empty()) s += "LastVer=" + lastVer + "\r\n";
  int have = 3;
  s += "[Settings]\r\n";
  while (have < lines - 1) { s += "K" + std::to_string(have++) + "=1\r\n"; }
  s += "Pad=";
  if (s.size() < bytes) s += std::string(bytes - s.size(), 'x');
  return s;
}

struct LoSeTest : ::testing::Test {
  void SetUp() override {
    AppPath = apptest::NewFolder(L"lose");
    DataPath = AppPath;
    IniName = L"Norvanta";
    StartMode = 0;
    VirginConfig = true;
    LastVer.clear();
    RealSystem32 = 0;
    AppVerMajor = 2; AppVerMinor = 10; AppVerRevision = 5;
    ResetAppVersionCache();
  }
  void TearDown() override { ResetAppVersionCache(); StartMode = 0; }
  std::wstring Ini() const { return DataPath + L"Norvanta.ini"; }
  // Saves the configuration as the exit save does; returns the copy of the
  // unread file made before the save ("" when none was made).
  std::wstring SaveAndTakeAsideCopy() {
    std::wstring before = ConfigSetAsideCopy();
    bool fallback = false, corrupt = false;
    IniWR(false, Ini(), L"", fallback, corrupt);
    return ConfigSetAsideCopy() == before ? std::wstring() : ConfigSetAsideCopy();
  }
};
}  // namespace

TEST_F(LoSeTest, GoodConfigurationIsRead) {
  apptest::WriteFile(Ini(), Config("2.10.0005", 20, 3000));
  apptest::BoxAnswers boxes;
  EXPECT_TRUE(LoSe());
  EXPECT_FALSE(VirginConfig);
  EXPECT_EQ(LastVer, L"2.10.0005");
  EXPECT_TRUE(boxes.calls.empty());
  EXPECT_EQ(SaveAndTakeAsideCopy(), L"");
}

TEST_F(LoSeTest, SmallConfigurationIsIgnoredButKept) {
  std::string small = Config("2.10.0005", 20, 2499);
  small.resize(2499);
  apptest::WriteFile(Ini(), small);
  apptest::BoxAnswers boxes;
  EXPECT_TRUE(LoSe());
  EXPECT_TRUE(boxes.calls.empty());
  EXPECT_TRUE(VirginConfig);
  EXPECT_EQ(RealSystem32, 1);
  std::wstring aside = SaveAndTakeAsideCopy();
  ASSERT_NE(aside, L"");
  EXPECT_EQ(apptest::ReadFileBytes(aside), small);
}

TEST_F(LoSeTest, DamagedAndForeignFilesAskAndKeepTheUsersFile) {
  struct Case { std::string content; int answer; bool result; } cases[] = {
      {Config("2.10.0005", 9, 2500), IDYES, false},   // 9 lines: damaged, user exits
      {Config("", 30, 4000, false), IDNO, true},      // no LastVer, no ";": foreign, go on with defaults
  };
  for (const Case& c : cases) {
    SetUp();
    apptest::WriteFile(Ini(), c.content);
    apptest::BoxAnswers boxes(c.answer);
    EXPECT_EQ(LoSe(), c.result);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].style, static_cast<UINT>(MB_YESNO | MB_ICONSTOP));
    EXPECT_NE(boxes.calls[0].prompt.find(L"Your configuration file (Norvanta.ini) is corrupt."), std::wstring::npos);
    EXPECT_EQ(apptest::ReadFileBytes(Ini()), c.content);
    std::wstring aside = SaveAndTakeAsideCopy();
    ASSERT_NE(aside, L"");
    EXPECT_EQ(apptest::ReadFileBytes(aside), c.content);
  }
}

TEST_F(LoSeTest, NewerConfigurationAsksBeforeDowngrading) {
  apptest::WriteFile(Ini(), Config("26.90.0301", 20, 3000));
  apptest::BoxAnswers boxes(IDNO);
  EXPECT_FALSE(LoSe());
  ASSERT_EQ(boxes.calls.size(), 1u);
  EXPECT_EQ(boxes.calls[0].title, L"You appear to be downgrading!");
  EXPECT_NE(boxes.calls[0].prompt.find(L"Configuration file version: 26.90.0301\r\nExecutable version: 2.10.0005"),
            std::wstring::npos);
  boxes.Answer(IDYES);
  EXPECT_TRUE(LoSe());
}

TEST_F(LoSeTest, FreshStartReadsNothing) {
  apptest::WriteFile(Ini(), Config("2.10.0005", 20, 3000));
  StartMode = kStartFresh;
  EXPECT_TRUE(LoSe());
  EXPECT_TRUE(VirginConfig);
  EXPECT_EQ(RealSystem32, 1);
}

TEST_F(LoSeTest, OlderConfigurationIsMigrated) {
  static int migrated = 0;
  migrated = 0;
  SettingsHooks hooks;
  hooks.migrate = [] { ++migrated; };
  SetSettingsHooks(hooks);
  apptest::WriteFile(Ini(), Config("1.00.0001", 20, 3000));
  EXPECT_TRUE(LoSe());
  SetSettingsHooks({});
  EXPECT_EQ(migrated, 1);
  EXPECT_TRUE(IsConfigOlderThan(L"2.00.0000"));
  EXPECT_FALSE(IsConfigOlderThan(L"1.00.0001"));
  EXPECT_TRUE(IsConfigOlderThan(L"1.00.0001", true));
}
