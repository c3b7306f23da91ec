#include "app/diag/Logs.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/startup/LoadPhase.h"
#include "Fixture.h"
#include <gtest/gtest.h>

using namespace nv;

TEST(LoadPhase, NewDataFolderGetsTheAdministratorsDefaultProfile) {
  AppPath = apptest::NewFolder(L"phase0");
  std::wstring profile = apptest::NewFolder(L"profile");
  apptest::WriteFile(profile + L"Norvanta.ini", "; profile\r\n");
  apptest::WriteFile(profile + L"ks.dat", "keys");
  DefaultProfilePath = profile;
  DataPath.clear();
  StartMode = 0;
  StartupCommandLine = {};
  DebugLog(L"", false, true);
  apptest::BoxAnswers boxes;
  bool ok = false;
  IB(0, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(DataPath, AppPath + L"Data\\");
  EXPECT_EQ(apptest::ReadFileBytes(DataPath + L"ks.dat"), "keys");
  EXPECT_NE(DebugLog(L"", true, false).find(L"DefaultProfilePath: copy " + profile + L" -> " + DataPath),
            std::wstring::npos);
  EXPECT_EQ(IniName, L"Norvanta");
  EXPECT_EQ(ShortcutsFileName, L"ks.dat");

  // The copy is made only into a data folder that has no configuration.
  apptest::WriteFile(profile + L"ks.dat", "changed");
  DataPath.clear();
  IB(0, ok);
  EXPECT_EQ(apptest::ReadFileBytes(DataPath + L"ks.dat"), "keys");
  DefaultProfilePath.clear();
}

TEST(LoadPhase, CancelledDataFolderQuestionEndsThePhase) {
  AppPath = apptest::NewFolder(L"phase0cancel");
  apptest::WriteFile(AppPath + L"Startup.ini", "[Appdata]\r\nPath=no\\such\\folder\r\n");
  DataPath.clear();
  StartMode = 0;
  apptest::BoxAnswers boxes(IDCANCEL);
  bool ok = true;
  IB(0, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(apptest::FilesIn(AppPath, L"Norvanta.ini").empty());
}
