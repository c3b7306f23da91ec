// Node marks (favourite, highlight, box), icons, attributes and dates.
#include "panes/tree/CTarnTree.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveState.h"
#include "util/locations/LongPaths.h"
#include "util/paths/FileQueries.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/PathText.h"

namespace nv {

void CTarnTree::SetNodeMark(int32_t kind, int32_t node, bool on, int32_t color1, int32_t color2) {
  if (node == -1 || !IsValidNode(node)) return;
  TreeNodeRecord& n = Nodes[node];
  switch (kind) {
    case kMarkFavorite:
      if (!on && n.Favorite) n.CaptionWidth = MeasureCaption(n.Caption);  // bold was wider
      n.Favorite = on;
      break;
    case kMarkHighlight:
      n.Highlighted = on;
      n.HasHiliteColors = color1 != 0 || color2 != 0;
      if (n.HasHiliteColors) {
        n.HiliteBackOwn = color1;
        n.HiliteTextOwn = color2;
      }
      break;
    case kMarkBox:
      n.Boxed = on;
      n.HasBoxColor = color1 != 0 || color2 != 0;
      if (n.HasBoxColor) {
        n.BoxColorOwn = color1;
        n.BoxColorOwn2 = color2;
      }
      break;
    default:
      break;
  }
}

void CTarnTree::ClearMarks(int32_t kind) {
  for (int32_t id = 0; id < NodeCount(); ++id) SetNodeMark(kind, id, false, 0, 0);
}

std::wstring CTarnTree::MarkSelNode(int32_t kind, bool on, int32_t color1, int32_t color2) {
  SetNodeMark(kind, SelNode, on, color1, color2);
  const std::wstring path = NodePath(SelNode);
  Refresh(false);
  return path;
}

void CTarnTree::MarkPath(int32_t kind, const std::wstring& path, bool on, int32_t color1, int32_t color2) {
  int32_t id = -1;
  if (NodeIDFromPath(path, id)) SetNodeMark(kind, id, on, color1, color2);
}

bool CTarnTree::GetSelMark(int32_t kind, int32_t& color1, int32_t& color2) const {
  color1 = color2 = -1;
  if (!IsValidNode(SelNode)) return false;
  const TreeNodeRecord& n = Nodes[SelNode];
  switch (kind) {
    case kMarkFavorite:
      return n.Favorite;
    case kMarkHighlight:
      if (n.HasHiliteColors) {
        color1 = n.HiliteBackOwn;
        color2 = n.HiliteTextOwn;
      }
      return n.Highlighted;
    case kMarkBox:
      if (n.HasBoxColor) {
        color1 = n.BoxColorOwn;
        color2 = n.BoxColorOwn2;
      }
      return n.Boxed;
    default:
      return false;
  }
}

bool CTarnTree::GetBoxColor(const std::wstring& path, int32_t& color) {
  int32_t node = SelNode;
  if (!path.empty()) {
    std::wstring found;
    bool hc = false;
    node = IDbyFolder(path, found, hc);
  }
  if (!IsValidNode(node)) return false;
  color = Nodes[node].HasBoxColor ? Nodes[node].BoxColorOwn : BoxColor;
  return Nodes[node].Boxed;
}

int32_t CTarnTree::SetNodeIcon(const std::wstring& path, int32_t icon, int32_t openIcon) {
  int32_t node = SelNode;
  if (!path.empty()) {
    std::wstring found;
    bool hc = false;
    node = IDbyFolder(path, found, hc);
  }
  if (!IsValidNode(node)) return -1;
  const int32_t previous = Nodes[node].IconIndex;
  if (icon != -1) Nodes[node].IconIndex = icon;
  if (openIcon != -1) Nodes[node].OpenIconIndex = openIcon;
  if (icon != -1 || openIcon != -1) Refresh(false);
  return previous;
}

bool CTarnTree::RefreshAttributes() {
  bool changed = false;
  for (int32_t id = 1; id < NodeCount(); ++id) {
    TreeNodeRecord& n = Nodes[id];
    if (n.Self != id || n.Kind != kTreeFolder) continue;
    const std::wstring path = NodePath(id);
    if (IsUNC(path)) continue;
    const int32_t attrs =
        static_cast<int32_t>(GetAttributesW(StripTrailing(MapSpecialRootPath(path), L'\\')));
    if (attrs == n.Attributes) continue;
    n.Attributes = attrs;
    if (attrs != -1) {
      const bool ghost = settings::GhostHiddenIcons == 1 && (attrs & FILE_ATTRIBUTE_HIDDEN);
      n.OverlayFlags = ghost ? (n.OverlayFlags | 4) : (n.OverlayFlags & ~4);
    }
    changed = true;
  }
  return changed;
}

void CTarnTree::UpdateNodeDates(const std::wstring& path) {
  int32_t id = -1;
  if (!NodeIDFromPath(path, id) || !(Nodes[id].Kind == kTreeFolder || Nodes[id].Kind == kTreeSpecial)) return;
  WIN32_FIND_DATAW entry{};
  uint32_t error = 0;
  if (!GetItemFindData(StripTrailing(MapSpecialRootPath(path), L'\\'), entry, error)) return;
  SetNodeFileTimes(id, entry.ftCreationTime, entry.ftLastWriteTime, entry.ftLastAccessTime);
}

void CTarnTree::ResetNodeColors(bool redraw, const std::wstring& path) {
  if (path.empty()) {
    for (auto& n : Nodes) n.CFCached = false;
  } else {
    std::wstring found;
    bool hc = false;
    const int32_t id = IDbyFolder(path, found, hc);
    if (IsValidNode(id)) Nodes[id].CFCached = false;
  }
  if (redraw) Redraw(kRedrawNow);
}

std::wstring CTarnTree::GetStats() const {
  int32_t expanded = 0, mapped = 0, servers = 0, devices = 0;
  for (const auto& n : Nodes) {
    if (n.Self == -1) continue;
    if (n.Expanded) ++expanded;
    if (n.Kind == kTreeDrive && IsNetworkPath(n.Path, false)) ++mapped;
    if (n.Kind == kTreeServer) ++servers;
    if (n.Kind == kTreeDevice) ++devices;
  }
  std::wstring text = settings::MiniTree == 1 ? L"MiniTree: " : L"MaxiTree: ";
  text += L"Rows=" + std::to_wstring(RowCount()) + L", Nodes=" + std::to_wstring(NodeCount()) + L", Expanded=" +
          std::to_wstring(expanded);
  if (mapped > 0) text += L", Mapped Drives=" + std::to_wstring(mapped);
  if (servers > 0) text += L", Servers=" + std::to_wstring(servers);
  if (devices > 0) text += L", Portable Devices=" + std::to_wstring(devices);
  return text;
}

}  // namespace nv
