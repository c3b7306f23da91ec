// Mouse and keyboard on the catalog pane: selecting, expanding, activating
// nodes, hover highlighting, tooltip texts and the events for the owner.
#include "app/ErrorReport.h"
#include "catalog/pane/CListCatalog.h"
#include "controls/forms/Scale.h"
#include "lang/Translate.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {

std::wstring Cut256(const std::wstring& text) { return text.size() > 256 ? text.substr(0, 256) + L"..." : text; }

}  // namespace

void CListCatalog::NoteButtonDown() { FocusGainedByClick = !HasFocus; }

bool CListCatalog::ExpanderHit(int32_t index, float x, float y, int32_t button) const {
  if (button != 1 || !IsValidIndex(index) || Node(index).ChildCount == 0) return false;
  RECT e = GetExpanderRect(index);
  return x >= e.left - 2 && x <= e.right + 2 && y >= e.top - 2 && y <= e.bottom + 2;
}

bool CListCatalog::CheckBoxHit(int32_t index, float x, int32_t button) const {
  return button == 1 && InCheckBoxCategory(index) && x >= CheckHitLeft && x < CheckHitRight;
}

void CListCatalog::RaiseItemActivate(int32_t index, int16_t button, int16_t shift) {
  if (!IsValidIndex(index) || !Events.ItemActivate) return;
  // The handler gets copies: it may change the catalog while it runs.
  const CatalogNode n = Node(index);
  int32_t i = index, type = n.NodeType;
  std::wstring caption = n.Caption, location = n.Location;
  Events.ItemActivate(i, button, shift, type, caption, location);
}

void CListCatalog::HandleMouseDown(int32_t button, int32_t shift, float x, float y) {
  (void)shift;
  ClickArmed = DoubleClicked = false;
  DownRow = -1;
  DownX = x;
  DownY = y;
  DropRow = -1;
  ButtonDownHere = true;
  if (NodeCount == 0 || Nodes[0].ChildCount == 0) return;
  if (button == 4) return;  // no middle-click action is set
  bool onIcon = false;
  int32_t row = -1;
  const int32_t node = NodeFromPoint(x, y, onIcon, row);
  if (node < 0) return;
  DownRow = row;
  if (ExpanderHit(node, x, y, button)) {
    if (!(settings::CatalogFlags & 16)) ToggleExpanded(node);
    return;
  }
  if (CheckBoxHit(node, x, button)) return;
  DownOnCurrent = node == CurrentID;
  SetCurrentRow(DownRow);
  ClickArmed = true;
}

void CListCatalog::HandleMouseMove(int32_t button, int32_t shift, float x, float y) {
  if (ButtonDownHere && button != 0) {
    DragMove(button, shift, x, y);
    return;
  }
  if (NodeCount == 0) return;
  const bool inside = x >= ListRect.left && x < ListRect.right - VBarWidth && y >= ListRect.top &&
                      y < ListRect.bottom - HBarHeight;
  if (settings::HighlightHoveredItems == 1) {
    if (!inside) {
      if (HoverTracking) ClearHotRow(true);
    } else if (!HoverTracking && IsForeground()) {
      HoverTracking = true;
    }
  }
  if (Nodes[0].ChildCount == 0) {
    SetToolTipText(L"");
    return;
  }
  bool onIcon = false;
  int32_t row = -1;
  const int32_t node = inside ? NodeFromPoint(x, y, onIcon, row) : -1;
  if (node + 1 == LastTipNode && onIcon == LastTipOnIcon) return;
  LastTipNode = node + 1;
  LastTipOnIcon = onIcon;
  if (settings::HighlightHoveredItems == 1) {
    ClearHotRow(false);
    if (node >= 0 && IsForeground()) {
      HotNode = node + 1;
      if (Redraw && Host.hwnd()) {
        PaintRow(Host.bufferDC(), node, false, false);
        ::InvalidateRect(Host.hwnd(), nullptr, FALSE);
      }
    }
  }
  std::wstring text = node >= 0 ? TooltipText(node, onIcon, shift) : std::wstring();
  SetToolTipText(text);
  if (Events.CatalogTooltip) {
    int32_t index = node;
    bool icon = onIcon;
    Events.CatalogTooltip(text, index, icon);
  }
}

void CListCatalog::DragMove(int32_t button, int32_t shift, float x, float y) {
  if (!Reordering) {
    const bool allowed = !(shift == 0 && (settings::CatalogFlags & 32)) && button != 4;
    if (!allowed || std::abs(y - DownY) <= RowHeight / 2) return;
    bool onIcon = false;
    int32_t row = -1;
    if (NodeFromPoint(x, DownY, onIcon, row) < 0) return;
    Reordering = true;
  }
  if (button == 1) {
    RECT grown = ListRect;
    ::InflateRect(&grown, RowHeight, RowHeight);
    if (x >= grown.left && x < grown.right && y >= grown.top && y < grown.bottom) {
      if (VBarShown) {
        const int32_t maximum = std::max(0, TotalRows - VisibleRows);
        if (y - ListRect.top < RowHeight / 2 && ScrollTop > 0) Bars.VScrollTo(std::max(0, ScrollTop - 1));
        else if (y > ListRect.bottom - RowHeight / 2 && ScrollTop < maximum)
          Bars.VScrollTo(std::min(maximum, ScrollTop + 1));
      }
      const int32_t r = RoundToInt(y - ListRect.top) / std::max<int32_t>(1, RowHeight) + ScrollTop;
      const int32_t m = RowHeight / 2 + RowHeight * (r - ScrollTop);
      DropRow = m > y ? r : r + 1;
      if (DropRow > TotalRows) DropRow = -1;
    } else {
      DropRow = -1;
    }
  }
  if (HWND marker = DropMarker.hwnd()) {
    const int32_t currentRow = IsMappedNode(CurrentID) ? NodeRow[static_cast<size_t>(CurrentID)] : -2;
    const bool shown = DropRow != -1 && (shift == 2 || (DropRow != currentRow && DropRow != currentRow + 1));
    if (shown)
      DropMarker.Move(ListRect.left, ListRect.top + RowHeight * (DropRow - ScrollTop) - 1,
                      ListRect.right - VBarWidth - ListRect.left, 2);
    ::ShowWindow(marker, shown ? SW_SHOWNA : SW_HIDE);
  }
}

void CListCatalog::EndReorder() {
  Reordering = false;
  if (DropMarker.hwnd()) ::ShowWindow(DropMarker.hwnd(), SW_HIDE);
}

std::wstring CListCatalog::TooltipText(int32_t index, bool onIcon, int32_t shift) const {
  const CatalogNode& n = Node(index);
  std::wstring text;
  if (n.NodeType == kCatCategory) {
    if (n.ItemKind == 4 || n.ItemKind == 5) {
      text = Translate(L"Click and Tag");
    } else if (n.ItemFlags & kCatSearchCategory) {
      text = Translate(L"Click and Search");
      if (!n.Data.empty()) text += L"\r\n" + Translate(L"Location: ") + n.Data;
    } else {
      text = Translate(L"Category: ") + GetItemCaption(index);
    }
  } else if (onIcon) {
    switch (n.ItemKind) {
      case 0:
        if (InCheckBoxCategory(index)) text = Translate(L"Run Search: ") + Cut256(n.Location);
        else if (IsScriptItem(index)) text = Translate(L"Script: ") + Cut256(n.Location);
        else if (n.Location.size() > 1 && n.Location[0] == L':') text = Translate(L"Button: ") + n.Location;
        else if (!n.Location.empty()) text = Translate(L"Go to: ") + n.Location;
        else text = Translate(L"Caption: ") + n.Caption;
        break;
      case 1: text = Translate(L"Open: ") + n.Location; break;
      case 2: text = Translate(L"Open selected item(s) with: ") + n.Location; break;
      case 4: text = Translate(L"Add Tag: ") + n.Location; break;
      case 5: text = Translate(L"Set Label: ") + n.Location; break;
      default: break;
    }
    if (shift == 2 && !text.empty()) text = L"#" + std::to_wstring(index) + L"\r\n" + text;
  } else {
    const std::wstring caption = GetItemCaption(index);
    bool longer = settings::ShowVerbatimTooltips == 1;
    if (!longer && Host.hwnd()) {
      HDC dc = const_cast<::nv::HostWindow&>(Host).bufferDC();
      SIZE size{};
      ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
      const int32_t room = (ListRect.right - VBarWidth - RightMargin - 1) -
                           (LeftMargin + LevelIndentX(n.Level) + IconSize + TextGap);
      longer = size.cx > room;
    }
    if (longer) text = caption;
  }
  if (n.IncludeID > 0 && n.IncludeID < static_cast<int32_t>(IncludedFiles.size()) && !text.empty()) {
    const std::wstring& file = IncludedFiles[static_cast<size_t>(n.IncludeID)];
    bool done = false;
    text += L"\r\n" + Translate(L" Included #<$n>: ", 0, done, L"n:" + std::to_wstring(n.IncludeID)) +
            file.substr(file.find_last_of(L'\\') + 1);
  }
  return text;
}

void CListCatalog::HandleMouseUp(int32_t button, int32_t shift, float x, float y) {
  if (!ButtonDownHere && !DoubleClicked) return;
  ClearHotRow(true);
  ButtonDownHere = false;
  if (Events.CatalogTooltip) {
    std::wstring empty;
    int32_t zero = 0;
    bool no = false;
    Events.CatalogTooltip(empty, zero, no);
  }
  if (Reordering) {
    EndReorder();
    if (DropRow != -1) MoveNode(CurrentID, DropRow, false, shift == 2);
    return;
  }
  bool onIcon = false;
  int32_t row = -1;
  const int32_t node = NodeFromPoint(x, y, onIcon, row);
  const bool empty = NodeCount == 0 || Nodes[0].ChildCount == 0;
  if (node >= 0 && !empty && row != DownRow) return;  // down and up on different rows
  if (Events.CatalogMouseUp) {
    int32_t index = DownRow == -1 ? -1 : CurrentID;
    int16_t b = static_cast<int16_t>(button), s = static_cast<int16_t>(shift);
    float fx = x, fy = y;
    Events.CatalogMouseUp(index, b, s, fx, fy, false, onIcon);
  }
  if (DownRow == -1) {
    if (button == 1 && CurrentID != -1) SetCurrentRow(-1);
    return;
  }
  if (node >= 0) {
    if ((settings::CatalogFlags & 16) && button == 1 && Node(node).NodeType == kCatCategory) {
      ToggleExpanded(node);
    } else if (CheckBoxHit(node, x, button)) {
      Node(node).Checked = !Node(node).Checked;
      Refresh();
      if (shift == 0 && Events.SearchCheckToggled) {
        int32_t index = node, parent = Node(node).ParentID;
        Events.SearchCheckToggled(index, parent);
      }
      return;
    }
  }
  if (AnchorID != CurrentID) {
    if (button == 1 && CurrentID != -1) AnchorID = CurrentID;
    else if (button == 2) CurrentID = AnchorID;
    Refresh();
  }
  if (button == 1 || button == 4) {
    const bool slowClick = DownOnCurrent && !FocusGainedByClick && button == 1 && RenameAllowed;
    if (slowClick && !IsInHScrollBarArea(y)) {
      DownOnCurrent = ClickArmed = false;
      BeginRename(true);
      return;
    }
    if (!slowClick && !(settings::CatalogFlags & 8) && ClickArmed && IsValidIndex(CurrentID) &&
        x >= LevelIndentX(Node(CurrentID).Level) + LeftMargin - 3) {
      ResolveItemIcon(CurrentID, true);
      RaiseItemActivate(CurrentID, static_cast<int16_t>(button), static_cast<int16_t>(shift));
    }
  }
  DownOnCurrent = ClickArmed = false;
}

void CListCatalog::HandleDblClick() {
  DoubleClicked = true;
  if ((settings::CatalogFlags & 8) && IsValidIndex(CurrentID) && Node(CurrentID).NodeType == kCatItem) {
    RaiseItemActivate(CurrentID, 1, 0);
    return;
  }
  if (DownRow != -1 && IsValidIndex(CurrentID) && DownX > GlyphSize && !(settings::CatalogFlags & 16))
    ToggleExpanded(CurrentID);
}

void CListCatalog::CKDown(int32_t& keyCode, int32_t shift) {
  int statement = 0;
  try {
    if (NodeCount == 0 || Nodes[0].ChildCount == 0) return;
    statement = 1;
    if (HoverTracking) ClearHotRow(true);
    if (Events.CatalogKeyDown) {
      int32_t index = CurrentID;
      int16_t key = static_cast<int16_t>(keyCode), s = static_cast<int16_t>(shift);
      Events.CatalogKeyDown(index, key, s);
      keyCode = key;
      if (keyCode == 0) return;
    }
    statement = 2;
    const int32_t r = IsMappedNode(AnchorID) ? NodeRow[static_cast<size_t>(AnchorID)] : -1;
    const bool hasCurrent = IsValidIndex(CurrentID);
    const bool category = hasCurrent && Node(CurrentID).NodeType == kCatCategory;
    const int32_t page = std::max(1, VisibleRows - 1);
    switch (keyCode) {
      case VK_F2:
        if (shift == 0 && KeyRenameAllowed && hasCurrent) BeginRename(false);
        break;
      case VK_RETURN:
        if (!hasCurrent) break;
        if (category) ToggleExpanded(CurrentID);
        else RaiseItemActivate(CurrentID, 0, static_cast<int16_t>(shift));
        break;
      case VK_SPACE:
        if (CurrentID == -1) SetCurrentRow(0);
        break;
      case VK_RIGHT:
      case VK_LEFT:
        if (!hasCurrent) break;
        if (category && keyCode == VK_RIGHT && Node(CurrentID).Expanded && Node(CurrentID).ChildCount > 0) {
          SetCurrentRow(r + 1);
        } else if (category) {
          if (Node(CurrentID).Expanded != (keyCode == VK_RIGHT) && Node(CurrentID).ChildCount > 0)
            ToggleExpanded(CurrentID);
          else Node(CurrentID).Expanded = keyCode == VK_RIGHT;
        } else if (keyCode == VK_LEFT) {
          SetCurrentNode(Node(CurrentID).ParentID);
        }
        Refresh();
        break;
      case VK_UP:
        if (shift == 2 && KeyMoveAllowed) MoveNode(CurrentID, -1, true, false);
        else SetCurrentRow(CurrentID == -1 ? r - 1 : std::max(0, r - 1));
        break;
      case VK_DOWN:
        if (shift == 2 && KeyMoveAllowed) MoveNode(CurrentID, 1, true, false);
        else SetCurrentRow(CurrentID == -1 ? std::min(TotalRows - 1, r + 1) : r + 1);
        break;
      case VK_INSERT:
        if (shift == 2) MoveNode(CurrentID, 0, true, true);  // a copy in place
        break;
      case VK_DELETE:
        if (DeleteAllowed) RemoveItemOrCategory(CurrentID, shift != 1);
        break;
      case VK_ESCAPE:
        if (Reordering) {
          EndReorder();
          ButtonDownHere = ClickArmed = false;
        }
        break;
      case VK_PRIOR:
        SetCurrentRow(std::max(0, r - page));
        break;
      case VK_NEXT:
        SetCurrentRow(std::min(TotalRows - 1, r + page));
        break;
      case VK_HOME:
        SetCurrentRow(0);
        break;
      case VK_END:
        SetCurrentRow(TotalRows - 1);
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"CKDown@", statement, L"CKDown, Index=" + std::to_wstring(CurrentID));
  }
}

bool CListCatalog::CatalogKeyUp(int32_t& keyCode, int32_t shift) {
  ClearHotRow(true);
  const bool menuKey = keyCode == VK_APPS || (keyCode == VK_F10 && (shift == 1 || shift == 3));
  if (!menuKey) return false;
  if (Events.CatalogMouseUp) {
    int32_t index = CurrentID;
    int16_t button = 2, s = 0;
    float x = 0, y = 0;
    bool onIcon = false;
    Events.CatalogMouseUp(index, button, s, x, y, true, onIcon);
  }
  keyCode = 0;
  return true;
}

bool CListCatalog::ActivateNode(int32_t index, std::wstring& errorText) {
  if (index == -1) index = CurrentID;
  if (!IsValidIndex(index) || !Node(index).InUse()) {
    errorText = Translate(L"Invalid Parameter: ") + std::to_wstring(index);
    return false;
  }
  if (Node(index).NodeType == kCatCategory) ToggleExpanded(index);
  else RaiseItemActivate(index, 0, 0);
  return true;
}

}  // namespace nv
