// The catalog's rows: metrics, which nodes get rows and in which order, the
// visible range, the scroll bar, expanding and collapsing, the current node.
#include "catalog/pane/CListCatalog.h"
#include "controls/forms/Scale.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>

namespace nv {

namespace {
int Nearest(double v) { return RoundToInt(v); }
// Deeper than a category's items only a damaged tree goes; the walk stops there.
constexpr int32_t kMaxDepth = 8;
}  // namespace

void CListCatalog::ComputeMetrics() {
  const double s = IconSize > 0 ? IconSize / 16.0 : ScreenScale();
  MetricScale = s;
  LeftMargin = Nearest(7 * s);
  TextGap = Nearest(4 * s);
  RightMargin = Nearest(2 * s);
  LevelIndent = 10;
  int32_t g = s >= 2.0 ? 9 * std::max(2, Nearest(0.5 * s)) : Nearest(9 * s);
  if (s > 1.0) g = (g >= 24 || g < 18) ? 2 * (g / 2) + 1 : 2 * (g / 2);
  GlyphSize = g;
}

void CListCatalog::SetIconMetrics(bool showIcons, int32_t iconSize, HIMAGELIST imageList) {
  ShowIcons = showIcons;
  if (showIcons) {
    if (!imageList) {
      SHFILEINFOW info{};
      imageList = reinterpret_cast<HIMAGELIST>(::SHGetFileInfoW(
          L"", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
    }
    ImageList = imageList;
  }
  IconSize = iconSize;
  ComputeMetrics();
}

void CListCatalog::ApplyIconMetrics() {
  SetIconMetrics(ShowIcons, ::GetSystemMetrics(SM_CXSMICON), ImageList);
  CalcRowHeight(true);
}

void CListCatalog::CalcRowHeight(bool relayout) {
  HDC dc = Host.hwnd() ? Host.bufferDC() : nullptr;
  int32_t textHeight = 16;
  double points = 9;
  if (dc) {
    HGDIOBJ old = Font ? ::SelectObject(dc, Font) : nullptr;
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    textHeight = tm.tmHeight;
    points = (tm.tmHeight - tm.tmInternalLeading) * 72.0 / std::max(1, ::GetDeviceCaps(dc, LOGPIXELSY));
    if (old) ::SelectObject(dc, old);
  }
  TextHeight = textHeight;
  LargeGlyph = textHeight >= settings::LargePlusMinus || settings::TouchScreenMode == 1;
  ContentHeight = std::max(IconSize, textHeight);
  RowHeight = std::max(1, RowPadding + ExtraRowSpacing + ContentHeight);
  TextGap = Nearest(points / 9 * 4 * ScreenScale());
  TextTop = (RowHeight - textHeight) / 2;
  IconTop = (RowHeight - IconSize) / 2;
  if (relayout) {
    VisibleRows = VisibleRowCount();
    Refresh(true);
  }
}

int32_t CListCatalog::RowTop(int32_t index) const {
  const int32_t row = IsMappedNode(index) ? NodeRow[static_cast<size_t>(index)] : 0;
  return (row - ScrollTop) * RowHeight + ListRect.top;
}

int32_t CListCatalog::NodeAtRow(int32_t row) const {
  return IsValidRow(row) && row < TotalRows ? RowNode[static_cast<size_t>(row)] : -1;
}

bool CListCatalog::IsRowVisible(int32_t row) const {
  return row >= ScrollTop && row <= ScrollTop + VisibleRows + (HBarShown ? 1 : 0);
}

int32_t CListCatalog::VisibleRowCount() const {
  return std::max<int32_t>(0, (ListRect.bottom - ListRect.top - HBarHeight) / std::max<int32_t>(1, RowHeight));
}

RECT CListCatalog::GetExpanderRect(int32_t index) const {
  RECT e{};
  e.left = LevelIndentX(Node(index).Level) + LeftMargin + 1;
  e.top = RowTop(index) + (RowHeight - GlyphSize) / 2 + 1;
  e.right = e.left + GlyphSize - 1;
  e.bottom = e.top + GlyphSize - 1;
  return e;
}

void CListCatalog::MeasureRowWidth(HDC dc, int32_t index) {
  const std::wstring caption = GetItemCaption(index);
  SIZE size{};
  if (dc) ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  const int32_t extent = LevelIndentX(Node(index).Level) + TextGap + size.cx + RightMargin - ListRect.left;
  ContentWidth = std::max(ContentWidth, extent);
}

void CListCatalog::LayoutRows(HDC dc, int32_t index, int32_t& counter, int32_t depth) {
  // A slot reached twice in one walk comes from a damaged tree; it gets one row.
  if (Visited[static_cast<size_t>(index)] == Pass || depth > kMaxDepth) return;
  Visited[static_cast<size_t>(index)] = Pass;
  if (static_cast<int32_t>(RowNode.size()) < counter + 1) RowNode.resize(static_cast<size_t>(counter) + 1);
  RowNode[static_cast<size_t>(counter)] = index;
  NodeRow[static_cast<size_t>(index)] = counter;
  if (FullCaptions) MeasureRowWidth(dc, index);
  ++counter;
  CatalogNode& n = Nodes[static_cast<size_t>(index)];
  if (!n.Expanded) return;
  if (n.ChildCount > 0 && n.ChildrenUnsorted) SortChildren(index);
  for (int32_t k = 1; k <= Nodes[static_cast<size_t>(index)].ChildCount; ++k) {
    const int32_t c = Nodes[static_cast<size_t>(index)].Children[static_cast<size_t>(k)];
    if (c <= 0 || c >= static_cast<int32_t>(Nodes.size())) continue;
    CatalogNode& child = Nodes[static_cast<size_t>(c)];
    if (child.ParentID != index) {
      // A category found inside a category becomes an item.
      child.ParentID = index;
      if (child.NodeType == kCatCategory) child.NodeType = kCatItem;
      if (child.Level == 0) child.Level = 1;
    }
    LayoutRows(dc, c, counter, depth + 1);
  }
}

void CListCatalog::LayoutPass() {
  ContentWidth = 0;
  NodeRow.resize(Nodes.size(), -1);
  Visited.resize(Nodes.size(), 0);
  if (++Pass == 0) {
    std::fill(Visited.begin(), Visited.end(), 0u);
    Pass = 1;
  }
  Visited[0] = Pass;
  int32_t counter = 0;
  HDC dc = FullCaptions && Host.hwnd() ? Host.bufferDC() : nullptr;
  CatalogNode& root = Nodes[0];
  if (root.Expanded) {
    if (root.ChildCount > 0 && root.ChildrenUnsorted) SortChildren(0);
    for (int32_t k = 1; k <= Nodes[0].ChildCount; ++k) {
      const int32_t c = Nodes[0].Children[static_cast<size_t>(k)];
      if (c > 0 && c < static_cast<int32_t>(Nodes.size())) LayoutRows(dc, c, counter, 0);
    }
  }
  if (counter > 0) {
    RowNode.resize(static_cast<size_t>(counter));
    TotalRows = counter;
  }
  if (FullCaptions && ShowIcons) ContentWidth += IconSize + LeftMargin;
  LaidOut = true;
}

int32_t CListCatalog::LastVisibleRow(int32_t index) const {
  const CatalogNode& n = Node(index);
  if (n.ChildCount > 0 && static_cast<int32_t>(n.Children.size()) > n.ChildCount) {
    const int32_t last = n.Children[static_cast<size_t>(n.ChildCount)];
    if (IsValidIndex(last) && Node(last).Expanded && Node(last).ChildCount > 0) return LastVisibleRow(last);
    return IsMappedNode(last) ? NodeRow[static_cast<size_t>(last)] : 0;
  }
  return IsMappedNode(index) ? NodeRow[static_cast<size_t>(index)] : 0;
}

void CListCatalog::UpdateScrollBars(bool recalc) {
  if (!recalc) return;
  HBarHeight = VBarWidth = 0;
  const int32_t listWidth = ListRect.right - ListRect.left, listHeight = ListRect.bottom - ListRect.top;
  const int32_t sysV = ::GetSystemMetrics(SM_CXVSCROLL), sysH = ::GetSystemMetrics(SM_CYHSCROLL);
  const bool tooSmall = listWidth < sysV || listHeight < sysH;
  HBarShown = ContentWidth > listWidth && !tooSmall;
  if (HBarShown) HBarHeight = sysH;
  else ScrollX = 0;
  VBarShown = TotalRows > VisibleRowCount() && !tooSmall;
  if (VBarShown && !HBarShown) {
    HBarShown = ContentWidth > listWidth - sysV && !tooSmall;
    if (HBarShown) HBarHeight = sysH;
  }
  if (VBarShown) VBarWidth = sysV;
  else ScrollTop = 0;
  VisibleRows = VisibleRowCount();
  if (!Bars.hwnd()) {
    ScrollTop = std::clamp(ScrollTop, 0, std::max(0, TotalRows - VisibleRows));
    return;
  }
  Bars.SetVVisible(VBarShown);
  Bars.SetHVisible(FullCaptions && HBarShown);
  Bars.SetVMin(0);
  Bars.SetVMax(std::max(0, TotalRows - 1));
  Bars.SetVLargeChange(std::max(1, VisibleRows));
  if (!VBarShown) Bars.SetVValue(0);
  else Bars.SetVValue(ScrollTop);
  if (ScrollTop > Bars.VValue()) ScrollTop = Bars.VValue();
}

bool CListCatalog::EnsureRowVisible(int32_t row, bool toTop) {
  if (!VBarShown) return false;
  const int32_t maximum = std::max(0, TotalRows - VisibleRows);
  int32_t target = -1;
  if (row < ScrollTop) target = std::max(0, row);
  else if (row >= ScrollTop + VisibleRows) target = toTop ? std::clamp(row, 0, maximum) : std::min(maximum, row - VisibleRows + 1);
  else if (toTop) target = std::clamp(row, 0, maximum);
  if (target < 0) return false;
  if (Bars.hwnd()) {
    Bars.VScrollTo(target);
  } else {
    ScrollTop = target;
    Refresh();
  }
  return true;
}

void CListCatalog::ScrollCategoryIntoView(int32_t index, bool force) {
  if (!IsMappedNode(index)) return;
  const int32_t first = NodeRow[static_cast<size_t>(index)] - ScrollTop;
  if (!(first > 0 || force)) return;
  const int32_t last = LastVisibleRow(index) - ScrollTop;
  if (!(last >= VisibleRows || force)) return;
  int32_t delta = last - VisibleRows + 1;
  if (!(delta > 0 || force)) return;
  if (first - delta < 0) delta = first;
  const int32_t target = std::clamp(ScrollTop + delta, 0, std::max(0, TotalRows - VisibleRows));
  if (Bars.hwnd()) {
    Bars.VScrollTo(target);
  } else {
    ScrollTop = target;
    Refresh();
  }
}

void CListCatalog::OnScroll() {
  if (!VBarShown && !HBarShown) return;
  EndInPlaceEdit();
  if (Bars.hwnd()) {
    ScrollX = Bars.HValue();
    ScrollTop = Bars.VValue();
  }
  SetToolTipText(L"");
  if (!(::GetKeyState(VK_LBUTTON) < 0 || ::GetKeyState(VK_RBUTTON) < 0)) TrackHotRow();
  Refresh();
}

void CListCatalog::ToggleExpanded(int32_t index) {
  if (!IsValidIndex(index) || Node(index).ChildCount == 0) return;
  CatalogNode& n = Node(index);
  n.Expanded = !n.Expanded;
  if (!n.Expanded && IsValidIndex(CurrentID) && Node(CurrentID).ParentID == index) SetCurrentNode(index);
  Refresh(true);
  if (OneOpenCategory) {
    for (int32_t k = 1; k <= Nodes[0].ChildCount; ++k) {
      const int32_t c = Nodes[0].Children[static_cast<size_t>(k)];
      if (c != index && IsValidIndex(c)) Node(c).Expanded = false;
    }
    Refresh(true);
  }
  if (Node(index).Expanded) ScrollCategoryIntoView(index, OneOpenCategory);
  OnScroll();
  EmitChanged();
}

void CListCatalog::SetCurrentRow(int32_t row) {
  if (!IsValidRow(row) || row >= TotalRows) {
    if (row == -1) {
      CurrentID = -1;
      Refresh();
    }
    return;
  }
  const int32_t node = RowNode[static_cast<size_t>(row)];
  const bool changed = CurrentID != node;
  CurrentID = node;
  if (AnchorFollowsCurrent) AnchorID = CurrentID;
  const bool scrolled = EnsureRowVisible(row, false);
  if (!scrolled && changed) Refresh();
}

void CListCatalog::SetCurrentNode(int32_t index) {
  if (IsMappedNode(index) && NodeRow[static_cast<size_t>(index)] >= 0) {
    SetCurrentRow(NodeRow[static_cast<size_t>(index)]);
    AnchorID = CurrentID;
  } else {
    SetCurrentRow(-1);
  }
}

}  // namespace nv
