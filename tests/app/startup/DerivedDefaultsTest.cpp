// Values the start derives from settings and the system: wheel step, drag
// operations, filter presets, internal switches and the factory custom columns.
#include "app/config/FactoryDefaults.h"
#include "app/config/InternalSwitches.h"
#include "app/startup/AppGlobals.h"
#include "settings/CustomColumnDefaults.h"
#include "settings/DragOps.h"
#include "settings/EnvironmentSettings.h"
#include "settings/FilterPresets.h"
#include "settings/GeneralMoreVars.h"
#include "settings/GeneralVars.h"
#include "settings/IniVersion.h"
#include "settings/ListSections.h"
#include "settings/SectionVars.h"
#include "settings/PaneFiles.h"
#include "settings/TemplateSections.h"
#include "settings/WheelStep.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <utility>

using namespace nv;

TEST(DerivedDefaults, WheelStepFromSettingAndSystem) {
  struct Case { const wchar_t* setting; int system; int vertical, horizontal; } cases[] = {
      {L"", 3, 3, 1},      {L"", -1, -1, 1},   {L"5;2", 3, 5, 2},   {L"5", 3, 5, 1},
      {L"0;0", 4, 4, 1},   {L"x;y", 3, 3, 1},  {L"2.5", 3, 2, 1},   {L"1;2;7", 3, 1, 2},
  };
  for (const Case& c : cases) {
    WheelStepFromSetting(c.setting, c.system);
    EXPECT_EQ(WheelScrollStep[0], c.vertical) << c.setting << " / " << c.system;
    EXPECT_EQ(WheelScrollStep[1], c.horizontal) << c.setting << " / " << c.system;
  }
  // The corrections take the step from the setting.
  settings::WheelScrollLines = L"7;3";
  CorrectLoadedSettings();
  EXPECT_EQ(WheelScrollStep[0], 7);
  EXPECT_EQ(WheelScrollStep[1], 3);
  settings::WheelScrollLines.clear();
}

TEST(DerivedDefaults, DragOperationsFromTheirSettings) {
  struct Case { std::int32_t intra, cross; std::int32_t same, other; } cases[] = {
      {1, 1, 0, 0}, {2, 2, 1, 1}, {0, 0, 1, 0}, {7, 5, 1, 0},
  };
  for (const Case& c : cases) {
    settings::DragOpIntraVolume = c.intra;
    settings::DragOpCrossVolume = c.cross;
    CorrectLoadedSettings();
    EXPECT_EQ(DragOpCursors[0], c.same) << c.intra;
    EXPECT_EQ(DragOpCursors[1], c.other) << c.cross;
  }
}

TEST(DerivedDefaults, PowerFilterPresetsOnlyReplaceUntouchedLists) {
  std::vector<std::wstring> list(1);
  general::PowerFiltersVirgin = false;
  FillPowerFilters(list, false, false);
  ASSERT_EQ(list.size(), 22u);
  EXPECT_TRUE(general::PowerFiltersVirgin);
  EXPECT_EQ(list[1], L"\"Text Files\" {:Text}");
  EXPECT_EQ(list[6], L"-");
  EXPECT_EQ(list[7], L"\"Modified In The Last 30 Mins\" ageM: <= 30 n");
  EXPECT_EQ(list[15], L"\"Files Larger 1 MB\" size: >= 1 MB");
  EXPECT_EQ(list[20], L"\"Files Only\" !attr: d");
  EXPECT_EQ(list[21], L"\"Folders Only\" attr: d");

  // A list with entries stays unless forced while untouched; an edited list always stays.
  std::vector<std::wstring> mine = {L"", L"*.log"};
  FillPowerFilters(mine, false, true);
  EXPECT_EQ(mine.size(), 2u);
  general::GlobalPowerFiltersVirgin = true;
  FillPowerFilters(mine, true, true);
  EXPECT_EQ(mine.size(), 22u) << "an untouched list is rebuilt after an upgrade";
  mine = {L"", L"*.log"};
  general::GlobalPowerFiltersVirgin = false;
  FillPowerFilters(mine, true, true);
  EXPECT_EQ(mine, (std::vector<std::wstring>{L"", L"*.log"}));

  std::vector<std::wstring> instant(1);
  FillInstantColorFilters(instant, false);
  ASSERT_EQ(instant.size(), 21u);
  EXPECT_EQ(instant[6], L"\"Empty Folders\"B:prop:#empty:2|fl>A3A4A7,DCE4E9") << "no blank after the name";
  EXPECT_EQ(instant[20], L"\"Black Out\" name: *>222222,222222");
  EXPECT_TRUE(general::ColorFiltersInstantVirgin);

  // The corrections fill both power filter lists of a first start.
  Lists().mruVisualFilterPower = {L""};
  Lists().mruGlobalVisualFilterPower = {L""};
  CorrectLoadedSettings();
  EXPECT_EQ(Lists().mruVisualFilterPower.size(), 22u);
  EXPECT_EQ(Lists().mruGlobalVisualFilterPower.size(), 22u);
}

TEST(DerivedDefaults, CorrectionsResetInternalSwitchesAndPaneFileVersion) {
  Switches = {};
  TabsFormatVersion = 2;
  CorrectLoadedSettings();
  EXPECT_TRUE(Switches.splitStartCommandLine);
  EXPECT_EQ(Switches.tagDbUpdate, 1);
  EXPECT_EQ(Switches.iconOverlays[1], 1);
  EXPECT_EQ(Switches.visualFilterTabs[0], 1);
  EXPECT_EQ(Switches.visualFilterTabs[1], 0);
  EXPECT_EQ(Switches.fileOpConfirmation, 3);
  EXPECT_EQ(Switches.backgroundFileOps, 39);
  EXPECT_EQ(TabsFormatVersion, 3);
  EXPECT_EQ(ConfigPageOrder.substr(0, 12), L"_1,1,2,3,4,3");
}

TEST(DerivedDefaults, FreshStartToolbarZoomPaneLocationAndCustomColumns) {
  struct Case { double scale; bool large; double zoom; long w, h; } cases[] = {
      {1.5, false, 1.35, 1899, 936}, {1.25, false, 1.0, 1375, 750}, {1.0, true, 1.0, 1200, 800},
  };
  for (const Case& c : cases) {
    ScreenFacts sc;
    sc.scale = c.scale;
    sc.width = 1920;
    sc.height = 1080;
    sc.workRight = 1920;
    sc.workBottom = 1040;
    sc.largeScreen = c.large;
    sc.largeWidth = 1200;
    sc.largeHeight = 800;
    ApplyFactoryDefaults(sc);
    EXPECT_DOUBLE_EQ(settings::ToolbarZoomFactors[0], c.zoom) << c.scale;
    EXPECT_EQ(general::WinW, c.w) << c.scale;
    EXPECT_EQ(general::WinH, c.h) << c.scale;
  }
  EXPECT_EQ(PaneLocation[0], SpecialNs(kSfDesktop));
  EXPECT_EQ(CustomColumnDefs[0].Definition, L"image.dimensions");
  EXPECT_EQ(CustomColumnDefs[0].ItemFilter, L"png;gif;bmp;webp;ico;cur;{:Photo};lnk");
  EXPECT_EQ(CustomColumnDefs[2].Format, 3);
  EXPECT_EQ(CustomColumnDefs[13].Caption, L"Mixed");
  EXPECT_EQ(CustomColumnDefs[13].Definition, L"1,6,14");
  EXPECT_EQ(CustomColumnDefs[15].Trigger, 2);
  EXPECT_EQ(CustomColumnDefs[16], CustomColumnDef{});
  EXPECT_TRUE(CustomColumnsWereReset);
}

TEST(DerivedDefaults, CommandInterpreterPortableDevicesAndSystemFolders) {
  for (auto [name, bare] : {std::pair{L"powershell.exe", true}, {L"pwsh", true}, {L"tool.bat", false},
                            {L"C:\\Tools\\sh.exe", false}, {L"%comspec%", false}, {L"", false}})
    EXPECT_EQ(IsBareProgramName(name), bare) << name;
  wchar_t comspec[MAX_PATH] = {};
  ::GetEnvironmentVariableW(L"COMSPEC", comspec, MAX_PATH);
  struct Case { std::int16_t use; const wchar_t* custom; std::wstring interpreter; bool bareName; std::wstring args; } cases[] = {
      {0, L"powershell.exe", comspec, false, L""},
      {1, L"", comspec, false, L"-x"},
      {1, L"powershell.exe", L"powershell.exe", true, L"-x"},
      {1, L"C:\\Tools\\sh.exe", L"C:\\Tools\\sh.exe", false, L"-x"},
  };
  for (const Case& c : cases) {
    settings::UseCustomCLI = c.use;
    InitCommandInterpreter(c.custom);
    InitCommandInterpreterArgs(L"-x");
    EXPECT_EQ(CommandInterpreters[0], comspec);
    EXPECT_EQ(CommandInterpreters[1], c.interpreter) << c.custom;
    EXPECT_EQ(CommandInterpreterIsBareName, c.bareName) << c.custom;
    EXPECT_EQ(CommandInterpreterArgs, c.args) << c.use;
  }
  settings::UseCustomCLI = 0;

  PortableDevices().assign(2, {});
  settings::ShowPortableDevices = 0;
  InitPortableDevices(nullptr);
  EXPECT_FALSE(PortableDeviceBrowsing.shown);
  EXPECT_TRUE(PortableDevices().empty());
  settings::ShowPortableDevices = 1;
  OsIsVistaOrLater = true;
  PortableDevices().assign(2, {});
  InitPortableDevices(nullptr);
  EXPECT_TRUE(PortableDeviceBrowsing.shown);
  EXPECT_EQ(PortableDevices().size(), 2u);

  // A 32-bit Windows (no WOW64) never redirects System32 paths.
  OsIsWow64 = false;
  general::RealSystem32 = 1;
  InitSystemFolderPaths();
  EXPECT_FALSE(Places().system32Redirected);
  EXPECT_EQ(_wcsicmp(System32Name.c_str(), L"system32"), 0) << System32Name;
  EXPECT_FALSE(Places().system32Path.empty());
  EXPECT_NE(Places().system32Path.back(), L'\\');
  general::RealSystem32 = 0;
}

TEST(DerivedDefaults, CorrectionsOfLoadedTexts) {
  struct Case { size_t visList, visListAfter; const wchar_t* lowAscii; const wchar_t* lowAsciiAfter; } cases[] = {
      {900, 900, L"xy", L"\u2219"}, {10, 800, L"~", L"~"}, {800, 800, L"", L"\u2219"},
  };
  for (const Case& c : cases) {
    infotips::InfoTipVisList.assign(c.visList, L'1');
    general::LowAsciiReplacementChar = c.lowAscii;
    CorrectLoadedSettings();
    EXPECT_EQ(infotips::InfoTipVisList.size(), c.visListAfter);
    EXPECT_EQ(infotips::InfoTipVisList.substr(0, std::min(c.visList, c.visListAfter)),
              std::wstring(std::min(c.visList, c.visListAfter), L'1')) << "what was read stays in front";
    EXPECT_EQ(general::LowAsciiReplacementChar, c.lowAsciiAfter);
  }
  // The thumbnail cache folder gets its default only when not resolved from the current location.
  for (auto [fromCurrent, dir] : {std::pair{std::int16_t{1}, L""}, {std::int16_t{0}, L"Thumbnails\\"}}) {
    thumbs::CacheDir.clear();
    thumbs::CachePathResolveFromCurrent = fromCurrent;
    CorrectLoadedSettings();
    EXPECT_EQ(thumbs::CacheDir, dir) << fromCurrent;
  }
  thumbs::CachePathResolveFromCurrent = 0;
}
