// Mouse buttons and keys on the tree: a press selects at once, the release
// completes the click and announces; glyphs toggle; keys move the
// selection and their release announces it.
#include "panes/tree/CTarnTree.h"

#include <algorithm>
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathText.h"
#include "util/shell/MessagePump.h"
#include <cmath>

namespace nv {

namespace {
int32_t EntryNode(int e) {
  auto& t = SpecialFolders();
  return e < static_cast<int>(t.size()) ? t[e].nodeIndex : -1;
}
}  // namespace

int32_t CTarnTree::ExpanderHitTest(float x, float y) const {
  if (!(OptionsBits & kOptGlyphs) || RowHeight <= 0) return -1;
  const int32_t iy = static_cast<int32_t>(std::lround(y)) - TopMargin - ClientTop;
  if (iy < 0) return -1;
  const int32_t row = iy / RowHeight + TopIndex;
  if (!IsValidRow(row)) return -1;
  const int32_t node = RowNode[row];
  if (node < 0 || (Nodes[node].ChildCount == 0 && !Nodes[node].ChildrenPending)) return -1;
  RECT g = GlyphRect(node);
  const int32_t m = 4;
  const int32_t px = static_cast<int32_t>(std::lround(x)), py = static_cast<int32_t>(std::lround(y));
  if (px >= g.left - m && px <= g.right + m && py >= g.top - m && py <= g.bottom + m) return row;
  return -1;
}

bool CTarnTree::CanRenameOnClick() const {
  if (!IsValidNode(SelNode)) return false;
  switch (Nodes[SelNode].Kind) {
    case kTreeFolder:
      return !IsSamePath(MapSpecialRootPath(NodePath(SelNode)), SpecialFolders()[kSfUserFolder].fsPath);
    case kTreeDrive:
    case kTreeDeviceFolder:
      return true;
    default:
      return false;
  }
}

void CTarnTree::OnMouseDown(int button, int shift, float x, float y) {
  if (Events.TreeMouseDown) Events.TreeMouseDown(button, shift, x, y);
  NodePressed = false;
  MouseDownInTree = true;
  DownX = x;
  DownY = y;
  FirstClick = !PointerOverActive || !ShowSelection || !(Focused || ::GetFocus() == Host.hwnd());
  if (Busy || Nodes.empty()) return;
  if (button == 4 && settings::CEAActions[13] == 0) return;
  PressedRow = HitTest(x, y, button, nullptr, false);
  const int32_t glyphRow = ExpanderHitTest(x, y);
  ExpanderPressed = glyphRow != -1;
  if (ExpanderPressed) {
    PressedRow = glyphRow;
    if (button != 1) return;
    const int32_t node = RowNode[glyphRow];
    if (shift & 2) ExpandNode(!Nodes[node].Expanded, node, L"", true, false, false, false);
    else ToggleNode(node, false, false);
    return;
  }
  NoAutoScroll = true;
  SelectRow(PressedRow, false, false, 0, true, false, false);
  NoAutoScroll = false;
  NodePressed = PressedRow != -1;
}

void CTarnTree::OnMouseUp(int button, int shift, float x, float y) {
  if (!MouseDownInTree) return;
  MouseDownInTree = false;
  if (button == 4 && !NodePressed) {
    if (Events.MiddleClickOnWhite) Events.MiddleClickOnWhite(button, shift, x, y);
    return;
  }
  if (button == 2) {
    if (ExpanderPressed) {
      if ((shift == 2) && Events.ContextMenuRequest) Events.ContextMenuRequest(false, shift, false, true);
      return;
    }
    if (Events.ContextMenuRequest) Events.ContextMenuRequest(NodePressed, shift, false, false);
    return;
  }
  if (!NodePressed) return;
  // A press that moved the selection and ended elsewhere (another row, or
  // outside the tree) is no click: the committed location stays.
  const int32_t ix = static_cast<int32_t>(std::lround(x)), iy = static_cast<int32_t>(std::lround(y));
  const bool outside = ix < ClientLeft || ix >= ClientRight || iy < ClientTop || iy >= ClientBottomEdge;
  if (outside || (SelNode != PrevSelNode && HitTest(x, y, button, nullptr, false) != PressedRow)) {
    SelNode = PrevSelNode;
    Refresh(true);
    return;
  }
  if (SkipNextClickUp) {
    SkipNextClickUp = false;
    return;
  }
  const std::wstring path = NodePath(SelNode);
  const bool wasCommitted = SelNode == PrevSelNode;
  if (wasCommitted && button == 1 && !FirstClick && Events.SelectedNodeClicked) {
    bool cancel = false;
    Events.SelectedNodeClicked(path, false, cancel);
  }
  bool handled = false;
  if (Events.NodeClick) {
    if (button == 4 && settings::CEAActions[13] == 1) Events.NodeClick(path, 1, 2, handled);
    else Events.NodeClick(path, button, shift, handled);
  }
  if (handled) return;
  if (button == 1 && ClickToggles && IsValidNode(SelNode)) {
    const auto& n = Nodes[SelNode];
    const bool collapsedWithChildren = !n.Expanded && (n.ChildCount > 0 || n.ChildrenPending);
    const bool expandedWithChildren = n.Expanded && (n.ChildCount > 0 || n.ChildrenPending);
    if (collapsedWithChildren || (wasCommitted && expandedWithChildren)) ToggleNode(SelNode, false, false);
  }
  ScrollNodeIntoView(SelNode, false, 0, 0, true);
  doSelectPath(false, button, shift, true);
}

void CTarnTree::OnMouseMove(int buttons, float x, float y) {
  if (!HoverTracked && Host.hwnd()) {
    TRACKMOUSEEVENT tme{};
    tme.cbSize = sizeof tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = Host.hwnd();
    HoverTracked = ::TrackMouseEvent(&tme) != 0;
  }
  if (buttons & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) return;
  const int32_t row = HitTest(x, y, 1, nullptr, false);
  const int32_t hot = IsValidRow(row) ? RowNode[row] + 1 : 0;
  if (hot == HotRowPlus1) return;
  HotRowPlus1 = hot;
  if (settings::HighlightHoveredItems == 1) Refresh(false, false, true);
}

void CTarnTree::OnMouseLeave() {
  HoverTracked = false;
  if (HotRowPlus1 == 0) return;
  HotRowPlus1 = 0;
  if (settings::HighlightHoveredItems == 1) Refresh(false, false, true);
}

void CTarnTree::OnDblClick() {
  SkipNextClickUp = true;
  if (PressedRow == -1 || !IsValidRow(PressedRow)) {
    bool handled = false;
    if (Events.DblClickOnWhite) Events.DblClickOnWhite(handled);
    if (!handled) ScrollSelectionIntoView(false, 0);
    return;
  }
  if (ExpanderPressed) return;
  const int32_t node = RowNode[PressedRow];
  if (Nodes[node].Kind == kTreeItem) doSelectPath(true, 1, 0, true);
  else ToggleNode(node, false, false);
}

bool CTarnTree::OnKeyDown(UINT key, int shift) {
  if (Nodes.empty() || Busy) return false;
  KeyDownCode = key;
  int32_t row = IsValidNodeIndex(SelNode) && IsNodeShown(SelNode) ? NodeRow[SelNode] : 0;
  const int32_t last = RowCount() - 1;
  const int32_t page = std::max(1, VisibleRows - 1);
  int32_t target = row;
  switch (key) {
    case VK_UP: target = row - 1; break;
    case VK_DOWN: target = row + 1; break;
    case VK_PRIOR: target = row - page; break;
    case VK_NEXT: target = row + page; break;
    case VK_HOME: target = 0; break;
    case VK_END: target = last; break;
    case VK_LEFT:
      if (IsValidNode(SelNode) && Nodes[SelNode].Expanded && Nodes[SelNode].ChildCount > 0) {
        ToggleNode(SelNode, false, false);
        return true;
      }
      if (IsValidNode(SelNode) && Nodes[SelNode].Parent > EntryNode(0) && IsNodeShown(Nodes[SelNode].Parent))
        target = NodeRow[Nodes[SelNode].Parent];
      break;
    case VK_RIGHT:
      if (IsValidNode(SelNode) && !Nodes[SelNode].Expanded &&
          (Nodes[SelNode].ChildCount > 0 || Nodes[SelNode].ChildrenPending)) {
        ToggleNode(SelNode, false, false);
        return true;
      }
      if (IsValidNode(SelNode) && Nodes[SelNode].Expanded) target = row + 1;
      break;
    case VK_RETURN:
      doSelectPath(true, 0, shift, true);
      return true;
    default:
      return false;
  }
  target = std::max(0, std::min(target, last));
  if (target != row) SelectRow(target, false, false, 0, true, false, false);
  return true;
}

void CTarnTree::OnKeyUp(UINT key, int shift) {
  if (key == 0 || key != KeyDownCode) return;  // pressed elsewhere, released here
  KeyDownCode = 0;
  const bool menuKey = key == VK_APPS || (key == VK_F10 && (shift == 1 || shift == 3));
  const bool moveKey = key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT || key == VK_SPACE ||
                       key == VK_HOME || key == VK_END;
  if (!menuKey && !moveKey && ((shift & 2) || (shift & 4) || shift == 3)) return;
  const std::wstring selPath = NodePath(SelNode);
  bool browse;
  if (key == VK_BACK) browse = true;
  else if (key <= 27) browse = false;
  else if ((key >= VK_F1 && key <= VK_F12) || (key >= VK_MULTIPLY && key <= VK_DIVIDE) || key == VK_DELETE ||
           key == VK_RETURN)
    browse = false;
  else if (shift == 1) browse = selPath != CurrentPath;
  else browse = !menuKey;
  if (menuKey) {
    if (Events.ContextMenuRequest) Events.ContextMenuRequest(true, shift, true, false);
    key = 0;
  }
  if (browse && IsValidNode(SelNode) && selPath != CurrentPath) {
    // Removable and network roots are slow: give the user a moment to move on.
    if ((IsDriveRoot(selPath) && GetDriveTypeOf(selPath) != DRIVE_FIXED) || IsUncServer(selPath) ||
        IsUncShare(selPath)) {
      const DWORD until = ::GetTickCount() + 200;
      while (static_cast<int32_t>(until - ::GetTickCount()) > 0) {
        DoEventsSleep(true);
      }
    }
    // The keyboard only passes over nodes: their location is shown, items never run.
    if (NodePath(SelNode) == selPath) doSelectPath(false, 0, static_cast<int>(ShiftState()), false);
  }
  if (key != 0 && Events.TreeKeyUp) Events.TreeKeyUp(static_cast<int>(key), shift);
}

}  // namespace nv
