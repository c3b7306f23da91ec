#pragma once
// Page metrics and cell geometry of a list pane in the Details views:
// where the header band ends, how tall a row is, which rows are visible and
// where each cell of a row lies.
#include "panes/list/model/ListColumn.h"
#include "platform/Win.h"
#include <cstdint>

namespace nv {

// List style flags.
enum : std::uint32_t {
  kStyleIcons = 1, kStyleFullRowSelect = 8, kStyleTintSortedColumn = 16, kStyleRowNumbers = 32,
  kStyleRowShading = 128, kStyleFocusedRowBack = 256, kStyleSelectedRowMarker = 512,
};

struct ListLayout {
  int width = 0, height = 0;  // the drawing surface
  int headerHeight = 20;      // column header band
  int headerGap = 2;          // blank band between the header and the first row
  int rowHeight = 18;
  int topPos = 0;             // display position of the first visible row
  int hScroll = 0;            // horizontal scroll offset in pixels
  int rowNumberWidth = 0;     // width of the row-number column, 0 when not shown
  int iconWidth = 16, iconGap = 1;
  int cellMargin = 4;         // text inset at both cell edges
  std::uint32_t styleFlags = 7;

  int RowsTop() const { return headerHeight + headerGap; }
  // Whole rows in one page, at least 1.
  int GetRowsPerPage() const;
  // Rows that show at least partly (the last may be cut off).
  int GetPageLineCount() const;
  RECT RowRect(int row) const;  // row counted from the first visible row
  // The cell of column index `column` in a row, by the display order of the
  // visible columns; an empty rectangle for a hidden column.
  RECT CellRect(const ColumnSet& cols, int column, int row) const;
  // The row (from the first visible one) at a y coordinate, -1 above the rows.
  int RowAt(int y) const;
};

}  // namespace nv
