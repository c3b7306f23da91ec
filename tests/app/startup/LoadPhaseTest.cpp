#include "app/diag/Logs.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/startup/LoadPhase.h"
#include "app/startup/LoadPhaseHost.h"
#include "app/startup/LoadPhaseStartValues.h"
#include "app/startup/SystemMetrics.h"
#include "util/look/DarkLook.h"
#include "platform/Unique.h"
#include "util/filetypes/FileTypeGroups.h"
#include "util/text/NumberFormat.h"
#include "app/config/FactoryDefaults.h"
#include "app/util/MsgBox.h"
#include "util/paths/LocationTables.h"
#include <utility>
#include "app/access/AccessChecks.h"
#include "settings/GeneralMoreVars.h"
#include "settings/GeneralVars.h"
#include "settings/ListSections.h"
#include "settings/TemplateSections.h"
#include "settings/UndoViewReportKeys.h"
#include "settings/keys/SettingVars.h"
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
  EXPECT_EQ(SpecialNs(kSfQuickRoot), L"Vodav Ezadiz");
  EXPECT_EQ(SpecialFolders()[kSfQuickRoot].imageKey, L"rapid");
  for (auto [type, caption] : {std::pair{0, L"Browse"}, {5, L"Vodav Ezadiz"}, {8, L"Drives (Portable Device)"}, {9, L""}})
    EXPECT_EQ(GetListTypeCaption(type), caption) << type;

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

namespace {
// Records what the phases ask of the main window, in order, with the timing
// steps interleaved where they were logged.
struct PhaseRecorder {
  std::vector<std::wstring> calls;
  void Note(const std::wstring& what) {
    // Timing steps logged since the last call come first.
    while (seen < StartupStepNames.size()) calls.push_back(L"step:" + StartupStepNames[seen++]);
    calls.push_back(what);
  }
  size_t seen = 0;
};
}  // namespace

TEST(LoadPhase, PhasesOneAndTwoRunTheirStepsInOrder) {
  StartupTiming = std::make_unique<CTiming>();
  StartupStepNames.clear();
  StartupStepTimes.clear();
  StartupFinished = false;
  settings::ScriptRetainPVs = 1;
  general::ModulesOff = 0;
  UpdateModulesOffNow();
  DataPath = L"C:\\Data\\";
  PermanentVarsFileName = L"pv.dat";
  TagsList = L"a;b";
  general::LastTags = L"a;x";
  TreeStyle = 512 | 2;
  general::StripAccelerators = 1;
  undo::WatchClipboard = 1;
  Lists().mruTabset1 = {L""};
  Lists().mruTabset2 = {L"", L"set"};
  Lists().ColorFilterInstant = {L""};

  PhaseRecorder rec;
  LoadPhaseHost& host = PhaseHost();
  host = {};
  host.ensurePaneTabs = [&](int pane) { rec.Note(L"tabs " + std::to_wstring(pane)); };
  host.loadPermanentVars = [&](const std::wstring& file) { rec.Note(L"vars " + file); };
  host.initMenuCaptions = [&] { rec.Note(L"captions"); };
  host.initUserButtons = [&] { rec.Note(L"user buttons"); };
  host.applyFeatureMenus = [&] { rec.Note(L"feature menus"); };
  host.validateTagList = [&](const std::wstring& tags, const std::wstring& allowed) {
    rec.Note(L"tags " + tags + L" in " + allowed);
    return std::wstring(L"a");
  };
  host.initMruMenus = [&] { rec.Note(L"mru menus"); };
  host.buildFavoritesMenu = [&](bool files) { rec.Note(files ? L"fav files" : L"fav folders"); };
  host.recordCurrentTabset = [&](int pane) { rec.Note(L"tabset " + std::to_wstring(pane)); };
  std::vector<int> checked;
  host.checkTreeStyleMenu = [&](int entry, bool on) { if (on) checked.push_back(entry); };
  host.setToolbarPressed = [&](const wchar_t* key, bool on) { rec.Note(std::wstring(L"pressed ") + key + (on ? L" on" : L" off")); };
  host.stripMenuAccelerators = [&] { rec.Note(L"strip"); };
  host.initCopyHandler = [&] { rec.Note(L"copy handler"); };
  host.setToolbarEnabled = [&](const wchar_t* key, bool on) { rec.Note(std::wstring(L"enabled ") + key + (on ? L" on" : L" off")); };
  host.setStatusIcon = [&](const wchar_t* key, const wchar_t* image, const std::wstring& tip) {
    rec.Note(std::wstring(L"icon ") + key + L" " + image + L" " + tip);
  };
  std::vector<std::wstring> attributes;
  host.setAttributeEntry = [&](int, const std::wstring& text) { attributes.push_back(text); };
  host.storeClipboard = [&] { rec.Note(L"clipboard"); };

  bool ok = false;
  IB(1, ok);
  EXPECT_TRUE(ok);
  IB(2, ok);
  EXPECT_TRUE(ok);
  rec.Note(L"end");
  const std::vector<std::wstring> expected = {
      L"tabs 0", L"tabs 1", L"vars C:\\Data\\pv.dat", L"captions", L"step:Init Custom Toolbar Buttons",
      L"user buttons", L"feature menus", L"tags a;x in a;b", L"step:Init Menus", L"mru menus",
      L"step:Fav Menus", L"fav folders", L"fav files", L"step:Tabsets", L"tabset 0", L"pressed tpt on", L"strip",
      L"step:ZQcopy Init", L"copy handler", L"enabled bfop off", L"enabled queue off",
      L"icon bj warn Background Processing Is Not Possible...", L"clipboard", L"end"};
  EXPECT_EQ(rec.calls, expected);
  EXPECT_EQ(general::LastTags, L"a");
  EXPECT_EQ(checked, (std::vector<int>{1, 9}));
  ASSERT_EQ(attributes.size(), 19u);
  EXPECT_EQ(attributes[4], L"0x00000020 (32)");
  EXPECT_EQ(attributes[18], L"0x00040000 (262144)");
  EXPECT_TRUE(UndoStartFlag);
  EXPECT_EQ(Lists().ColorFilterInstant.size(), 21u) << "the instant colour filters start with their presets";

  // Scripting switched off: no permanent variables; a copy handler: background buttons stay.
  rec = {};
  rec.seen = StartupStepNames.size();
  general::ModulesOff = kFeatScripting;
  UpdateModulesOffNow();
  host.isCopyHandlerAvailable = [] { return true; };
  IB(1, ok);
  IB(2, ok);
  for (const std::wstring& call : rec.calls) {
    EXPECT_EQ(call.find(L"vars "), std::wstring::npos);
    EXPECT_EQ(call.find(L"enabled "), std::wstring::npos);
  }
  general::ModulesOff = 0;
  UpdateModulesOffNow();
  host = {};
  StartupTiming.reset();
  TagsList.clear();
}

TEST(LoadPhase, StartLocationOpensInANewTabAnExistingTabOrTheCurrentOne) {
  std::vector<std::wstring> calls;
  LoadPhaseHost& host = PhaseHost();
  host = {};
  std::wstring active = L"C:\\Work";
  host.activeTabLocation = [&] { return active; };
  host.openLocationInTab = [&](const std::wstring& l, bool second) { calls.push_back(L"new tab " + l + (second ? L" 2" : L"")); };
  host.goLocation = [&](const std::wstring& l, int options) { calls.push_back(L"go " + l + L" " + std::to_wstring(options)); };
  host.findTabWithLocation = [&](const std::wstring& l) { return l == L"D:\\Open" ? 3 : -1; };
  host.activateTab = [&](int tab) { calls.push_back(L"activate " + std::to_wstring(tab)); };
  host.treeGoAndExpand = [&](const std::wstring& l) { calls.push_back(L"tree " + l); };
  StartupCommandLine = {};
  StartupCommandLine.Location = L"D:\\Given";
  settings::SaveMRULists = 1;
  settings::SavedMRULists = 2;
  struct Case {
    std::int16_t newTab; const wchar_t* active; const wchar_t* location; bool expand, second;
    std::vector<std::wstring> calls;
  } cases[] = {
      {1, L"C:\\Work", L"D:\\Given", false, false, {L"new tab D:\\Given"}},
      {1, L"C:\\Work", L"D:\\Given", false, true, {L"new tab D:\\Given 2", L"go D:\\Given 96"}},
      {1, L"D:\\Given", L"D:\\Given", false, false, {}},  // already there: no second tab
      {0, L"C:\\Work", L"D:\\Open", true, false, {L"activate 3"}},
      {0, L"C:\\Work", L"D:\\Else", true, false, {L"go D:\\Else 96", L"tree D:\\Else"}},
      {0, L"", L"D:\\Else", true, false, {}},  // no active location: nothing
  };
  for (const Case& c : cases) {
    calls.clear();
    settings::OpenStartPathInNewTab = c.newTab;
    active = c.active;
    OpenStartLocation(c.location, c.expand, c.second);
    EXPECT_EQ(calls, c.calls) << c.newTab << " " << std::wstring(c.location).size();
  }
  host = {};
  StartupCommandLine = {};
  settings::OpenStartPathInNewTab = 0;
}

TEST(LoadPhase, PreviewPaneTextFollowsTheBackgroundsGreyLevel) {
  struct Case { Color setting, back, text; };
  const Case cases[] = {
      {0, kDefaultColor, kDefaultColor},                         // not set: the window colours stay
      {RGB(10, 20, 30), RGB(10, 20, 30), RGB(206, 208, 210)},    // dark: 80 % toward white
      {RGB(128, 128, 128), RGB(128, 128, 128), RGB(230, 230, 230)},  // grey level 128 counts as dark
      {RGB(129, 129, 129), RGB(129, 129, 129), RGB(26, 26, 26)},     // light: 20 % of each channel
      {RGB(255, 255, 255), RGB(255, 255, 255), RGB(51, 51, 51)},
  };
  for (const Case& c : cases) {
    const PreviewPaneColours got = PreviewPaneColoursFor(c.setting);
    EXPECT_EQ(got.back, c.back) << std::hex << c.setting;
    EXPECT_EQ(got.text, c.text) << std::hex << c.setting;
  }
}

TEST(LoadPhase, AutomaticToolbarSizeZoomsWithTheDisplayScale) {
  struct Case { std::int16_t setting; double scale; std::int16_t mode; double zoom; };
  const Case cases[] = {
      {-1, 1.0, 1, 1.0},     {-1, 1.25, 1, 1.0},  {-1, 1.5, 1, 1.5},
      {-1, 1.875, 1, 1.85},  // cut to steps of 0.05
      {-1, 9.0, 1, 8.0},     {0, 2.0, 0, 0.7},    {2, 1.5, 2, 0.7},  // a fixed size keeps the zoom
  };
  for (const Case& c : cases) {
    std::int16_t mode = 99;
    double zoom = 0.7;
    DeriveToolbarZoom(c.setting, mode, zoom, c.scale);
    EXPECT_EQ(mode, c.mode) << c.setting << " " << c.scale;
    EXPECT_NEAR(zoom, c.zoom, 1e-9) << c.setting << " " << c.scale;
  }
}

TEST(LoadPhase, LoadedSettingsReachTheValuesDerivedFromThem) {
  AppPath = apptest::NewFolder(L"phase0derived");
  DataPath = AppPath;
  IniName = L"Norvanta";
  StartMode = 0;
  StartupCommandLine = {};
  AppVerMajor = 2; AppVerMinor = 10; AppVerRevision = 5;
  ResetAppVersionCache();
  std::string ini = "; Norvanta configuration\r\n[General]\r\nLastVer=2.10.0005\r\nclrPreviewPane=1973770\r\n"
                    "ToolbarLarge=-1\r\nToolbarZoom=0.7\r\n[Settings]\r\nShowHiddenShares=1\r\nShowAllServers=0\r\n"
                    "TextPreviewCustomExtensions=qqq\r\n";
  for (int i = 0; i < 20; ++i) ini += "K" + std::to_string(i) + "=1\r\n";
  ini += "Pad=" + std::string(3000, 'x') + "\r\n";
  apptest::WriteFile(AppPath + L"Norvanta.ini", ini);
  TreeBrowseStartValues[0] = TreeBrowseStartValues[1] = 0;
  Metrics().screenWidth = 0;
  Metrics().doubleClickTime = 0;
  apptest::BoxAnswers boxes;
  bool ok = false;
  IB(0, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(PreviewPaneColourSet.back, RGB(10, 30, 30));
  EXPECT_EQ(PreviewPaneColourSet.text, RGB(206, 210, 210));
  EXPECT_EQ(Metrics().screenWidth, ::GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(Metrics().doubleClickTime, ::GetDoubleClickTime());
  EXPECT_EQ(ToolbarMode, 1);
  const double scale = Metrics().dpiScale;
  EXPECT_NEAR(settings::ToolbarZoomFactors[0], scale >= 1.5 ? ClampToStep(0.5, scale, 8.0, 0.05) : 1.0, 1e-9);
  EXPECT_TRUE(NetworkEnumOptions.hiddenShares);
  EXPECT_FALSE(NetworkEnumOptions.allServers);
  EXPECT_EQ(TreeBrowseStartValues[0] + TreeBrowseStartValues[1], 2);
  EXPECT_NE(FileTypeGroupExtensions()[kGroupText].find(L".txt."), std::wstring::npos);
  EXPECT_NE(FileTypeGroupExtensions()[kGroupText].find(L".qqq"), std::wstring::npos);
  ResetAppVersionCache();
}

TEST(LoadPhase, ScreenMetricsFollowTheWholeTwipsPerPixel) {
  struct Dpi { int dpi, twips; float scale; double image; };
  for (const Dpi& c : {Dpi{96, 15, 1.0f, 1.0}, {0, 15, 1.0f, 1.0}, {120, 12, 1.25f, 1.0}, {144, 10, 1.5f, 1.5},
                       {168, 8, 1.875f, 1.5}, {192, 7, 1440.0f / 7 / 96, 2.0}, {288, 5, 3.0f, 3.0}}) {
    EXPECT_EQ(TwipsPerPixelFor(c.dpi), c.twips) << c.dpi;
    EXPECT_FLOAT_EQ(ScaleFromTwips(c.twips), c.scale) << c.dpi;
    EXPECT_DOUBLE_EQ(ImageScaleFor(ScaleFromTwips(c.twips)), c.image) << c.dpi;
  }
  struct Size { double scale; int monitorHeight; long cx, cy; };
  for (const Size& c : {Size{1.0, 1080, 1200, 800}, {1.0, 768, 1200, 728}, {1.25, 1200, 1500, 1000},
                        {1.25, 1024, 1500, 910}}) {
    const SIZE s = DefaultWindowSize(c.scale, c.monitorHeight);
    EXPECT_EQ(s.cx, c.cx) << c.scale << " " << c.monitorHeight;
    EXPECT_EQ(s.cy, c.cy) << c.scale << " " << c.monitorHeight;
  }
  struct Rows { int menu, work, fit, derived, height; };
  for (const Rows& c : {Rows{19, 1040, 50, 23, 21}, {19, 400, 19, 13, 21}, {-2, 900, 47, 20, 22}}) {
    int fit = 0, derived = 0, height = 0;
    MenuRowsFor(c.menu, c.work, fit, derived, height);
    EXPECT_EQ(fit, c.fit) << c.work;
    EXPECT_EQ(derived, c.derived) << c.work;
    EXPECT_EQ(height, c.height) << c.work;
  }
  EXPECT_EQ(ScrollBarSizeFrom(L"-255", 1.0), 17);
  EXPECT_EQ(ScrollBarSizeFrom(L"-255", 1.5), 26);  // 25.5: halves go to the even neighbour
  EXPECT_EQ(ScrollBarSizeFrom(L"-285", 1.0), 19);
}

TEST(LoadPhase, TheMainWindowGetsTheLookOfTheMode) {
  LoadPhaseHost& host = PhaseHost();
  for (const int mode : {0, 1}) {
    nv::UniqueWindow window(::CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                              nullptr, nullptr));
    HWND child = ::CreateWindowExW(0, L"BUTTON", L"&Go", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, window.get(), nullptr,
                                   nullptr, nullptr);
    host = {};
    host.mainWindow = window.get();
    Look().darkmode = mode ? +[] { return 1; } : +[] { return 0; };
    bool ok = false;
    IB(1, ok);
    EXPECT_TRUE(ok);
    COLORREF back = 0, text = 0;
    EXPECT_EQ(LookColors(child, back, text), mode == 1) << mode;
  }
  ResetLookServices();
  host = {};
}
