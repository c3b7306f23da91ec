#include "app/config/Migration.h"
#include "app/config/SettingAccess.h"
#include "app/config/SettingsLoad.h"
#include "app/diag/Logs.h"
#include "app/util/StrSearch.h"
#include "settings/ListSections.h"
#include "settings/ListViewSettings.h"
#include "settings/TemplateSections.h"
#include <string_view>

namespace nv {

namespace {
std::vector<std::wstring> g_skipped;

enum class Op {
  Set,            // value = n
  SetText,        // value = text
  SetIfZero,      // value = n when it is 0
  SetIfEquals,    // value = n when it is m
  IncIfAtLeast2,  // value + 1 when it is 2 or more
  Inc,            // value + 1
  OrBits,         // value Or n
  AndBits,        // value And n
  CopyFrom,       // value = the value of the key in text
  Custom,         // fn()
};

struct Change {
  const wchar_t* section;  // "Settings", "General", ...
  const wchar_t* key;
  Op op;
  long n = 0;
  long m = 0;
  const wchar_t* text = nullptr;
  void (*fn)() = nullptr;
};

struct Row {
  const wchar_t* threshold;
  std::vector<Change> changes;
};

constexpr const wchar_t* S = L"Settings";
constexpr const wchar_t* G = L"General";
constexpr const wchar_t* FIT = L"FileInfoTips";
constexpr const wchar_t* TH = L"Thumbs";

Change Set(const wchar_t* sec, const wchar_t* key, long n) { return {sec, key, Op::Set, n}; }
Change Text(const wchar_t* sec, const wchar_t* key, const wchar_t* t) { return {sec, key, Op::SetText, 0, 0, t}; }
Change IfZero(const wchar_t* key, long n) { return {S, key, Op::SetIfZero, n}; }
Change IfEq(const wchar_t* key, long when, long n) { return {S, key, Op::SetIfEquals, n, when}; }
Change Bump(const wchar_t* sec, const wchar_t* key) { return {sec, key, Op::IncIfAtLeast2}; }
Change Custom(void (*fn)()) { return {nullptr, nullptr, Op::Custom, 0, 0, nullptr, fn}; }

long GetNumber(const SettingRef& ref) { return GetSettingNumber(ref); }
void SetNumber(const SettingRef& ref, long v) { SetSettingNumber(ref, v); }

void Apply(const Change& c) {
  if (c.op == Op::Custom) {
    c.fn();
    return;
  }
  const SettingRow* row = FindSetting(c.section, c.key);
  if (!row) {
    g_skipped.push_back(std::wstring(L"[") + c.section + L"] " + c.key);
    return;
  }
  const SettingRef& ref = row->ref;
  long v = GetNumber(ref);
  switch (c.op) {
    case Op::Set: SetNumber(ref, c.n); break;
    case Op::SetText:
      if (ref.kind() == SettingKind::String) ref.text() = c.text;
      break;
    case Op::SetIfZero: if (v == 0) SetNumber(ref, c.n); break;
    case Op::SetIfEquals: if (v == c.m) SetNumber(ref, c.n); break;
    case Op::IncIfAtLeast2: if (v >= 2) SetNumber(ref, v + 1); break;
    case Op::Inc: SetNumber(ref, v + 1); break;
    case Op::OrBits: SetNumber(ref, v | c.n); break;
    case Op::AndBits: SetNumber(ref, v & c.n); break;
    case Op::CopyFrom:
      if (const SettingRow* from = FindSetting(c.section, c.text)) SetNumber(ref, GetNumber(from->ref));
      break;
    default: break;
  }
}

// A text setting changed by a rule of its own.
void EditText(const wchar_t* section, const wchar_t* key, std::wstring (*edit)(const std::wstring&)) {
  const SettingRow* row = FindSetting(section, key);
  if (!row || row->ref.kind() != SettingKind::String) {
    g_skipped.push_back(std::wstring(L"[") + section + L"] " + key);
    return;
  }
  row->ref.text() = edit(row->ref.text());
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {L"16.00.0232", {Set(S, L"PreviewOffice", 1), Set(S, L"PreviewWeb", 1)}},
      {L"16.20.0301", {Set(S, L"FPNavigateByGroup", 1)}},
      {L"17.00.0208", {Set(S, L"UDCShowMenuIcons", 1), Set(S, L"UDCShowStatus", 1)}},
      {L"17.10.0002", {Set(S, L"PreviewAudio", 1), Set(S, L"PreviewVideo", 1)}},
      {L"17.10.0005", {Set(S, L"FindWarning", 1)}},
      {L"18.30.0002", {Set(S, L"SyncCopyItems", 1), Set(S, L"SyncOnNameCollision", -1), Set(S, L"SyncDeleteUniquesInTarget", 7)}},
      {L"18.40.0105", {Set(S, L"ShowLinkOverlays", 1), Set(S, L"ShowSharedFolderOverlays", 1)}},
      {L"18.50.0303", {Set(S, L"GridColor1", 0xFFFFFF), Set(S, L"GridColor2", 0xDDDDDD)}},
      {L"18.70.0106", {Set(TH, L"CacheLocal", 1)}},
      {L"18.80.0009", {{S, L"DisallowDraggingFromList", Op::CopyFrom, 0, 0, L"DisallowDragging"}}},
      {L"18.90.0115", {Set(FIT, L"ShowHoverBoxImage", 1), Set(S, L"ShowToolTips", 1)}},
      {L"19.10.0004", {Set(S, L"WatchDevices", 1)}},
      {L"19.10.0237", {Set(S, L"TreePaddingLeft", 0)}},
      {L"19.20.0003", {Set(S, L"MUSDlist", 1)}},
      {L"19.30.0012", {Set(S, L"FindSmartBooleanQueryParsing", 1)}},
      {L"19.40.0005", {Set(S, L"NoFindOnStartup", 1)}},
      {L"19.40.0178", {Set(G, L"Darkness", 25), Set(G, L"DarkContrast", 15)}},
      {L"19.70.0116", {Set(S, L"WheelFallbackToHorizontal", 1)}},
      {L"19.80.0129", {Set(S, L"TabsetsCanRevertAcrossSessions", 1)}},
      {L"19.90.0104", {Custom([] {
                         const SettingRow* delay = FindSetting(S, L"DelaySelectHoveredTab");
                         if (const SettingRow* r = FindSetting(S, L"TabAutoSelect"))
                           SetNumber(r->ref, delay && GetNumber(delay->ref) > 0 ? 1 : 0);
                         if (const SettingRow* r = FindSetting(S, L"NewTabPosition"))
                           SetNumber(r->ref, GetNumber(r->ref) == 1 ? 0 : 1);
                       })}},
      {L"20.00.0003", {Set(S, L"TabWheel", 1)}},
      {L"20.00.0011", {Set(S, L"ClipboardMarkersDimmed", 1)}},
      {L"20.00.0013", {{S, L"SortNatural", Op::Inc}}},
      {L"20.10.0004", {Custom(&RequestNewShortcutsNotice)}},
      {L"20.10.0014", {Set(G, L"DarkAdaptive", 1)}},
      {L"20.20.0008", {Set(L"Undo", L"WatchClipboard", 1)}},
      {L"20.40.0018", {Set(S, L"TagColClickLabel", 1), Set(S, L"TagColClickTags", 1), Set(S, L"TagColClickComment", 1)}},
      {L"20.40.0022", {Custom([] {
                         SettingLists& lists = Lists();
                         if (!lists.SetExtension.empty()) lists.mruSetExtension = {L"", lists.SetExtension};
                       })}},
      {L"20.60.0403", {Set(FIT, L"ShowHoverBoxForTree", 1), Set(FIT, L"ShowHoverBoxForList", 1),
                       Set(FIT, L"ShowHoverBoxForTilesAndThumbs", 1)}},
      {L"20.70.0006", {Set(L"Find", L"DupeImageTolerance", 7)}},
      {L"20.70.0018", {Set(S, L"RefreshListOnly", 1)}},
      {L"20.80.0106", {Set(S, L"AddToRecentDocs", 1)}},
      {L"20.90.0914", {Set(G, L"PreviewFallback", 1)}},
      {L"21.00.0005", {Set(S, L"PreviewAsThumbnail", 1)}},
      {L"21.10.0002", {Set(S, L"NetworkNetServerEnum", 0), Set(S, L"NetworkPrecheckServers", 0)}},
      {L"21.10.0006", {{G, L"ModulesOff", Op::AndBits, static_cast<long>(0xFFFFFFE7)}}},
      {L"21.10.0022", {Set(S, L"CustomFileAssociations", 1)}},
      {L"21.10.0034", {Set(S, L"StatusBarExactBytes", 1)}},
      {L"21.30.0010", {IfZero(L"CEA_TreeRightClickOnWhite", 3), IfZero(L"CEA_ListRightClickOnWhite", 1),
                       Set(S, L"CEA_ListDoubleClickOnWhite", 1)}},
      {L"21.40.0103", {Set(G, L"VFExtendedPatternMatching", 1)}},
      {L"21.40.0110", {Set(FIT, L"HoverBoxWrap", 1)}},
      {L"21.40.0124", {Set(S, L"TagMaxTagsInMenu", 24)}},
      {L"21.50.0106", {Set(S, L"MDBUZoomPercent", 100)}},
      {L"21.50.0110", {Set(S, L"CEA_LineNumHeaderD", 1)}},
      {L"21.50.0117", {Set(G, L"LiveFilterResetOnEsc", 1), Set(S, L"ShowCDROMDrives", 1)}},
      {L"21.50.0119", {Set(S, L"CheckForBOMlessUTF8SizeKB", 256)}},
      {L"21.50.0130", {Set(S, L"RenamePreselect", 1)}},
      {L"21.80.0103", {Set(FIT, L"ShowInfoTipShell", 1)}},
      {L"21.90.0042", {Custom([] {
                         EditText(FIT, L"InfoTipVisListExtra", [](const std::wstring& s) {
                           return s.size() <= 8 ? s + L"1" : s.substr(0, 8) + L"1" + s.substr(8);
                         });
                       })}},
      {L"22.00.0004", {Text(G, L"RenameTitleCaseExceptions", L"a;an;and;at;by;for;from;in;of;on;or;out;the;to"),
                       Bump(S, L"SyncOnNameCollision"), Set(S, L"BackupContentCheck", 4),
                       Set(L"CustomCopy1", L"ContentCheck", 4), Set(S, L"SyncContentCheck", 4),
                       Bump(S, L"BackupOnNameCollision"), Bump(S, L"BackupOnNameCollisionAsk"),
                       Bump(L"CustomCopy1", L"OnNameCollision"), Bump(L"CustomCopy1", L"OnNameCollisionAsk")}},
      {L"22.10.0208", {Set(S, L"AttrDOSstyle", 1)}},
      {L"22.20.0101", {Set(G, L"SelSpecContentCheck", 4)}},
      {L"22.20.0203", {Set(FIT, L"HoverBoxPhotoData", 1)}},
      {L"22.20.0206", {Set(S, L"CustomCopySpaceCheck", 1)}},
      {L"22.20.0213", {Set(S, L"ClipboardMarkersLimit", 1000)}},
      {L"22.20.0217", {Set(S, L"CellMenuCtrl", 1)}},
      {L"22.20.0220", {Set(G, L"VFAllowSinglePipeOR", 1)}},
      {L"22.20.0222", {Set(G, L"VFAllowMasterInvertOldWay", 1)}},
      {L"22.30.0107", {{S, L"CEA_MouseBack", Op::Inc}, {S, L"CEA_MouseForward", Op::Inc}}},
      {L"22.60.0008", {Set(S, L"MUSDonthumbs", 1)}},
      {L"23.00.0101", {IfZero(L"CustomCopyNoLog", 1000000)}},
      {L"23.00.0104", {Set(S, L"ShowFolderSizeInListOnRemovables", 1)}},
      {L"23.30.0201", {Set(S, L"ClipboardMarkersIndent", 5)}},
      {L"23.40.0003", {Set(S, L"ListHighlightFocusedSelection", 1), Set(S, L"CacheFolderSizesAutoAddFrom", 256)}},
      {L"23.70.0106", {Set(S, L"TreeExpandOnDragOver", 1)}},
      {L"23.70.0321", {Set(S, L"ShellPreviewMaxSize", 1600)}},
      {L"23.80.0016", {Set(S, L"MediaDurationFormat", 2)}},
      {L"23.90.0202", {Set(S, L"RepOFEncoding", 4)}},
      {L"24.20.0403", {{S, L"CustomItemsCtxMenuSelect", Op::OrBits, 0x2000}}},
      {L"24.20.0525", {Text(S, L"SoundFOF", L"*1"), Text(S, L"SoundFOFE", L"*2"), Text(S, L"SoundFOB", L"*1"),
                       Text(S, L"SoundFOBE", L"*2"), Text(S, L"SoundDEL", L"*4"), Text(S, L"SoundFIND", L"*3")}},
      {L"24.30.0106", {Text(S, L"SoundFOP", L"*5")}},
      {L"24.30.0122", {Set(FIT, L"HoverBoxScroll", 1), Set(FIT, L"HoverBoxResize", 1)}},
      {L"24.50.0204", {Set(S, L"GhostHiddenIcons", 1)}},
      {L"24.60.0103", {Text(G, L"PreviewDocsFocusStealFixExt", L"msg")}},
      {L"24.80.0005", {Set(S, L"FVSautoApplyDefault", 1)}},
      {L"25.00.0108", {Set(TH, L"MaxAreaHQ", 50460000)}},
      {L"25.00.0204", {Set(S, L"CEA_RightClickOnTab", 2)}},
      {L"25.10.0110", {Set(S, L"AirPixels", 2)}},
      {L"25.30.0021", {IfEq(L"TabRoundness", 35, 42), IfEq(L"TabIPVisualStyle", 3, 4)}},
      {L"25.50.0001", {Set(S, L"CustomMoveIntraFastFolder", 1)}},
      {L"25.60.0005", {Custom([] {
                         EditText(TH, L"FolderThumbsCustomExtensions", [](const std::wstring& s) {
                           return s.find(L"jpg") == std::wstring::npos ? L"jpg.jpeg.png.gif.pdf." + s : s;
                         });
                       }),
                       Set(TH, L"FolderThumbsAllImages", 1), Set(TH, L"FolderThumbsAllVideos", 1)}},
      {L"25.90.0124", {Custom([] {
                         // Rapid access lists took the browse colours and their own column layout.
                         ListTypeTable[5] = ListTypeTable[0];
                         PaneViewSettings[0][5].Columns = DefaultListViewSettings(5).Columns;
                         PaneViewSettings[1][5].Columns = PaneViewSettings[0][5].Columns;
                       })}},
      {L"25.90.0149", {Custom([] {
                         EditText(S, L"DragStatusClasses", [](const std::wstring& s) {
                           return !s.empty() && s.find(L"62A0B1") == std::wstring::npos ? s + L"|62A0B1|4AB3A3" : s;
                         });
                       })}},
      {L"26.00.0302", {Set(S, L"TreeScrollSubfoldersIntoView", 1)}},
      {L"26.10.0004", {Set(S, L"MDBUaudioGestures", 3)}},
      {L"26.20.0105", {Text(G, L"RenameTitleCaseExceptionsKeep", L"ABBA;IBM;IMF;UN;WHO;WTO;Norvanta")}},
      {L"26.40.0002", {Custom([] {
                         EditText(TH, L"Thumbs64Ext", [](const std::wstring& s) { return s + L".cb7.cbr.cbt.cbz"; });
                       })}},
      {L"26.50.0003", {Set(S, L"TabLockedUnderlined", 1)}},
      {L"26.60.0202", {Set(L"Font", L"ThumbsFontPercent", 100), Set(L"Font", L"LineNumFontPercent", 100)}},
      {L"26.70.0501", {IfEq(L"TabVisualStyle", 2, 3)}},
      {L"26.70.0502", {Custom([] {
                         if (ToolbarStyle == 0) ToolbarStyle = 2;
                         if (ToolbarStyle == 1) ToolbarStyle = 0;
                       })}},
      {L"26.70.0514", {Custom([] {
                         const SettingRow* r = FindSetting(L"Styles", L"TreeStyle");
                         if (!r) {
                           g_skipped.push_back(L"[Styles] TreeStyle");
                           return;
                         }
                         long v = GetNumber(r->ref);
                         for (long bit : {0x4000L, 0x2000L, 0x1000L})
                           if (v & bit) v = (v & ~bit) | (bit << 1);
                         SetNumber(r->ref, v);
                       })}},
      {L"26.80.0101", {Set(S, L"NetworkDrivesSkipPollingBytes", 1), Set(S, L"NetworkDrivesAssumeAvailable", 1)}},
      {L"26.80.0102", {Set(S, L"WheelHorizontalOnShift", 1)}},
      {L"26.90.0301", {Set(G, L"LiveFilterUseVFmru", 1)}},
  };
  return rows;
}
}  // namespace

void RequestNewShortcutsNotice() { NewShortcutsNoticePending = true; }

const std::vector<std::wstring>& MigrationSkippedKeys() { return g_skipped; }

void MigrateSettings() {
  g_skipped.clear();
  for (const Row& row : Rows()) {
    if (!IsConfigOlderThan(row.threshold, false)) continue;
    for (const Change& c : row.changes) Apply(c);
  }
  if (!g_skipped.empty()) {
    std::wstring line = L"MigrateSettings: no setting bound for";
    for (const std::wstring& k : g_skipped) line += L" " + k;
    DebugLog(line);
  }
}

}  // namespace nv
