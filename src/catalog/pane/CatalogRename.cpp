// Editing a caption in place: the edit box laid over the current row, and
// committing or cancelling it.
#include "catalog/pane/CListCatalog.h"
#include "controls/edit/CEdit.h"
#include "controls/forms/Scale.h"
#include "controls/ux/Colors.h"
#include "settings/keys/SettingVars.h"
#include "util/shell/MessagePump.h"

namespace nv {

bool CListCatalog::IsEditing() const {
  return RenameBox && RenameBox->hWnd() && ::IsWindowVisible(RenameBox->hWnd());
}

void CListCatalog::WireRenameBox() {
  if (!RenameBox) return;
  auto& ev = RenameBox->events();
  ev.KeyPress = [this](int& key) {
    if (key == VK_ESCAPE) {
      key = 0;
      CancelRename();
    } else if (key == VK_RETURN) {
      key = 0;
      EndInPlaceEdit();
    }
  };
  ev.KeyDown = [this](int& keyCode, int& shift) {
    if (keyCode != VK_ESCAPE && keyCode != VK_RETURN) RenameBox->RenameKeyDown(keyCode, shift, false, false, false);
  };
  ev.LostFocus = [this] { EndInPlaceEdit(); };
}

void CListCatalog::BeginRename(bool slowClick) {
  if (!IsValidIndex(CurrentID) || !RenameBox || !RenameBox->hWnd()) return;
  if (slowClick) {
    // A second click that turns into a double click opens no box.
    const int32_t node = CurrentID;
    const DWORD until = ::GetTickCount() + ::GetDoubleClickTime();
    DoubleClicked = false;
    while (static_cast<int32_t>(until - ::GetTickCount()) > 0) {
      DispatchPending();
      if (DoubleClicked || CurrentID != node) return;
      ::Sleep(10);
    }
  }
  RenameNodeID = CurrentID;
  if (IsMappedNode(RenameNodeID) && NodeRow[static_cast<size_t>(RenameNodeID)] >= 0)
    EnsureRowVisible(NodeRow[static_cast<size_t>(RenameNodeID)], false);
  const CatalogNode& n = Node(RenameNodeID);
  const int32_t base = LevelIndentX(n.Level) + LeftMargin;
  int32_t x0 = 0;
  if (n.NodeType == kCatCategory)
    x0 = base + GlyphSize + TextGap + ((n.IconIndex > 0 || !n.IconKey.empty()) ? IconSize + 6 : 0);
  else if (InCheckBoxCategory(RenameNodeID))
    x0 = base + IconSize + TextGap + 3;
  else
    x0 = base + IconSize + TextGap - 2;
  const int32_t m = RenameBox->LeftMargin() - 1;
  const int32_t top = RowTop(RenameNodeID) - 2 + TextTop;
  RenameBox->Move(x0 - m, top, m + (ListRect.right - x0) - VBarWidth, TextHeight + 4);
  ClearHotRow(true);
  if (Redraw) PaintRow(Host.bufferDC(), RenameNodeID, false, true);
  bool fromLocation = false;
  const std::wstring text = GetItemCaption(RenameNodeID, false, fromLocation);
  EditingLocation = fromLocation;
  RenameBox->Text(text);
  if (settings::RenamePreselect == 0) RenameBox->SetSel(static_cast<int>(text.size()), 0, true);
  else RenameBox->SetSel(0, static_cast<int>(text.size()));
  RenameBox->SetBackColor(ToRgb(ThemeColor(Nodes[0].ItemBackColor, ColorRole::Back)));
  RenamePending = true;
  RenameBox->Active(true);
  ::SetFocus(RenameBox->hWnd());
}

void CListCatalog::CancelRename() {
  if (!RenamePending) return;
  RenamePending = false;
  RenameBox->Active(false);
  Refresh();
  if (Host.hwnd() && ::GetFocus() != Host.hwnd()) ::SetFocus(Host.hwnd());
}

void CListCatalog::EndInPlaceEdit() {
  if (!RenamePending) return;
  RenamePending = false;  // first: hiding the box takes its focus and calls back here
  if (IsValidIndex(RenameNodeID) && Node(RenameNodeID).InUse()) {
    const std::wstring text = RenameBox->Text();
    if (EditingLocation) {
      Node(RenameNodeID).Location = text;
      ResolveItemIcon(RenameNodeID, true);
    } else {
      Node(RenameNodeID).Caption = text;
    }
  }
  Refresh(FullCaptions);
  if (RenameBox->hWnd()) {
    const bool hadFocus = ::GetFocus() == RenameBox->hWnd();
    RenameBox->Active(false);
    if (hadFocus && Host.hwnd()) ::SetFocus(Host.hwnd());
  }
  EmitChanged();
}

}  // namespace nv
