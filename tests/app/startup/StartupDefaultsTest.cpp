#include "app/config/StartupDefaults.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "Fixture.h"
#include "settings/TemplateSections.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

using namespace nv;

TEST(StartupDefaults, WorkingFoldersAndReadOnlyStarts) {
  AppPath = apptest::NewFolder(L"hard1");
  DataPath = AppPath + L"Data\\";
  ::CreateDirectoryW(DataPath.c_str(), nullptr);
  ScriptsPath.clear();
  settings::ScriptsPath = L"MyScripts";
  settings::IconsPath.clear();
  StartMode = kStartReadOnly;
  Hard1(true);
  EXPECT_EQ(ScriptsFolder, AppPath + L"MyScripts\\");
  EXPECT_EQ(IconsFolder, DataPath + L"Icons\\");
  EXPECT_EQ(PaperFolder, DataPath + L"Paper\\");
  EXPECT_FALSE(apptest::Exists(ScriptsFolder));
  EXPECT_FALSE(apptest::Exists(IconsFolder));

  StartMode = 0;
  ScriptsPath = AppPath + L"AdminScripts";  // the administrator's folder wins
  Hard1(true);
  EXPECT_EQ(ScriptsFolder, AppPath + L"AdminScripts\\");
  EXPECT_TRUE(apptest::Exists(IconsFolder));
  EXPECT_FALSE(apptest::Exists(PaperFolder));
  ScriptsPath.clear();
  settings::ScriptsPath.clear();
}

TEST(StartupDefaults, RangesAndTemplates) {
  struct Case { std::int16_t in, out; } taf[] = {{0, 750}, {100, 250}, {9000, 5000}, {1000, 1000}};
  for (const Case& c : taf) {
    settings::TAFTimeout = c.in;
    Hard1(true);
    EXPECT_EQ(settings::TAFTimeout, c.out) << c.in;
  }
  settings::SortLeadingWordsToIgnore = L" the ; l' ;d. ";
  Hard1(true);
  EXPECT_EQ(LeadingWordsToIgnore, (std::vector<std::wstring>{L"the ", L"l'", L"d."}));
  settings::SortLeadingWordsToIgnore.clear();
  Hard1(true);
  EXPECT_EQ(settings::SortLeadingWordsToIgnore, L"a;an;the");
  EXPECT_EQ(FactoryColumnLayouts()[0].substr(0, 50), L"Index.56,Path.150,+Name.300,Ext.46,+Size.77/g,+Typ");
  EXPECT_EQ(FactoryColumnLayouts()[5].find(L"Extra 1.64"), std::wstring::npos);
}

TEST(StartupDefaults, MiniTreePathsKeepToTheAllowedLocations) {
  AllowedDirsCount = 0;
  EXPECT_EQ(FilterMiniTreePaths(L"C:\\A|D:\\B"), L"C:\\A|D:\\B");
  AllowedDirsList = {L"C:\\Work", L"C:\\Other"};
  AllowedDirsMapped = AllowedDirsList;
  AllowedDirsCount = 2;
  EXPECT_EQ(FilterMiniTreePaths(L"C:\\Work\\A|D:\\B|C:\\"), L"C:\\Work\\A|||C:\\Work|C:\\Other");
  EXPECT_EQ(FilterMiniTreePaths(L"C:\\Work|C:\\Other\\x"), L"C:\\Work|C:\\Other\\x|C:\\Other");
  EXPECT_EQ(FilterMiniTreePaths(L"C:\\Work\\A"), L"C:\\Work\\A|C:\\Work|C:\\Other");
  AllowedDirsList.clear();
  AllowedDirsMapped.clear();
  AllowedDirsCount = 0;
}

TEST(StartupDefaults, NewItemTemplatesAndFormatListsOnlyWhenNeverStored) {
  templates::NewTemplatesVersion = 0;
  templates::NewFolderTemplates[3] = L"kept";
  templates::DateFormatsVersion = 1;
  templates::DateFormatList[2] = L"yyyy.mm.dd";
  templates::TimeFormatsVersion = 0;
  InitNewItemTemplates();
  InitDateTimeFormatLists();
  EXPECT_EQ(templates::NewFolderTemplates[0], L"\\N\\e\\w \\F\\o\\l\\d\\e\\r");
  EXPECT_EQ(templates::NewFileTemplates[2], L"yyyy-mm-dd");
  EXPECT_EQ(templates::NewFolderTemplates[3], L"kept");
  EXPECT_EQ(templates::NewTemplatesVersion, 1);
  EXPECT_EQ(templates::DateFormatList[2], L"yyyy.mm.dd") << "stored entries are kept";
  EXPECT_EQ(templates::DateFormatList[9], L"ISOWeek");
  EXPECT_EQ(templates::TimeFormatList[3], L"hh:nn AM/PM");
  EXPECT_EQ(templates::TimeFormatsVersion, 1);

  templates::NewFolderTemplates[0] = L"mine";
  InitNewItemTemplates();
  EXPECT_EQ(templates::NewFolderTemplates[0], L"mine");
}
