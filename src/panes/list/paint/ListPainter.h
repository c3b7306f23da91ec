#pragma once
// Painting of a list pane: every change ends in one pList, which brings the
// drawing surface up to date and hands it to the window. Only visible rows
// are painted; after a scroll of a few rows the painted rows are moved
// within the surface and only the rows that came into view are painted.
// Cell texts are formatted when a row is painted and cached.
#include "panes/list/columns/ValueFormat.h"
#include "panes/list/model/ListModel.h"
#include "panes/list/paint/BackBuffer.h"
#include "panes/list/paint/ListColors.h"
#include "panes/list/paint/ListLayout.h"
#include "platform/Win.h"
#include <climits>
#include <cstdint>
#include <string>

namespace nv {

// Paint flags of pList.
enum : std::uint32_t {
  kPaintRelayout = 0x1, kPaintNoStatus = 0x8, kPaintNoCountEvent = 0x10, kPaintRefresh = 0x40,
  kPaintNoRows = 0x100, kPaintFromTop = 0x200, kPaintKeepGrid = 0x400, kPaintQuickStatus = 0x2000,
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
};

class ListPainter {
 public:
  ListPainter(ListModel& model, PaintHost& host);

  // Brings the surface up to date. rowFirst: first row to paint counted
  // from the first visible row; timeBudget: milliseconds for slow item data.
  void pList(std::uint32_t flags, int rowFirst, int timeBudget);
  // Paints rows rowFirst..rowLast (from the first visible one); fillGap also
  // paints the band between the header and the first row.
  void PaintRows(int rowFirst, int rowLast, bool fillGap);
  // Paints one Details row: `row` on screen, showing display position `pos`.
  void pRowDet(int row, int pos);
  // One cell text of a column, fitted into the cell: end ellipsis, paths
  // shortened in the middle or at their start, line breaks shown as marks.
  void pPtTx(HDC dc, int column, std::wstring text, RECT cell, COLORREF colour);
  // Brings the surface to the screen: at once (refresh) or with the next
  // paint message.
  void InvalidateList(bool refresh);
  // A check box in a square (mode -2: checked when selected, -1 checked,
  // else unchecked).
  void PaintCheckBox(HDC dc, const RECT& box, bool checked);
  // Fills the corner between the two scroll bars when both are shown.
  void PaintScrollCorner();
  // The pane's WM_PAINT: copies the surface to the window.
  void OnPaint(HDC target, const RECT& area) const { buffer_.Present(target, area); }

  // Forget cached texts of an item / everything (values changed).
  void ItemChanged(int item) { Cache.InvalidateItem(item); }
  void TextsChanged() {
    Cache.Clear();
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
  int HighlightedColumn = -1;
  int SelectionStyle = 1;          // 1 plain, 2 rounded (the theme style paints as plain here)
  int SelCount = 0;                // selected items, for the focused-in-selection shade
  // Row shading (list style flag 128): 0 a line under each row, 1..5 bands
  // of that many rows, 6 and 7 bands of equal sort values, 8 and 9 runs of
  // equal sort values.
  int ShadingMode = 1;
  int RowNumberMinDigits = 2;
  bool CheckBoxes = false;         // list option "Checkbox Selection": a box before each name
  int CheckBoxSize = 13;

  // Rows painted by the last pList (what a one-row scroll costs).
  int RowsPaintedLast() const { return rowsPainted_; }

 private:
  void PaintList(std::uint32_t flags, int rowFirst, int timeBudget);
  bool ScrollRowsByBlit(int& rowFirst, int& rowLast);
  bool GroupBand(int pos);
  void PaintRunShading(HDC dc, const RECT& rowRect, int pos);
  void UpdateHighlightedColumn();

  ListModel& m_;
  PaintHost& host_;
  BackBuffer buffer_;
  int paintedTop_ = INT_MIN;
  int paintedHScroll_ = 0;
  int rowsPainted_ = 0;
  int rowNumberDigits_ = 0;
  int lastCount_ = -1;
  int bandPos_ = -1;     // position whose band flag bandFlag_ holds
  bool bandFlag_ = false;
  COLORREF folderText_ = CLR_INVALID, folderFill_ = CLR_INVALID;  // FolderRowColors of this paint
  std::int16_t paintedSort_ = kUnsorted, paintedSort2_ = kUnsorted;  // sort state at the last paint
};

}  // namespace nv
