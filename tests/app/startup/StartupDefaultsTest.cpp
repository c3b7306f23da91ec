#include "app/config/StartupDefaults.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "Fixture.h"
#include "app/startup/LoadPhase.h"
#include "app/access/AccessChecks.h"
#include "app/config/SettingAccess.h"
#include "controls/ux/Colors.h"
#include "settings/keys/SettingVars.h"
#include "util/look/ColorTokens.h"
#include "settings/FontKeys.h"
#include "settings/GeneralMoreVars.h"
#include "settings/ServerCache.h"
#include "settings/TemplateSections.h"
#include "util/look/DarkLook.h"
#include "util/text/TextEnv.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

using namespace nv;

TEST(StartupDefaults, WorkingFoldersAndReadOnlyStarts) {
  AppPath = apptest::NewFolder(L"hard1");
  DataPath = AppPath + L"Data\\";
  ::CreateDirectoryW(DataPath.c_str(), nullptr);
  ScriptsPath.clear();
  settings::ScriptsPath = L"MyScripts//";
  settings::IconsPath.clear();
  StartMode = kStartReadOnly;
  Hard1(true);
  EXPECT_EQ(ScriptsFolder, AppPath + L"MyScripts\\");
  EXPECT_EQ(settings::ScriptsPath, L"MyScripts\\") << "stored back normalised";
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

TEST(StartupDefaults, OnlyMiniTreeWhenAllowedLocationsRule) {
  AllowedDirsList = {L"C:\\Work", L"D:\\Team"};
  AllowedDirsCount = 2;
  struct Case { long allowedOn; const wchar_t* pathsBefore; std::int16_t miniTree; const wchar_t* pathsAfter; } cases[] = {
      {1, L"", 1, L"C:\\Work|D:\\Team"},
      {1, L"C:\\Work\\Mine", 1, L"C:\\Work\\Mine"},
      {0, L"", 0, L""},
  };
  for (const Case& c : cases) {
    AllowedDirsOn = c.allowedOn;
    settings::MiniTree = 0;
    settings::MiniTreePaths = c.pathsBefore;
    Hard1(true);
    EXPECT_EQ(settings::MiniTree, c.miniTree) << c.allowedOn;
    EXPECT_EQ(settings::MiniTreePaths, c.pathsAfter) << c.allowedOn;
  }
  AllowedDirsOn = 0;
  AllowedDirsList.clear();
  AllowedDirsCount = 0;
  // A fixed Mini Tree locks and limits the tree unless the tree is managed.
  FixedMiniTree = 1;
  TreeStyle = 0;
  Hard1(true);
  EXPECT_EQ(TreeStyle, 0x2800);
  FixedMiniTree = 3;
  AccessControlMask = 1;
  TreeStyle = 0;
  Hard1(true);
  EXPECT_EQ(TreeStyle, 0);
  FixedMiniTree = 0;
  AccessControlMask = 0;
  settings::MiniTree = 0;
}

TEST(StartupDefaults, ServerCacheIsReadUnlessFreshOrSwitchedOff) {
  DataPath = apptest::NewFolder(L"servers");
  ServersFileName = L"servers.ini";
  std::vector<std::wstring> written = {L"", L"\\\\ALPHA\\", L"\\\\BETA"};
  ASSERT_TRUE(WriteServerCache(DataPath + ServersFileName, written, false));
  struct Case { std::int16_t cache; int startMode; size_t count; } cases[] = {
      {1, 0, 3}, {0, 0, 1}, {1, kStartFresh, 1},
  };
  for (const Case& c : cases) {
    ServerList = {L""};
    settings::CacheServers = c.cache;
    StartMode = c.startMode;
    Hard1(true);
    EXPECT_EQ(ServerList.size(), c.count) << c.cache << " " << c.startMode;
  }
  ServerList = {L""};
  settings::CacheServers = 1;
  StartMode = 0;
  Hard1(true);
  EXPECT_EQ(ServerList, (std::vector<std::wstring>{L"", L"\\\\ALPHA", L"\\\\BETA"})) << "trailing backslash dropped";
  settings::CacheServers = 0;
  ServerList = {L""};
}

TEST(StartupDefaults, TermsTextsTabColoursAndSyncOptions) {
  general::UnitBytes = L"B";
  general::TermSearchResults.clear();
  Hard1(true);
  EXPECT_EQ(GetTextEnv().bytesUnitWord, L"B");
  EXPECT_EQ(SearchResultsTerm, L"Search Results");
  general::UnitBytes.clear();
  general::TermSearchResults = L"Found";
  Hard1(true);
  EXPECT_EQ(GetTextEnv().bytesUnitWord, L"bytes");
  EXPECT_EQ(SearchResultsTerm, L"Found");
  general::TermSearchResults.clear();

  EXPECT_EQ(InternalSeparator, std::wstring(L"\0\x0004", 2));
  EXPECT_EQ(InternalMarker, L"\x0008\x0007");
  EXPECT_EQ(InternalMark, L"\x0192");
  EXPECT_EQ(std::vector<std::int16_t>(SyncFoldersOptions, SyncFoldersOptions + 16),
            (std::vector<std::int16_t>{-1, -1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(SyncFoldersLogTemplate, L"<zqdata>\\Log\\SyncFolders_<date yyyy-mm-dd_hh-nn-ss>.txt");
  EXPECT_EQ(ThemedWindowBack, ::GetSysColor(COLOR_WINDOW)) << "the light look paints system colours as they are";
  EXPECT_EQ(ThemedAccentColors[0], 0xCD6F10u);

  // Tab backs that were the old button face follow the new one; chosen colours stay.
  const std::int32_t oldFace = 0x00AAAAAA, newFace = 0x00CCCCCC, mine = 0x0000FF00;
  struct Case { std::int32_t prev, current, other, currentAfter, otherAfter; } cases[] = {
      {oldFace, oldFace, oldFace, static_cast<std::int32_t>(::GetSysColor(COLOR_WINDOW)), newFace},
      {oldFace, mine, mine, mine, mine},
      {newFace, newFace, newFace, newFace, newFace},  // the face did not change
  };
  for (const Case& c : cases) {
    settings::ClrBtnfacePrev = c.prev;
    settings::ClrTabCurrentBack = c.current;
    settings::ClrTabOtherBack = c.other;
    FollowButtonFace(static_cast<COLORREF>(newFace));
    EXPECT_EQ(settings::ClrTabCurrentBack, c.currentAfter);
    EXPECT_EQ(settings::ClrTabOtherBack, c.otherAfter);
  }
}

TEST(StartupDefaults, FontSizesByRole) {
  SetSetting(L"Font", L"MilliSize", 10000);
  SetSettingText(L"Font", L"Name", L"Tahoma");
  struct Case { long crumbMilli; std::int32_t statusMilli; float crumb, status; } cases[] = {
      {0, 0, 10.0f, 10.0f}, {12000, 11000, 12.0f, 11.0f},
  };
  for (const Case& c : cases) {
    SetSetting(L"Settings", L"CrumbFontMilliSize", c.crumbMilli);
    StatusBarFontMilliSize = c.statusMilli;
    StatusBarBaseFontSize = 0;
    Hard1(true);
    EXPECT_FLOAT_EQ(FontSizes[0], 10.0f);
    EXPECT_FLOAT_EQ(FontSizes[1], 10.0f);
    EXPECT_FLOAT_EQ(FontSizes[5], c.crumb);
    EXPECT_FLOAT_EQ(FontSizes[7], c.status);
  }
}

TEST(StartupDefaults, DarkModeFollowsTheSystemWhenAsked) {
  static bool systemDark = false;
  AppsUseDarkTheme = [] { return systemDark; };
  Look().isWin10OrLater = [] { return true; };
  struct Case { bool configRead; std::int16_t adjust; bool dark; std::int16_t before, after; long darkness; } cases[] = {
      {false, 0, true, 0, 1, 20},   // nothing read: factory darkness, the system's choice
      {true, 1, true, 0, 1, 33},    // asked to follow the system
      {true, 0, true, 0, 0, 33},    // not asked: the user's setting stays
      {true, 1, false, 1, 0, 33},
  };
  for (const Case& c : cases) {
    systemDark = c.dark;
    general::DarkModeOptions[0] = c.adjust;
    Darkmode = c.before;
    general::Darkness = 33;
    Hard1(c.configRead);
    EXPECT_EQ(Darkmode, c.after) << c.configRead << c.adjust << c.dark;
    EXPECT_EQ(general::Darkness, c.darkness);
  }
  AppsUseDarkTheme = OsAppsUseDarkTheme;
  ResetLookServices();
  Darkmode = 0;
  general::DarkModeOptions[0] = 0;
}

TEST(StartupDefaults, ColoursTheConfigurationDidNotHold) {
  const Color window = static_cast<Color>(::GetSysColor(COLOR_WINDOW));
  const Color face = static_cast<Color>(::GetSysColor(COLOR_BTNFACE));
  general::clrRecentLocationPins = -1;
  general::clrTreePathTracking = 0x123456;  // chosen by the user: kept
  general::clrTreeLocked = -1;
  settings::ClrInactivePane = -1;
  general::clrLineNumText = general::clrLineNumBack = 5;
  CorrectColours();
  EXPECT_EQ(general::clrRecentLocationPins, 0xB656E9);
  EXPECT_EQ(general::clrTreePathTracking, 0x123456);
  EXPECT_EQ(general::clrTreeLocked, ShadeColor(window, 97.0));
  EXPECT_EQ(settings::ClrInactivePane, ShadeColor(window, 97.5));
  EXPECT_EQ(general::clrLineNumText, ShadeColor(face, 64.0));
  EXPECT_EQ(general::clrLineNumBack, ShadeColor(face, 170.0));
  EXPECT_EQ(ColoursFromSettings.lineNumSeparator, ShadeColor(general::clrLineNumBack, 95.0));
  EXPECT_EQ(ColoursFromSettings.tabBarAccent, 0x3CC8FF);
  general::clrLineNumText = 1;
  general::clrLineNumBack = 2;
  CorrectColours();
  EXPECT_EQ(general::clrLineNumText, 1);
  EXPECT_EQ(general::clrLineNumBack, 2);
}

TEST(StartupDefaults, BreadcrumbBarsWithoutColoursTakeTheFactorySet) {
  for (int bar = 0; bar < 2; ++bar)
    settings::clrCrumbActiveBack[bar] = settings::clrCrumbActiveText[bar] = settings::clrCrumbInactiveBack[bar] =
        settings::clrCrumbInactiveText[bar] = 0;
  CorrectColours();
  // "RRGGBB" tokens land as 0x00BBGGRR: active text, active back, inactive text, inactive back.
  EXPECT_EQ(settings::clrCrumbActiveText[0], 0xFFFFFF);
  EXPECT_EQ(settings::clrCrumbActiveBack[0], 0xC68F58);
  EXPECT_EQ(settings::clrCrumbInactiveBack[0], 0xBCB6B1);
  EXPECT_EQ(settings::clrCrumbActiveBack[1], 0x6973A9);
  EXPECT_EQ(settings::clrCrumbInactiveBack[1], 0xAFB1BA);
  // A user's own colours stay.
  settings::clrCrumbActiveBack[0] = 0x112233;
  settings::clrCrumbInactiveBack[1] = 0x445566;
  CorrectColours();
  EXPECT_EQ(settings::clrCrumbActiveBack[0], 0x112233);
  EXPECT_EQ(settings::clrCrumbInactiveBack[1], 0x445566);
}

TEST(ColorTokens, EmptyOrMissingTokensKeepTheColour) {
  std::int32_t a[2] = {1, 2}, b[2] = {3, 4}, c[2] = {5, 6}, d[2] = {7, 8};
  ParseColorList8(L",,,,,,,", a, b, c, d);
  EXPECT_EQ(a[0], 1);
  EXPECT_EQ(d[1], 8);
  ParseColorList8(L"FF0000", a, b, c, d);
  EXPECT_EQ(a[0], 0x0000FF);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(a[1], 2);
}
