#include "app/config/SettingsLoad.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/startup/ConfigFile.h"
#include "app/startup/DataPath.h"
#include "util/paths/EnvVars.h"
#include "Fixture.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {
struct DataFolderTest : ::testing::Test {
  void SetUp() override {
    AppPath = apptest::NewFolder(L"prog");
    StartMode = 0;
    DataPath.clear();
    NewItemsPath.clear();
    CatalogsPath.clear();
    FileTagDatPath.clear();
    StartupCommandLine = {};
  }
  void TearDown() override { StartMode = 0; }
  std::wstring Pad(bool interactive, bool* createdOut = nullptr, bool* cancelledOut = nullptr) {
    bool created = false, cancelled = false;
    std::wstring r = gPAD(interactive, created, cancelled);
    if (createdOut) *createdOut = created;
    if (cancelledOut) *cancelledOut = cancelled;
    return r;
  }
};
}  // namespace

TEST_F(DataFolderTest, DefaultDataFolderIsCreatedBesideTheProgram) {
  bool created = false;
  EXPECT_EQ(Pad(false, &created), AppPath + L"Data\\");
  EXPECT_TRUE(created);
  EXPECT_TRUE(apptest::Exists(AppPath + L"Data"));
  EXPECT_EQ(Pad(false, &created), AppPath + L"Data\\");
  EXPECT_FALSE(created);
}

TEST_F(DataFolderTest, ConfigurationBesideTheProgramMakesItTheDataFolder) {
  apptest::WriteFile(AppPath + L"Norvanta.ini", "");
  EXPECT_EQ(Pad(false), AppPath);
  EXPECT_FALSE(apptest::Exists(AppPath + L"Data"));
}

TEST_F(DataFolderTest, StartupFileNamesTheFolderRelativeOrWithVariables) {
  apptest::WriteFile(AppPath + L"Startup.ini", "[Redirect]\r\nPath=Q:\\missing.ini\r\n[Appdata]\r\nPath=..\\Data2\r\n");
  std::wstring parent = AppPath.substr(0, AppPath.rfind(L'\\', AppPath.size() - 2) + 1);
  EXPECT_EQ(Pad(false), parent + L"Data2\\");
  ::SetEnvironmentVariableW(L"NV_TEST_DATA", (AppPath + L"viaenv").c_str());
  deEnv(L"", true, true);
  apptest::WriteFile(AppPath + L"Startup.ini", "[Appdata]\r\nPath=%NV_TEST_DATA%\r\n");
  EXPECT_EQ(Pad(false), AppPath + L"viaenv\\");
}

TEST_F(DataFolderTest, UncreatableFolderAsksAndCancelEndsTheStart) {
  apptest::WriteFile(AppPath + L"Startup.ini", "[Appdata]\r\nPath=missing\\deeper\r\n");
  apptest::BoxAnswers boxes(IDCANCEL);
  bool cancelled = false;
  EXPECT_EQ(Pad(true, nullptr, &cancelled), AppPath);
  EXPECT_TRUE(cancelled);
  ASSERT_EQ(boxes.calls.size(), 1u);
  EXPECT_EQ(boxes.calls[0].style, static_cast<UINT>(MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2));
  EXPECT_NE(boxes.calls[0].prompt.find(L"Click Cancel to terminate"), std::wstring::npos);
  boxes.Answer(IDOK);
  EXPECT_EQ(Pad(false, nullptr, &cancelled), AppPath);  // not interactive: told, not asked
  EXPECT_NE(boxes.calls[1].prompt.find(L"now by default set to the application path"), std::wstring::npos);
}

TEST_F(DataFolderTest, UnderProgramFilesTheFallbackIsTheUsersApplicationData) {
  wchar_t saved[MAX_PATH] = {};
  ::GetEnvironmentVariableW(L"ProgramFiles", saved, MAX_PATH);
  ::SetEnvironmentVariableW(L"ProgramFiles", AppPath.substr(0, AppPath.size() - 1).c_str());
  deEnv(L"", true, true);  // the variable table is read again
  apptest::WriteFile(AppPath + L"Startup.ini", "[Appdata]\r\nPath=missing\\deeper\r\n");
  apptest::BoxAnswers boxes;
  AppVerMajor = 3; AppVerMinor = 4; AppVerRevision = 5;
  ResetAppVersionCache();
  wchar_t appData[MAX_PATH] = {};
  ::GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH);
  EXPECT_EQ(Pad(true), std::wstring(appData) + L"\\Norvanta_3.04.0005\\");
  ASSERT_EQ(boxes.calls.size(), 1u);
  EXPECT_EQ(boxes.calls[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_NE(boxes.calls[0].prompt.find(L"specified in 'Startup.ini'"), std::wstring::npos);
  ::SetEnvironmentVariableW(L"ProgramFiles", saved);
  deEnv(L"", true, true);
  ResetAppVersionCache();
}

TEST_F(DataFolderTest, ReadOnlyStartCreatesNothing) {
  StartMode = kStartReadOnly | kStartFresh;
  EXPECT_EQ(Pad(true), AppPath + L"Data\\Fresh\\");
  DataPath = AppPath + L"Data\\";
  CreateDataFolders();
  EXPECT_EQ(PanesFolder, DataPath + L"Panes\\");
  EXPECT_EQ(TagsDbFile, DataPath + L"tag.dat");
  EXPECT_TRUE(apptest::FilesIn(AppPath).empty());
}

TEST_F(DataFolderTest, FreshStartAndSubfolders) {
  StartMode = kStartFresh;
  EXPECT_EQ(Pad(false), AppPath + L"Data\\Fresh\\");
  EXPECT_TRUE(apptest::Exists(AppPath + L"Data\\Fresh"));
  DataPath = AppPath + L"Data\\Fresh\\";
  CreateDataFolders();
  for (const wchar_t* sub : {L"NewItems\\New.txt", L"NewItems\\New", L"FindTemplates", L"Panes", L"Catalogs", L"Temp"})
    EXPECT_TRUE(apptest::Exists(DataPath + sub)) << sub;
  EXPECT_FALSE(apptest::Exists(DataPath + L"AutoBackup"));
}

TEST_F(DataFolderTest, ConfigFileChoice) {
  DataPath = apptest::NewFolder(L"data");
  ChooseConfigFile();
  EXPECT_EQ(IniName, L"Norvanta");
  static const char kLastIni[] = "\xFF\xFEw\0o\0r\0k\0\r\0\n\0/\0t\0i\0t\0l\0e\0=\0X\0";  // UTF-16: work, /title=X
  apptest::WriteFile(DataPath + L"lastini.dat", std::string(kLastIni, sizeof kLastIni - 1));
  apptest::BoxAnswers boxes;
  ChooseConfigFile();
  EXPECT_EQ(IniName, L"Norvanta");  // work.ini is missing
  ASSERT_EQ(boxes.calls.size(), 1u);
  EXPECT_NE(boxes.calls[0].prompt.find(L"Norvanta.ini will be used instead"), std::wstring::npos);
  EXPECT_EQ(StartupCommandLine.Title, L"X");  // the remembered command line, as none was given
  apptest::WriteFile(DataPath + L"work.ini", "");
  ChooseConfigFile();
  EXPECT_EQ(IniName, L"work");
  StartupCommandLine = ParseCommandLine(L"/ini=alt.ini");
  ChooseConfigFile();
  EXPECT_EQ(IniName, L"alt");
  EXPECT_EQ(boxes.calls.size(), 1u);
}
