// The node array: slots are allocated, linked into their parent's child
// list, copied and freed here; every change of the tree goes through these.
#include "app/ErrorReport.h"
#include "catalog/pane/CListCatalog.h"
#include "controls/edit/CEdit.h"
#include "controls/forms/Scale.h"
#include "controls/ux/CUx.h"
#include "controls/ux/Colors.h"
#include "mainwindow/tabbar/BarColors.h"
#include "settings/keys/SettingVars.h"
#include "util/text/TextCore.h"
#include <algorithm>

namespace nv {

CListCatalog::CListCatalog() { BlankNode.NodeID = -1; }

CListCatalog::~CListCatalog() {
  // Icon handles that nodes own go with the control.
  for (const CatalogNode& n : Nodes)
    if ((n.ItemFlags & kCatIconOwned) && n.IconIndex != 0)
      ::DestroyIcon(reinterpret_cast<HICON>(static_cast<INT_PTR>(n.IconIndex)));
  if (HoverTracking && Host.hwnd() && ::GetCapture() == Host.hwnd()) ::ReleaseCapture();
  Bars.Detach();
}

CatalogNode& CListCatalog::Node(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(Nodes.size())) RaiseError(9, L"Subscript out of range");
  return Nodes[static_cast<size_t>(index)];
}

const CatalogNode& CListCatalog::Node(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(Nodes.size())) RaiseError(9, L"Subscript out of range");
  return Nodes[static_cast<size_t>(index)];
}

int32_t CListCatalog::AllocNode() {
  for (int32_t i = 1; i < NodeCount; ++i)
    if (Nodes[static_cast<size_t>(i)].NodeID == -1) return i;
  Nodes.resize(static_cast<size_t>(NodeCount) + 1, BlankNode);
  NodeRow.resize(Nodes.size(), -1);
  ++NodeCount;
  return NodeCount - 1;
}

int32_t CListCatalog::InsertNode(int32_t parent, int32_t position) {
  const int32_t slot = AllocNode();
  CatalogNode& p = Node(parent);
  ++p.ChildCount;
  p.Children.resize(static_cast<size_t>(p.ChildCount) + 1, 0);
  if (position < 1 || position >= p.ChildCount) {
    p.Children[static_cast<size_t>(p.ChildCount)] = slot;
  } else {
    for (int32_t k = p.ChildCount; k > position; --k)
      p.Children[static_cast<size_t>(k)] = p.Children[static_cast<size_t>(k) - 1];
    p.Children[static_cast<size_t>(position)] = slot;
  }
  return slot;
}

int32_t CListCatalog::AddNode(int32_t parent, const std::wstring& location, int32_t nodeType,
                              const std::wstring& caption, int32_t position, int32_t templateSlot, bool select,
                              bool refresh, uint8_t itemFlags) {
  // The template is copied before the array may grow under it.
  const bool fromTemplate = templateSlot >= 0;
  CatalogNode copy = fromTemplate ? Node(templateSlot) : CatalogNode{};
  const int32_t slot = InsertNode(parent, position);
  CatalogNode& n = Nodes[static_cast<size_t>(slot)];
  const CatalogNode& root = Nodes[0];
  if (fromTemplate) {
    n = std::move(copy);
    n.NodeID = slot;
    n.ParentID = parent;
    n.IncludeID = 0;
    n.ChildCount = 0;
    n.Children.assign(1, 0);
  } else {
    n = BlankNode;
    n.NodeID = slot;
    n.ParentID = parent;
    n.Caption = caption;
    n.Location = location;
    n.NodeType = nodeType;
    if (nodeType == kCatItem) n.ItemKind = 0;
    n.Level = Node(parent).Level + 1;
    n.Bold = nodeType == kCatCategory;
    if (nodeType == kCatCategory) {
      n.TextColor = root.TextColor;
      n.BackColor = root.BackColor;
      n.ItemTextColor = root.ItemTextColor;
      n.ItemBackColor = root.ItemBackColor;
    }
    n.ItemFlags = itemFlags;
  }
  n.IconIndex = kIconUnresolved;
  if (select) CurrentID = AnchorID = slot;
  LastAddedID = slot;
  NodeRow.resize(Nodes.size(), -1);
  if (refresh) Refresh(true);
  EmitChanged();
  return slot;
}

void CListCatalog::DeleteNode(int32_t slot) {
  CatalogNode& n = Node(slot);
  if (n.ParentID != -1 && IsValidIndex(n.ParentID)) {
    CatalogNode& p = Node(n.ParentID);
    const auto first = p.Children.begin() + (p.Children.empty() ? 0 : 1);
    const auto it = std::find(first, p.Children.end(), slot);
    if (it != p.Children.end()) {
      p.Children.erase(it);
      p.ChildCount = std::max(0, p.ChildCount - 1);
      if (p.Children.empty()) p.Children.assign(1, 0);
    }
  }
  // Children are looked up in this node's own list, which is not touched while they go.
  const std::vector<int32_t> children = n.Children;
  const int32_t count = n.ChildCount;
  n.NodeID = -1;  // marked free first, so a node listed below itself is not visited again
  for (int32_t k = 1; k <= count && k < static_cast<int32_t>(children.size()); ++k) {
    const int32_t c = children[static_cast<size_t>(k)];
    if (c > 0 && c < NodeCount && c != slot && Nodes[static_cast<size_t>(c)].InUse()) {
      Nodes[static_cast<size_t>(c)].ParentID = -1;
      DeleteNode(c);
    }
  }
  CatalogNode& gone = Nodes[static_cast<size_t>(slot)];
  if ((gone.ItemFlags & kCatIconOwned) && gone.IconIndex != 0)
    ::DestroyIcon(reinterpret_cast<HICON>(static_cast<INT_PTR>(gone.IconIndex)));
  gone = BlankNode;
  if (CurrentID == slot) CurrentID = -1;
  if (AnchorID == slot) AnchorID = 0;
}

void CListCatalog::ClearChildren(int32_t slot) {
  const std::vector<int32_t> children = Node(slot).Children;
  const int32_t count = Node(slot).ChildCount;
  for (int32_t k = 1; k <= count && k < static_cast<int32_t>(children.size()); ++k) {
    const int32_t c = children[static_cast<size_t>(k)];
    if (c > 0 && c < NodeCount && Nodes[static_cast<size_t>(c)].InUse()) {
      Nodes[static_cast<size_t>(c)].ParentID = -1;
      DeleteNode(c);
    }
  }
  Node(slot).ChildCount = 0;
  Node(slot).Children.assign(1, 0);
}

void CListCatalog::InitEmptyCatalog() {
  if (NodeCount != 0) return;
  Nodes.assign(1, BlankNode);
  RowNode.assign(1, 0);
  NodeRow.assign(1, -1);
  CatalogNode& root = Nodes[0];
  root.NodeID = 0;
  root.Caption = L"Catalog";
  root.Level = -1;
  root.Expanded = true;
  root.NodeType = kCatRoot;
  root.TextColor = 0;
  root.BackColor = 0xFAFAFA;
  root.ItemTextColor = static_cast<int32_t>(ToRgb(SysColorValue(COLOR_WINDOWTEXT)));
  root.ItemBackColor = static_cast<int32_t>(ToRgb(SysColorValue(COLOR_WINDOW)));
  NodeCount = 1;
}

void CListCatalog::InitCatalogControl() {
  Enabled = true;
  AnchorFollowsCurrent = true;
  ShowCategoryIcons = true;
  CaptionFormat = 0x920;
  CurrentID = LastAddedID = -1;
  DropRow = -1;
  BorderWidth = 2;
  ComputeMetrics();
  RowPadding = settings::AirPixels;
  CUx ux;
  ux.CheckThemed();
  Themed = ThemedCheckBoxes = ux.Themed();
  BorderStyle = -1;
  InitEmptyCatalog();
  ParseColorList(kDefaultCatalogPalette);
}

void CListCatalog::ParseColorList(const std::wstring& list) {
  Palette.clear();
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(L',', start);
    if (comma == std::wstring::npos) comma = list.size();
    const std::wstring item = Trim(std::wstring_view(list).substr(start, comma - start));
    if (!item.empty()) Palette.push_back(HexToColor(item));
    start = comma + 1;
  }
  PaletteCount = static_cast<int32_t>(Palette.size());
}

void CListCatalog::SetItemKind(int32_t index, int32_t value) {
  if (value < 0 || value > 255) RaiseError(6, L"Overflow");
  Node(index).ItemKind = static_cast<uint8_t>(value);
}

void CListCatalog::SetItemFlags(int32_t index, int32_t value) {
  if (value < 0 || value > 255) RaiseError(6, L"Overflow");
  Node(index).ItemFlags = static_cast<uint8_t>(value);
}

std::wstring CListCatalog::Location(int32_t index) const {
  if (index == -1) index = CurrentID;
  return IsValidIndex(index) ? Node(index).Location : std::wstring();
}

void CListCatalog::SetLocation(int32_t index, const std::wstring& text) {
  if (index == -1) index = CurrentID;
  if (!IsValidIndex(index)) return;
  Node(index).Location = text;
  EmitChanged();
}

}  // namespace nv
