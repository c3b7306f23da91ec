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
  if ((button == 1 || button == 2) &&
      GliderClick(static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)), button, shift, false))
    return;
  FirstClick = !PointerOverActive || !ShowSelection || !(Focused || ::GetFocus() == Host.hwnd());
  if (RenameDelayActive) ClickDuringRenameDelay = true;
  // The click that only brought the program to the front is eaten when the setting asks.
  if (settings::EatAlienMouseDown == 1 && !PointerOverActive) return;
  if (Busy || Nodes.empty()) return;
  if (button == 4 && settings::CEAActions[13] == 0) return;
  if (Renaming) {
    if (RenameKeepOnce) {
      RenameKeepOnce = false;
    } else {
      std::wstring name;
      bool cancelled = false;
      LabelEdit(-1, 13, false, name, cancelled);
    }
    if (Renaming) return;
  }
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
  if (GliderClick(static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)), button, shift, true))
    return;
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
  bool cancel = false;
  if (wasCommitted && button == 1 && !FirstClick && Events.SelectedNodeClicked) Events.SelectedNodeClicked(path, false, cancel);
  if (wasCommitted && button == 1 && shift == 0 && (OptionsBits & kOptRenameOnSlowClick) && !FirstClick && !cancel &&
      CanRenameOnClick() && HitTest(x, y, 1, nullptr, true) == PressedRow) {
    // A slow second click on the selected caption renames it.
    std::wstring name;
    bool cancelled = false;
    LabelEdit(SelNode, 0, true, name, cancelled);
    return;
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

std::function<POINT()>& TreeCursorPosition() {
  static std::function<POINT()> position = [] {
    POINT p{};
    ::GetCursorPos(&p);
    return p;
  };
  return position;
}

void CTarnTree::OnMouseMove(int buttons, float x, float y) {
  if (Busy) return;
  // The pointer is over the tree while the program is in front.
  const POINT cursor = TreeCursorPosition()();
  PointerOverActive = Host.hwnd() && ::GetForegroundWindow() == ::GetAncestor(Host.hwnd(), GA_ROOT) &&
                      ::WindowFromPoint(cursor) == Host.hwnd();
  if (!HoverTracked && Host.hwnd()) {
    TRACKMOUSEEVENT tme{};
    tme.cbSize = sizeof tme;
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = Host.hwnd();
    HoverTracked = ::TrackMouseEvent(&tme) != 0;
  }
  if (buttons & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) {
    // A pressed node moved far enough is dragged.
    const int button = (buttons & MK_LBUTTON) ? 1 : ((buttons & MK_RBUTTON) ? 2 : 4);
    if (!(DragSourceState & 1) && MouseDownInTree && PointerOverActive && CanStartDrag(SelNode, button, x, y)) {
      ClearHover(true);
      StartDragFromTree(button);
    }
    return;
  }
  if (settings::HighlightHoveredItems == 1) {
    // While hovering the tree holds the mouse capture, so it sees the
    // pointer go even when it leaves fast or over another window.
    const int32_t ix = static_cast<int32_t>(std::lround(x)), iy = static_cast<int32_t>(std::lround(y));
    bool left = ix < ClientLeft || ix >= ClientRight || iy < ClientTop || iy >= ClientBottomEdge;
    if (!left && GliderNode == -1) left = ::WindowFromPoint(cursor) != Host.hwnd();
    if (left) {
      OnMouseLeave();  // takes the mark off and reports that no node is hovered
      if (HoverCaptured) ClearHover(true);
      return;
    }
    const bool foreground = Host.hwnd() && ::GetForegroundWindow() == ::GetAncestor(Host.hwnd(), GA_ROOT);
    if (!HoverCaptured && !Renaming && foreground) {
      ::SetCapture(Host.hwnd());
      HoverCaptured = ::GetCapture() == Host.hwnd();
    }
  }
  bool onText = false;
  const int32_t row = HitTest(x, y, 1, &onText, false);
  const int32_t node = IsValidRow(row) ? RowNode[row] : -1;
  const int shift = static_cast<int>(ShiftState());
  const bool changed = node + 1 != LastHoverNodePlus1 || onText != LastHoverOnCaption || shift != LastHoverShift;
  if (changed) {
    std::wstring tip;
    bool clipped = false;
    RECT cap{};
    if (node != -1) {
      const auto& n = Nodes[node];
      tip = n.Kind == kTreeFolder && n.Caption != n.Path ? n.Caption + L"|" + n.Path : n.Caption;
      cap = CaptionRect(node);
      clipped = cap.left < 0 || cap.right > ClientRight || cap.bottom > ClientBottom;
    }
    if (settings::HighlightHoveredItems == 1 && !Renaming && HotRowPlus1 != node + 1) {
      const int32_t old = HotRowPlus1 - 1;
      HotRowPlus1 = node + 1;
      if (OptionsBits & kOptFullRow) {
        Refresh(false, false, true);
      } else {
        RepaintNode(old);
        RepaintNode(node);
      }
    }
    const int32_t ix = static_cast<int32_t>(std::lround(x)), iy = static_cast<int32_t>(std::lround(y));
    if (Events.HoverNode && !(ix == LastMouseX && iy == LastMouseY)) {
      Events.HoverNode(node, node == -1 ? L"" : NodePath(node), tip, node == -1 ? 0 : Nodes[node].Kind,
                       node == -1 ? 0 : Nodes[node].Attributes, onText, clipped, shift, cap.left, cap.top);
    }
    LastHoverNodePlus1 = node + 1;
    LastHoverOnCaption = onText;
    LastHoverShift = shift;
  }
  LastMouseX = static_cast<int32_t>(std::lround(x));
  LastMouseY = static_cast<int32_t>(std::lround(y));
  if (MoveCount < 1000) ++MoveCount;
  GliderMouseMove(LastMouseX, LastMouseY, 0, shift);
}

void CTarnTree::ClearHover(bool release) {
  if (settings::HighlightHoveredItems == 1 && HotRowPlus1 > 0) {
    const int32_t old = HotRowPlus1 - 1;
    HotRowPlus1 = 0;
    if (OptionsBits & kOptFullRow) Refresh(false, false, true);
    else RepaintNode(old);
  }
  if (!release) return;
  if (!(DragSourceState & 1) && HoverCaptured) {
    HoverCaptured = false;  // cleared first: releasing reports the capture change
    if (::GetCapture() == Host.hwnd()) ::ReleaseCapture();
  }
  if (GliderNode == -1) MoveCount = 0;
}

bool CTarnTree::UpdateHoverFromCursor() {
  if (settings::HighlightHoveredItems != 1 || Renaming || (DragSourceState & 1) || !Host.hwnd()) return false;
  if (::GetForegroundWindow() != ::GetAncestor(Host.hwnd(), GA_ROOT)) return false;
  POINT p{};
  ::GetCursorPos(&p);
  ::ScreenToClient(Host.hwnd(), &p);
  if (p.x < ClientLeft || p.x >= ClientRight || p.y < ClientTop || p.y >= ClientBottomEdge) return false;
  ClearHover(false);
  const int32_t row = HitTest(static_cast<float>(p.x), static_cast<float>(p.y), 1, nullptr, false);
  if (!IsValidRow(row)) return false;
  HotRowPlus1 = RowNode[row] + 1;
  if (OptionsBits & kOptFullRow) Refresh(false, false, true);
  else RepaintNode(RowNode[row]);
  return true;
}

void CTarnTree::HoverCaptureLost() { HoverCaptured = false; }

void CTarnTree::OnMouseLeave() {
  HoverTracked = false;
  MoveCount = 0;
  HideGlider(true);
  const int32_t old = HotRowPlus1 - 1;
  LastHoverNodePlus1 = 0;
  if (HotRowPlus1 == 0) return;
  HotRowPlus1 = 0;
  if (OptionsBits & kOptFullRow) Refresh(false, false, true);
  else RepaintNode(old);
  if (Events.HoverNode) Events.HoverNode(-1, L"", L"", 0, 0, false, false, 0, 0, 0);
}

void CTarnTree::OnDblClick() {
  ClickDuringRenameDelay = true;
  if (Busy || Nodes.empty()) return;
  if (PressedRow != -1) {
    if (!IsValidRow(PressedRow)) PressedRow = IsValidNode(SelNode) ? NodeRow[SelNode] : -1;
    if (IsValidRow(PressedRow)) {
      const int32_t node = RowNode[PressedRow];
      // A double click runs an item; on a folder it opens or closes it.
      if (Nodes[node].Kind == kTreeItem) doSelectPath(true, 1, 0, true);
      else ToggleNode(node, false, false);
    }
    SkipNextClickUp = true;
    return;
  }
  bool handled = false;
  if (Events.DblClickOnWhite) Events.DblClickOnWhite(handled);
  if (!handled) ScrollNodeIntoView(SelNode, true, -1, VK_UP, false);
}

namespace {
bool HasOrMayHaveChildren(const TreeNodeRecord& n) { return n.ChildCount > 0 || n.ChildrenPending; }
}  // namespace

int32_t CTarnTree::SiblingRow(int32_t node, bool forward) const {
  const int32_t p = Nodes[node].Parent;
  if (p == -1) return NodeRow[node] + (forward ? 1 : -1);
  const auto& kids = Nodes[p].Children;
  const int32_t count = Nodes[p].ChildCount;
  int32_t i = 1;
  while (i <= count && kids[i] != node) ++i;
  if (i > count) return NodeRow[node];
  const int32_t sibling = forward ? kids[i == count ? 1 : i + 1] : kids[i == 1 ? count : i - 1];
  return NodeRow[sibling];
}

int32_t CTarnTree::SectionTopNode(int32_t node) const {
  const int32_t tops[] = {EntryNode(0), EntryNode(kSfThisPC), EntryNode(kSfNetwork), EntryNode(kSfQuickRoot)};
  int32_t n = node;
  for (int guard = 0; IsValidNode(n) && guard < 100000; ++guard) {
    const int32_t p = Nodes[n].Parent;
    if (p == -1) return n;
    for (int32_t t : tops)
      if (p == t) return n;
    n = p;
  }
  return node;
}

bool CTarnTree::OnKeyDown(UINT key, int shift) {
  if (Nodes.empty() || Busy || !IsValidNode(SelNode)) return false;
  KeyDownCode = key;
  const bool ctrl = (shift & 2) != 0;
  const int32_t r = NodeRow[SelNode];
  const auto& sel = Nodes[SelNode];
  const bool open = HasOrMayHaveChildren(sel) && sel.Expanded;
  const bool closed = HasOrMayHaveChildren(sel) && !sel.Expanded;
  const int32_t parentRow = sel.Parent != -1 && IsValidNode(sel.Parent) && IsNodeShown(sel.Parent) ? NodeRow[sel.Parent] : 0;
  int32_t target = -1;
  switch (key) {
    case VK_DOWN: target = ctrl ? SiblingRow(SelNode, true) : r + 1; break;
    case VK_UP: target = ctrl ? SiblingRow(SelNode, false) : r - 1; break;
    case VK_RETURN:
      if (shift != 0) break;
      // An item runs or opens on Enter; a folder opens or closes.
      if (sel.Kind == kTreeItem) doSelectPath(true, 0, shift, true);
      else ToggleNode(SelNode, false, false);
      break;
    case VK_LEFT:
    case VK_SUBTRACT:
      if (open && (key == VK_LEFT || shift == 0)) {
        ScrollNodeIntoView(SelNode, false, 0, static_cast<int32_t>(key), false);
        ToggleNode(SelNode, false, false);
      } else if (key == VK_LEFT) {
        target = parentRow;
      }
      break;
    case VK_RIGHT:
    case VK_ADD:
      if (closed && (key == VK_RIGHT || shift == 0)) ToggleNode(SelNode, false, false);
      else if (key == VK_RIGHT) target = sel.ChildCount > 0 ? RowOfNode(sel.Children[1]) : r;
      break;
    case VK_HOME: target = ctrl ? RowOfNode(SectionTopNode(SelNode)) : 0; break;
    case VK_END: target = RowCount() - 1; break;
    case VK_PRIOR:
      if (!ctrl) target = std::max(0, r - (VisibleRows - 1) + settings::KeyScrollMargins);
      break;
    case VK_NEXT:
      if (!ctrl) target = std::min(RowCount() - 1, r + (VisibleRows - 1) - settings::KeyScrollMargins);
      break;
    case VK_BACK: target = parentRow; break;
    default:
      return false;
  }
  if (target != -1 && target != r) SelectRow(target, false, true, static_cast<int32_t>(key), true, false, false);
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
