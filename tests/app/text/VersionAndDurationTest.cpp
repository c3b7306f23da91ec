#include "app/config/SettingsLoad.h"
#include "app/diag/Timing.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/AppPaths.h"
#include "app/startup/ConfigFile.h"
#include "app/startup/Instance.h"
#include "app/util/MsgBox.h"
#include <gtest/gtest.h>

using namespace nv;

TEST(CompareVersions, ComparesNumbersPartByPart) {
  struct Case { const wchar_t *a, *b; long expected; } cases[] = {
      {L"16.00.0232", L"16.0.232", 0}, {L"21.10", L"21.10.0.0", 0}, {L"9.90", L"10.00", -1},
      {L"", L"1", -1}, {L"1.2.3.4.5", L"1.2.3.4.9", 0}, {L"x.1", L"0.1", 0},
      {L"25.90.0124b", L"25.90.0124", 0}, {L"26.90.0301", L"26.80.0102", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(AppVersionString, LongAndShortForms) {
  AppVerMajor = 7; AppVerMinor = 2; AppVerRevision = 15;
  ResetAppVersionCache();
  EXPECT_EQ(AppVersionString(false, false), L"7.02.0015");
  EXPECT_EQ(AppVersionString(false, true), L"7.02");
  EXPECT_EQ(AppVersionString(true, false), L"7.02.0015");
  AppVerMajor = 25; AppVerMinor = 3; AppVerRevision = 0;
  ResetAppVersionCache();
  EXPECT_EQ(AppVersionString(false, false), L"25.03.0000");
  EXPECT_EQ(AppVersionString(true, false), L"25.03");
  ResetAppVersionCache();
}

TEST(DurationText, PicksTheUnitByThreshold) {
  struct Case { double ms; long threshold; bool detailed, noZero; const wchar_t* expected; } cases[] = {
      {0, 1, true, false, L"0 ms"},
      {0, 1, false, false, L"less than 1 ms"},
      {0, 1, false, true, L"less than 1 sec"},
      {-5, 1, true, true, L"less than 1 sec"},
      {999.94, 1, false, false, L"less than 1 sec"},
      {59999, 1, false, false, L"less than 1 min"},
      {60000, 1, false, false, L"1 min"},
      {90000, 1, true, false, L"1:30 min"},
      {5400000, 1, true, false, L"1:30 h"},
      {119600, 1, true, false, L"2:00 min"},
      {90000, 2, true, false, L"90 secs"},
      {172800000, 1, true, false, L"2 days"},
      {172800000, 3, true, false, L"48:00 h"},
      {1500, 1, true, false, L"1.5 secs"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DurationText(c.ms, c.threshold, c.detailed, c.noZero), c.expected) << c.ms << "/" << c.threshold;
}

TEST(CTiming, CountToDoubleTakesTheLowHalfUnsigned) {
  EXPECT_EQ(CTiming::CountToDouble(0x180000000LL), 6442450944.0);
}

TEST(CTiming, PausedTimeIsLeftOut) {
  CTiming t;
  ASSERT_TRUE(t.available());
  t.Start();
  t.Pause();
  ::Sleep(60);
  t.Resume();
  EXPECT_LT(t.ElapsedMs(), 40.0);
  t.WaitMs(0, true);  // one pass, returns at once
}

TEST(AppPaths, SplitsFolderNameAndVersion) {
  std::wstring exe;
  long a = -1, b = -1, c = -1;
  EXPECT_EQ(SplitAppPaths(L"D:\\Apps\\MyTool.EXE", L"27.00.00101", exe, a, b, c), L"D:\\Apps\\");
  EXPECT_EQ(exe, L"MyTool");
  EXPECT_EQ(a, 27); EXPECT_EQ(b, 0); EXPECT_EQ(c, 101);
  SplitAppPaths(L"D:\\Apps\\a.b.exe", L"3.4", exe, a, b, c);
  EXPECT_EQ(exe, L"a.b");
  EXPECT_EQ(c, 0);
  EXPECT_TRUE(IsShellRootClsid(L"\"::{20d04fe0-3aea-1069-a2d8-08002b30309d}\""));
  EXPECT_FALSE(IsShellRootClsid(L"::{21EC2020-3AEA-1069-A2DD-08002B30309D}"));
  HelpFiles[0] = L"D:\\Apps\\Norvanta.chm";
  EXPECT_EQ(HelpCommandLine(L""), L"hh.exe mk:@MSITStore:D:\\Apps\\Norvanta.chm");
  EXPECT_EQ(HelpCommandLine(L"start.htm"), L"hh.exe mk:@MSITStore:D:\\Apps\\Norvanta.chm::/start.htm");
}

TEST(AppPaths, ModulePathIsNeverCut) {
  std::wstring p = ModuleFilePath();
  EXPECT_FALSE(p.empty());
  EXPECT_NE(p.find(L".exe"), std::wstring::npos);
}

TEST(IniBaseName, KeepsForeignExtensions) {
  EXPECT_EQ(IniBaseName(L"work.ini"), L"work");
  EXPECT_EQ(IniBaseName(L"C:\\cfg\\work.INI"), L"work");
  EXPECT_EQ(IniBaseName(L"work.2024"), L"work.2024");
  EXPECT_EQ(IniBaseName(L"..\\..\\evil.ini"), L"evil");
}

TEST(Instance, SemaphoreNameFromTheExecutablePath) {
  EXPECT_EQ(InstanceSemaphoreName(L"C:\\Apps\\Norvanta.exe"), L"C:?APPS?NORVANTA.EXE");
  std::wstring deep = L"C:\\" + std::wstring(300, L'a') + L"\\Norvanta.exe";
  std::wstring name = InstanceSemaphoreName(deep);
  EXPECT_LT(name.size(), static_cast<size_t>(MAX_PATH));
  EXPECT_EQ(name, InstanceSemaphoreName(deep));
  EXPECT_NE(name, InstanceSemaphoreName(deep + L"x"));
}
