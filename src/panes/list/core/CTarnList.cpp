#include "panes/list/core/CTarnList.h"
#include "app/ErrorReport.h"
#include "controls/forms/HostWindow.h"
#include "panes/list/core/FolderReader.h"
#include "panes/list/model/ItemPaths.h"
#include "panes/list/read/FillFlags.h"
#include "panes/list/read/FolderSizeStart.h"
#include "panes/list/read/OpticalDrive.h"
#include "panes/list/read/VolumeFacts.h"
#include "app/startup/WinVersion.h"
#include "util/locations/Junctions.h"
#include "util/paths/Extensions.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/shell/MessagePump.h"
#include "panes/list/paint/AutoFit.h"
#include "lang/Translate.h"
#include "util/listing/LocationItems.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/PathText.h"
#include "util/values/ValueHelpers.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include "settings/keys/SettingVars.h"
#include "settings/WheelStep.h"
#include "util/paths/IconIndexes.h"  // IsNetworkLocation
#include "util/text/TextEnv.h"
#include <algorithm>
#include <cstdlib>

namespace nv {

namespace {

const wchar_t* PaneClassName() {
  static const std::wstring name = L"NvTarnList" + std::to_wstring(::GetCurrentProcessId());
  return name.c_str();
}

// A 32-bit program on 64-bit Windows sees SysWOW64 where it asks for System32.
bool RunsRedirected() {
  BOOL wow = FALSE;
  return ::IsWow64Process(::GetCurrentProcess(), &wow) && wow;
}

bool SameNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() &&
         ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
             CSTR_EQUAL;
}

// Nested junctions are resolved on the system drive only ("C:\...").
bool IsOnDriveC(const std::wstring& path) {
  return path.size() >= 3 && (path[0] == L'C' || path[0] == L'c') && path[1] == L':' && path[2] == L'\\';
}

// Windows versions whose profile folders hold junctions to older names.
bool NestedJunctionsPossible() { return OsIsVistaOrLater; }

// Two locations on the same drive or share (a network connect is only
// announced when the root changes).
bool SameLocationRoot(const std::wstring& a, const std::wstring& b) {
  return !a.empty() && !b.empty() && SameNoCase(GetPathRoot(a), GetPathRoot(b));
}


}  // namespace

CTarnList::CTarnList(ListPaneEvents* events)
    : ListType(Model.ListType),
      Path(Model.Path),
      Painter(Model, *this),
      Sorter(Model, *this),
      ev_(events ? *events : nullEvents_) {
  Model.Cols.InitBuiltin();
  Model.Cols.Columns[kColSize].Visible = true;
  Model.Cols.Columns[kColModified].Visible = true;
}

CTarnList::~CTarnList() {
  if (wnd_ && timerRunning_) ::KillTimer(wnd_.get(), kRenameTimer);
  FolderSizeTimer(-1, PaneIndex, 0);
  FolderSizePass(PaneIndex) = nullptr;
  if (wnd_) ::SetWindowLongPtrW(wnd_.get(), GWLP_USERDATA, 0);
}

bool CTarnList::Create(HWND parent, const RECT& rc, std::int32_t paneIndex) {
  static WindowClass cls(::GetModuleHandleW(nullptr), PaneClassName(), &CTarnList::WndProc, CS_DBLCLKS,
                         nullptr);
  PaneIndex = paneIndex;
  HWND w = ::CreateWindowExW(WS_EX_CLIENTEDGE, PaneClassName(), L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL |
                                 WS_CLIPCHILDREN | WS_TABSTOP, rc.left, rc.top, rc.right - rc.left,
                             rc.bottom - rc.top, parent, nullptr, ::GetModuleHandleW(nullptr), this);
  if (!w) {
    ReportError(L"CTarnList.Create@", 1, L", error=" + std::to_wstring(::GetLastError()));
    return false;
  }
  wnd_.reset(w);
  UpdateDropMode();
  UpdateScrollBars();
  pList(kPaintRelayout);
  return true;
}

LRESULT CALLBACK CTarnList::WndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* self = reinterpret_cast<CTarnList*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self && self->wnd_.get() == hwnd) return self->Handle(msg, wp, lp);
  return ::DefWindowProcW(hwnd, msg, wp, lp);
}

std::uint32_t CTarnList::Now() const { return Clock ? Clock() : ::GetTickCount(); }

std::int16_t CTarnList::ShiftState() const {
  return static_cast<std::int16_t>(nv::ShiftState());
}

bool CTarnList::HasFocus() const { return wnd_ && ::GetFocus() == wnd_.get(); }

LRESULT CTarnList::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  const HWND hwnd = wnd_.get();
  const int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
  LRESULT bordered = 0;
  if ((msg == WM_NCCALCSIZE || msg == WM_NCPAINT) && HandleBorder(msg, wp, lp, bordered)) return bordered;
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(hwnd, &ps);
      Painter.OnPaint(dc, ps.rcPaint);
      // The band's XOR frame is redrawn where the paint covered it, so that
      // the next move erases exactly what it drew.
      if (bandActive_ && bandTranslucent_) DrawTranslucentBand(dc);
      else if (bandActive_ && !::IsRectEmpty(&bandRect_)) ::DrawFocusRect(dc, &bandRect_);
      if (ReorderActive && ReorderTarget >= 0 && ReorderTarget < Count()) ToggleDropMark(ReorderTarget, dc);
      ::EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_SETCURSOR:
      // Over a header divider, and while a column is sized or moved.
      if (LOWORD(lp) == HTCLIENT && (DividerColumn >= 0 || ColumnResizing || ColumnDragging)) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEWE));
        return TRUE;
      }
      break;
    case WM_SIZE:
      pList(kPaintRelayout);
      UpdateScrollBars();
      return 0;
    case WM_SETFOCUS:
      ev_.PaneGotFocus();
      pList(0);
      return 0;
    case WM_KILLFOCUS: pList(0); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      if (OnKeyDown(static_cast<UINT>(wp), ShiftState())) return 0;
      break;
    case WM_CHAR: OnChar(static_cast<wchar_t>(wp)); return 0;
    case WM_KEYUP: OnKeyUp(static_cast<UINT>(wp), ShiftState()); return 0;
    // F10 arrives as a system key; with Shift it asks for the context menu.
    case WM_SYSKEYDOWN:
      if (wp == VK_F10 && (ShiftState() & 1)) return 0;
      break;
    case WM_SYSKEYUP:
      if (wp == VK_F10 && (ShiftState() & 1)) {
        OnKeyUp(VK_F10, ShiftState());
        return 0;
      }
      break;
    case WM_LBUTTONDOWN: OnButtonDown(1, ShiftState(), x, y, false); return 0;
    case WM_RBUTTONDOWN: OnButtonDown(2, ShiftState(), x, y, false); return 0;
    case WM_MBUTTONDOWN: OnButtonDown(4, ShiftState(), x, y, false); return 0;
    case WM_LBUTTONDBLCLK: OnButtonDown(1, ShiftState(), x, y, true); return 0;
    case WM_LBUTTONUP: OnButtonUp(1, ShiftState(), x, y); return 0;
    case WM_RBUTTONUP: OnButtonUp(2, ShiftState(), x, y); return 0;
    case WM_MBUTTONUP: OnButtonUp(4, ShiftState(), x, y); return 0;
    case WM_VSCROLL: OnVScroll(LOWORD(wp)); return 0;
    case WM_MOUSEMOVE:
      NoteMouseOverHost(x, y, (wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0);
      if (!(wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
        HeaderHotTrack(x, y);
        TrackPointer(x, y, ShiftState());
        return 0;
      }
      if (MouseDownSeen && (ColumnPressed || ColumnResizing)) {
        HeaderMouseMove(x);
        return 0;
      }
      if (bandPending_) {
        BandMove(x, y);
        if (bandActive_ && HotItem) EndHover(false, false, true);
      }
      if (PreviewShown && Preview) {
        DownX = static_cast<float>(x);
        DownY = static_cast<float>(y);
        Preview->MoveTo(x, y);
        return 0;
      }
      if (ReorderActive) {
        if (wp & MK_LBUTTON) ReorderMove(x, y);
        return 0;
      }
      if (dragCandidate_ && MouseDownSeen && (wp & MK_LBUTTON) && !(wp & MK_RBUTTON) && (PaneOptions & 0x2000) &&
          PastDragThreshold(x, y)) {
        // The pane orders its items by hand: the drag moves them instead.
        dragCandidate_ = selectOnUp_ = renameArmed_ = false;
        EndHover(true, false, true);
        if (IsValidPos(LastHit.HitPos) && !IsSelectedAt(LastHit.HitPos)) MoveFocusTo(LastHit.HitPos);
        ReorderActive = true;
        ReorderTarget = -1;
        SortMarkColumn = Model.Sort.SortColumn >= 0 ? SortCodeColumn(Model.Sort.SortColumn) : -1;
        return 0;
      }
      if (dragCandidate_ && MouseDownSeen && (wp & (MK_LBUTTON | MK_RBUTTON)) && PastDragThreshold(x, y)) {
        selectOnUp_ = renameArmed_ = false;
        EndHover(true, false, true);
        LastHit.DragDone = true;
        // A drag takes the pressed item with the selection.
        if (IsValidPos(LastHit.HitPos) && !IsSelectedAt(LastHit.HitPos)) MoveFocusTo(LastHit.HitPos);
        PaneDragActive() = true;
        StartDrag((wp & MK_RBUTTON) ? 2 : 1);
        PaneDragActive() = false;
        MouseDownSeen = false;  // the drag took the release
      }
      return 0;
    case WM_MOUSELEAVE:
      leaveTracked_ = false;
      if (MouseInList && !hoverCaptured_) {
        POINT pt;
        ::GetCursorPos(&pt);
        ::ScreenToClient(hwnd, &pt);
        LeaveList(pt.x, pt.y);
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (hoverCaptured_ && reinterpret_cast<HWND>(lp) != hwnd) {
        // Another window took the pointer: the hover ends as on leaving.
        hoverCaptured_ = false;
        if (MouseInList) {
          POINT pt;
          ::GetCursorPos(&pt);
          ::ScreenToClient(hwnd, &pt);
          LeaveList(pt.x, pt.y);
        }
      }
      if (bandPending_ && reinterpret_cast<HWND>(lp) != hwnd) BandEnd();
      return 0;
    case WM_MOUSEWHEEL: {
      // WheelScrollStep[0] rows per notch; -1 scrolls a page per notch.
      const int delta = static_cast<short>(HIWORD(wp));
      const int step = WheelScrollStep[0] == -1 ? std::max(1, RowsPerPage()) : WheelScrollStep[0];
      SetScrollValue(TopPos() - delta * step / WHEEL_DELTA);
      return 0;
    }
    case WM_TIMER:
      if (wp == kCompletionTimer) {
        ::KillTimer(hwnd, kCompletionTimer);
        Painter.ContinueCompletion();
        return 0;
      }
      if (wp == kRenameTimer) {
        ::KillTimer(hwnd, kRenameTimer);
        timerRunning_ = false;
        if (renameArmed_ && SelCount() == 1 && IsSelectedAt(lastClickPos_) && lastClickPos_ == focusPos_)
          LLE(lastClickPos_);
        renameArmed_ = false;
      }
      return 0;
    case WM_DRAWITEM: {
      auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
      if (di->hwndItem == hintWnd_) PaintHint(di->hDC);
      return TRUE;
    }
    case WM_CTLCOLOREDIT: break;
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(lp) == renameBox_ && HIWORD(wp) == EN_CHANGE) {
        renameFailed_ = false;
        UpdateRenameHint();
        return 0;
      }
      break;
    case WM_DESTROY:
      EndHover(true, true, false);
      if (dropRegistered_) ::RevokeDragDrop(hwnd);
      dropRegistered_ = false;
      if (timerRunning_) ::KillTimer(hwnd, kRenameTimer);
      ::KillTimer(hwnd, kCompletionTimer);
      timerRunning_ = false;
      renameBox_ = hintWnd_ = nullptr;
      break;
    case WM_NCDESTROY: {
      LRESULT r = ::DefWindowProcW(hwnd, msg, wp, lp);
      ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      wnd_.release();
      return r;
    }
    default: break;
  }
  return ::DefWindowProcW(hwnd, msg, wp, lp);
}

bool CTarnList::IsSystem32Redirected() const {
  if (WOW64DisableRedirection) return false;
  return RedirectionInEffect ? RedirectionInEffect() : RunsRedirected();
}

std::wstring CTarnList::System32Folder() {
  wchar_t buffer[MAX_PATH] = {};
  const UINT n = ::GetSystemDirectoryW(buffer, MAX_PATH);
  return n > 0 && n < MAX_PATH ? std::wstring(buffer, n) : std::wstring();
}

void CTarnList::FitColumnWidths(std::int32_t columnId) {
  if (columnId != -2) {
    AutoFitColumns(Painter, columnId, L"");
    return;
  }
  for (int c = 0; c < Model.Cols.ColumnCount(); ++c)
    if (Model.Cols.Columns[c].Visible) AutoFitColumns(Painter, Model.Cols.Columns[c].ColumnId, L"");
}

// ---------------------------------------------------------------- items

std::wstring CTarnList::NameAt(std::int32_t pos) const {
  if (!IsValidPos(pos)) return {};
  return std::wstring(Model.Store.Name(Model.Store.ItemAt(pos)));
}

std::wstring CTarnList::GetItemPath(std::int32_t pos) const {
  if (pos == -1) pos = focusPos_;
  if (!IsValidPos(pos)) return {};
  // Drives, the network, the Recycle Bin and quick locations name their
  // items in their own ways.
  if (ListType != kListBrowse && ListType != kListFind) return nv::GetItemPath(Model, pos);
  const int item = Model.Store.ItemAt(pos);
  std::wstring folder(Model.Store.Folder(item));
  if (folder.empty()) folder = Path;
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  return folder + std::wstring(Model.Store.Name(item));
}

std::int32_t CTarnList::GetItemKindAt(std::int32_t pos) const {
  return IsValidPos(pos) ? Model.Store.Items[Model.Store.ItemAt(pos)].ItemKind : 0;
}

bool CTarnList::IsSelectedAt(std::int32_t pos) const {
  return IsValidPos(pos) && Model.Store.Items[Model.Store.ItemAt(pos)].Selected != 0;
}

std::int32_t CTarnList::FindName(std::wstring_view name) const {
  for (int pos = 0; pos < Count(); ++pos)
    if (SameNoCase(Model.Store.Name(Model.Store.ItemAt(pos)), name)) return pos;
  return -1;
}

std::vector<std::wstring> CTarnList::SelectedNames() const {
  std::vector<std::wstring> names;
  for (int pos = 0; pos < Count() && static_cast<int>(names.size()) < selCount_; ++pos)
    if (IsSelectedAt(pos)) names.push_back(NameAt(pos));
  return names;
}

// ---------------------------------------------------------------- filling

void CTarnList::cLi(bool cv, bool cs, bool su, bool km) {
  (void)km;  // the thumbnail cache is not bound to the pane here
  if (ListFillInProgress() || clearing_) return;
  clearing_ = true;
  CloseRenameBox();  // its item goes with the records
  Model.Store.Clear();
  Model.Store.Cells.Resize(Model.Cols.ColumnCount(), 0);
  ItemIdLists.clear();
  focusPos_ = 0;
  focusItem_ = -1;
  lastClickPos_ = -1;
  renameArmed_ = false;
  HotItem = 0;  // the hovered row went with the items
  ResetHeaderTracking();
  ReorderActive = false;  // its items went too
  ReorderTarget = -1;
  FolderPopupPos = -1;
  NoticeText.clear();
  if (!su) {
    Painter.Layout.topPos = 0;
    Painter.Layout.hScroll = 0;
  }
  if (!SortAfterFill) Model.Sort.SortColumn = kUnsorted;
  ResetSelectionState();
  Painter.TextsChanged();
  if (cv && wnd_) {
    pList(kPaintRelayout);
    UpdateScrollBars();
  }
  if (cs) {
    std::int32_t count = 0, scanned = 0, sel = 0;
    ev_.CountsChanged(count, CountHidden, CountGhosted, CountFiltered, scanned);
    ev_.SelectionChanged(L"", sel);
  }
  clearing_ = false;
}

void CTarnList::aBu(std::int32_t last) {
  ItemStore& s = Model.Store;
  if (last >= 0) {
    s.Items.resize(static_cast<std::size_t>(last) + 1);
    s.ItemOrder.resize(static_cast<std::size_t>(last) + 1);
    s.Cells.Resize(Model.Cols.ColumnCount(), last + 1);
  }
  s.CountAll = last + 1;
  if (s.Count > s.CountAll) s.Count = s.CountAll;
}

void CTarnList::bBM(std::int32_t listType, std::wstring path, std::wstring displayPath, std::uint32_t fillFlags,
                    std::wstring& topNames, bool refilterOnly, bool& succeeded) {
  // Another pane's fill lets messages through: this one waits its turn
  // rather than read on top of items it could not empty.
  if (path.empty() || FillBusy || ThumbnailsBusy || ListFillInProgress()) return;
  FillBusy = true;
  int statement = 1;
  std::uint32_t error = 0;
  bool found = false, readFailed = false;
  std::unique_ptr<BusyCursor> wait;
  try {
    const bool silent = (fillFlags & 0x100) != 0;
    // A notice in place of the rows goes first (a re-filter empties nothing).
    if (!NoticeText.empty()) {
      NoticeText.clear();
      if (wnd_) pList(kPaintRelayout);
    }
    TypeAheadFindItem(0, {}, false, true);
    std::wstring previous = Path;
    std::int32_t scroll = TopPos();
    statement = 5;
    ev_.BeforeFill(previous, path, displayPath, scroll, focusPos_);
    FillDone = false;
    // A calculation running in this pane stops; a pending start is dropped.
    FolderSizeStopRequested() = FolderSizesRunning;
    FolderSizeTimer(-1, PaneIndex, 0);
    ListType = listType;
    Model.IsSearchList = listType == kListFind || listType == kListFindPD;
    if (!Model.IsSearchList) ClearSearch();
    InfoBarText.clear();
    statement = 8;
    // Paper and virtual folders; a paper location that is a real folder is
    // read as that folder.
    Model.IsPaperFolder = IsPaperPath(path);
    std::wstring realFolder;
    if (Model.IsPaperFolder && LocationFolderExists(path, realFolder) && !realFolder.empty()) {
      Model.IsPaperFolder = false;
      path = realFolder;
    }
    Model.IsVirtualFolder = false;
    VirtualCommonPath.clear();
    VirtualItemsInOneFolder = false;
    if (!Model.IsPaperFolder) Model.IsVirtualFolder = IsViPath(path) || !ExplicitItems.empty();
    if (!Model.IsPaperFolder && !Model.IsVirtualFolder) ExplicitItems.clear();
    // Items of searches, paper and virtual folders carry their own folders.
    Model.FolderCells = Model.IsSearchList || Model.IsPaperFolder || Model.IsVirtualFolder;
    statement = 9;
    bool network = false;
    IsFileSystemList = listType == kListBrowse || listType == kListFind;
    if (IsFileSystemList) {
      network = IsNetworkLocation(path);
      ClusterSize = network || Model.IsPaperFolder || Model.IsVirtualFolder ? 4096 : VolumeClusterSize(path);
      if (settings::ResolveNestedJunctions == 1 && NestedJunctionsPossible()) {
        // Compared by text: the resolver's own flag only tells of its last pass.
        bool changed = false;
        if (IsOnDriveC(path)) {
          const std::wstring real = ResolveJunctions(path, true, true, changed, false);
          if (!real.empty() && real != path) path = real;
        }
        if (Model.IsSearchList) {
          for (std::wstring& location : Search.SearchLocations)
            if (IsOnDriveC(location)) location = ResolveJunctions(location, true, true, changed, false);
          if (IsOnDriveC(Search.SearchBasePath))
            Search.SearchBasePath = ResolveJunctions(Search.SearchBasePath, true, true, changed, false);
        }
      }
      if (IsSystem32Redirected()) {
        const std::wstring system32 = System32Folder();
        bool due = false;
        if (!system32.empty() && listType == kListBrowse) due = FindNoCase(path, system32) != std::wstring::npos;
        if (!system32.empty() && Model.IsSearchList)
          for (const std::wstring& location : Search.SearchLocations)
            due = due || FindNoCase(location, system32) != std::wstring::npos ||
                  (Search.SearchIncludeSubfolders && IsPathUnder(location, system32));
        if (due) {
          InfoBarKind = 1;
          InfoBarText = Translate(L"System32 has been redirected by Windows to SysWOW64.");
          InfoBarTextColor = 0x0EA3F0;
          InfoBarBackColor = 0x333333;
        }
      }
    } else if (listType == kListNetwork) {
      network = true;
    } else if (listType == kListRecycler) {
      const std::vector<SpecialFolderEntry>& table = SpecialFolders();
      const std::wstring desktop =
          table.size() > static_cast<std::size_t>(kSfDesktop) ? table[kSfDesktop].fsPath : std::wstring();
      ClusterSize = desktop.empty() ? 4096 : VolumeClusterSize(desktop);
    }
    if (listType == kListBrowsePD || listType == kListFindPD) wait = std::make_unique<BusyCursor>();
    SearchMultiLocation = Model.IsSearchList && Search.SearchLocations.size() > 1;
    statement = 11;
    if (Model.IsSearchList && !Search.SearchLocationText.empty()) {
      Path = MapSpecialRootPath(Search.SearchLocationText);
      DisplayPath = Search.SearchLocationText;
    } else {
      Path = path;
      DisplayPath = displayPath;
    }
    StopFolderReading() = false;
    SearchStopRequested() = false;
    if (listType == kListBrowse || listType == kListFind || listType == kListBrowsePD || listType == kListFindPD)
      SetOpticalDriveMode(path);
    statement = 12;
    // Live filtering re-filters the items in memory where the list allows it.
    const bool refiltered = refilterOnly && RefilterFromBackup();
    if (!refiltered) {
      DecideItemBackup();
      statement = 13;
      if (Model.IsSearchList && !silent) {
        cLi(true, true, false, false);
      } else if (listType == kListBrowsePD || listType == kListRecycler) {
        cLi(true, true, false, false);
      } else {
        cLi(false, false, silent, false);
      }
      CountHidden = CountGhosted = CountFiltered = 0;
      ListFillInProgress() = true;
      NetworkFill() = network;
      if (!silent && network && !SameLocationRoot(path, previous)) {
        ev_.ShowProgressMessage(9, path, Translate(L"connecting..."));
        if (!wait) wait = std::make_unique<BusyCursor>();
      }
      statement = 14;
      if (listType == kListFind && !silent) SetupDupesColumns();
      std::wstring errorText;
      // A silent refresh never shows a half-read list.
      progressPaintsOn_ = !silent;
      ProgressPaints = 0;
      lastProgressPaint_ = 0;
      ProgressPaintTime = Now();
      found = ReadListItems(listType, path, displayPath, network, error, errorText, readFailed);
      progressPaintsOn_ = false;
      statement = 15;
      if (Model.IsVirtualFolder && Count() > 0) {
        std::vector<std::wstring> paths;
        paths.reserve(static_cast<std::size_t>(Count()));
        for (int pos = 0; pos < Count(); ++pos) paths.push_back(GetItemPath(pos));
        VirtualCommonPath = CommonItemFolder(paths, VirtualItemsInOneFolder);
      }
      if (error != 0 || !errorText.empty()) {
        if (errorText.empty()) errorText = GetErrorText(error);
        const bool show = network || !IsDriveRoot(displayPath) || !FolderExists(displayPath);
        if (show) {
          std::wstring location;
          if (Model.IsSearchList) {
            location = Search.SearchTitle;
          } else if (IsJunction(displayPath, false, false, false)) {
            location = GetJunctionTarget(displayPath, true);
          } else {
            location = displayPath;
            if (!SameNoCase(displayPath, path)) location += L"   (" + path + L")";
          }
          NoticeText = location + L"\r\n" + errorText;
        }
      }
    }
    if (!readFailed) {
      if (!refiltered) aBu(Count() - 1);
      FillDone = true;
      statement = 16;
      if (!topNames.empty()) {
        OrderHeld = true;
        std::int32_t next = 0;
        std::wstring_view rest = topNames;
        while (!rest.empty()) {
          const std::size_t bar = rest.find(L'|');
          const std::wstring_view name = rest.substr(0, bar);
          const int pos = FindName(name);
          if (pos >= next) {
            std::rotate(Model.Store.ItemOrder.begin() + next, Model.Store.ItemOrder.begin() + pos,
                        Model.Store.ItemOrder.begin() + pos + 1);
            ++next;
          }
          rest = bar == std::wstring_view::npos ? std::wstring_view{} : rest.substr(bar + 1);
        }
      } else if (SortAfterFill) {
        OrderHeld = false;
        if (Model.Sort.SortColumn == kUnsorted) {
          Model.Sort.SortColumn3 = kUnsorted;
        } else {
          if (!silent && Count() > 6000) {
            std::int32_t count = Count(), scanned = CountScannedFiles;
            ev_.CountsChanged(count, CountHidden, CountGhosted, CountFiltered, scanned);
            ev_.ShowProgressMessage(0, Translate(L"sorting..."), L"");
          }
          Sorter.SortList(false, false);
        }
        fillFlags |= 0x1;
      }
      std::wstring shownPath = path, shownDisplay = displayPath;
      ev_.LocationShown(previous, shownPath, shownDisplay, false);
      statement = 164;
      if (Count() > 0) setCut(true, false, false, 0);
      statement = 165;
      if (!(fillFlags & 0x40000) && wnd_) {
        const bool ready = true;  // the pane is created, its text metrics are known
        if (PaneOptions & kPaneFitColumns) {
          if (!silent && Count() > 6000) ev_.ShowProgressMessage(0, Translate(L"autosizing columns..."), L"");
          if (ViewMode <= 1 && ready) FitColumnWidths(-2);
          else if (ViewMode == 2 || ViewMode == 3) FitColumnWidths(kColName);
        } else if (settings::AutoSizeSizeColumn == 1 && ViewMode <= 1 && ready && !AllowAutoFolderSizes()) {
          FitColumnWidths(kColSize);
        }
      }
      if (!silent) {
        focusPos_ = 0;
        focusItem_ = Count() > 0 ? Model.Store.ItemAt(0) : -1;
        if (wnd_) {
          pList(kPaintRelayout | kPaintRefresh);
          AutoMaxNameColumn();
          UpdateScrollBars();
        }
      }
    }
    statement = 17;
    UpdateDropMode();
    wait.reset();
    std::int32_t count = Count();
    std::int32_t scanned = CountScannedFiles;
    ev_.CountsChanged(count, CountHidden, CountGhosted, CountFiltered, scanned);
    StartFolderSizes(silent);
    if (!PendingFindText.empty()) {
      TypeAheadFindItem(0, PendingFindText, true, false);
      PendingFindText.clear();
    }
    if (Model.IsSearchList) {
      const SearchSummary summary = MakeSearchSummary(Search, true, SearchCacheState, !NoticeText.empty(),
                                                      SearchStopRequested(), lastSearchCounts_);
      ev_.ShowProgressMessageIcon(summary.section, summary.text, summary.second, summary.iconKey);
    }
    succeeded = !readFailed;
  } catch (const std::exception&) {
    wait.reset();
    ReportError(L"bBM@", statement,
                L": " + path + L", lError=" + std::to_wstring(error) + L", fItemsFound=" + (found ? L"1" : L"0"));
    succeeded = false;
  }
  ListFillInProgress() = false;
  NetworkFill() = false;
  FillBusy = false;
}

void CTarnList::StartFolderSizes(bool silent) {
  if (!AllowAutoFolderSizes()) return;
  if (FolderSizesRunning || settings::ShowFolderSizeDelayMsecs > 0) {
    ev_.FolderSizesWanted();
    return;
  }
  FolderSizePass(PaneIndex) = [this] { ev_.FolderSizesWanted(); };
  FolderSizeTimer(0, PaneIndex, settings::CacheFolderSizes == 1 && !silent ? 10 : 100);
}

std::wstring CTarnList::RestoreKey(std::int32_t pos, bool fullPath) const {
  const bool byPath = fullPath || Model.IsSearchList || ListType == kListRecycler || Model.IsPaperFolder ||
                      Model.IsVirtualFolder;
  return byPath ? GetItemPath(pos) : NameAt(pos);
}

void CTarnList::RefreshList(std::int32_t mode, bool silent) {
  if (Path.empty() || ThumbnailsBusy || RefreshBusyFlag) return;
  RefreshBusyFlag = true;
  // Item records do not survive the re-read: selection and focus are kept
  // by key (the name, or the full path where names repeat).
  const bool pending = !PendingSelection.empty();
  std::vector<std::wstring> keys;
  if ((mode & 0x20) && selCount_ > 0 && !pending && Count() <= 32767 && selCount_ <= 4096)
    for (int pos = 0; pos < Count() && static_cast<int>(keys.size()) < selCount_; ++pos)
      if (IsSelectedAt(pos)) keys.push_back(RestoreKey(pos, false));
  if (pending) keys = PendingSelection;
  const std::wstring focusKey = Count() > 0 ? RestoreKey(focusPos_, pending) : std::wstring{};
  const std::int32_t firstSelected = selCount_ > 1 ? FirstSelectedPos() : -1;
  const std::int32_t oldFocus = focusPos_, oldTop = TopPos(), oldSel = selCount_, oldCount = Count();
  const std::int32_t savedAnchor = anchor_, savedEnd = rangeEnd_, savedDir = rangeDir_;
  const bool savedActive = rangeActive_, savedFocusOnly = lastFocusOnly_;
  const bool oldSortAfterFill = SortAfterFill;
  SortAfterFill = true;
  std::uint32_t fillFlags = silent ? 0x100 : 0x1;
  if (mode & 0x100) fillFlags |= 0x40000;
  std::wstring none;
  bool ok = false;
  const bool hold = (mode & 0x8) && !(PaneOptions & kPanePaintHeld) && !Painter.NoPaint;
  if (hold) Painter.NoPaint = true;
  bBM(ListType, Path, DisplayPath, fillFlags, none, (mode & 0x800) != 0, ok);
  if (hold) Painter.NoPaint = false;
  SortAfterFill = oldSortAfterFill;
  if (Count() < oldCount && oldTop > 0) UpdateScrollBars();

  bool focusRestored = false;
  if ((mode & 0x20) && !keys.empty()) {
    std::size_t front = 0;
    for (int pos = 0; pos < Count(); ++pos) {
      const std::wstring key = RestoreKey(pos, pending);
      for (std::size_t k = front; k < keys.size(); ++k) {
        if (keys[k].size() != key.size() ||
            ::CompareStringOrdinal(keys[k].c_str(), -1, key.c_str(), -1, TRUE) != CSTR_EQUAL)
          continue;
        SetSelected(pos, true);
        if (k == front) ++front;
        break;
      }
      if (!focusRestored && !focusKey.empty() && key == focusKey) {
        focusPos_ = pos;
        focusItem_ = Model.Store.ItemAt(pos);
        focusRestored = true;
      }
    }
    anchor_ = savedAnchor;
    rangeEnd_ = savedEnd;
    rangeDir_ = savedDir;
    rangeActive_ = savedActive;
    lastFocusOnly_ = savedFocusOnly;
    PendingSelection.clear();
  }
  if (selCount_ == 0) {
    if (oldSel > 0 && settings::AutoSelectAfterDeleteOrMove == 1 && !(mode & 0x20)) {
      mode |= 0x1;
    } else if (!focusRestored) {
      mode |= 0x2;
    }
  }
  std::int32_t focus = oldFocus;
  if ((mode & 0x1) && Count() > 0) {
    if (oldSel > 1 && selCount_ == 0 && firstSelected >= 0) focus = firstSelected;
    GoToPos(focus);
  }
  if ((mode & 0x40) && IsFocusedItemSelected()) RaiseItemFocused(0, 0, 0);
  if ((mode & 0x2) && Count() > 0) {
    focusPos_ = std::min(oldFocus, Count() - 1);
    focusItem_ = Model.Store.ItemAt(focusPos_);
  }
  if (mode & 0x4) {
    int top = oldTop;
    if (top < focusPos_ - RowsPerPage() + 1 && !silent) top = focusPos_ - RowsPerPage() + 1;
    Painter.Layout.topPos = std::clamp(top, 0, std::max(0, Count() - RowsPerPage()));
    ScrollPosIntoView(focusPos_);
  }
  if (wnd_) {
    pList(kPaintRelayout | kPaintRefresh);
    AutoMaxNameColumn();
    UpdateScrollBars();
  }
  RefreshBusyFlag = false;
}

// ---------------------------------------------------------------- columns

void CTarnList::SortBy(std::int32_t columnId, std::int32_t directionMode) {
  const int index = Model.Cols.ColIndexById(columnId);
  if (!Model.Cols.IsValidColumn(index)) return;
  ReorderActive = false;
  ReorderTarget = -1;
  Sorter.SortByColumn(index, directionMode, false, 0);
  OrderHeld = false;
  if (wnd_) pList(kPaintRelayout | kPaintRefresh);
}

void CTarnList::SortChanged(std::int16_t& sortCode, std::int16_t& secondaryCode) {
  ev_.SortChanged(sortCode, secondaryCode);
}

}  // namespace nv
