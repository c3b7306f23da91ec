#pragma once
// Small geometry and state questions that item painting and hit testing
// share: rows of positions, check boxes, the age graphic and thumbnails.
#include "panes/list/model/ListColumn.h"
#include "panes/list/paint/ListLayout.h"
#include "panes/list/paint/ViewMetrics.h"
#include "platform/Win.h"

namespace nv {

struct ItemGrid {
  int view = 0;            // layout view
  int itemsPerRow = 1;
  int topRow = 0;
  int visibleRows = 1;     // List view: the rows of one column
  int leftColumn = 0;      // List view: first column shown
};

// Views 1 and 4; tiles when they show thumbnails.
bool ShowsThumbnails(int view, bool thumbsOnTiles);
// The row of a position on screen (List view: its column, or with
// inColumn the row inside its column).
int GetRowOfPos(const ItemGrid& g, int pos, bool inColumn);
bool IsPosInView(const ItemGrid& g, int pos);
// More than one item selected, pos is the focused one and the setting asks
// to mark it.
bool IsFocusedInMultiSelection(int selCount, int focusPos, int pos, bool highlightSetting);

// Where an item's icon or thumbnail goes in views 1, 4, 7, 8 and 9; x and y
// are left alone in other views. thumbnailBox: Details with Thumbnails'
// left edge of the box; smallIcon: the small icon size.
void GetIconPos(const ListLayout& l, const ViewMetrics& vm, int pos, int thumbnailBox, int imagePadding,
                int smallIcon, int itemDistY, int& x, int& y);

// Age graphic width for a row: 0 when age graphics are off.
int GetAgeGraphicWidth(int ageGraphics, int iconRowHeight, int lineAir);
// Date slot of a date column: Created 0, Modified 1, Accessed 2, Deleted 3.
int GetDateKind(const ColumnSet& cols, int column);

// The square a check box is drawn and hit in. Details and list views: in a
// column (centred when narrow or a yes/no column, right when right-aligned)
// or, with column -1, before the age graphic and the name at itemLeft.
// Other views: at the cell's top left. inflate grows it on every side.
RECT GetCheckBoxRect(const ColumnSet& cols, const ViewMetrics& vm, int view, int column, int itemLeft,
                     int rowTop, int checkBoxSize, int checkBoxWidth, int ageGraphicWidth, int inflate);

}  // namespace nv
