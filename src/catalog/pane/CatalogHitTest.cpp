// What lies under a point of the catalog pane.
#include "catalog/pane/CListCatalog.h"
#include "controls/forms/Scale.h"
#include <cmath>

namespace nv {

int32_t CListCatalog::NodeFromPoint(float x, float y, bool& onIcon, int32_t& row) const {
  row = -1;
  if (x < ListRect.left || x >= ListRect.right - VBarWidth || y < ListRect.top || y >= ListRect.bottom - HBarHeight)
    return -1;
  const int32_t r = ScrollTop + RoundToInt(y - ListRect.top) / std::max(1, RowHeight);
  if (!IsValidRow(r) || r >= TotalRows) return -1;
  const int32_t node = RowNode[static_cast<size_t>(r)];
  const int32_t x0 = LevelIndentX(Node(node).Level);
  if (x >= x0 + LeftMargin) onIcon = x <= x0 + LeftMargin + IconSize;
  row = r;
  return node;
}

std::wstring CListCatalog::ItemLocationAtPoint(int32_t x, int32_t y, int32_t& row, int32_t& nodeID) const {
  bool onIcon = false;
  nodeID = NodeFromPoint(static_cast<float>(x), static_cast<float>(y), onIcon, row);
  if (IsValidIndex(nodeID) && Node(nodeID).NodeType == kCatItem) return Node(nodeID).Location;
  return {};
}

bool CListCatalog::HitTestScreenPoint(POINT& pt, std::wstring& itemLocation, bool& onScrollBar, int32_t& row,
                                      int32_t& nodeID) const {
  if (!Redraw || !Host.hwnd() || !::IsWindowVisible(Host.hwnd())) return false;
  RECT wr{};
  ::GetWindowRect(Host.hwnd(), &wr);
  if (!::PtInRect(&wr, pt)) return false;
  onScrollBar = false;
  ::ScreenToClient(Host.hwnd(), &pt);
  if (pt.x >= ListRect.left && pt.x < ListRect.right - VBarWidth && pt.y >= ListRect.top && pt.y < ListRect.bottom) {
    itemLocation = ItemLocationAtPoint(pt.x, pt.y, row, nodeID);
  } else if (VBarShown) {
    onScrollBar = pt.x >= ListRect.right - VBarWidth && pt.x < ListRect.right;
  }
  return true;
}

std::wstring CListCatalog::ScrollBarRectText(bool asClient, const std::wstring& separator) const {
  if (!Redraw || !VBarShown || !Host.hwnd()) return {};
  RECT r{};
  ::GetWindowRect(Host.hwnd(), &r);
  if (asClient) {
    HWND top = ::GetAncestor(Host.hwnd(), GA_ROOT);
    ::MapWindowPoints(nullptr, top, reinterpret_cast<POINT*>(&r), 2);
  }
  const int32_t width = r.right - r.left;
  return std::to_wstring(r.left + width - VBarWidth) + separator + std::to_wstring(r.top) + separator +
         std::to_wstring(VBarWidth) + separator + std::to_wstring(r.bottom - r.top);
}

}  // namespace nv
