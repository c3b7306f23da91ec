#pragma once
// The list pane: one child window that shows the items of a location in
// the Details view, keeps their selection and focus, and turns mouse and
// keyboard input into selection, focus moves, open requests, type-ahead
// find and in-place rename. The item model, sorting and painting are the
// model/, sort/ and paint/ code; the pane owns the window around them.
// The owner receives every notification through ListPaneEvents.
#include "panes/list/core/ListDropRules.h"
#include "panes/list/core/ListMouseServices.h"
#include "panes/list/core/ListPaneEvents.h"
#include "panes/list/core/RenameRules.h"
#include "panes/list/core/TypeAhead.h"
#include "panes/list/model/ListModel.h"
#include "panes/list/paint/ListPainter.h"
#include "panes/list/read/SearchResults.h"
#include "panes/list/sort/ListSorter.h"
#include "platform/ComPtr.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include <cstdint>
#include <stdexcept>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nv {

// Where a point of the pane lies (HitInfo::HitKind).
enum HitKind : std::int32_t {
  kHitInfoBar = -6,          // the information bar above the header
  kHitOutside = -5,          // beyond the list area or on a scroll bar
  kHitEmptyList = -4,        // below the header of an empty list
  kHitEmptyListHeader = -3,  // the header of an empty list
  kHitHeaderPastColumns = -2,
  kHitHeader = -1,
  kHitNone = 0,              // the rows area, not on an item
  kHitItem = 1,
  kHitCheckBox = 3,
  kHitRowDetails = 4,
};

// The record of a hit test; the pane keeps the one of the last press.
struct HitInfo {
  std::int32_t HitKind = kHitNone;
  std::int16_t HitButton = 0;
  std::int32_t HitPos = -1;    // the item hit (kinds 1, 3, 4)
  std::int32_t PointPos = -1;  // the display position under the point, -1 none
  std::int32_t HitItemKind = 0;
  std::int32_t HitColumn = -1;
  std::int32_t HitColumnKind = 0;
  bool OnItemArea = false, OnName = false, OnPathCell = false, OnIcon = false, OnRowNumber = false;
  bool OnThumbnail = false;
  bool RowNumberToggles = false;  // the gutter action of the pressed button toggles the row
  bool OnCellButton = false;      // on the button a cell shows while its value is not computed
  bool WasSelected = false;
  // Set during the click: keeping the focus in view scrolled (no folder
  // pop-up then), a drag started, the button was held without a preview,
  // the release opens the folder pop-up.
  bool NoFolderPopup = false, DragDone = false, HoldWithoutPreview = false, FolderPopupArmed = false;
  RECT HitRect{};
  std::wstring Text;  // full path of the item at PointPos
};

// Pane option bits.
enum : std::uint32_t { kPaneMultiSelect = 0x4, kPaneFitColumns = 0x40, kPanePaintHeld = 0x10000 };

// Set while some pane is being filled: no list may be emptied meanwhile.
inline bool& ListFillInProgress() {
  static bool flag = false;
  return flag;
}

// The clipboard's file list and whether the files were cut, as the cut
// marks read it; the default reads the clipboard.
std::function<bool(std::vector<std::wstring>& files, bool& cut)>& ClipboardFilesSource();

// The answer to a rename that meets another item (the collision dialog).
enum class RenameCollisionAnswer { Cancel, Suffix, Overwrite, Merge };

class CTarnList : public PaintHost, public SortHost {
 public:
  explicit CTarnList(ListPaneEvents* events = nullptr);
  ~CTarnList() override;
  CTarnList(const CTarnList&) = delete;
  CTarnList& operator=(const CTarnList&) = delete;

  // Creates the pane's window as a child of `parent`.
  bool Create(HWND parent, const RECT& rect, std::int32_t paneIndex);
  HWND hWnd() const { return wnd_.get(); }
  // --- placement on the host
  RECT Bounds() const;  // in the parent's client coordinates
  // -1 keeps a value; widths and heights are at least MinimumSize; at the
  // container's right edge an extending pane grows by EdgeOverhang.
  void Move(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, bool repaint);
  bool SetBoundsRect(const RECT& rect, bool repaint);  // false when nothing changes
  // 0 themed edit frame, 1 single border of the window, 2 two-pixel flat
  // frame, 3 one-pixel flat frame, 4 frame in the window colour, 5 none.
  void SetBorderStyle(std::int32_t style, COLORREF color, bool force);
  void SetExtendAtParentEdge(bool on);
  std::int32_t OuterWidth() const;  // the width the owner asked for, without the overhang
  std::int32_t BorderStyle = -1, BorderWidth = 2, BorderExtra = 0, EdgeOverhang = 2;
  COLORREF BorderColor = 0;
  bool ExtendAtParentEdge = false;
  std::int32_t MinimumSize = 0, InnerWidth = 0, InnerHeight = 0;

  // --- location and filling
  std::int32_t PaneIndex = 0;
  std::int32_t& ListType;
  std::wstring& Path;
  std::wstring DisplayPath;
  bool IsFileSystemList = false;
  std::uint32_t ClusterSize = 4096;
  std::uint32_t PaneOptions = 7;
  std::int32_t CountHidden = 0, CountGhosted = 0, CountFiltered = 0;
  bool FillBusy = false, RefreshBusyFlag = false, ThumbnailsBusy = false, FillDone = false;
  bool SortAfterFill = true, OrderHeld = false;
  std::wstring PendingFindText;
  // Paper and virtual folders: the CR LF separated items of a virtual list
  // (or captured from a paper folder), and where a virtual list's items lie.
  std::wstring ExplicitItems, VirtualCommonPath;
  bool VirtualItemsInOneFolder = false, SkipPaperCapture = false;
  // The information bar's notice (kind 1: the System32 redirection warning).
  std::int32_t InfoBarKind = 0;
  std::wstring InfoBarText;
  COLORREF InfoBarTextColor = 0, InfoBarBackColor = 0;
  // The "WOW64DisableRedirection" setting, and a seam for whether file-system
  // redirection applies to this process (the default asks the system).
  bool WOW64DisableRedirection = false;
  std::function<bool()> RedirectionInEffect;
  bool IsSystem32Redirected() const;
  static std::wstring System32Folder();
  // Fits columns to their contents: -2 every visible column, else the column with that id.
  void FitColumnWidths(std::int32_t columnId);
  std::wstring NoticeText;  // the read error shown in place of the rows
  // The visual filter of the pane; empty: none.
  std::function<bool(const std::wstring& folder, const WIN32_FIND_DATAW& entry)> VisualFilter;
  // Search lists (types 1 and 7): the search the owner gives before the
  // fill; stored results to show instead of searching (read once); the
  // mode read from them (0 none); the search's counts.
  SearchRecord Search;
  std::wstring SearchSpecText;
  std::int32_t SearchCacheState = 0;
  bool SearchMultiLocation = false;
  std::int32_t CountScannedFiles = 0, CountScannedFolders = 0, CountFailed = 0;
  // Drive lists: the sizes of the listed drives added up.
  double DrivesTotalBytes = 0, DrivesFreeBytes = 0;
  // Resets the search record (every fill of another list type does).
  void ClearSearch();
  // A duplicate search shows the Dupes column first and sorts by it.
  void SetupDupesColumns();
  // The items as a cache text (modes 1, 2) or a path list (3).
  std::wstring GetListAsText(std::int32_t mode, std::wstring_view separator) const;
  bool IsSortColumnNone() const { return Model.Sort.SortColumn == kUnsorted; }
  // Folder sizes after a fill: the pane's folder-size mode and whether it
  // applies to the location shown; a running calculation of this pane.
  bool FolderSizesOn = false, FolderSizesEverywhere = false, FolderSizesRunning = false;
  bool AllowAutoFolderSizes() const;
  // Clipboard marks: from the clipboard's file list (markValue ignored) or
  // the selection (markValue on the selected items, 0 elsewhere).
  void setCut(bool fromClipboard, bool clearFirst, bool repaint, std::int32_t markValue);
  COLORREF CutMarkColor = 0;
  // Shell id lists of the items that have one (Recycle Bin items), by item
  // index; emptied with the list.
  std::vector<std::shared_ptr<UniquePidl>> ItemIdLists;
  LPCITEMIDLIST GetItemIDList(std::int32_t pos) const;  // null: none
  // Live filter: its pattern, the test of one item (key text, name, record,
  // folders pass), and the display order of the last full fill kept for
  // re-filtering without reading again.
  std::wstring LiveFilter;
  std::function<bool(const std::wstring& key, const std::wstring& name, const ListItemRecord& item,
                     bool foldersPass)>
      LiveFilterTest;
  bool KeepItemBackup = false;
  std::vector<std::int32_t> ItemBackupOrder;
  std::int32_t ItemBackupCount = 0;

  // Intermediate repaints while a read runs: the clock value when the read
  // began and how many repaints the last fill made.
  std::uint32_t ProgressPaintTime = 0;
  std::int32_t ProgressPaints = 0;
  static constexpr std::uint32_t kFirstProgressPaintMs = 500, kProgressPaintEveryMs = 1000;
  // Fills the pane (list type 0: a file-system folder). Silent refusals
  // when busy or the path is empty.
  void bBM(std::int32_t listType, std::wstring path, std::wstring displayPath, std::uint32_t fillFlags,
           std::wstring& topNames, bool refilterOnly, bool& succeeded);
  // Reads the location again. Mode bits: 0x1 go to the old focus, 0x2 keep
  // the focus position, 0x4 keep the scroll position, 0x8 hold painting,
  // 0x20 keep the selection (and the focus) by name, 0x40 announce the
  // focused item, 0x100 no column fitting, 0x800 re-filter only.
  void RefreshList(std::int32_t mode = 0x26, bool silent = false);
  // Full paths to select after the next refresh (instead of the selection).
  std::vector<std::wstring> PendingSelection;
  // Empties the list: cv paint at once, cs announce zero counts, su keep
  // scroll values, km keep the selection memory.
  void cLi(bool cv, bool cs, bool su, bool km);
  // Sizes the item stores to items 0..last (CountAll = last + 1).
  void aBu(std::int32_t last);

  // --- items
  std::int32_t Count() const { return Model.Store.Count; }
  std::int32_t SelCount() const override { return selCount_; }
  std::int32_t FocusPos() const override { return focusPos_; }
  std::int32_t FocusItem() const override { return focusItem_; }
  bool IsValidPos(std::int32_t pos) const { return pos >= 0 && pos < Count(); }
  std::wstring NameAt(std::int32_t pos) const;         // "" outside the list
  std::wstring GetItemPath(std::int32_t pos) const;    // -1: the focused position
  std::int32_t GetItemKindAt(std::int32_t pos) const;  // 0 outside the list
  bool IsSelectedAt(std::int32_t pos) const;
  std::int32_t FindName(std::wstring_view name) const;  // case ignored; -1 none
  std::vector<std::wstring> SelectedNames() const;

  // --- columns and header (indexes are column indexes, positions display positions)
  // Appends a column; returns its index. clearList empties the list first.
  std::int32_t AddColumn(const std::wstring& name, const std::wstring& key, const std::wstring& formatCode,
                         std::int32_t width, bool alignRight, std::int32_t columnId, bool clearList);
  // Display kind, sort kind and alignment from a column format code.
  void SetColumnFormat(std::int32_t index, const std::wstring& code);
  std::int32_t GetColumnDisplayPos(std::int32_t index) const;  // -1 when hidden
  void MoveColumn(std::int32_t fromPos, std::int32_t toPos, bool repaint);
  // Low 16 bits the sort code, high 16 bits the second sort code.
  void SetSortKey(std::int32_t key);
  std::int32_t GetColumnId(std::int32_t index) const;
  static bool IsCustomColumnId(std::int32_t columnId) { return columnId >= kColCustom1 && columnId <= kColCustom10; }
  void SetColumnVisible(std::int32_t index, bool visible);
  void ShowColumn(std::int32_t columnId, bool visible, std::int32_t width = 0);  // by id, repaints
  std::int32_t ColumnIndexAtX(std::int32_t x) const;  // by the header cells last laid out
  // Column index at a client x by the column widths, horizontal scrolling counted; -1 none.
  std::int32_t ColumnAtX(std::int32_t x) const;
  std::int32_t GetColumnPixelWidth(std::int32_t index) const;
  std::int32_t GetNameColumnEnd() const;
  std::int32_t getColIndexByName(std::wstring_view name, bool useKey, bool prefixFallback, bool skipHidden) const;
  std::int32_t NormalizeColumnWidth(std::int32_t width, std::int32_t maxWidth, bool keepZero) const;
  std::int32_t ContentWidth() const;  // row-number gutter plus the visible columns
  bool StretchColumnToFill(std::int32_t columnId, const std::wstring& name, std::int32_t minWidth,
                           std::int32_t maxWidth, std::int32_t keepEmpty, bool repaint);
  void AutoMaxNameColumn();
  // Header: lays out every visible column's HeaderRect; keeps ContentWidth.
  void CalcHeaderCellRects();
  static std::int32_t GetSortArrowSize(std::int32_t fontHeight);
  bool IsRandomOrder() const { return Model.Sort.SortColumn == kRandomOrder; }
  // Keeps SortMarkColumn (-1: the sorted column) and repaints the header.
  void MarkSortColumn(std::int32_t columnId, bool reset);
  std::int32_t SortMarkColumn = -1;
  // Sorts by a column (directionMode as ListSorter::SortByColumn) and repaints.
  void SortBy(std::int32_t columnId, std::int32_t directionMode);
  double DpiScale = 1.0;  // pixel constants are multiplied by it
  // Options the owner hands over at start-up (and again from the options
  // dialog): the grid style, the rename box preselecting the base name,
  // re-sorting after a rename, tag display, extra row spacing in pixels.
  std::int32_t GridStyle = 0, TagStyle = 0, RowSpacing = 0;
  bool RenameSelectBaseName = false, ResortAfterRename = false, ShowTags = false;
  // Size totals of the selection status text: 2 the selection's, 1 all
  // items' while nothing is selected.
  std::int16_t StatusSizeOptions = 0;
  void StatusTextMode(std::int32_t mode) {
    if (mode < INT16_MIN || mode > INT16_MAX) throw std::out_of_range("StatusTextMode");
    StatusSizeOptions = static_cast<std::int16_t>(mode);
  }

  // --- colours and properties
  // Colours of the rows; CLR_INVALID keeps the themed colour.
  void SetColors(COLORREF back, COLORREF text, COLORREF selectionBack);
  void SetBackColor(COLORREF colour, bool repaint);  // nothing when unchanged
  void SetForeColor(COLORREF colour, bool repaint);
  COLORREF BackColor() const { return backColorRaw_; }
  COLORREF ForeColor() const { return foreColorRaw_; }
  COLORREF BackColorShown() const { return Painter.Colors.back; }
  COLORREF ForeColorShown() const { return Painter.Colors.text; }
  // Colours the owner gives pass through the theme (dark mode); while
  // DarkAdaptive is off a dark background stays as given.
  COLORREF AdaptColor(COLORREF colour, bool text, bool keepDark) const;
  bool IsDarkMode() const;
  bool DarkAdaptive = true;
  // Horizontal scrolling in pixels; only while the columns are wider than the
  // pane (else the value is 0 and setting it does nothing).
  bool HScrollOn() const { return ContentWidth() > Painter.Layout.width; }
  void SetHScrollPixels(std::int32_t pixels);
  std::int32_t HScrollValue() const { return HScrollOn() ? Painter.Layout.hScroll : 0; }
  COLORREF ForeColorShade = 0;  // the text colour shaded for secondary texts
  void SetHighlightColors(COLORREF focusRow, COLORREF selectionLine, COLORREF selection, COLORREF sortColumn);
  void SetSelectionColor(COLORREF colour);
  void SetSortColumnColor(COLORREF colour);
  void SetFocusRowColor(COLORREF colour);
  void SetAuxColors(COLORREF text, COLORREF fill1, COLORREF fill2, bool repaint);
  COLORREF InactiveSelTextColor = 0, AuxTextColor = 0, AuxFill1 = 0, AuxFill2 = 0;
  // The "UseClrSelNoFocus", "clrSelNoFocusBack" and "clrSelNoFocusText" values, set by the owner.
  bool UseClrSelNoFocus = false;
  COLORREF ClrSelNoFocusBack = RGB(0xD9, 0xD9, 0xD9), ClrSelNoFocusText = 0;
  std::int32_t ViewMode = 0;
  bool IsFolderList() const { return ListType == kListBrowse || ListType == kListFind || ListType == kListRapidAccess; }
  // The first `count` shown items (-1 all) as names or full paths.
  std::wstring GetItemsAsText(bool fullPaths, std::int32_t count, std::wstring_view separator) const;
  // The full path of the item whose clickable area is at a client point, "".
  std::wstring ItemAtPoint(std::int32_t x, std::int32_t y, std::int32_t* pos = nullptr) const;
  bool IsCursorOverItem() const;
  const HitInfo& MouseState() const { return LastHit; }
  // which: CountFiltered, else CountHidden.
  std::int32_t HiddenCount(bool which) const { return which ? CountFiltered : CountHidden; }
  bool HasSavedSelection() const { return !savedSelection_.empty(); }
  std::int32_t RowsTop() const { return Painter.Layout.RowsTop(); }
  std::int32_t PageItemCount() const { return std::min(std::max(1, RowsPerPage()), std::max(Count(), 0)); }

  // --- geometry and hit testing
  std::int32_t RowsPerPage() const;
  std::int32_t TopPos() const override;
  // Classifies a client point; button 1 left, 2 right, 4 middle, 0 none.
  // withPathCell: a point on the Path column names its item (drop targets).
  HitInfo HitTest(std::int32_t x, std::int32_t y, std::int16_t button = 0, bool withPathCell = false) const;
  RECT NameCellRect(std::int32_t pos) const;
  std::int32_t RowFromY(std::int32_t y) const;  // from the top row shown (truncating)
  std::int32_t PosFromY(std::int32_t y) const;  // -1 above the rows; not limited to Count
  bool IsYInRows(std::int32_t y) const;
  std::int32_t ColumnPosAtX(std::int32_t x) const;  // display position of the column, -1 none
  bool IsColumnAtX(std::int32_t x, std::int32_t column) const;
  bool IsXInColumn(std::int32_t column, std::int32_t x) const;
  std::int32_t GetNameTextLeft() const;
  // A navigation key while the pointer is over the pane: the pointer
  // follows the focus to the item the key leads to.
  void MovePointerByKey(UINT key, std::int16_t shift);  // client rect of a row's name cell, empty when off-screen
  HitInfo LastHit;

  // --- selection
  void SelectByMode(std::int32_t mode, bool setFocus, bool repaint);
  void SelectOnly(std::int32_t pos, bool repaint);
  void SelectRange(std::int32_t count, std::int32_t start, bool setFocus);
  void SetFocusPosition(std::int32_t& pos);
  void GoToPos(std::int32_t& pos);
  void GoToSelected(bool scrollOnly, bool next, bool previous);
  std::int32_t FirstSelectedPos() const;
  bool IsSelectionMixed() const;
  bool HasSelectedKind(bool onlySelected) const;

  // Every focus change goes through here (shift: 1 Shift, 2 Ctrl; key: the
  // virtual key; source: 0 keyboard or command, 1 left, 2 right, 4 middle).
  void MoveFocusTo(std::int32_t pos, std::int16_t shift = 0, std::int16_t key = 0, std::int16_t source = 0,
                   bool finish = true, bool keepFocus = false, bool noScroll = false,
                   bool pointerKeepsSelection = false);
  // Scrolls so that pos is shown (keyboard moves, source 0, keep the
  // "KeyScrollMargins" rows around it); toTop puts it at the top.
  void ScrollPosIntoView(std::int32_t pos) override;
  void ScrollPosIntoView(std::int32_t pos, bool toTop, bool toTopFromBelow, std::int16_t key, std::int16_t source);
  void EnsureFocusVisible(bool toTop, bool toTopFromBelow, std::int16_t key, std::int16_t source);
  void EnsureVisible(std::int32_t top, std::int32_t focus, std::uint32_t flags) override;
  void SetScrollValue(std::int32_t top);

  // --- input (also reachable from the owner's commands)
  // Asks the owner to open a path (a final backslash: a folder) with the
  // modifier bits of ItemActivate (0x1 Ctrl, 0x2 plain, 0x4 Shift, 0x8 Alt).
  void RequestOpen(std::wstring path, bool ctrl, bool plain, bool shift, bool alt);
  bool OnKeyDown(UINT vk, std::int16_t shift);
  // A key release: ends the hover look, closes the blow-up preview on Esc,
  // Ctrl or Shift, and tells the owner of keys it did not take.
  void OnKeyUp(UINT vk, std::int16_t shift);
  void OnChar(wchar_t c);
  // Type-ahead: a typed character, or a text to find (select: focus it).
  std::int32_t TypeAheadFindItem(wchar_t keyChar, std::wstring_view findText, bool select, bool reset);
  TypeAheadState TypeAhead;
  // Test seam: the millisecond clock of type-ahead and click timing.
  std::function<std::uint32_t()> Clock;

  // --- in-place rename
  bool LLE(std::int32_t pos);             // opens the rename box over a name (-1: the focused one)
  bool CommitRename(bool fromFocusLoss);  // Enter: true when the box closed
  void CloseRenameBox();
  bool RenameBoxOpen() const { return renameBox_ != nullptr; }
  // "ResortAfterRename" applies: the order is neither held nor random.
  bool NeedsResortAfterRename() const;
  bool BandActive() const { return bandActive_; }
  // The band is a translucent rectangle in "clrSelectionBox" ("TSBTransparency"
  // its opacity) instead of a dotted frame.
  bool TranslucentBand = false;
  // The band touches an item's rectangle (a band of no width or height
  // counts its line).
  static bool BandRectHitsItem(const RECT& band, const RECT& item);
  HWND RenameBoxWindow() const { return renameBox_; }
  const RenameHint& CurrentRenameHint() const { return renameHint_; }
  void UpdateRenameHint();
  // Items with more than one caption line get the centred, wrapping box.
  bool RenameBoxCentered() const;
  // Grows a centred box downwards until the wrapped text fits.
  void FitRenameBoxRect(RECT& rect, const std::wstring& text) const;
  RECT RenameBoxRect() const { return renameBoxRect_; }
  // The collision dialog; the default asks with a message box.
  std::function<RenameCollisionAnswer(const std::wstring& target, bool targetIsFolder)> AskRenameCollision;
  // The shell's rename (FO_RENAME) or folder merge (FO_MOVE) where the file
  // system's rename failed; the default is SHFileOperation. True when done.
  std::function<bool(UINT operation, const std::wstring& from, const std::wstring& to, std::wstring& error)>
      ShellRename;
  // A file another program holds open (tried for up to waitMs).
  bool IsFileInUse(const std::wstring& path, std::uint32_t waitMs, std::wstring& reason) const;
  // Where failure messages go (title, text); the default is MsgBoxApp.
  std::function<void(const std::wstring&, const std::wstring&)> ShowRenameMessage;

  // --- drag and drop (the pane is an OLE drop target and drag source)
  enum DragOverState : std::int32_t { kDragEnter = 0, kDragLeave = 1, kDragOver = 2 };
  std::int32_t DragSourceState = 0;  // 1 the drag started here, 2 the drop happened here
  bool DragOverActive = false;
  std::uint32_t DragEnterTime = 0;
  std::wstring DragFiles;         // the dragged files, one per line
  std::wstring DragSourceFolder;  // folder of the first of them, with "\"
  std::wstring DragSourceLocation;  // the pane's location when its own drag started
  bool DragFromDevice = false;
  std::int32_t DropTargetPos = 0;  // display position + 1 of the marked row; 0 none
  bool DropOnParent = false;
  std::wstring DropLocation, DropTargetPath, DropTargetResolvedPath;
  bool DropTargetIsFile = false;
  std::int16_t DragButton = 0;
  bool RecycleDropAllowed = false;  // the owner lets items be dropped into the Recycle Bin list
  void SetDropKind(std::int32_t kind) { dropKind_ = kind; }
  std::int32_t GetDropKind() const { return dropKind_; }
  void SetDragButton(std::int16_t& button, std::int16_t& shift);
  // A row that can receive a drop: folders and drives always; files that
  // stand for a folder (shortcuts) or run dropped files (programs).
  bool IsDropTargetItem(std::int32_t pos, bool& accepted, std::wstring& resolved) const;
  std::wstring GetDropTargetPath(bool clearMark, bool& isFile);
  void ClearDropTarget();
  // Registers the pane as a drop target where the list accepts drops.
  void UpdateDropMode();
  // The drop target's handlers (x, y in client pixels); effect in/out.
  void OnDragOver(IDataObject* data, DWORD& effect, std::int16_t button, std::int16_t shift, float x, float y,
                  std::int32_t state);
  void OnDragDrop(IDataObject* data, DWORD& effect, std::int16_t button, std::int16_t shift, float x, float y);
  IDropTarget* DropTarget();
  // The selection as drag data: the shell's data object for the items,
  // our own file list where the shell has none or "SimpleDrag" is on.
  ComPtr<IDataObject> MakeDragData() const;
  // Drags the selection out of the pane; returns the effect.
  DWORD StartDrag(std::int16_t button);
  // The OLE drag loop; tests put their own here.
  std::function<HRESULT(IDataObject*, IDropSource*, DWORD, DWORD*)> RunDragLoop;

  // --- mouse: hover, held buttons, the folder pop-up, cell buttons
  // Hover: the hot row follows the pointer while "HighlightHoveredItems" is
  // on; leaving the item area ends it and raises MouseLeave.
  bool MouseInList = false;
  std::int32_t HotItem = 0;  // hot display position + 1; 0 none
  std::wstring HoverText;    // the tip text of the hovered item (the hover box fills it)
  void UpdateHotItem();
  // Ends the hover look (repaintRow), the pointer capture of the hover
  // (releaseCapture) and, unless keepText, the tip text.
  void EndHover(bool releaseCapture, bool keepText, bool repaintRow);
  // own: this pane tracks the pointer; else whether any list pane does.
  bool TrackingFlag(bool own) const;
  // Set while a drag from a list pane runs (no hover meanwhile).
  static bool& PaneDragActive();
  // The last pointer move found the pointer over the pane (tested while the
  // program is in front or a button is down); a press without it comes from
  // another window ("EatAlienMouseDown").
  bool MouseOverHost = false;
  // Set by the main window when a click reached the program through it;
  // cleared by every pointer move over a pane.
  static bool& PaneClickFlag();
  // The window that was in front when the pointer, with the program in the
  // background, moved onto an item ("AllowDraggingFromBack"); nullptr none.
  // Forgotten when a release brings the program to the front.
  static HWND& BackgroundDragForeground();
  // Pointer state of the current click.
  bool MouseDownSeen = false, DoubleClickSeen = false, InDoubleClick = false;
  bool HoldWaiting = false, PreviewStarting = false, PreviewShown = false, RightClickDone = false;
  float DownX = 0, DownY = 0;
  std::uint32_t DoubleClickTime = 0;
  std::int32_t ContextColumn = -1, ContextHitKind = 0;
  // The owner's services (none: a held button is a click, no pop-up).
  BlowUpPreview* Preview = nullptr;
  FolderPopupService* FolderPopup = nullptr;
  // Waits of the click handling; letInput: pending messages are handled
  // meanwhile. Tests put their own here.
  std::function<void(std::uint32_t ms, bool letInput)> Wait;
  std::function<bool()> MouseButtonsDown;  // any mouse button is down
  // Folder contents pop-up.
  bool FolderPopupBusy = false, FolderPopupReclick = false, FolderPopupPending = false;
  std::int32_t FolderPopupPos = -1;
  std::vector<std::wstring> FolderPopupPaths;
  void DoMUSD(std::int32_t x, std::int32_t y);
  // The pop-up service's notifications while it is open for this pane.
  void PopupItemChosen(std::int32_t index, std::int32_t flag, std::int16_t value1, std::int16_t value2);
  void PopupItemRightClick(std::int32_t index, std::int16_t button);
  void PopupClosed();
  void PopupFocusBack();
  // The rectangle of a cell's button (display position, column index);
  // empty when the cell shows none.
  RECT CellButtonAt(std::int32_t pos, std::int32_t column) const;
  // Pressed/released look of a cell button, drawn at once.
  void DrawCellButton(const RECT& box, bool pressed);

  // --- manual reordering (PaneOptions 0x2000): a drag moves the selected
  // items to the place before ReorderTarget (display position, -1 none).
  bool ReorderActive = false;
  std::int32_t ReorderTarget = -1;
  // Moves the selected items, in their order, before display position target.
  void MoveSelectedItemsTo(std::int32_t target);

  // --- the column header under the pointer
  // The hot column and the column whose right divider is under the pointer
  // (-1 none); the divider the last resize ended on (a double click fits it).
  std::int32_t HoverColumn = -1, DividerColumn = -1, PreviousDividerColumn = -1;
  bool ColumnResizing = false, ColumnPressed = false, ColumnDragging = false;
  std::int32_t ResizeGrabOffset = 0;  // right edge minus the pointer at the press
  std::int32_t PressedColumn = -1;
  std::int32_t DropColumn = -1;  // display position a dragged column goes to
  bool AutosizeSuppressed = false;
  // Columns may be sized by the pointer or fitted (not in views 4 and 7).
  bool CanAutosizeColumns() const;
  // A move without a button: the hot column and the divider under (x, y).
  void HeaderHotTrack(std::int32_t x, std::int32_t y);
  void ResetHeaderTracking();

  // --- model and painting
  ListModel Model;
  ListPainter Painter;
  ListSorter Sorter;
  void pList(std::uint32_t flags = 0) { Painter.pList(flags, 0, 50); }

  // PaintHost
  HWND Surface() const override { return wnd_.get(); }
  int HoverPos() const override { return HotItem - 1; }
  bool HasFocus() const override;
  void PaintColumnHeaders(HDC dc, const RECT& band, std::uint32_t flags) override;
  bool CompleteItemData(int pos) override;
  void StartCompletionTimer() override;
  // SortHost
  void SetFocusPos(std::int32_t pos) override;
  bool IsFocusedItemSelected() const override;
  void Repaint(std::uint32_t flags) override { pList(flags); }
  void SortChanged(std::int16_t& sortCode, std::int16_t& secondaryCode) override;

 private:
  static LRESULT CALLBACK WndProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK RenameBoxProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
  bool HandleBorder(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
  void OnButtonDown(std::int16_t button, std::int16_t shift, int x, int y, bool doubleClick);
  void OnButtonUp(std::int16_t button, std::int16_t shift, int x, int y);
  void OnDoubleClick(std::int16_t shift, int x, int y);
  std::int32_t DividerAtX(std::int32_t x) const;
  std::int32_t PosAtPoint(int x, int y) const;  // any view; -1 none
  bool IsInFirstHalf(std::int32_t pos, int x, int y) const;
  // Inverts the line before an item (paintDC: within a paint only).
  void ToggleDropMark(std::int32_t pos, HDC paintDC = nullptr);
  void ReorderMove(int x, int y);
  bool ReorderAutoScroll(int y);
  void ReorderEnd();
  void HeaderPress(std::int32_t x);
  void HeaderMouseMove(std::int32_t x);
  void HeaderMouseUp(std::int16_t button, std::int16_t shift);
  void HeaderDoubleClick();
  // Hover tracking of a pointer move without a button; the leave test.
  void TrackPointer(int x, int y, std::int16_t shift);
  bool IsOutsideRows(int x, int y) const;
  void SetHotFromPoint(int x, int y);
  void NoteMouseOverHost(int x, int y, bool buttonDown);
  bool PastDragThreshold(int x, int y) const;
  void LeaveList(int x, int y);
  // The held-button steps of a press on an item; true when they took the press.
  bool HoldPress(std::int16_t button, std::int16_t shift, float x, float y, bool previewWasShown);
  void ArmFolderPopup(std::int16_t button);
  // A release on the row-number gutter whose action toggles the row.
  void RowNumberMouseUp(std::int16_t button, std::int16_t shift, int x, int y);
  // A release on an item (false: the release ends here).
  bool ItemRelease(std::int16_t button, std::int16_t shift, int x, int y, const HitInfo& hit, bool& cancelled);
  // The gutter's own click (not the toggle) or a middle click on empty space:
  // the gutter's actions decide; true when the release ends here.
  bool GutterClick(std::int16_t button, std::int16_t shift, int x, int y, bool onGutter, bool& cancelled);
  bool RaiseWhiteClick(std::int16_t button, std::int16_t shift, int x, int y, bool onGutter);  // true: cancelled
  void WaitFor(std::uint32_t ms, bool letInput);
  bool AnyButtonDown() const;
  std::int32_t GridPosAt(int x, int y) const;  // the item under a point in the List and grid views, -1
  // Hit test of the List, icon, thumbnail and tile views (h: the record so far).
  HitInfo GridHitTest(std::int32_t x, std::int32_t y, HitInfo h) const;
  // The cell click of a release on a Details row; true when the owner cancelled it.
  bool RaiseCellClick(std::int16_t button, std::int16_t shift, int x, const HitInfo& hit, bool& stop);
  void OnVScroll(int code);
  // Rubber band from empty space (every view).
  void BandStart(std::int16_t button, std::int16_t shift, int x, int y);
  void BandMove(int x, int y);
  void BandEnd();
  void DrawBandFrame();
  void DrawTranslucentBand(HDC dc) const;
  bool BandAutoScroll(int y);  // row views: the band scrolls past the top or bottom
  void BandSelectRows(int low, int high);
  void BandSelectGrid();
  void UpdateScrollBars();
  void SetSelected(std::int32_t pos, bool on);
  void RaiseItemFocused(std::int16_t shift, std::int16_t key, std::int16_t source);
  void ResetSelectionState();  // SelCount 0, no anchor or range
  std::int16_t ShiftState() const;
  std::wstring RestoreKey(std::int32_t pos, bool fullPath) const;
  std::uint32_t Now() const;
  bool PerformRename(std::int32_t item, const std::wstring& newName);
  bool DefaultShellRename(UINT operation, const std::wstring& from, const std::wstring& to, std::wstring& error);
  void Message(const std::wstring& title, const std::wstring& text);
  void PaintHint(HDC dc);
  // Filling: folder sizes after a fill, the item backup of live filtering,
  // and reading the items of a list type into the store (bBM's reading step).
  void StartFolderSizes(bool silent);
  void ProgressRepaint();
  std::uint32_t lastProgressPaint_ = 0;
  bool progressPaintsOn_ = false;
  void DecideItemBackup();
  bool RefilterFromBackup();  // false: the fast path does not apply
  std::int32_t CountSelectedShown() const;
  bool ReadListItems(std::int32_t listType, const std::wstring& path, const std::wstring& displayPath,
                     bool network, std::uint32_t& error, std::wstring& errorText, bool& failed);
  SearchCounters lastSearchCounts_;          // of the last search fill, for its summary
  double detailsTotal_ = 0, detailsFree_ = 0;  // totals a shell-namespace folder read gives

  bool hoverCaptured_ = false, leaveTracked_ = false;
  POINT lastMove_{-1, -1};
  bool dragCandidate_ = false;
  bool activatingClick_ = false;  // the press brought the focus to the pane
  DWORD dragOffered_ = 0;  // the effects the drag source allows  // a press on an item that a move may turn into a drag
  std::int32_t dropKind_ = kListDropUndecided;
  ComPtr<IDropTarget> dropTarget_;
  bool dropRegistered_ = false;
  ListPaneEvents nullEvents_;
  ListPaneEvents& ev_;
  UniqueWindow wnd_;
  std::int32_t selCount_ = 0, focusPos_ = 0, focusItem_ = -1;
  std::int32_t anchor_ = -1, rangeEnd_ = 0, rangeDir_ = 0;
  bool rangeActive_ = false, lastFocusOnly_ = false;
  std::wstring savedSelection_;
  // Clicks: a press on a selected item selects it alone on release; a slow
  // second click on the name of the only selected item starts a rename.
  bool selectOnUp_ = false, renameArmed_ = false;
  std::uint32_t lastClickTime_ = 0;
  std::int32_t lastClickPos_ = -1;
  static constexpr UINT_PTR kRenameTimer = 1;
  static constexpr UINT_PTR kCompletionTimer = 2;
  // Rename box.
  HWND renameBox_ = nullptr;  // child of the pane, destroyed with it
  std::int32_t renameItem_ = -1;
  std::wstring renameOriginal_, renameHiddenExt_;
  RECT renameBoxRect_{};
  RenameHint renameHint_;
  // The pixels the last Move added at the container's right edge (0 when
  // the pane did not reach it): OuterWidth takes them off again.
  std::int32_t appliedOverhang_ = 0;
  HWND hintWnd_ = nullptr;
  bool renameFailed_ = false, renameBusy_ = false;
  double vScale_ = 1.0;  // scroll-bar units per row above 32,767 rows
  bool timerRunning_ = false;
  bool swallowSpace_ = false;
  bool clearing_ = false;
  bool bandPending_ = false, bandActive_ = false;
  std::int16_t bandShift_ = 0;
  POINT bandOrigin_{}, downPt_{};
  RECT bandRect_{};
  std::int32_t bandAnchorPos_ = 0, bandLastPos_ = 0;
  std::int32_t bandStartItem_ = -1;
  bool bandTranslucent_ = false;  // the item a band began on, -1 empty space
  std::vector<std::int16_t> bandSnapshot_;
  COLORREF backColorRaw_ = CLR_INVALID, foreColorRaw_ = CLR_INVALID;  // the WM_CHAR of a Space that changed the selection
};

}  // namespace nv
