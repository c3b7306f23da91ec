#include "app/config/StartupDefaults.h"
#include "settings/FontKeys.h"
#include "settings/TemplateSections.h"
#include "lang/Translate.h"
#include "app/access/AccessChecks.h"
#include "app/config/FactoryDefaults.h"
#include "app/config/SettingOps.h"
#include "app/ErrorReport.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/PathUtil.h"
#include "app/startup/WinVersion.h"
#include "app/util/StrSearch.h"
#include "settings/keys/SettingVars.h"
#include "settings/GeneralMoreVars.h"
#include "settings/ServerCache.h"
#include "settings/TemplateSections.h"
#include "app/startup/LoadPhase.h"
#include "util/look/ColorTokens.h"
#include "util/look/DarkLook.h"
#include "controls/ux/Colors.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/PathResolve.h"
#include "util/text/TextEnv.h"
#include <cmath>

namespace nv {

using namespace setting_ops;

namespace {
constexpr const wchar_t* S = L"Settings";
constexpr const wchar_t* G = L"General";
constexpr const wchar_t* F = L"Font";
// Pane 1: white on blue, grey when inactive; pane 2: white on brown, grey.
constexpr const wchar_t* kFactoryCrumbColours = L"FFFFFF,588FC6,FFFFFF,B1B6BC,FFFFFF,A97369,FFFFFF,BAB1AF";

std::wstring Trim(const std::wstring& s) {
  size_t a = s.find_first_not_of(L" \t");
  if (a == std::wstring::npos) return {};
  return s.substr(a, s.find_last_not_of(L" \t") - a + 1);
}

// A working folder: the administrator's, else the setting's resolved against
// the program folder, else the data folder's subfolder.
std::wstring WorkingFolder(const std::wstring& adminPath, const wchar_t* settingKey, const wchar_t* sub) {
  if (!adminPath.empty()) return AddBackslash(adminPath);
  if (std::wstring* p = SettingText(S, settingKey); p && !p->empty()) {
    *p = NormalizePath(*p);
    return AddBackslash(ResolvePath(deEnv(*p), AppPath));
  }
  return DataPath + sub + L"\\";
}

void FontSize(const wchar_t* key, double points) {
  if (SettingNumber(F, key, 1) <= 0) SetSetting(F, key, std::lround(points * 1000));
}
}  // namespace

std::wstring EscapeForDateFormat(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text) {
    if (c >= 33 && c <= 255) out += L'\\';
    out += c;
  }
  return out;
}

void InitNewItemTemplates() {
  using namespace templates;
  if (NewTemplatesVersion != 0) return;
  NewFolderTemplates[0] = EscapeForDateFormat(Translate(L"New Folder"));
  NewFolderTemplates[1] = L"yyyymmdd";
  NewFolderTemplates[2] = L"yyyy-mm-dd";
  NewFileTemplates[0] = EscapeForDateFormat(Translate(L"New Text File"));
  NewFileTemplates[1] = NewFolderTemplates[1];
  NewFileTemplates[2] = NewFolderTemplates[2];
  NewTemplatesVersion = 1;
}

void InitDateTimeFormatLists() {
  using namespace templates;
  DateFormatList[0].clear();
  DateFormatList[1] = L"Long Date";
  DateFormatList[8] = L"yyyy-mm-dd";
  DateFormatList[9] = L"ISOWeek";
  DateFormatList[10] = L"yyy";
  TimeFormatList[0] = L"ttttt";
  TimeFormatList[1] = L"hh:nn";
  TimeFormatList[4] = L"hh:nn:ss";
  TimeFormatList[5].clear();
  if (DateFormatsVersion == 0) {
    const wchar_t* const dates[] = {L"dd/mm/yy", L"dd/mm/yyyy", L"mm/dd/yy", L"mm/dd/yyyy", L"dd-mmm-yy", L"dd-mmm-yyyy"};
    for (int i = 0; i < 6; ++i) DateFormatList[2 + i] = dates[i];
    DateFormatsVersion = 1;
  }
  if (TimeFormatsVersion == 0) {
    TimeFormatList[2] = L"hh:nn am/pm";
    TimeFormatList[3] = L"hh:nn AM/PM";
    TimeFormatsVersion = 1;
  }
}

std::vector<std::wstring> PrepareLeadingWords(const std::wstring& list) {
  std::vector<std::wstring> words;
  size_t pos = 0;
  while (pos <= list.size()) {
    size_t end = list.find(L';', pos);
    if (end == std::wstring::npos) end = list.size();
    std::wstring w = Trim(list.substr(pos, end - pos));
    if (!w.empty()) {
      wchar_t last = w.back();
      if (last != L'\'' && last != L'.' && last != L'_') w += L' ';
      words.push_back(w);
    }
    pos = end + 1;
  }
  return words;
}

std::wstring FilterMiniTreePaths(const std::wstring& paths) {
  if (AllowedDirsCount <= 0) return paths;
  std::vector<std::wstring> elements;
  size_t pos = 0;
  while (pos <= paths.size()) {
    size_t end = paths.find(L'|', pos);
    if (end == std::wstring::npos) end = paths.size();
    std::wstring e = paths.substr(pos, end - pos);
    elements.push_back(IsLocationAllowed(e) ? e : std::wstring());
    pos = end + 1;
  }
  std::wstring extra;
  for (size_t i = 0; i < AllowedDirsList.size(); ++i) {
    const std::wstring& allowed = i < AllowedDirsMapped.size() ? AllowedDirsMapped[i] : AllowedDirsList[i];
    bool covered = false;
    for (const std::wstring& e : elements) covered = covered || (!e.empty() && LocationCovers(e, allowed));
    if (!covered) extra += L"|" + AllowedDirsList[i];
  }
  std::wstring joined;
  for (size_t i = 0; i < elements.size(); ++i) joined += (i ? L"|" : L"") + elements[i];
  return joined + extra;
}

void CorrectColours() {
  CorrectedColours& c = ColoursFromSettings;
  c.tabBarAccent = 0x3CC8FF;
  for (std::int16_t& on : c.addressBarAndPreview) on = 1;
  long t = SettingNumber(G, L"TSBTransparency", 70);
  SetSetting(G, L"TSBTransparency", t == 0 ? 70 : std::clamp(t, 1L, 255L));
  if (SettingNumber(G, L"clrSelFocusBack", 0) == SettingNumber(G, L"clrSelFocusText", 1)) {
    SetSetting(G, L"clrSelFocusBack", 0xE29650);
    SetSetting(G, L"clrSelFocusText", static_cast<long>(::GetSysColor(COLOR_HIGHLIGHTTEXT)));
  }
  if (SettingNumber(G, L"clrSelNoFocusBack", 0) == SettingNumber(G, L"clrSelNoFocusText", 1)) {
    SetSetting(G, L"clrSelNoFocusBack", 0xE6DBD0);
    SetSetting(G, L"clrSelNoFocusText", 0);
  }
  // Colours the configuration did not hold (read as -1).
  const Color window = static_cast<Color>(::GetSysColor(COLOR_WINDOW));
  const struct { const wchar_t* section; const wchar_t* key; long colour; } unset[] = {
      {G, L"clrRecentLocationPins", 0xB656E9},
      {G, L"clrTreePathTracking", 0x56E9B6},
      {G, L"clrTreeLocked", ShadeColor(window, 97.0)},
      {S, L"ClrInactivePane", ShadeColor(window, 97.5)},
  };
  for (const auto& u : unset)
    if (SettingNumber(u.section, u.key, 0) == -1) SetSetting(u.section, u.key, u.colour);
  IfZero(L"FileInfoTips", L"InfoTipVisibleTime", 10000);
  EmptyText(S, L"FPColorLightGray", L"777777,CCCCCC");
  // Line numbers: two shades of the button face unless the user chose two colours.
  const Color face = static_cast<Color>(::GetSysColor(COLOR_BTNFACE));
  if (SettingNumber(G, L"clrLineNumText", 0) == SettingNumber(G, L"clrLineNumBack", 1)) {
    SetSetting(G, L"clrLineNumText", ShadeColor(face, 64.0));
    SetSetting(G, L"clrLineNumBack", ShadeColor(face, 170.0));
  }
  c.lineNumSeparator = ShadeColor(static_cast<Color>(SettingNumber(G, L"clrLineNumBack", 0)), 95.0);
  if (SettingNumber(G, L"clrSelNoFocusBack", 0) == -1) SetSetting(G, L"clrSelNoFocusBack", 0xE6DBD0);
  c.thumbsBase = 0xF9F9F9;
  c.selNoFocusShade = ShadeColor(static_cast<Color>(SettingNumber(G, L"clrSelNoFocusBack", 0)), 90.0);
  // Breadcrumb bars without colours of their own (both active colours 0)
  // take the factory set.
  if (settings::clrCrumbActiveBack[0] == 0 && settings::clrCrumbActiveText[0] == 0)
    ParseColorList8(kFactoryCrumbColours, settings::clrCrumbActiveText, settings::clrCrumbActiveBack,
                    settings::clrCrumbInactiveText, settings::clrCrumbInactiveBack);
}

bool OsAppsUseDarkTheme() {
  DWORD value = 1, size = sizeof value;
  const LSTATUS rc = ::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                                    L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
  return rc == ERROR_SUCCESS && value == 0;
}

void LoadServerCache() {
  if (settings::CacheServers != 1) return;
  std::vector<std::wstring> list(1);
  if (!WriteServerCache(DataPath + ServersFileName, list, true)) return;
  for (size_t i = 1; i < list.size(); ++i)
    while (list[i].size() > 2 && list[i].back() == L'\\') list[i].pop_back();
  ServerList = std::move(list);
}

void ApplyTerms() {
  SearchResultsTerm = general::TermSearchResults;
  if (SearchResultsTerm.empty()) SearchResultsTerm = InterfaceString(75);
  if (SearchResultsTerm.empty()) SearchResultsTerm = Translate(std::wstring_view(L"Search Results"));
  GetTextEnv().bytesUnitWord = !general::UnitBytes.empty() ? general::UnitBytes : InterfaceString(64);
}

void InitThemedColours() {
  ClrWindow = ::GetSysColor(COLOR_WINDOW);
  ClrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
  ClrBtnText = ::GetSysColor(COLOR_BTNTEXT);
  settings::ClrBtnface = static_cast<std::int32_t>(::GetSysColor(COLOR_BTNFACE));
  const LookServices& look = Look();
  ThemedWindowBack = look.themeColor(ClrWindow, false);
  ThemedWindowText = look.themeColor(ClrWindowText, true);
  ThemedButtonFace = look.themeColor(static_cast<COLORREF>(settings::ClrBtnface), false);
  ThemedButtonText = look.themeColor(ClrBtnText, true);
  ThemedAccentColors[0] = look.themeColor(0xCD6F10, true);
  ThemedAccentColors[1] = look.themeColor(0x1100CC, true);
}

void FollowButtonFace(COLORREF currentFace) {
  const std::int32_t stored = settings::ClrBtnfacePrev;
  if (static_cast<std::int32_t>(currentFace) == stored) return;
  if (settings::ClrTabCurrentBack == stored)
    settings::ClrTabCurrentBack = static_cast<std::int32_t>(::GetSysColor(COLOR_WINDOW));
  if (settings::ClrTabOtherBack == stored) settings::ClrTabOtherBack = static_cast<std::int32_t>(currentFace);
}

const std::array<std::wstring, 6>& FactoryColumnLayouts() {
  static const std::wstring head = L"Index.56,Path.150,+Name.300,";
  static const std::wstring custom =
      L"Custom 1.79,Custom 2.79,Custom 3.79,Custom 4.79,Custom 5.79,Custom 6.79,Custom 7.79,Custom 8.79,Custom 9.79,"
      L"Custom 10.79,";
  static const std::wstring extras6 =
      L"Extra 6.64,Extra 7.64,Extra 8.64,Extra 9.64,Extra 10.64,Extra 11.64,Extra 12.64,Extra 13.64,Extra 14.64,"
      L"Extra 15.64,Extra 16.64,";
  static const std::wstring extras = L"Extra 1.64,Extra 2.64,Extra 3.64,Extra 4.64,Extra 5.64," + extras6;
  static const std::wstring middle = L"Accessed.137,Attr.48,Status.64,Len.47,Label.64,Tags.53,Comment.82,";
  static const std::array<std::wstring, 6> layouts = {
      head + L"Ext.46,+Size.77/g,+Type.150,+Modified.137/g,Created.137," + middle + custom + extras,
      head + L"+Ext.46,+Size.77/g,+Type.150,+Modified.137/g,+Created.137," + middle + custom + extras,
      head + L"+Ext.46,+Size.77/g,Type.150,+Modified.137/g,+Created.137," + middle +
          L"+:s-image.datetaken.137,+:s-image.dimensions.86,+:s-aspectratio.90,+:s-image.exposuretime.101,"
          L"+:s-image.exposurebias.95,+:s-image.fstop.59,+:s-image.focallength.92,+:s-image.isospeed.77,"
          L"+:s-image.cameramodel.106," + custom + extras,
      head + L"+Ext.46,+Size.77/g,Type.150,+Modified.137/g,+Created.137," + middle +
          L"+:s-audio.length.61,+:s-audio.samplerate.89,+:s-audio.bitdepth.73,+:s-audio.bitrate.69,"
          L"+:s-audio.channels.73," + custom + extras,
      head + L"+Ext.46,+Size.77/g,Type.150,+Modified.137/g,+Created.137," + middle +
          L"+:s-mp3.title.150,+:s-mp3.artist.125,+:s-mp3.album.125,+:s-mp3.track.80,+:s-mp3.year.74,"
          L"+:s-mp3.genre.82,+:s-mp3.comments.200," + custom + extras,
      head + L"+Ext.46,+Size.77/g,Type.150,+Modified.137/g,+Created.137,Accessed.137,Attr.48,Status.64,Len.47,"
             L"+Label.64,+Tags.120,+Comment.120,+Extra 1.70,+Extra 2.70,+Extra 3.70,+Extra 4.70,+Extra 5.70," +
          custom + extras6,
  };
  return layouts;
}

void Hard1(bool configRead) {
  int statement = 0;
  try {
    const bool mayCreate = !IsReadOnlyStart();
    statement = 1;
    if (IsFeatureDisabled(kFeatCatalog)) SetSetting(L"Layout", L"ShowCatalog", 0);
    statement = 2;
    if (!(ForcedModulesOff & kFeatScripting)) {
      ScriptsFolder = WorkingFolder(ScriptsPath, L"ScriptsPath", L"Scripts");
      EnsureFolder(ScriptsFolder, mayCreate);
    }
    statement = 3;
    IconsFolder = WorkingFolder({}, L"IconsPath", L"Icons");
    EnsureFolder(IconsFolder, mayCreate);
    statement = 4;
    PaperFolder = WorkingFolder(PaperPath, L"PaperPath", L"Paper");
    statement = 5;
    if (IsMaxiTreeDisallowed()) {
      settings::MiniTree = 1;
      if (settings::MiniTreePaths.empty()) settings::MiniTreePaths = AllowedLocationsJoined(L"|");
    }
    statement = 6;
    if (!FileTagDatPath.empty()) {
      if (TagFlags & 1) SetSetting(S, L"TagsAutoRefresh", 1);
      if (TagDatOpenTryMsecs == 0) TagDatOpenTryMsecs = 5000;
    }
    statement = 7;
    if (!TagsList.empty()) SetSettingText(S, L"TagsList", TagsList);
    statement = 8;
    if (FixedMiniTree & 1) {
      settings::MiniTree = 1;
      if (!((AccessControlMask & 1) && (FixedMiniTree & 2))) TreeStyle |= 0x800 | 0x2000;
    }
    statement = 9;
    if (FixedMiniTree & 2)
      if (std::wstring* p = SettingText(S, L"MiniTreePaths")) *p = FilterMiniTreePaths(*p);
    statement = 10;
    if (!(StartMode & kStartFresh)) LoadServerCache();
    statement = 11;
    CorrectColours();
    statement = 12;
    if (std::wstring* name = SettingText(F, L"Name"); name && name->empty()) {
      *name = DefaultFontName;
      if (OsIsVistaOrLater) SetSetting(F, L"MilliSize", 9000);
    }
    FontSizes[0] = static_cast<float>(SettingNumber(F, L"MilliSize", 9000) / 1000.0);
    statement = 13;
    if (SettingNumber(S, L"CrumbFontMilliSize", 1) <= 0) SetSetting(S, L"CrumbFontMilliSize", std::lround(FontSizes[0] * 1000));
    FontSizes[5] = static_cast<float>(SettingNumber(S, L"CrumbFontMilliSize", 0) / 1000.0);
    statement = 14;
    if (StatusBarBaseFontSize <= 0) StatusBarBaseFontSize = FontSizes[0];
    FontSizes[1] = StatusBarBaseFontSize;
    if (StatusBarFontMilliSize <= 0) StatusBarFontMilliSize = std::lround(StatusBarBaseFontSize * 1000);
    FontSizes[7] = static_cast<float>(StatusBarFontMilliSize / 1000.0);
    statement = 15;
    EmptyText(F, L"MonospaceFont", L"Courier New");
    FontSize(L"MonospaceFontMilliSize", 9.75);
    EmptyText(F, L"EditorFont", L"Courier New");
    FontSize(L"EditorFontMilliSize", 9.75);
    statement = 16;
    if (std::wstring* t = SettingText(F, L"ToolbarFont"); t && t->empty()) *t = DefaultFontName2;
    if (std::wstring* t = SettingText(F, L"ToolbarFontBtn"); t && t->empty()) *t = DefaultFontName2;
    FontSize(L"ToolbarFontMilliSize", 8.25);
    FontSize(L"ToolbarFontBtnMilliSize", 8.25);
    FontSizes[2] = static_cast<float>(SettingNumber(F, L"ToolbarFontMilliSize", 8250) / 1000.0);
    FontSizes[6] = static_cast<float>(SettingNumber(F, L"ToolbarFontBtnMilliSize", 8250) / 1000.0);
    if (std::wstring* t = SettingText(F, L"InterfaceFont"); t && t->empty()) *t = DefaultFontName2;
    statement = 17;
    for (const wchar_t* key : {L"ThumbsFontPercent", L"LineNumFontPercent"}) {
      long v = SettingNumber(F, key, 100);
      SetSetting(F, key, v == 0 ? 100 : std::clamp(v, 50L, 100L));
    }
    // The keys above are the file form of the fonts: bring the fonts in line.
    ApplyFontCopies();
    statement = 18;
    IfZero(S, L"LargePlusMinus", 24);
    Clamp(S, L"TagMaxTagsInMenu", -2147483647L, 99);
    statement = 19;
    Clamp(G, L"ToolbarCountButtonSets", 2, 4);
    Clamp(G, L"ToolbarIndexButtonSet", 0, 3);
    EmptyText(G, L"Toolbar2",
              L"tbs,menu,goprev,-,rfo,lasttarget,-,newtab,closetab,locktab,tablist,-,showhidden,showsystem,hideos,"
              L"showfolders,-,labels,findlabel,-,tagsadd,tagsset,tagsrmv,tagsfind,-,pp,fp,qfv,meta,-,dice,zoomin,"
              L"zoomout,tsm,-,fvs,|,bmkadd");
    EmptyText(G, L"Toolbar3", L"tbs,bmkadd");
    EmptyText(G, L"Toolbar4", L"tbs");
    statement = 20;
    if (!configRead) {
      Values({{G, L"Darkness", 20}, {G, L"DarkContrast", 15}, {G, L"DarkAdaptive", 1}, {G, L"DarkTint", 0}});
    } else {
      Clamp(G, L"Darkness", 0, 50);
      Clamp(G, L"DarkContrast", 0, 30);
      Clamp(G, L"DarkTint", 0, 360);
    }
    // Follow the system's choice of dark or light applications.
    if ((general::DarkModeOptions[0] == 1 || !configRead) && Look().isWin10OrLater())
      Darkmode = AppsUseDarkTheme() ? 1 : 0;
    statement = 21;
    Clamp(S, L"ClipboardMarkersIndent", 0, 16);
    statement = 22;
    InitThemedColours();
    statement = 23;
    for (const wchar_t* key : {L"clrMarkedText", L"clrMarkedTextWindow"})
      if (SettingNumber(G, key, 0) == -1) SetSetting(G, key, 0xCD6F10);
    statement = 24;
    Clamp(S, L"TabVisualStyle", 0, 3);
    Clamp(S, L"TabIPVisualStyle", 0, 4);
    Clamp(S, L"CheckForBOMlessUTF8SizeKB", -2147483647L, 4096);
    statement = 25;
    EmptyText(S, L"MapTo", L"http://localhost/");
    statement = 26;
    EmptyText(S, L"BackupLog", L"<zqdata>\\Log\\Backup_<date yyyy-mm-dd_hh-nn-ss>.txt");
    EmptyText(L"CustomCopy1", L"Log", L"<zqdata>\\Log\\CustomCopy_<date yyyy-mm-dd_hh-nn-ss>.txt");
    if (SyncFoldersLogTemplate.empty())
      SyncFoldersLogTemplate = L"<zqdata>\\Log\\SyncFolders_<date yyyy-mm-dd_hh-nn-ss>.txt";
    statement = 27;
    InternalSeparator = std::wstring(1, L'\0') + L'\x0004';
    statement = 28;
    InitNewItemTemplates();
    InitDateTimeFormatLists();
    statement = 29;
    EmptyText(G, L"PostfixNum", L"-01");
    EmptyText(G, L"PostfixDate", L"*-<date yyyymmdd>");
    EmptyText(G, L"DroppedMessageFormat", L"<from>_<to>_<subject>_<date yyyy-mm-dd_hh-nn-ss>");
    statement = 31;
    EmptyText(G, L"WordBreakers", L".:,; _-~(){}[]<>|/\\^\u00B0*?\"!\u00A7$%&=+#");
    statement = 32;
    Clamp(S, L"TooltipZoom", 100, 400);
    statement = 33;
    ApplyTerms();
    statement = 34;
    EmptyText(G, L"DateTimeSeparator", L" ");
    EmptyText(G, L"RegExpRenameSep", L" > ");
    statement = 35;
    Clamp(G, L"SplitterWidth", 1, 9);
    IfNotPositive(L"Undo", L"PromptUndoAfterMinutes", 10);
    {
      long v = SettingNumber(S, L"TAFTimeout", 750);
      SetSetting(S, L"TAFTimeout", v == 0 ? 750 : std::clamp(v, 250L, 5000L));
    }
    Clamp(S, L"AirPixels", -4, 8);
    statement = 36;
    EmptyText(S, L"SortLeadingWordsToIgnore", L"a;an;the");
    if (std::wstring* w = SettingText(S, L"SortLeadingWordsToIgnore")) LeadingWordsToIgnore = PrepareLeadingWords(*w);
    statement = 37;
    IfZero(S, L"SortPCSOmax", 5000);
    statement = 38;
    InternalMarker = L"\x0008\x0007";
    InternalMark = L"\x0192";
    statement = 40;
    if (SettingNumber(L"FileInfoTips", L"HoverBoxImageSize", 1) <= 0) {
      ScreenFacts sc = CurrentScreenFacts();
      long v = std::lround((sc.workBottom - sc.workTop) / 1.25) / 10 * 10;
      SetSetting(L"FileInfoTips", L"HoverBoxImageSize", std::min(std::lround(512 * sc.scale), v));
    }
    statement = 41;
    FollowButtonFace(::GetSysColor(COLOR_BTNFACE));
    statement = 42;
    {
      constexpr std::int16_t kStart[16] = {-1, -1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0};
      std::copy(std::begin(kStart), std::end(kStart), SyncFoldersOptions);
    }
    statement = 43;
    if (std::wstring* sep = SettingText(S, L"RepCSVSepOther"); sep && sep->empty()) {
      wchar_t list[8] = L",";
      ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, list, 8);
      *sep = list;
    }
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"Hard1@", statement, {}, ReportStyle::CopyPrompt);
  }
}

}  // namespace nv
