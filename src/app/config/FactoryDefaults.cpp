#include "app/config/FactoryDefaults.h"
#include "controls/forms/Scale.h"
#include "app/config/InternalSwitches.h"
#include "app/access/AccessChecks.h"
#include "app/config/SettingAccess.h"
#include "app/config/SettingOps.h"
#include "app/config/SettingsLoad.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/LoadPhase.h"
#include "app/startup/WinVersion.h"
#include "platform/Win.h"
#include "lang/Translate.h"
#include "settings/GeneralMoreVars.h"
#include "settings/GeneralVars.h"
#include "settings/CustomColumnDefaults.h"
#include "settings/DragOps.h"
#include "settings/FilterPresets.h"
#include "settings/IniVersion.h"
#include "settings/ListSections.h"
#include "settings/ListViewSettings.h"
#include "settings/PaneFiles.h"
#include "settings/WheelStep.h"
#include "settings/keys/SettingVars.h"
#include "settings/TemplateSections.h"
#include "util/paths/EnvVars.h"
#include "util/paths/LocationTables.h"
#include "settings/StoreServices.h"
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace nv {

using namespace setting_ops;

namespace {
constexpr const wchar_t* S = L"Settings";
constexpr const wchar_t* G = L"General";
constexpr const wchar_t* TH = L"Thumbs";
constexpr const wchar_t* FIT = L"FileInfoTips";
constexpr long kShellColumnNameCapacity = 800;

// Rounds to the nearest integer, halves to even.
long Round(double v) { return static_cast<long>(std::nearbyint(v)); }

void ApplyLayoutDefaults(const ScreenFacts& sc) {
  constexpr const wchar_t* L = L"Layout";
  SetSetting(L, L"ListPosition", 0);
  True(L, {L"TreeCatalogStacked"});
  SetSetting(L, L"CatalogHeight", 11 * (17 + Round(ScaledLineSpacing)) + 4);
  long nav = sc.largeScreen ? std::min(440L, Round(280 * sc.scale)) : Round(205 * sc.scale);
  SetSetting(L, L"NavWidthLeft", nav);
  SetSetting(L, L"CatalogWidth", sc.largeScreen ? Round(200 * sc.scale) : Round(150 * sc.scale));
  SetSetting(L, L"NavWidthRight", nav);
  SetSetting(L, L"PreviewPaneWidth", nav);
  SetSetting(L, L"InfoPanelHeight", 0);
  SetSetting(L, L"InfoPanelHeightJump", 0);
}

// The lists a fresh configuration starts with (element 0 stays empty).
void ApplyListDefaults() {
  SettingLists& lists = Lists();
  lists.ColorFilter = {L"",
                       L"+len:>=260 //overlong filenames>FFFFFF,D94235",
                       L"+attr:junction>D500D5",
                       L"+attr:system>FF0000,FFFF80",
                       L"+attr:encrypted>008000",
                       L"+attr:compressed>0000FF",
                       L"+ageM: <= 30 n //modified in the last 30 mins>FFFF80,5C9E1B",
                       L"+ageM: d //modified today>FFFFFF,74C622",
                       L"attr:d>5E738C",
                       L"+size:0 //empty files>4199E0,E0E2ED",
                       L"+B:prop:#empty:2|fl //empty folders>A3A4A7,DCE4E9",
                       L"+L:prop:#nosubs:2 //folders without subs>5382D9",
                       L"+*.exe;*.bat>D24257",
                       L"+*.htm;*.html;*.php>4287D2",
                       L"+*.txt;*.ini>38A050",
                       L"+*.png;*.jpg;*.gif;*.bmp>933968",
                       L"+*.zip;*.rar>CC6600",
                       L"+*.dll;*.ocx>7800F0",
                       L"+*.mp3;*.wav>FF8000"};
  lists.mruGoto = {L"", SpecialNs(kSfThisPC), SpecialNs(kSfDesktop), deEnv(L"%programfiles%")};
  const auto quoted = [](const wchar_t* text) { return L"\"" + Translate(text) + L"\""; };
  const std::wstring thisYear = quoted(L"Modified This Year") + L" ageM: y";
  lists.mruVisualFilter = {L"",
                           L"*.txt;*.ini",
                           L"*.exe;*.bat",
                           L"*.png;*.gif;*.jpg",
                           L"*.mp3;*.mp4;*.wav",
                           L"*.7z;*.rar;*.zip",
                           quoted(L"Modified Today") + L" ageM: d",
                           quoted(L"Modified This Week") + L" ageM: w",
                           thisYear};
  general::LastVisualFilter = lists.mruVisualFilter[1];
  lists.mruGlobalVisualFilter = {L"", thisYear};
  general::VFGlobalLast = thisYear;
  lists.FileAssoc = {
      L"",
      L"txt>Notepad",
      L"txt;rtf>Wordpad",
      L"\"Windows Photo Viewer\" {:Image}>::run \"\"\"%SystemRoot%\\System32\\rundll32.exe\"\" "
      L"\"\"%ProgramFiles%\\Windows Photo Viewer\\PhotoViewer.dll\"\", ImageView_Fullscreen <curitem>\"",
      L"+|" + quoted(L"Copy file size in bytes") + L" *>::e|copytext <cursize>",
      L"+|\"Append Modified Date to Filename\" \\;*>::e|rename , '*-<datem yyyymmdd>'",
      L"+|\"Append Image Dimensions to Filename\" {:Image}>::e|rename , '*-<prop #image.dimensions>'"};
  lists.FileIcons = {L"",
                     L"+*\\><zqpath>\\ZQicon_FolderGeneric.ico //matches all folders",
                     L"+*\\ /e><zqpath>\\ZQicon_FolderEmpty.ico //matches all empty folders",
                     L"+*\\ /x><zqpath>\\ZQicon_FolderDenied.ico //matches all inaccessible folders",
                     L"*\\ /n><zqpath>\\ZQicon_FolderGray.ico //matches all branches without files",
                     L"*\\ /t><zqpath>\\ZQicon_FolderTagged.ico //matches all branches with tagged items"};
}

void ApplyColourDefaults() {
  SetSetting(S, L"ClrBackTree", static_cast<long>(::GetSysColor(COLOR_WINDOW)));
  SetSetting(S, L"ClrTextTree", static_cast<long>(::GetSysColor(COLOR_WINDOWTEXT)));
  Values({{S, L"ClrHilite", 0x80FFFF}, {S, L"ClrBoxed", 0xF7F7F7}, {G, L"clrSelectionBox", 0xC68F58}});
  InitListTypeColourDefaults();
  for (int i = 0; i < 9; ++i) ListTypeTable[i] = ListTypeDefaultColors[i];
  ResetPaneViewSettings();
}
}  // namespace

void ResetInternalSwitches() {
  InternalSwitches& w = Switches;
  w.splitStartCommandLine = true;
  w.historyBackForward = 0;
  w.tagDbUpdate = 1;
  w.iconOverlays[0] = w.iconOverlays[1] = 1;
  w.dragAndDrop = 1;
  w.visualFilterTabs[0] = 1;
  w.visualFilterTabs[1] = 0;
  w.fileOpConfirmation = 3;
  w.specialFolderBrowse = 1;
  w.thumbnails = 1;
  w.findResultsCache = 1;
  w.backgroundFileOps = 39;
}

ScreenFacts CurrentScreenFacts() {
  ScreenFacts f;
  f.scale = ScreenScale();
  f.width = ::GetSystemMetrics(SM_CXSCREEN);
  f.height = ::GetSystemMetrics(SM_CYSCREEN);
  RECT work{0, 0, f.width, f.height};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  f.workLeft = work.left; f.workTop = work.top; f.workRight = work.right; f.workBottom = work.bottom;
  // A large screen holds a window of 1200 x 800 (or at least 1200 x 728) scaled.
  const long workW = f.workRight - f.workLeft, workH = f.workBottom - f.workTop;
  f.largeScreen = Store().largeScreen || (workW >= Round(1200 * f.scale) && workH >= Round(728 * f.scale));
  if (f.largeScreen) {
    f.largeWidth = Round(1200 * f.scale);
    f.largeHeight = Round((workH >= Round(800 * f.scale) ? 800 : 728) * f.scale);
  }
  return f;
}

void CorrectLoadedSettings() {
  if (std::wstring* t = SettingText(FIT, L"InfoTipVisList"))
    if (t->size() < static_cast<size_t>(kShellColumnNameCapacity)) t->append(kShellColumnNameCapacity - t->size(), L'0');
  if (std::wstring* t = SettingText(FIT, L"InfoTipVisListExtra"))
    if (t->size() < 14) t->append(14 - t->size(), L'1');
  if (const SettingRow* r = FindSetting(FIT, L"InfoTipDelayInitial"))
    SetSettingNumber(r->ref, std::max(1L, GetSettingNumber(r->ref)));
  EmptyText(S, L"DragStatusClasses", L"5495DC|FEA311|81409C|A0A0A0|C7E6B7|62A0B1|4AB3A3");
  EmptyText(S, L"SurroundSelectionPairs", L"()[]{}<>\"\"''//||\\\\**##%%");
  IfZero(S, L"MDBULoupeSpeed", 100);
  if (std::wstring* t = SettingText(G, L"LowAsciiReplacementChar"))
    if (t->size() != 1) *t = L"\u2219";
  ConfigPageOrder = L"_1,1,2,3,4,30,29,5,6,_2,7,28,8,9,12,13,_3,10,11,19,16,_4,15,23,_5,14,27,_6,17,18,20,26,_7,22,21,_8,24,25";
  InitListTypeColourDefaults();
  TabsFormatVersion = 3;
  EmptyText(S, L"TabCapCustom", L"<drive>: <folder>");
  if (SettingNumber(TH, L"Width", 1) == 0 || SettingNumber(TH, L"Height", 1) == 0)
    Values({{TH, L"Width", 64}, {TH, L"Height", 64}});
  if (SettingNumber(TH, L"Width1", 1) == 0 || SettingNumber(TH, L"Height1", 1) == 0)
    Values({{TH, L"Width1", 192}, {TH, L"Height1", 192}});
  if (SettingNumber(TH, L"Width2", 1) == 0 || SettingNumber(TH, L"Height2", 1) == 0)
    Values({{TH, L"Width2", 300}, {TH, L"Height2", 200}});
  IfZero(TH, L"ColumnWidthMin", 120);
  IfZero(TH, L"SymbolCaptionLines", 2);
  EmptyText(TH, L"ThumbSizes", L"16,32,64,96,128,192,200,300,400,600,800,1200,1600");
  if (SettingNumber(TH, L"CachePathResolveFromCurrent", 0) == 0) EmptyText(TH, L"CacheDir", L"Thumbnails\\");
  EmptyText(TH, L"Thumbs64Ext",
            L"3mf.afdesign.afphoto.afpub.ai.c4d.cb7.cbr.cbt.cbz.eps.epub.fbx.fs.layout.mobi.pdn.skp.sldasm.slddrw."
            L"sldprt.step.stp.svg.xar");
  EmptyText(S, L"ZipExtWinRAR", L".7z.ace.arj.bz2.cab.gz.iso.jar.lzh.rar.tar.uue.xz.z.");
  Clamp(TH, L"TilesSmallSize", 32, 512);
  Clamp(TH, L"TilesLargeSize", 32, 512);
  LoadWheelScrollLines(true);
  ResetInternalSwitches();
  IfZero(G, L"ToolbarKeepOff", 400);
  Clamp(G, L"ToolbarCaptionLines", 1, 4);
  IfZero(S, L"BackgroundedFileOps", 39);
  IfNotPositive(S, L"MiniTreeHistoryDepth", 12);
  IfNotPositive(S, L"RLPCount", 12);
  IfNotPositive(S, L"ListAutoMaxNameColumnMinWidth", Round(175 * CurrentScreenFacts().scale));
  Clamp(S, L"TPTWidth", 1, 9);
  EmptyText(S, L"TreeSectionColors", L"|0055AA,F5F8FC|||773311,F8F0E0|006622,D0F8E0|225544,EFFAFF");
  EmptyText(S, L"FolderRowColors", L"664B34,F6F0E0");
  OutsideBecomes(S, L"ColorFilterRoundness", 1, 100, 35);
  OutsideBecomes(S, L"SelectionRoundness", 1, 100, 25);
  OutsideBecomes(S, L"LabelRoundness", 1, 100, 35);
  OutsideBecomes(S, L"TabRoundness", 1, 100, 42);
  IfNotPositive(G, L"FlatLevelIndentWidth", 12);
  Clamp(S, L"FsiSimilarity", 0, 3);
  if (std::wstring* t = SettingText(S, L"FsiSimilarityTolerance"))
    if (std::count(t->begin(), t->end(), L';') != 2) *t = L"1;7;14";
  FillPowerFilters(Lists().mruVisualFilterPower, IniFromOlderVersion, false);
  FillPowerFilters(Lists().mruGlobalVisualFilterPower, IniFromOlderVersion, true);
  DeriveDragOps();
  LowerText(S, L"ShowIconOverlayFilter");
  LowerText(S, L"CBFIBlackList");
}

void ApplyFactoryDefaults() { ApplyFactoryDefaults(CurrentScreenFacts()); }

void ApplyFactoryDefaults(const ScreenFacts& sc) {
  const double s = sc.scale;
  // Modules: user-defined commands start switched off.
  general::ModulesOff = ForcedModulesOff | 2;
  ModulesOffNow = general::ModulesOff;

  // Toolbar and bars.
  On(G, {L"ToolbarAllowButtonSets", L"ToolbarAllowMultiRows", L"ToolbarScrolls"});
  True(L"Layout", {L"ABTBStacked", L"ToolbarFirst", L"ShowMainMenu", L"ShowAddressBar", L"ShowFilter", L"ShowToolbar",
                   L"ShowNav", L"ShowTree", L"ShowTabs", L"ShowCrumb", L"ShowStatusbar", L"ShowStatusbarButtons",
                   L"TabsWide"});
  Texts({{G, L"Toolbar",
          L"tbs,menu,back,fore,up,-,myco,mru,goprev,-,copy,cut,paste,newfolder,-,undo,redo,-,openwith,find,qns,vfset,"
          L"visualfilter,-,tpt,dark,cofi,cfi,cols,views,-,dp,panelshow,pp,-,conf"}});
  Values({{G, L"ToolbarIndexButtonSet", 0}, {G, L"ToolbarCountButtonSets", 3}, {G, L"ToolbarCaptionLines", 2}});
  ToolbarStyle = 2;

  // Items in tree and list.
  if (OsIsVistaOrLater)
    On(S, {L"ShowSpecFolderLinks", L"ShowSpecFolderDesktop", L"ShowSpecFolderDocuments", L"ShowSpecFolderDownloads",
           L"ShowSpecFolderOneDrive", L"ShowSpecFolderUser", L"ResolveNestedJunctions"});
  else
    On(S, {L"ShowSpecFolderDesktop", L"ShowSpecFolderDocuments"});
  On(S, {L"ShowFolderSizeInListOnRemovables", L"ShowCDROMDrives", L"ShowHiddenItems", L"ShowSystemItems",
         L"ShowJunctions", L"ShowRecycleBin", L"ShowNethood", L"ShowUserFolders", L"CheckSubfoldersExist",
         L"ListShowMessageOnEmpty", L"ListSelectOnPasteInSamePath", L"ListHighlightFocusedSelection",
         L"ListFullNameSelect"});
  SetSetting(S, L"CacheFolderSizesAutoAddFrom", 256);
  Texts({{S, L"GFPatternList", L".*"}, {S, L"ListEmptyCellExtDir", L"<DIR>"}, {S, L"ListEmptyCellExtFile", L"<none>"},
         {S, L"ListEmptyCellSize", L"---"}, {S, L"ListEmptyCellOther", L"---"}});

  // Sounds.
  Texts({{S, L"SoundFOF", L"*1"}, {S, L"SoundFOFE", L"*2"}, {S, L"SoundFOB", L"*1"}, {S, L"SoundFOBE", L"*2"},
         {S, L"SoundDEL", L"*4"}, {S, L"SoundFIND", L"*3"}, {S, L"SoundFOP", L"*5"}});

  // Instances, saving and scripting.
  On(S, {L"CreateSymlinkPrompt", L"CreateJunctionPrompt", L"AllowMultipleInstances", L"AutoBackupConfig",
         L"ScriptSmartDetect", L"ScriptStrictSyntax"});
  const bool fresh = (StartMode & kStartFresh) != 0;
  SetSetting(S, L"SaveSettingsOnExit", fresh ? 0 : 1);
  if (!fresh) SetSetting(L"Undo", L"Remember", 1);
  Values({{S, L"SaveMRULists", 1}, {S, L"SavedMRULists", 2047}, {L"Font", L"ApplyFontMain", 63}});

  // File operations, backup, custom copy and synchronisation.
  On(S, {L"PreservePermissionsOnMove", L"FileOpProgressModeless", L"BackupPreserveItemDates", L"BackupSkipJunctions",
         L"BackupSafeOverwrite", L"BackupSkipVerificationOnHDs", L"BackupShowProgress", L"BackupKeepProgressOpen",
         L"BackupLogToDefaultLocation", L"UseCustomCopyForCopy", L"UseCustomCopyForMove", L"CustomCopySpaceCheck",
         L"CustomMoveIntraNoProgress", L"CustomMoveIntraFastFolder"});
  On(L"CustomCopy1", {L"AskBeforeMergingFolders", L"AskOnReadonly", L"SkipJunctions", L"SafeOverwrite",
                      L"SkipVerificationOnHDs", L"ShowProgress", L"LogToDefaultLocation"});
  On(S, {L"SyncCopyItems", L"RelPath", L"SynchTreeToFind"});
  Values({{S, L"TimestampToleranceSecs", 2}, {S, L"BackupOnNameCollision", 0}, {S, L"BackupContentCheck", 4},
          {S, L"BackupOnScarceSpace", -1}, {S, L"CustomCopyNoLog", 1000000},
          {L"CustomCopy1", L"OnNameCollision", -1}, {L"CustomCopy1", L"ContentCheck", 4},
          {L"CustomCopy1", L"OnScarceSpace", -1}, {S, L"SyncOnNameCollision", -1}, {S, L"SyncContentCheck", 4},
          {S, L"SyncDeleteUniquesInTarget", 7}});
  if (const SettingRow* r = FindSetting(S, L"CustomCopyNoBufferingFromBytes"))
    if (r->ref.kind() == SettingKind::Double) r->ref.real() = 1073741824.0;

  // Find, flat view and history.
  On(S, {L"FindCacheResults", L"FindNoExtendedPatternMatching", L"HistoryPerTab"});
  On(G, {L"FlatLevelIndent", L"FlatTreeLikeSort", L"FlatFoldersPassAllFilters", L"FlatInheritColumns",
         L"TypeStatsSort", L"FlatMBVShowTopFolders"});
  On(G, {L"FlatAutoRefresh"});
  Values({{S, L"FindCacheMaxCount", 1000}, {G, L"SearchResultsTab", 2}});

  // Borders, splitter and breadcrumb bar.
  SetSetting(S, L"MainControlsBorderStyle", OsIsWin8OrLater ? 5 : 2);
  SetSetting(G, L"SplitterWidth", s >= 2.0 ? 6 : OsIsWin8OrLater ? 2 : 3);
  On(S, {L"CrumbNav", L"CrumbBold", L"CrumbHamburgerShow", L"CrumbIcon", L"CrumbDriveLabels", L"CrumbDown",
         L"CrumbCheckSubs"});
  Values({{S, L"CrumbDropdownStyle", 2}, {S, L"CrumbPathStyle", 2}});

  // Selection box, clipboard markers and per-tab list settings.
  SetSetting(TH, L"clrThumbsBack", 0xF9F9F9);
  On(S, {L"GridStyle", L"TranslucentSelectionBox", L"CustomFileAssociations", L"ClipboardMarkersDimmed",
         L"ClipboardAddShid", L"RememberListSettingsPerTab"});
  Values({{S, L"ClipboardMarkersIndent", 5}, {S, L"ClipboardMarkersLimit", 1000}, {S, L"ClipboardSkipShidFrom", 1000},
          {S, L"RememberListSettingsPerTabApply", 3}});
  SetSetting(S, L"FocusRect", OsIsVistaOrLater ? 0 : 1);
  SetSetting(G, L"SelectionStyle", 2);
  if (OsIsWin8OrLater) SetSetting(S, L"FlatLook", 1);

  // Tree and positions after changes.
  On(S, {L"AutoSelectMRUSubfolder", L"KeepFocusedPosAfterSort", L"ScrollToTopAfterSort", L"TreeSelectParentOfDeleted",
         L"TreeSelectParentOfMoved", L"RestoreMaxiTree", L"AutoOptimizeTreeRadical", L"TreeExpandOnDragOver",
         L"TreeScrollSubfoldersIntoView", L"NoFindOnStartup", L"CheckForUpdatesLanguage"});
  Values({{S, L"AutoSelectMRUSubfolderExtended", 3}, {L"Styles", L"TreeStyle", 723}, {S, L"TreeExpansionIcon", 6},
          {S, L"TPTWidth", 1}});

  // Mouse actions.
  Values({{S, L"CEA_TreeDoubleClickOnWhite", 1}, {S, L"CEA_ListDoubleClickOnWhite", 1},
          {S, L"CEA_TreeRightClickOnWhite", 3}, {S, L"CEA_ListRightClickOnWhite", 1},
          {S, L"CEA_TabDoubleClickOnWhite", 1}, {S, L"CEA_MiddleClickOnTab", 5}, {S, L"CEA_RightClickOnTab", 1},
          {S, L"CEA_LineNumHeaderD", 1}, {S, L"CEA_MouseBack", 1}, {S, L"CEA_MouseForward", 1},
          {S, L"CEA_MiddleClickOnFolder", 1}, {S, L"CEA_MiddleClickOnFile", 1}, {S, L"UDCShowMenuIcons", 1},
          {S, L"TouchScreenModeProps", 16}});

  // Undo and action log.
  On(L"Undo", {L"Log", L"PromptBeforeDelete", L"DeleteToRecycler", L"RememberOnExitWithoutSaving",
               L"ToolbarPopsActions", L"OptionsInMenu", L"PromptUndo", L"PromptNonEmpty"});
  Values({{L"Undo", L"DateFormat", 1}, {L"Undo", L"MaxLog", 256}});

  // Sorting and renaming.
  On(S, {L"SortFoldersApart", L"SortMixedOnPaths", L"SortHeadersInAllViews", L"RenamePreselect", L"RenameExcludeExt",
         L"SerialRenameByUpDown"});
  SetSetting(S, L"SortNatural", 2);
  Texts({{G, L"RenameTitleCaseExceptions", L"a;an;and;at;by;for;from;in;of;on;or;out;the;to"},
         {G, L"RenameTitleCaseExceptionsKeep", L"ABBA;IBM;IMF;UN;WHO;WTO;Norvanta"}});

  // Tooltips, folder view settings, type-ahead find, refreshing, icons, auto-complete and dialogs.
  On(S, {L"ShowToolTips", L"FVSautoApplyDefault", L"TAFEnabled", L"TAFHighLight", L"TAFPasteAndFind",
         L"TAFSkipSingleSpaces", L"RefreshListOnly", L"AutoRefresh", L"WatchRemovable", L"WatchDevices",
         L"WatchNetwork", L"GhostHiddenIcons", L"CacheSpecificIcons", L"ShowLinkOverlays", L"AutoComplete",
         L"AutoCompletePathABar", L"AutoCompletePathLocation", L"MoveLastUsedToTop", L"DCHoverSelect",
         L"DCSelectAllOnFocusByMouse", L"DCSelectAllOnFocusByKey"});
  Values({{S, L"TooltipZoom", 125}, {S, L"DefaultSortDesc", 6}, {S, L"AutoCompleteFilter", 2},
          {S, L"DimSelectedIcons", OsIsVistaOrLater ? 0 : 1}});

  // Status bar and mouse wheel.
  On(S, {L"StatusBarExactBytes", L"StatusBarFlexyWidth", L"StatusBarSwipeX", L"StatusBarSwipeY", L"ZoomByWheel",
         L"WheelFallbackToHorizontal", L"WheelHorizontalOnShift"});
  SetSettingText(G, L"StatusBar3OnFile", L"<s:dimension> <s:duration>");

  // Tags.
  On(S, {L"ShowTags", L"TagStyle", L"LabelRoundRects", L"TagColClick", L"TagColClickLabel", L"TagColClickFullRowSelect",
         L"TagColClickRight", L"TagColClickRightSelected", L"TagSortKeepTagsOnTop", L"TagCopyTagsOnCopy"});
  SetSetting(S, L"TagMaxTagsInMenu", 24);

  // Menus, drag and drop and preview fallback.
  On(S, {L"PopupMenusAtSelection", L"CustomItemsCtxMenu", L"CtxMenuNativeCtrl", L"CustomDnDMenu", L"CellMenuCtrl",
         L"CellMenuUseLocalizedTerms", L"ShowDragStatusBox", L"AllowDraggingFromBack", L"KSInMenu",
         L"HideEmptyUserMenus", L"XButtonSupport", L"SupportOverlongFilenames", L"ShadeInactivePane"});
  On(G, {L"PreviewFallback", L"ShellDrag"});
  Values({{S, L"CustomItemsCtxMenuSelect", 13546}, {S, L"CustomItemsCtxMenuTreeSelect", 781}});
  SetSettingText(G, L"PreviewDocsFocusStealFixExt", L"msg");

  // Lines, portable devices, columns and text views.
  SetSetting(S, L"ListsLineSpacing", OsIsVistaOrLater ? 2 : 0);
  SetSetting(S, L"ShowPortableDevices", OsIsVistaOrLater ? 1 : 0);
  On(S, {L"PortableDevicesReadOnly", L"PortableDevicesCopyByShell"});
  Values({{S, L"AirPixels", 4}, {S, L"ListDetailsColumnsSpacing", Round(2 * s)},
          {S, L"ListDetailsColumnsSpacingLeft", Round(2 * s)}, {S, L"AutosizeColumnsMinWidth", 200},
          {S, L"AutosizeColumnsMaxWidth", 1000}, {L"FileView", L"Font", 1}, {S, L"LinenumDigits", 3},
          {L"Report", L"ClassicDumpTableWidth", 80}, {S, L"AgeDecimalPlaces", -1}, {S, L"AttrSuppressed", 128}});

  // Selection colours, colour filter, visual filter, live filter and find.
  On(G, {L"UseClrSelFocus", L"UseClrSelNoFocus", L"VFPersistAcrossFolders"});
  On(S, {L"ColorFilterIgnoreDiacritics", L"ColorFilterNameOnly", L"ColorFilterRoundRects", L"ApplyColorFilterTree",
         L"ApplyColorFilterList", L"FindNameSearchInCurrentTab", L"FindWarning", L"FindInheritColumns"});
  On(G, {L"VFToggleOnSame", L"VFIgnoreDiacritics", L"VFSpaceIsAnd", L"VFFilterWarning", L"VFExtendedPatternMatching",
         L"LiveFilterResetOnEsc", L"LiveFilterSpaceIsAnd", L"LiveFilterHighlight", L"LiveFilterUseVFmru",
         L"LiveFilterPersist"});
  Values({{S, L"TabKeyPanes", 2}, {G, L"LiveFilterDelay", 250}, {S, L"FsiSimilarity", 1}});

  // Preview, full-screen preview and media.
  On(S, {L"ShowImageInfos", L"ShowTextInfos", L"ShowRawViewInfos", L"AutoPlay", L"AudioPreviewPPNative",
         L"PreviewShellIfNoneBetter", L"QuickFileViewNonmodal", L"CheckForBOMlessUTF8", L"LighterTextInDetails",
         L"VerticalGridLines", L"TruncateMiddle", L"HighQualityImageResampling", L"Grid", L"AutoRotate",
         L"FPNavigateByGroup", L"FPWhiteBorderShadow", L"FullName", L"FullZoomByWheel", L"FullMDBU", L"FPPhotoData",
         L"HighlightHoveredItems", L"PreviewTexts", L"PreviewOffice", L"PreviewWeb", L"PreviewFonts",
         L"PreviewImages", L"PreviewAudio", L"PreviewVideo", L"PreviewAsThumbnail", L"PreviewUDPH"});
  Values({{S, L"CountFirstSecs", 3}, {S, L"ReplaceTabsBySpaces", 4}, {S, L"Bord", 3}, {S, L"ShellPreviewMaxSize", 1600},
          {S, L"CheckForBOMlessUTF8SizeKB", 256}, {S, L"GridColor1", 0xFFFFFF}, {S, L"GridColor2", 0xE8E8E8},
          {S, L"FPWhiteBorderPixels", 0}, {S, L"FPWhiteBorderPercent", 7}, {S, L"FullBackground", 1},
          {S, L"MediaDurationFormat", 2}});

  // Info tips and hover box.
  On(FIT, {L"ShowInfoTip", L"HoverBoxOnJunctions", L"HoverBoxHoverIcon", L"FileInfoTipAudio", L"InplaceTips",
           L"ShowInfoTipExtra", L"ShowHoverBoxText", L"ShowHoverBoxOffice", L"ShowHoverBoxImage", L"ShowHoverBoxZip",
           L"ShowHoverBoxFolder", L"ShowHoverBoxForTree", L"ShowHoverBoxForList", L"ShowHoverBoxForTilesAndThumbs",
           L"ShowHoverBoxFolderContentsPreview", L"ShowHoverBoxClipboard", L"HoverBoxPola", L"HoverBoxIcon",
           L"HoverBoxWrap", L"HoverBoxScroll", L"HoverBoxPhotoData", L"HoverBoxFrame", L"HoverBoxResize"});
  Values({{FIT, L"FileInfoTipExe", OsIsWin10OrLater ? 1 : 0}, {FIT, L"InfoTipDelayInitial", 400},
          {FIT, L"InfoTipVisibleTime", 10000}});
  SetSettingText(FIT, L"InfoTipVisList", std::wstring(13, L'1') + std::wstring(kShellColumnNameCapacity - 13, L'0'));
  SetSettingText(FIT, L"InfoTipVisListExtra", std::wstring(14, L'1'));

  // Tabs.
  On(S, {L"TabAutoSelect", L"TabIcons", L"TabSelBold", L"TabLockedUnderlined", L"FlexyTabs", L"TabNewTabOnDrop",
         L"TabShowPlusButton", L"TabShowListButton", L"TabCapDisplay", L"TabsetsNoPaneActivation",
         L"TabsetsCanRevertAcrossSessions", L"TabWheel", L"TabXClose", L"TabMatchSelectedWithCrumb",
         L"TPTMatchWithCrumb"});
  Values({{S, L"DelaySelectHoveredTab", 1000}, {S, L"TabWidthMin", 25}, {S, L"TabWidthMax", 250},
          {S, L"TabVisualStyle", 3}, {S, L"TabIPVisualStyle", 4},
          {S, L"ClrTabCurrent", static_cast<long>(::GetSysColor(COLOR_WINDOWTEXT))},
          {S, L"ClrTabCurrentBack", static_cast<long>(::GetSysColor(COLOR_WINDOW))},
          {S, L"ClrTabOther", static_cast<long>(::GetSysColor(COLOR_BTNTEXT))},
          {S, L"ClrTabOtherBack", static_cast<long>(::GetSysColor(COLOR_BTNFACE))}});

  // Glider.
  SetSettingText(S, L"GliderScript",
                 L"// open a small menu\r\n\"Copy Path\" copytext <g_path>;\r\n\"Open in New Tab\" tab(\"new\", <g_path>);");
  Values({{S, L"GliderBtnSize", 1}, {S, L"GliderColor", -1}, {S, L"GliderZone", 1}, {S, L"RepOFEncoding", 4}});
  On(S, {L"FolderSpecificSettings", L"PFDeleteRemoves", L"PFForcePathColumn", L"PFWarning"});

  // Thumbnails and mouse-down blow-up.
  On(TH, {L"ThumbsOnTiles", L"ThumbsAutoRotate", L"ShowCaptions", L"ShowIcon", L"ShowFilmStripOverlay",
          L"FolderThumbs", L"FolderThumbsDesktopIni", L"FolderThumbsAllImages", L"FolderThumbsAllVideos", L"Cache",
          L"CacheRemovable", L"CacheLocal", L"ThumbsShell", L"ThumbsRAWfiles", L"UseClrThumbsBack", L"ThumbsVAlign"});
  On(S, {L"MDBUFullScreen", L"MUSDleft", L"MUSDtree", L"MUSDlist"});
  Values({{TH, L"ThumbsQuality", 0}, {TH, L"TilesSmallSize", 64}, {TH, L"TilesLargeSize", 192}, {TH, L"Padding", 4},
          {TH, L"Style", 3}, {TH, L"clrFolderThumbsBorderWidth", 10}, {TH, L"MaxAreaHQ", 50460000},
          {S, L"MDBUZoomPercent", 100}, {S, L"MDBUaudioGestures", 3}});
  SetSettingText(TH, L"FolderThumbsCustomExtensions", L"jpg.jpeg.png.gif.pdf");

  // Selection, language and preview exclusions; opening and recent documents.
  Values({{S, L"PaneRubberStyle", 2}, {G, L"SelSpecHonorRelativePaths", 1}, {G, L"SelSpecContentCheck", 4},
          {G, L"LoadLanguageAfterDownload", 1}});
  Texts({{S, L"NoPrevText", L".eml.htm.html.mht.mhtm.mhtml.msg.nws."}, {S, L"NoPrevImages", L".webp."}});
  On(S, {L"PFAUseAsDefaultOpen", L"PFAResolveLinksBeforeMatching", L"OpenAllSelectedInMultipleInstances",
         L"AddToRecentDocs"});

  // Window geometry.
  long w = std::min(Round(1100 * s), sc.width - Round(14 * s));
  long h = std::min(Round(600 * s), sc.height - Round(96 * s));
  if (sc.largeScreen) {
    w = sc.largeWidth;
    h = sc.largeHeight;
  }
  SetSetting(G, L"ToolbarLarge", 1);
  settings::ToolbarZoomFactors[0] = s >= 1.5 ? s * 0.9 : 1.0;
  if (s > 1.25) {
    w = std::min(Round(w * s), sc.width - Round(14 * s));
    h = std::min(Round(h * s), sc.height - Round(96 * s));
  }
  general::WinW = w;
  general::WinH = h;
  True(L"Layout", {L"DPHorizontal"});
  PaneLocation[0] = SpecialNs(kSfDesktop);
  general::WinX = std::max(0L, (sc.workRight - sc.workLeft - w) / 2);
  general::WinY = std::max(0L, (sc.workBottom - sc.workTop - h) / 2);
  general::WinState = 0;
  ApplyLayoutDefaults(sc);
  ApplyListDefaults();
  ApplyColourDefaults();
  ResetCustomColumns();
}

}  // namespace nv
