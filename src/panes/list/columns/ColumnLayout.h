#pragma once
// The column layout text that saves a pane's columns: entries separated by
// commas, each an optional "+" (visible), the column name, an optional
// "." and width, and an optional "/g" (the width excludes the column's
// graphic): "Index.56,+Name.300,+Size.77/g,+:s-image.datetaken.137,".
#include "panes/list/model/ListModel.h"
#include <string>
#include <string_view>

namespace nv {

struct LayoutTextOptions {
  bool visibleOnly = false;
  bool noWidths = false;
  bool useCaption = false;
  bool noPlusMarks = false;
  bool includeHidden = false;
  bool unscale = false;
  bool barSuffix = false;
  double scale = 1.0;       // display scale factor
  int sizeBarWidth = 0;     // graphic widths taken off / added back with "/g"
  int ageGraphicWidth = 0;  // only while the age graphic stands in the date column
};

struct ApplyLayoutOptions {
  bool defaultVisible = false;
  bool noWidths = false;
  bool partial = false;
  bool matchCaption = false;
  bool stripPrefix = false;
  bool scale = false;
  bool barSuffix = false;
  bool propertiesAllowed = true;  // not in portable-device lists
  double scaleFactor = 1.0;
  int sizeBarWidth = 0, ageGraphicWidth = 0;
  int maxWidth = 4000;
};

struct ApplyLayoutResult {
  bool propertyAdded = false;
  bool propertiesRemoved = false;
  std::vector<int> shownNow;  // columns that became visible
};

std::wstring GetColumnLayout(const ColumnSet& cols, const LayoutTextOptions& o);
ApplyLayoutResult ApplyColumnLayout(ListModel& m, std::wstring_view layout, const ApplyLayoutOptions& o);

// A stored width through the pane's clamp: 0 gives 64, below 19 gives 19
// (both times the scale), above maxWidth gives maxWidth.
int ClampColumnWidth(int width, double scale, int maxWidth);

// A property column from its definition (":s-image.datetaken"); false when
// the text is no definition.
bool ParsePropertyColumn(std::wstring_view definition, ListColumnRecord& column);

}  // namespace nv
