#include "settings/ConfigFile.h"
#include "settings/FindKeys.h"
#include "settings/FolderPath.h"
#include "settings/FontKeys.h"
#include "settings/GeneralMoreVars.h"
#include "settings/HiliteLists.h"
#include "settings/LayoutKeys.h"
#include "settings/ListSections.h"
#include "settings/SectionKeys.h"
#include "settings/TemplateSections.h"
#include "settings/UndoViewReportKeys.h"
#include "app/startup/AppGlobals.h"
#include "util/shell/ControlText.h"
#include "settings/GeneralKeys.h"
#include "settings/GeneralVars.h"
#include "settings/IniVersion.h"
#include "settings/keys/SettingVars.h"
#include "SettingsTestFiles.h"
#include <gtest/gtest.h>

namespace {

using nvtest::ReadBytes;
using nvtest::ReadUtf16;
using nvtest::StoreRecorder;
using nvtest::WriteUtf16;

// A fresh application-data folder per test, wired into the store.
class ConfigFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    static int n = 0;
    dir_ = nvtest::ScratchDir() + L"\\cfg" + std::to_wstring(++n) + L"\\";
    ::CreateDirectoryW(dir_.c_str(), nullptr);
    nv::StoreServices& s = nv::Store();
    s.appDataFolder = dir_;
    s.paneDataRoot = dir_ + L"Panes\\";
    s.catalogsFolder = dir_ + L"Catalogs\\";
    s.screenDpi = [] { return 120; };
    s.mainWindowMonitor = [] { return 2; };
    s.virtualScreen = [] { return RECT{0, 0, 1920, 1080}; };
    nv::PaneFoldersReady = false;
    nv::settings::SaveMRULists = 1;
    nv::settings::SavedMRULists = 2047;
    nv::settings::TabsetsExplicitSaveOnly = 0;
    nv::settings::TabsetsCanRevertAcrossSessions = 0;
    nv::general::Tabsets[0].clear();
    nv::general::Tabsets[1].clear();
    nv::MainProfile().LoadBuffer(false, true, false, true);
  }
  std::wstring Ini() const { return dir_ + L"Norvanta.ini"; }
  bool Save() {
    bool fallback = false, corrupt = false;
    return nv::IniWR(false, L"", L"", fallback, corrupt);
  }
  bool Load(bool* corruptOut = nullptr, const std::wstring& fallbackFile = L"",
            bool* fallbackOut = nullptr) {
    bool fallback = false, corrupt = false;
    bool ok = nv::IniWR(true, L"", fallbackFile, fallback, corrupt);
    if (corruptOut) *corruptOut = corrupt;
    if (fallbackOut) *fallbackOut = fallback;
    return ok;
  }
  // The keys of one section of a written file, in order.
  static std::vector<std::wstring> KeysOf(const std::wstring& text, const std::wstring& section) {
    std::vector<std::wstring> keys;
    size_t at = text.find(L"[" + section + L"]\r\n");
    if (at == std::wstring::npos) return keys;
    size_t pos = text.find(L"\r\n", at) + 2;
    while (pos < text.size() && text[pos] != L'[' ) {
      size_t end = text.find(L"\r\n", pos);
      std::wstring line = text.substr(pos, end - pos);
      if (!line.empty() && line[0] != L';') keys.push_back(line.substr(0, line.find(L'=')));
      pos = end + 2;
    }
    return keys;
  }

  StoreRecorder rec_;
  std::wstring dir_;
};

// Gives every [General] row its own value; `seed` changes them all.
void FillGeneral(int seed) {
  int i = seed;
  for (const nv::SettingRow& row : nv::GeneralWindowRows()) {
    ++i;
    switch (row.ref.kind()) {
      case nv::SettingKind::Integer: row.ref.integer() = static_cast<int16_t>(i); break;
      case nv::SettingKind::Long: row.ref.long32() = 100 + i; break;
      case nv::SettingKind::Boolean: row.ref.boolean() = (i % 2) == 0; break;
      case nv::SettingKind::String: row.ref.text() = L"text " + std::to_wstring(i); break;
      default: break;
    }
  }
  nv::general::WinX = 300;
  nv::general::WinY = 200;
  nv::general::CatalogPerm.clear();
  nv::general::Tabsets[0].clear();  // the panes keep their own data folders
  nv::general::Tabsets[1].clear();
  nv::general::LastVisualFilter = L" padded " + std::to_wstring(seed);
}

TEST_F(ConfigFileTest, CloseAndRestartRestoresEverything) {
  FillGeneral(0);
  nv::settings::LinenumDigits = 4;
  nv::report::ClassicDumpTableWidth = 80;  // inside the limits a load applies
  nv::ResetPaneViewSettings();
  nv::PaneViewSettings[1][4].Sort = L"Deleted";
  nv::PaneViewSettings[0][0].Columns = L"+Name.300";
  for (int pane = 0; pane < 2; ++pane) {
    nv::PaneTabCount[pane] = 2;
    nv::PaneTabs[pane].assign(3, {});
    for (int n = 1; n <= 2; ++n) {
      nv::PaneTabRecord& t = nv::PaneTabs[pane][n];
      t.I = 10 * pane + n;
      t.C = L"Tab " + std::to_wstring(n);
      t.D = L"C:\\pane" + std::to_wstring(pane) + L"\\tab" + std::to_wstring(n);
      t.A = L"a\t1\tline one\r\nline two\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
      t.B = L"0\t2\t1079\t0\t0\t0\t0\t1\t+Name.175\tName\t0\t0";
      t.H = L"h";
      t.M = L"m";
      t.Colors = L"FF0000,00FF00";
    }
    nv::PaneLocation[pane] = L"C:\\pane" + std::to_wstring(pane);
    nv::PaneHistory[pane] = {{}, {L"C:\\one", 1}, {L"C:\\two", 2}};
    nv::PaneHistoryPos[pane] = 2;
  }
  const auto tabs0 = nv::PaneTabs[0];
  const auto views1 = nv::PaneViewSettings[1];
  const auto history1 = nv::PaneHistory[1];

  ASSERT_TRUE(Save());
  const std::wstring first = ReadUtf16(Ini());
  EXPECT_NE(first.find(L"[General]\r\nLastVer=3.14.0159\r\n"), std::wstring::npos);
  EXPECT_NE(first.find(L"DPI=120\r\nMonitor=2\r\n"), std::wstring::npos);
  EXPECT_EQ(KeysOf(first, L"General").size(), 38u + nv::GeneralMoreRows().size());
  EXPECT_FALSE(KeysOf(first, L"Settings").empty()) << "[Settings] follows [General]";
  const std::wstring pane2 = dir_ + L"Panes\\2\\pane.ini";
  EXPECT_NE(ReadUtf16(pane2).find(L"configuration file: panewise settings - pane 2\r\n"),
            std::wstring::npos) << (rec_.log.empty() ? std::string() : std::string(rec_.log[0].begin(), rec_.log[0].end()));

  FillGeneral(1000);
  nv::ResetPaneViewSettings();
  for (int pane = 0; pane < 2; ++pane) {
    nv::PaneTabs[pane].clear();
    nv::PaneTabCount[pane] = 0;
    nv::PaneHistory[pane].clear();
  }
  nv::PaneFoldersReady = false;
  ASSERT_TRUE(Load());
  EXPECT_EQ(nv::PaneTabs[0], tabs0);
  EXPECT_EQ(nv::PaneViewSettings[1], views1);
  EXPECT_EQ(nv::PaneHistory[1], history1);
  EXPECT_EQ(nv::general::LastVisualFilter, L" padded 0") << "quoted text keeps its blanks";

  // A second close writes the very same files.
  const std::string paneBytes = ReadBytes(pane2);
  ASSERT_TRUE(Save());
  EXPECT_EQ(ReadUtf16(Ini()), first);
  EXPECT_EQ(ReadBytes(pane2), paneBytes);
}

TEST_F(ConfigFileTest, SaveGatesOfRememberedInput) {
  FillGeneral(0);
  struct Case { int32_t save, saved; size_t keys; bool labels, targets; };
  const Case cases[] = {
      {1, 2047, 260, true, true}, {1, 0, 248, false, false}, {0, 2047, 248, false, false},
      {2, 2047, 248, false, false}, {1, 1024, 252, true, false}, {1, 8, 253, false, false},
      {1, 16, 249, false, false}};
  for (const Case& c : cases) {
    nv::settings::SaveMRULists = c.save;
    nv::settings::SavedMRULists = c.saved;
    ASSERT_TRUE(Save());
    auto keys = KeysOf(ReadUtf16(Ini()), L"General");
    auto has = [&](const wchar_t* k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); };
    EXPECT_EQ(keys.size(), c.keys) << c.save << "/" << c.saved;
    EXPECT_EQ(has(L"LastTags"), c.labels);
    EXPECT_EQ(has(L"LastTargetReal"), c.targets);
    EXPECT_FALSE(has(L"LastVisualFilter") && c.saved == 1024);
  }
  // The file order of the first keys.
  nv::settings::SavedMRULists = 2047;
  nv::settings::SaveMRULists = 1;
  ASSERT_TRUE(Save());
  auto keys = KeysOf(ReadUtf16(Ini()), L"General");
  ASSERT_GE(keys.size(), 5u);
  EXPECT_EQ((std::vector<std::wstring>(keys.begin(), keys.begin() + 5)),
            (std::vector<std::wstring>{L"LastVer", L"WinW", L"WinH", L"WinX", L"WinY"}));
  EXPECT_EQ(keys.back(), L"NoAutoScaling");
  EXPECT_EQ(*(std::find(keys.begin(), keys.end(), L"CatalogPerm") + 1), L"Pane");
}

TEST_F(ConfigFileTest, LoadClampsTheWindowAndSurvivesBadValues) {
  FillGeneral(0);
  ASSERT_TRUE(Save());
  std::wstring text = ReadUtf16(Ini());
  auto set = [&](const std::wstring& key, const std::wstring& value) {
    size_t at = text.find(L"\r\n" + key + L"=");
    ASSERT_NE(at, std::wstring::npos) << key;
    size_t end = text.find(L"\r\n", at + 2);
    text.replace(at, end - at, L"\r\n" + key + L"=" + value);
  };
  struct Case { const wchar_t* x; int32_t expected; };
  for (const Case& c : {Case{L"1800", 1664}, Case{L"-500", -10}, Case{L"1000", 1000}}) {
    set(L"WinX", c.x);
    set(L"WinW", L"99999999999");  // does not fit: taken as missing
    set(L"LastView", L"77");
    WriteUtf16(Ini(), text);
    nv::general::LastView = 0;
    ASSERT_TRUE(Load());
    EXPECT_EQ(nv::general::WinX, c.expected) << c.x;
    EXPECT_EQ(nv::general::WinW, 0);
    EXPECT_EQ(nv::general::LastView, 77) << "keys after a bad value still load";
  }
  EXPECT_TRUE(std::any_of(rec_.log.begin(), rec_.log.end(), [](const std::wstring& l) {
    return l.find(L"WinW=99999999999") != std::wstring::npos;
  }));
}

TEST_F(ConfigFileTest, FilesThatAreNoConfigurationAreKeptAside) {
  FillGeneral(0);
  const std::wstring padding(1300, L'x');
  struct Case { const wchar_t* name; std::wstring text; bool corrupt; };
  const Case cases[] = {
      {L"section first", L"[General]\r\nWinW=5\r\na=1\r\nb=1\r\nc=1\r\nd=1\r\ne=1\r\nf=1\r\ng=1\r\nh=1\r\ni=1\r\n; " + padding + L"\r\n", true},
      {L"nine keys", L"; c\r\n[General]\r\nLastVer=1.0\r\na=1\r\nb=1\r\nc=1\r\nd=1\r\ne=1\r\nf=1\r\ng=1\r\nh=1\r\n; " + padding, true},
      {L"too small", L"; small\r\n[General]\r\nLastVer=1.0\r\n", false},
  };
  for (const Case& c : cases) {
    WriteUtf16(Ini(), c.text);
    nv::general::WinW = 1234;
    bool corrupt = false;
    EXPECT_FALSE(Load(&corrupt)) << c.name;
    EXPECT_EQ(corrupt, c.corrupt) << c.name;
    EXPECT_EQ(nv::general::WinW, 1234) << c.name << ": no setting changes";
    ASSERT_TRUE(Save());
    const std::wstring& aside = nv::ConfigSetAsideCopy();
    ASSERT_FALSE(aside.empty()) << c.name;
    EXPECT_EQ(ReadUtf16(aside), c.text) << c.name;
    ::DeleteFileW(aside.c_str());
  }
  // A file of our own with ten key lines but no version is loaded.
  WriteUtf16(Ini(), L"; Norvanta\r\n[General]\r\nWinW=5\r\na=1\r\nb=1\r\nc=1\r\nd=1\r\ne=1\r\nf=1\r\ng=1\r\nh=1\r\ni=1\r\n; " + padding);
  EXPECT_TRUE(Load());
  EXPECT_EQ(nv::general::WinW, 5);
  EXPECT_TRUE(nv::IsOlderIniVersion(L"0.0.1", false));
}

TEST_F(ConfigFileTest, FallbackFileIsLoadedButNotReportedAsTheConfiguration) {
  FillGeneral(0);
  nv::general::LastTags = L"from fallback";
  ASSERT_TRUE(Save());
  std::wstring fallback = dir_ + L"Default.ini";
  ASSERT_TRUE(::MoveFileW(Ini().c_str(), fallback.c_str()));
  EXPECT_FALSE(nv::LoadMainConfiguration(Ini()).loaded) << "no file there now";
  nv::MainConfigLoad direct = nv::LoadMainConfiguration(fallback);
  EXPECT_TRUE(direct.loaded && !direct.damaged);
  nv::general::LastTags.clear();
  bool usedFallback = false;
  EXPECT_FALSE(Load(nullptr, fallback, &usedFallback));
  EXPECT_TRUE(usedFallback);
  EXPECT_EQ(nv::general::LastTags, L"from fallback");
}

TEST_F(ConfigFileTest, WhereFilesGo) {
  FillGeneral(0);
  bool fallback = false, corrupt = false;
  ASSERT_TRUE(nv::IniWR(false, L"test", L"", fallback, corrupt));
  EXPECT_TRUE(nv::FileExistsAt(dir_ + L"test.ini"));
  ASSERT_TRUE(nv::IniWR(false, dir_ + L"sub\\full.ini", L"", fallback, corrupt));
  EXPECT_TRUE(nv::FileExistsAt(dir_ + L"sub\\full.ini"));

  // Private pane data per configuration name.
  nv::settings::PrivateHistory = 1;
  nv::Store().configBaseName = L"work";
  nv::PaneFoldersReady = false;
  ASSERT_TRUE(Save());
  EXPECT_TRUE(nv::FileExistsAt(dir_ + L"Panes\\work_1\\pane.ini"));
  EXPECT_TRUE(nv::FileExistsAt(dir_ + L"Panes\\work_2\\pane.ini"));
  nv::settings::PrivateHistory = 0;
  nv::Store().configBaseName = L"Norvanta";

  // Tabsets saved explicitly only: the pane files keep their content.
  nv::PaneFoldersReady = false;
  ASSERT_TRUE(Save());
  const std::string pane1 = ReadBytes(dir_ + L"Panes\\1\\pane.ini");
  nv::PaneLocation[0] = L"changed";
  nv::settings::TabsetsExplicitSaveOnly = 1;
  ASSERT_TRUE(Save());
  EXPECT_EQ(ReadBytes(dir_ + L"Panes\\1\\pane.ini"), pane1);

  // A script's INI names are relative to the script's file.
  nv::Store().innermostScriptFile = [] { return std::wstring(L"D:\\scripts\\run.zqs"); };
  EXPECT_EQ(nv::ResolveIniFile(L"my.ini"), L"D:\\scripts\\my.ini");
  EXPECT_EQ(nv::ResolveIniFile(L""), dir_ + L"Norvanta.ini");

  // Without an application-data folder nothing is written anywhere.
  nv::Store().appDataFolder.clear();
  EXPECT_FALSE(Save());
  EXPECT_FALSE(nv::FileExistsAt(L"Norvanta.ini"));
}

TEST(IniVersion, OlderVersionRule) {
  std::wstring saved = nv::general::LastVer;
  struct Case { bool older; const wchar_t* lastVer; const wchar_t* asked; bool orEqual; bool expected; };
  const Case cases[] = {
      {true, L"23.60.14", L"23.60.0015", false, true},
      {true, L"23.60.15", L"23.60.0015", false, false},
      {true, L"23.60.15", L"23.60.0015", true, true},
      {true, L"", L"1.0", false, true},
      {false, L"1.0", L"99.0", true, false},
  };
  for (const Case& c : cases) {
    nv::IniFromOlderVersion = c.older;
    nv::general::LastVer = c.lastVer;
    EXPECT_EQ(nv::IsOlderIniVersion(c.asked, c.orEqual), c.expected) << c.lastVer << " " << c.asked;
  }
  EXPECT_EQ(nv::CompareVersionTexts(L"1.2", L"1.2.0"), 0);
  EXPECT_EQ(nv::CompareVersionTexts(L"1.10", L"1.9"), 1);
  nv::general::LastVer = saved;
}

TEST_F(ConfigFileTest, CatalogIsSavedRelativeToTheCatalogsFolder) {
  FillGeneral(0);
  const std::wstring full = dir_ + L"Catalogs\\work.cat";
  nv::general::CatalogPerm = full;
  ASSERT_TRUE(Save());
  EXPECT_NE(ReadUtf16(Ini()).find(L"\r\nCatalogPerm=work.cat\r\n"), std::wstring::npos);
  EXPECT_EQ(nv::general::CatalogPerm, full) << "the setting keeps the full path";
}

}  // namespace

namespace {

// Gives every row of `rows` its own value from `seed` on.
void FillRows(std::span<const nv::SettingRow> rows, int seed) {
  int i = seed;
  for (const nv::SettingRow& row : rows) {
    ++i;
    switch (row.ref.kind()) {
      case nv::SettingKind::Integer: row.ref.integer() = static_cast<int16_t>(i); break;
      case nv::SettingKind::Long: row.ref.long32() = 100 + i; break;
      case nv::SettingKind::Double: row.ref.real() = i + 0.5; break;
      case nv::SettingKind::Boolean: row.ref.boolean() = (i % 2) == 0; break;
      case nv::SettingKind::String:
        row.ref.text() = L"text " + std::to_wstring(i);
        if (row.flags & nv::kSettingQuoted) row.ref.text() += L" ";
        if (row.flags & nv::kSettingMultiLine) row.ref.text() += L"\r\nline two";
        break;
      default: break;
    }
  }
}

std::vector<std::wstring> Values(std::span<const nv::SettingRow> rows) {
  std::vector<std::wstring> v;
  for (const nv::SettingRow& row : rows) {
    switch (row.ref.kind()) {
      case nv::SettingKind::Integer: v.push_back(std::to_wstring(row.ref.integer())); break;
      case nv::SettingKind::Long: v.push_back(std::to_wstring(row.ref.long32())); break;
      case nv::SettingKind::Double: v.push_back(std::to_wstring(row.ref.real())); break;
      case nv::SettingKind::Boolean: v.push_back(row.ref.boolean() ? L"T" : L"F"); break;
      case nv::SettingKind::String: v.push_back(row.ref.text()); break;
      default: v.emplace_back(); break;
    }
  }
  return v;
}

std::vector<std::wstring> SectionsOf(const std::wstring& text) {
  std::vector<std::wstring> names;
  for (size_t at = text.find(L"\r\n["); at != std::wstring::npos; at = text.find(L"\r\n[", at + 1))
    names.push_back(text.substr(at + 3, text.find(L']', at) - at - 3));
  return names;
}

}  // namespace

TEST_F(ConfigFileTest, EveryFurtherSectionRoundTripsInFileOrder) {
  FillGeneral(0);
  FillRows(nv::GeneralMoreRows(), 2000);
  FillRows(nv::LayoutRows(), 3000);
  FillRows(nv::CustomCopyRows(), 4000);
  FillRows(nv::FileInfoTipsRows(), 4100);
  FillRows(nv::ThumbsRows(), 4200);
  FillRows(nv::UndoRows(), 4300);
  FillRows(nv::TemplateRows(), 4500);
  FillRows(nv::ListTypeColorRows(), 4600);
  FillRows(nv::FindRows(), 4700);
  nv::findpanel::Version = 3;  // a save writes the current format
  nv::CustomColumnDefs[63] = {1, 2, 3, 4, L"Cap", L"line\r\nline", L" filter "};
  FillRows(nv::ReportRows(), 4400);
  nv::report::ClassicDumpTableWidth = 200;
  nv::report::ReportChecks[15].value = 2;
  nv::LayoutKeys.Pane = 1;
  nv::HelpFiles[1].clear();
  nv::MainFontName = L"Tahoma";
  nv::MainFontSize = 9.75f;
  nv::MainFontBold = true;
  nv::EditorFontSize = 10.5f;
  nv::ToolbarFonts[1] = L"Verdana";
  nv::ToolbarFontSizes[1] = 8.25f;
  nv::FontPercents[1] = 90;
  nv::SettingLists& lists = nv::Lists();
  lists.Favorites = {L"", L"C:\\one", L" spaced "};
  lists.mruGoto = {L"", L"line one\r\nline two"};
  lists.mruCatalogs = {L"", dir_ + L"Catalogs\\my.dat"};
  lists.Latest = 7;
  lists.BatchRename = L" x ";
  nv::HiliteFolderList = {{}, {L"D:\\Work", 0xFF0000, 0x0000FF}};
  const auto general = Values(nv::GeneralMoreRows());
  const auto layout = Values(nv::LayoutRows());
  const auto copy = Values(nv::CustomCopyRows());
  const auto tips = Values(nv::FileInfoTipsRows());
  const auto thumbs = Values(nv::ThumbsRows());
  const auto undo = Values(nv::UndoRows());
  const auto templ = Values(nv::TemplateRows());
  const auto listTypes = Values(nv::ListTypeColorRows());
  const auto find = Values(nv::FindRows());
  const auto report = Values(nv::ReportRows());
  const auto saved = lists;
  const auto hilite = nv::HiliteFolderList;

  ASSERT_TRUE(Save());
  const std::wstring text = ReadUtf16(Ini());
  EXPECT_NE(text.find(L"\r\nMilliSize=9750\r\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"\r\n1=D:\\Work>FF0000,0000FF\r\n"), std::wstring::npos) << "second colour first";
  EXPECT_NE(text.find(L"[mruCatalogs]\r\nCount=1\r\n1=my.dat\r\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"[Favorites]\r\nCount=2\r\nFav1=\"C:\\one\"\r\nFav2=\" spaced \"\r\n"),
            std::wstring::npos)
      << text.substr(text.find(L"[Favorites]"), 60);
  const std::vector<std::wstring> sections = SectionsOf(text);
  const std::vector<std::wstring> head(sections.begin(), sections.begin() + 4);
  EXPECT_EQ(head, (std::vector<std::wstring>{L"General", L"Layout", L"Settings", L"CustomCopy1"}));
  EXPECT_EQ(sections.at(4), L"FileInfoTips");
  EXPECT_EQ(sections.at(5), L"Thumbs");
  EXPECT_EQ((std::vector<std::wstring>(sections.begin() + 6, sections.begin() + 11)),
            (std::vector<std::wstring>{L"Undo", L"FileView", L"Report", L"Font", L"NewTemplates"}));
  const auto afterFont = std::find(sections.begin(), sections.end(), L"Font");
  EXPECT_EQ((std::vector<std::wstring>(afterFont, afterFont + 23)),
            (std::vector<std::wstring>{L"Font", L"NewTemplates", L"ListDateFormats", L"ListTimeFormats",
                                       L"FilenameToID3", L"ID3toFilename", L"ColumnLayouts", L"Styles",
                                       L"ListBrowse", L"ListFind", L"ListDrives", L"ListNetwork", L"ListRecycler",
                                       L"ListRapidAccess", L"ListBrowsePD", L"ListFindPD", L"ListDrivesPD",
                                       L"Find", L"ExcludeFolders2", L"Named", L"LookIn", L"FindTemplates",
                                       L"CustomColumns"}));
  EXPECT_EQ(*(afterFont + 23), L"CustomButtons");
  EXPECT_EQ(KeysOf(text, L"Find").size(), 62u);
  EXPECT_EQ(KeysOf(text, L"CustomColumns").size(), 4u + 7 * 64);
  EXPECT_EQ(KeysOf(text, L"Report"),
            (std::vector<std::wstring>{L"CopyRecurse", L"CopyOnlySel", L"InclDate", L"IncludeHeaders",
                                       L"InclSpecs", L"InclVer", L"optRepFtype", L"optSep", L"Sep", L"Path",
                                       L"File", L"ClassicDumpTableWidth"}));
  EXPECT_EQ(KeysOf(text, L"CustomCopy1").size(), 21u);
  EXPECT_EQ(KeysOf(text, L"FileInfoTips").size(), 57u);
  EXPECT_EQ(KeysOf(text, L"Thumbs").size(), 69u);
  EXPECT_EQ(sections.back(), L"Aliases");

  FillRows(nv::GeneralMoreRows(), 5000);
  FillRows(nv::LayoutRows(), 6000);
  FillRows(nv::CustomCopyRows(), 7000);
  FillRows(nv::FileInfoTipsRows(), 7100);
  FillRows(nv::ThumbsRows(), 7200);
  FillRows(nv::UndoRows(), 7300);
  FillRows(nv::TemplateRows(), 7500);
  FillRows(nv::ListTypeColorRows(), 7600);
  FillRows(nv::FindRows(), 7700);
  nv::CustomColumnDefs[63] = {};
  FillRows(nv::ReportRows(), 7400);
  nv::report::ReportChecks[15].value = 0;
  lists = nv::SettingLists{};
  nv::HiliteFolderList.assign(1, {});
  nv::MainFontName.clear();
  nv::EditorFontSize = 0;
  ASSERT_TRUE(Load());
  EXPECT_EQ(Values(nv::GeneralMoreRows()), general);
  EXPECT_EQ(Values(nv::LayoutRows()), layout);
  EXPECT_EQ(Values(nv::CustomCopyRows()), copy);
  EXPECT_EQ(Values(nv::FileInfoTipsRows()), tips);
  EXPECT_EQ(Values(nv::ThumbsRows()), thumbs);
  EXPECT_EQ(Values(nv::UndoRows()), undo);
  EXPECT_EQ(Values(nv::TemplateRows()), templ);
  EXPECT_EQ(Values(nv::ListTypeColorRows()), listTypes);
  EXPECT_EQ(Values(nv::FindRows()), find);
  EXPECT_EQ(nv::CustomColumnDefs[63], (nv::CustomColumnDef{1, 2, 3, 4, L"Cap", L"line\r\nline", L" filter "}));
  EXPECT_EQ(Values(nv::ReportRows()), report);
  EXPECT_EQ(nv::report::ReportChecks[15].value, 2) << "a grayed check box stays grayed";
  EXPECT_EQ(lists.Favorites, saved.Favorites);
  EXPECT_EQ(lists.mruGoto, saved.mruGoto);
  EXPECT_EQ(lists.mruCatalogs, saved.mruCatalogs) << "relative in the file, full in memory";
  EXPECT_EQ(lists.Latest, 7);
  EXPECT_EQ(lists.BatchRename, L" x ");
  EXPECT_EQ(nv::HiliteFolderList, hilite);
  EXPECT_EQ(nv::MainFontName, L"Tahoma");
  EXPECT_FLOAT_EQ(nv::MainFontSize, 9.75f);
  EXPECT_TRUE(nv::MainFontBold);
  EXPECT_FLOAT_EQ(nv::EditorFontSize, 10.5f);
  EXPECT_EQ(nv::ToolbarFonts[1], L"Verdana");
  EXPECT_FLOAT_EQ(nv::ToolbarFontSizes[1], 8.25f);
  EXPECT_EQ(nv::FontPercents[1], 90);
  ASSERT_TRUE(Save());
  EXPECT_EQ(ReadUtf16(Ini()), text) << "a second save writes the same file";
}

TEST_F(ConfigFileTest, LoadLimitsFontDefaultsAndHelpFile) {
  FillGeneral(0);
  nv::Store().programFolder = L"C:\\Prog\\";
  nv::HelpFilePath() = L"C:\\Prog\\Norvanta.chm";
  ASSERT_TRUE(Save());
  std::wstring text = ReadUtf16(Ini());
  auto set = [&](const std::wstring& key, const std::wstring& value) {
    size_t at = text.find(L"\r\n" + key + L"=");
    ASSERT_NE(at, std::wstring::npos) << key;
    size_t end = text.find(L"\r\n", at + 2);
    text.replace(at, end - at, L"\r\n" + key + L"=" + value);
  };
  auto drop = [&](const std::wstring& key) {
    size_t at = text.find(L"\r\n" + key + L"=");
    ASSERT_NE(at, std::wstring::npos) << key;
    text.erase(at, text.find(L"\r\n", at + 2) - at);
  };
  set(L"Pane", L"5");
  set(L"ClassicDumpTableWidth", L"10");
  set(L"LinenumDigits", L"12");
  set(L"HelpFileCustom", L"help\\mine.chm");
  set(L"Name", L"");
  set(L"MilliSize", L"0");
  drop(L"EditorFontMilliSize");
  WriteUtf16(Ini(), text);
  nv::DefaultFontName = L"Segoe UI";
  nv::DefaultFontSize = 8.25f;
  nv::EditorFontSize = 12;
  ASSERT_TRUE(Load());
  EXPECT_EQ(nv::LayoutKeys.Pane, 1);
  EXPECT_EQ(nv::report::ClassicDumpTableWidth, 64);
  EXPECT_EQ(nv::settings::LinenumDigits, 8);
  EXPECT_EQ(nv::HelpFilePath(), L"C:\\Prog\\help\\mine.chm");
  EXPECT_EQ(nv::MainFontName, L"Segoe UI");
  EXPECT_FLOAT_EQ(nv::MainFontSize, 8.25f);
  EXPECT_FLOAT_EQ(nv::EditorFontSize, 0) << "no default for the editor font size";

  set(L"HelpFileCustom", L"");
  WriteUtf16(Ini(), text);
  ASSERT_TRUE(Load());
  EXPECT_EQ(nv::HelpFilePath(), L"C:\\Prog\\help\\mine.chm") << "an empty key keeps the help file";
}

TEST_F(ConfigFileTest, RecentListsFollowTheirGates) {
  nv::SettingLists& lists = nv::Lists();
  lists = nv::SettingLists{};
  lists.mruBrowse = {L"", L"C:\\b"};
  lists.mruGoto = {L"", L"C:\\g"};
  lists.mruVisualFilterPower = {L"", L"Office files", L"office"};
  lists.mruOpenedItems = {L"", L"C:\\o"};
  lists.mruRecentTagDBs = {L"", L"C:\\t.dat"};
  lists.SetExtension = L"txt";
  struct Case {
    std::int32_t save, bits;
    std::vector<const wchar_t*> present, absent;
  } cases[] = {
      {0, 2047, {L"[Favorites]"}, {L"[mruBrowse]", L"[mruRecentTagDBs]", L"[RenameSpecial]"}},
      {1, 9, {L"[mruBrowse]", L"[mruVisualFilterPower]", L"[mruRecentTagDBs]"},
       {L"[mruGoto]", L"[mruOpenedItems]", L"[RenameSpecial]", L"[mruTabset1]"}},
      {1, 32, {L"[RenameSpecial]", L"[mruBatchRename]"}, {L"[mruBrowse]"}},
  };
  for (const Case& c : cases) {
    nv::settings::SaveMRULists = c.save;
    nv::settings::SavedMRULists = c.bits;
    ASSERT_TRUE(Save());
    const std::wstring text = ReadUtf16(Ini());
    for (const wchar_t* s : c.present) EXPECT_NE(text.find(s), std::wstring::npos) << s << c.bits;
    for (const wchar_t* s : c.absent) EXPECT_EQ(text.find(s), std::wstring::npos) << s << c.bits;
  }

  // A configuration older than 24.20.0101 (and than the running version)
  // renames the document filter.
  nv::settings::SaveMRULists = 1;
  nv::settings::SavedMRULists = 2047;
  ASSERT_TRUE(Save());
  std::wstring text = ReadUtf16(Ini());
  text.replace(text.find(L"LastVer=3.14.0159"), 17, L"LastVer=3.10.0000");
  WriteUtf16(Ini(), text);
  ASSERT_TRUE(Load());
  EXPECT_EQ(lists.mruVisualFilterPower,
            (std::vector<std::wstring>{L"", L"Document files", L"office"}));
  EXPECT_EQ(lists.mruBrowse, (std::vector<std::wstring>{L"", L"C:\\b"}));
}

TEST_F(ConfigFileTest, OlderTreeLockAndCustomColumnFormats) {
  FillGeneral(0);
  nv::general::LockTree = 1;
  nv::TreeStyle = 5;
  nv::CustomColumnDefs[0].Caption = L"first";
  nv::CustomColumnDefs[5].Caption = L"sixth";
  ASSERT_TRUE(Save());
  const std::wstring saved = ReadUtf16(Ini());
  struct Case {
    const wchar_t* lastVer;
    std::int16_t lockTree;
    const wchar_t* count;
    std::int32_t treeStyle;
    bool sixthLoaded;
  } cases[] = {
      {L"3.00.0000", 1, L"64", 5 | 0x2000, true},  // older than 23.60.0015 and than the program
      {L"3.00.0000", 0, L"3", 5, false},
      {L"3.14.0159", 1, L"100", 5, true},          // the running version: no upgrade
  };
  for (const Case& c : cases) {
    std::wstring text = saved;
    text.replace(text.find(L"LastVer=3.14.0159"), 17, std::wstring(L"LastVer=") + c.lastVer);
    text.replace(text.find(L"LockTree=1"), 10, L"LockTree=" + std::to_wstring(c.lockTree));
    const size_t count = text.find(L"\r\nCount=64\r\nCaption1=");
    ASSERT_NE(count, std::wstring::npos);
    text.replace(count, 10, std::wstring(L"\r\nCount=") + c.count);
    WriteUtf16(Ini(), text);
    nv::TreeStyle = 0;
    nv::CustomColumnDefs[0].Caption.clear();
    nv::CustomColumnDefs[5].Caption = L"kept";
    ASSERT_TRUE(Load());
    EXPECT_EQ(nv::TreeStyle, c.treeStyle) << c.lastVer << c.lockTree;
    EXPECT_EQ(nv::CustomColumnDefs[0].Caption, L"first");
    EXPECT_EQ(nv::CustomColumnDefs[5].Caption, c.sixthLoaded ? L"sixth" : L"kept") << c.count;
  }

  // Another format: only the two switches load.
  std::wstring text = saved;
  text.replace(text.find(L"[CustomColumns]\r\nVersion=2"), 26, L"[CustomColumns]\r\nVersion=1");
  WriteUtf16(Ini(), text);
  nv::CustomColumnDefs[0].Caption = L"kept";
  ASSERT_TRUE(Load());
  EXPECT_EQ(nv::CustomColumnDefs[0].Caption, L"kept");
}

TEST(HiliteLines, ReadBackAsTheFileHoldsThem) {
  struct Case {
    const wchar_t* line;
    nv::HiliteEntry entry;
  } cases[] = {
      {L"D:\\Work>FF0000,0000FF", {L"D:\\Work", 0xFF0000, 0x0000FF}},
      {L"D:\\Work>00FF00", {L"D:\\Work", 0x00FF00, 0}},
      {L"D:\\Plain", {L"D:\\Plain", 0, 0}},
      {L"a>", {L"a", 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(nv::ParseHiliteLine(c.line), c.entry) << c.line;
  EXPECT_EQ(nv::HiliteLine({L"X", 0x123456, 0xABCDEF}), L"X>EFCDAB,563412");
}
