#pragma once
// Painting of a list pane: every change ends in one pList, which brings the
// drawing surface up to date and hands it to the window. Only visible rows
// are painted; after a scroll of a few rows the painted rows are moved
// within the surface and only the rows that came into view are painted.
// Cell texts are formatted when a row is painted and cached.
#include "panes/list/columns/ValueFormat.h"
#include "panes/list/model/ListModel.h"
#include "panes/list/paint/BackBuffer.h"
#include "panes/list/paint/FilterMarks.h"
#include "panes/list/paint/ItemColors.h"
#include "panes/list/paint/ListColors.h"
#include "panes/list/paint/ListLayout.h"
#include "platform/Win.h"
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace nv {

class ThumbCache;

// Paint flags of pList.
enum : std::uint32_t {
  kPaintRelayout = 0x1, kPaintHScrolled = 0x2, kPaintNoStatus = 0x8, kPaintNoCountEvent = 0x10,
  kPaintRefresh = 0x40, kPaintNoRows = 0x100, kPaintFromTop = 0x200, kPaintKeepGrid = 0x400,
  kPaintNoEmptyMessage = 0x1000, kPaintQuickStatus = 0x2000, kPaintHeaderOnly = 0x4000,
  kPaintInvalidateOnly = 0x8000, kPaintThumbsNow = 0x80000, kPaintKeepBarVisibility = 0x100000,
};

// What painting needs of the pane.
class PaintHost {
 public:
  virtual ~PaintHost() = default;
  virtual HWND Surface() const = 0;
  virtual int FocusPos() const = 0;
  virtual bool HasFocus() const = 0;
  virtual int HoverPos() const { return -1; }
  // The column header band (the pane's own header painting).
  virtual void PaintColumnHeaders(HDC, const RECT&, std::uint32_t) {}
  virtual void ListCountChanged(int) {}
  // An empty list shows the pane's information box instead of rows.
  virtual void PaintInfoBox(HDC, const RECT&, bool /*withMessage*/) {}
  virtual void UpdateStatusText(bool) {}
  // Scroll bars after the metrics changed.
  virtual void UpdateScrollBars(bool /*keepVisibility*/, bool /*keepHPosition*/) {}
  // Fills in what is still open of an item's slow data (icon, overlays);
  // true when its row must be painted again.
  virtual bool CompleteItemData(int /*pos*/) { return false; }
  // Starts the pane's 1 ms timer that calls ListPainter::ContinueCompletion.
  virtual void StartCompletionTimer() {}
  // Thumbnails are missing on the painted rows: make them later from a
  // timer. False (the default): the painter arms its own timer.
  virtual bool ScheduleThumbnails(int /*delayMs*/) { return false; }
  // Makes the missing thumbnails of the painted rows now (immediate
  // thumbnails); returns true to be called once more.
  virtual bool MakeThumbnailsNow(int /*rowFirst*/, int /*rowLast*/) { return false; }
  virtual bool ImmediateThumbnails() const { return false; }
  // The pane shows its information box instead of items.
  virtual bool InfoBoxMode() const { return false; }
  // The grid re-flowed (items per row changed): bring this row into view.
  virtual void EnsureRowVisible(int /*row*/) {}
};

// The colour of a duplicate group by the search's criteria bits (the first
// of 16, 8, 4, 2, 1 that is set; variant picks among three for bit 1).
COLORREF DupeGroupColour(int criteria, int variant);

// " (Crisp)": the name of a thumbnail quality 0..3 for result messages.
std::wstring GetThumbQualityText(int quality);

// Kinds of the thumbnail passes' status lines.
enum ThumbStatusKind { kThumbProgress = 10, kThumbResult = 5 };

// The badge of a cell whose value is computed on request: a circle with a
// triangle pointing right (w and h rounded down to even numbers).
void DrawRunBadge(HDC dc, int x, int y, int w, int h, COLORREF circle, COLORREF triangle);

class ListPainter {
 public:
  ListPainter(ListModel& model, PaintHost& host);
  ~ListPainter();
  ListPainter(const ListPainter&) = delete;
  ListPainter& operator=(const ListPainter&) = delete;

  // Brings the surface up to date. rowFirst: first row to paint counted
  // from the first visible row; timeBudget: milliseconds for slow item data.
  void pList(std::uint32_t flags, int rowFirst, int timeBudget);
  // Paints rows rowFirst..rowLast (from the first visible one; a rowLast
  // below rowFirst means rowFirst alone) with the painter of the view;
  // fillGap also paints the band between the header and the first row;
  // onlyPos >= 0 repaints just that item (List and icon views).
  void PaintRows(int rowFirst, int rowLast, bool fillGap, int onlyPos = -1);
  // Fills in slow item data of the rows rowFrom..rowTo; throttled: within
  // TimeBudget ms, else none at all. Returns true when it stopped early and
  // started the continuation timer.
  bool CompleteVisibleItems(int rowFrom, int rowTo, bool throttled, std::uint32_t flags);
  // The continuation timer's step: the stopped item, then the pass again.
  void ContinueCompletion();
  bool CompletionPending() const { return continuationPending_; }
  // Paints one Details row: `row` on screen, showing display position `pos`.
  void pRowDet(int row, int pos);
  // One cell text of a column, fitted into the cell: end ellipsis, paths
  // shortened in the middle or at their start, line breaks shown as marks.
  void pPtTx(HDC dc, int column, std::wstring text, RECT cell, COLORREF colour);
  // The full form: the cell of item `item` at display position `pos`; an
  // empty text draws the cell's value; multiLine wraps a caption onto
  // Layout.captionLines lines. `cell` is widened as the text was drawn.
  void pPtTx(HDC dc, int column, int pos, int item, RECT& cell, bool multiLine, std::wstring text);
  // The first line of a multi-line value in a column (Comment, tag, custom
  // and property columns); other columns' texts unchanged.
  std::wstring GetFirstLineOfValue(int column, const std::wstring& text) const;
  // Brings the surface to the screen: at once (refresh) or with the next
  // paint message.
  void InvalidateList(bool refresh);
  // A check box in a square (mode -2: checked when selected, -1 checked,
  // else unchecked).
  void PaintCheckBox(HDC dc, const RECT& box, bool checked);
  // The age graphic of an item in the icon, thumbnail and tile views:
  // computes its box (stored in the item for hit tests) and, with paint,
  // draws the dot of the item's modified date. cellLeft/cellTop: the item cell.
  void PaintItemGraphic(HDC dc, int item, int cellLeft, int cellTop, bool paint);
  // The keyboard focus mark: the theme's items-view focus part with the
  // theme selection style, else a dotted rectangle (none with FocusRect 2).
  void DrawThemedFocusRect(HDC dc, const RECT& rect);
  // Fills the corner between the two scroll bars when both are shown.
  void PaintScrollCorner();
  // The pane's WM_PAINT: copies the surface to the window.
  void OnPaint(HDC target, const RECT& area) const { buffer_.Present(target, area); }

  // Forget cached texts of an item / everything (values changed).
  void ItemChanged(int item) {
    Cache.InvalidateItem(item);
    tileInfo_.erase(item);
  }
  void TextsChanged() {
    Cache.Clear();
    tileInfo_.clear();
    bandPos_ = -1;
  }

  ListLayout Layout;
  ListColors Colors;
  FormatContext Format;
  DisplayCache Cache;
  HFONT Font = nullptr;            // the list font; the stock GUI font when null
  HIMAGELIST SmallIcons = nullptr; // system image list for the Name column icons
  bool Shown = true;
  bool NoPaint = false;
  bool PaintPending = false;
  bool StatusForced = false;       // the next paint reports count and status even when unchanged
  bool QuickStatusWanted = false;
  bool ColumnResizeRunning = false; // a column border is dragged: paints let pending messages run first
  int AnchorPos = 0;               // grid views: the position kept in view when the grid re-flows
  int HighlightedColumn = -1;
  int SelectionStyle = 1;          // 0 the theme's list look (plain without a theme), 1 plain, 2 rounded
  int SelCount = 0;                // selected items, for the focused-in-selection shade
  // Row shading (list style flag 128): 0 a line under each row, 1..5 bands
  // of that many rows, 6 and 7 bands of equal sort values, 8 and 9 runs of
  // equal sort values.
  int ShadingMode = 1;
  int RowNumberMinDigits = 2;
  int AgeGraphics = 0;             // 1: a dot tells the age of the modified date (AgeRanges())
  bool CheckBoxes = false;         // list option "Checkbox Selection": a box before each name
  COLORREF ClipMarkerColor = CLR_INVALID;  // the pane's clipboard marker colour (cut or copied)
  int CheckBoxSize = 13;
  HIMAGELIST LargeIcons = nullptr; // icons of the icon, thumbnail and tile views
  // Draws an image of the program's image pool (size mode 0 normal, 1 large).
  std::function<void(const std::wstring& key, HDC dc, int x, int y, int sizeMode)> DrawPoolImage;
  // The system's 48 and 256 pixel lists, for icons in large thumbnail and tile boxes.
  HIMAGELIST ExtraLargeIcons = nullptr, JumboIcons = nullptr;
  // Colours of each item (colour filters, labels); none: the list's colours.
  ItemColorSource GetItemColors;
  bool ColorFiltering = false;     // colour filters are on for this list
  int LabelMode = 0;               // bits 1|2: the Label column shows label colours
  bool LabelLeftAlign = false;
  // Slow item data: the completion pass and its switches.
  int TimeBudget = 50;
  bool ThrottleNextPass = false;   // the next pass may fill in data itself
  bool ItemDataReady = true;       // the population has finished
  bool ScrollTracking = false;     // a scroll-bar thumb is dragged
  bool AvailabilityStatesOn = false, ShowIconOverlays = false;
  std::function<DWORD()> Clock = [] { return static_cast<DWORD>(::GetTickCount()); };
  // Thumbnails: deferred by the owner; wanted while deferred.
  bool ThumbsDeferred = false, ThumbsPending = false, ThumbsQuality = false;
  int MissingThumbnails() const { return missingThumbs_; }
  // The pane's thumbnail cache, made on first use.
  ThumbCache& Thumbs();
  bool HasThumbCache() const { return thumbs_ != nullptr; }
  // Makes the cache's thumbnail size that of the view; a new size drops the
  // thumbnails held (items are pictured again as they are painted).
  void SyncThumbnailSize();
  // The picture part of an item in the views that show thumbnails: its
  // thumbnail, else its icon. y: the row top (-1: computed). createMissing:
  // make a missing thumbnail first and paint only what was made (the
  // thumbnail passes). True when the cache held a thumbnail for the item.
  bool pThb(HDC dc, int pos, int y, bool createMissing, bool recreate, bool& created, bool& deferred,
            bool& cacheResult, bool& failed);
  // Makes the thumbnail of an item when it wants one; true when the item
  // has one now. wanted/created/deferred are only ever set here.
  bool CreateOneThumbnail(int item, int pos, bool recreate, bool& wanted, bool& created, bool& deferred,
                          bool& cacheResult);
  // The visible pass: makes the missing thumbnails of the shown rows and
  // paints them. Returns how many were made; stops after about 150 ms and
  // comes back from its timer for the rest.
  int MakeVisibleThumbnails();
  bool ThumbTimerArmed() const { return thumbTimer_ != 0; }
  // Makes the thumbnails of the whole list in display order, repainting at
  // most every 250 ms; stops on StopThumbs, ends quietly when the list
  // changes. probeLimit > 0: ends when the first probeLimit items gave
  // nothing new. Returns how many were made.
  int CreateThumbnails(bool repaintAfter, int createdBefore, int probeLimit);
  // The visible pass hands over to CreateThumbnails ("CreateAllAtOnce");
  // search lists only with BulkThumbsInSearches.
  bool CreateAllThumbnails = false, BulkThumbsInSearches = false;
  bool ThumbsRunning = false;        // a pass of this pane runs
  static bool CreatingThumbs;        // a pass of any pane runs: paints start none
  // Progress (kThumbProgress) and result lines (kThumbResult; stopIcon for
  // "creating thumbs stopped") of the passes, for the status bar.
  std::function<void(int kind, const std::wstring& text, bool stopIcon)> ThumbStatus;
  // Lets waiting messages run inside the passes (DispatchPending by default).
  std::function<void()> PumpMessages;
  // While the view shows thumbnails: the picture file that stands for the
  // folder at path in them; "" otherwise.
  std::wstring GetFolderPictureSource(const std::wstring& path);
  // The image box of the item at a display position (frame included).
  RECT ImageBoxOf(int pos) const { return ImageBox(pos, -1); }
  bool FolderThumbs = false;        // folders get thumbnails too
  bool ShowIconOverThumbs = true;   // the small file-type icon over a thumbnail
  bool ThumbOverlayCaptions = false;
  bool ThumbsShowFailure = true;
  bool ThumbsIconsSameSize = false;
  bool StopThumbs = false;          // no more thumbnails until a pass clears it
  bool ThumbCacheDirty = false;     // thumbnails were made that the cache files do not hold yet
  // The folder of the thumbnail cache files (set before the first
  // thumbnail view); empty keeps thumbnails in memory only.
  std::wstring ThumbCacheFolder;
  // Writes the thumbnails made to the cache files when there are new ones.
  void WriteThumbCache();
  // Tells the user that thumbnails cannot be made (the message box by default).
  std::function<void(const std::wstring& errorText, const std::wstring& cacheFolder)> ThumbErrorNotice;
  // Details views: the dupes groups of a duplicate search (criteria bits 1,
  // 2, 4, 8, 16; variant 0..2 picks the colour of bit 1).
  int DupeCriteria = 0, DupeVariant = 0;
  bool TouchMode = false;

  ListModel& Model() { return m_; }

  // Rows painted by the last pList (what a one-row scroll costs).
  int RowsPaintedLast() const { return rowsPainted_; }

 private:
  void PaintList(std::uint32_t flags, int rowFirst, int timeBudget);
  void PaintBody(std::uint32_t flags, int rowFirst, int timeBudget);
  bool ScrollRowsByBlit(int& rowFirst, int& rowLast);
  bool GroupBand(int pos);
  struct RunPlace {
    bool inRun = false, first = false, last = false;
    int group = 0;  // Dupes: the group number
  };
  RunPlace PaintRunShading(HDC dc, const RECT& rowRect, int pos, int sortCol, bool dupes);
  void UpdateHighlightedColumn();
  void UpdateGrid(std::uint32_t flags);
  void PaintDetailsRows(int rowFirst, int rowLast);
  void PaintListViewColumns(int columnFirst, int columnLast, int onlyPos);
  void PaintIconRows(int rowFirst, int rowLast, int onlyPos);
  void PaintIconItem(int pos);
  RECT ItemCell(int pos) const;
  // The image box of an item (thumbnail frame included); rowTop -1: computed.
  RECT ImageBox(int pos, int rowTop) const;
  bool PosInView(int pos) const;
  void PaintThumbIcon(HDC dc, const ListItemRecord& rec, const RECT& box);
  void ArmThumbTimer(int delayMs);
  void ForgetThumbTimer();
  bool WantsBulkThumbnails() const;
  void PumpThumbMessages();
  static void CALLBACK ThumbTimerProc(HWND, UINT, UINT_PTR id, DWORD);
  void PaintSizeGraphic(HDC dc, const ListColumnRecord& col, const ListItemRecord& rec, int item, RECT& cell);
  void PaintDupesCell(HDC dc, int dupesCol, int item, int row, const RunPlace& run);
  bool PaintLabelCell(HDC dc, const ItemColors& cur, RECT& cell, int row);
  FilterMarkInputs MarkInputs(int nameRight, int itemX) const;

  ListModel& m_;
  PaintHost& host_;
  BackBuffer buffer_;
  int paintedTop_ = INT_MIN;
  int paintedHScroll_ = 0;
  int rowsPainted_ = 0;
  int rowNumberDigits_ = 0;
  int lastCount_ = -1;
  int missingThumbs_ = 0;
  std::unique_ptr<ThumbCache> thumbs_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once destroyed
  // Tile information lines by item, built once (photo lines read the file):
  // the view they were built for and the text.
  std::unordered_map<int, std::pair<int, std::wstring>> tileInfo_;
  UINT_PTR thumbTimer_ = 0;
  // Completion pass.
  bool passGuard_ = false, continuationPending_ = false;
  bool resizeGuard_ = false;
  int resumeFrom_ = 0, resumeTo_ = 0, resumeRow_ = 0, resumePos_ = 0;
  std::uint32_t lastPassFlags_ = 0;
  DWORD passStart_ = 0;
  int bandPos_ = -1;     // position whose band flag bandFlag_ holds
  bool bandFlag_ = false;
  COLORREF folderText_ = CLR_INVALID, folderFill_ = CLR_INVALID;  // FolderRowColors of this paint
  std::int16_t paintedSort_ = kUnsorted, paintedSort2_ = kUnsorted;  // sort state at the last paint
};

}  // namespace nv
