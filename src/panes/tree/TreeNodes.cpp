// The node table: handing out ids, adding, removing and clearing nodes.
#include "app/ErrorReport.h"
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include <cmath>

namespace nv {

namespace {
int32_t EntryNode(int entry) {
  auto& t = SpecialFolders();
  return entry >= 0 && entry < static_cast<int>(t.size()) ? t[entry].nodeIndex : -1;
}
}  // namespace

CTarnTree*& TreeObject() {
  static CTarnTree* tree = nullptr;
  return tree;
}

int32_t CTarnTree::NextNodeID() {
  const int32_t count = NodeCount();
  if (FreeSlotHint > 0) {
    for (int32_t i = FreeSlotHint; i < count; ++i) {
      if (Nodes[i].Self == -1) {
        FreeSlotHint = i + 1;
        return i;
      }
    }
    FreeSlotHint = 0;
  }
  return count;
}

int32_t CTarnTree::MeasureCaption(const std::wstring& caption) {
  HDC dc = Host.hwnd() ? Host.bufferDC() : nullptr;
  if (!dc || caption.empty()) return static_cast<int32_t>(caption.size()) * 7;
  if (Font) ::SelectObject(dc, Font);
  SIZE size{};
  ::GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  return size.cx;
}

int32_t CTarnTree::addChildNode(int32_t parent, int32_t kind, int32_t driveType, const std::wstring& pathText,
                                const std::wstring& caption, int32_t icon, int32_t openIcon, int32_t overlayFlags,
                                uint32_t attributes, int32_t customIcon) {
  int statement = 1;
  int32_t id = 0;
  try {
    if (!Nodes.empty() && parent == -1) return -1;
    statement = 2;
    id = NextNodeID();
    if (id >= NodeCount()) {
      Nodes.emplace_back();
      NodeRow.push_back(0);
    }
    statement = 3;
    // A special folder's own path text is its namespace form (the lookups walk
    // it); its caption is the display name.
    std::wstring path = pathText.empty() && kind == kTreeSpecial ? caption : pathText;
    int32_t level = -1;
    if (id > 0) {
      statement = 4;
      if (!IsValidNode(parent)) RaiseError(9, L"Subscript out of range");
      TreeNodeRecord& p = Nodes[parent];
      if (p.Kind == kTreeDrive && p.ChildCount == 0 && p.IconIndex == FixedTreeIcon(10)) p.Missing = true;
      statement = 5;
      p.ChildCount += 1;
      p.Children.push_back(id);  // geometric growth; ordering is done by sorting
      level = p.Level + 1;
      if (parent != EntryNode(0) && parent != EntryNode(kSfThisPC) && parent != EntryNode(kSfQuickRoot))
        p.NeedsSort = SortOnAdd && p.ChildCount > 1;
    } else {
      parent = -1;
    }
    statement = 6;
    TreeNodeRecord& n = Nodes[id];
    n = TreeNodeRecord{};
    n.CaptionWidth = MeasureCaption(caption);
    n.IconIndex = static_cast<int16_t>(icon & 0xFFFF);
    n.OpenIconIndex = openIcon == 0 ? n.IconIndex : static_cast<int16_t>(openIcon & 0xFFFF);
    n.OverlayFlags = overlayFlags;
    n.Attributes = static_cast<int32_t>(attributes);
    n.CustomIcon = customIcon;
    n.Level = level;
    n.Parent = parent;
    n.Self = id;
    n.Kind = kind;
    n.DriveType = driveType;
    n.Caption = caption;
    n.Path = std::move(path);
    statement = 7;
    if (Events.NodeAdded) {
      if (kind == kTreeSpecial || kind == kTreeContainer) Events.NodeAdded(n.Path, id);
      else Events.NodeAdded(NodePath(id, false), id);
    }
    statement = 8;
    if (!BulkLoading) NoteNodeAdded();
    return id;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"addChildNode@", statement,
                L", Data=" + pathText + L", Caption=" + caption + L", idxParent=" + std::to_wstring(parent) +
                    L", newID=" + std::to_wstring(id) + L", cntItems=" + std::to_wstring(NodeCount()));
    return -1;
  }
}

int CTarnTree::addChildNode(int parent, int kind, int reserved, const std::wstring& name, const std::wstring& caption,
                            int closedIcon, int openIcon, long stateBits, unsigned long attributes, int customImage) {
  return addChildNode(static_cast<int32_t>(parent), static_cast<int32_t>(kind), static_cast<int32_t>(reserved), name,
                      caption, static_cast<int32_t>(closedIcon), static_cast<int32_t>(openIcon),
                      static_cast<int32_t>(stateBits), static_cast<uint32_t>(attributes),
                      static_cast<int32_t>(customImage));
}

void CTarnTree::SetNodeFileTimes(int index, const FILETIME& created, const FILETIME& written,
                                 const FILETIME& accessed) {
  if (!IsValidNode(index)) return;
  Nodes[index].Dates[0] = created;
  Nodes[index].Dates[1] = written;
  Nodes[index].Dates[2] = accessed;
}

void CTarnTree::SetNodeOverlay(int index, long overlay) {
  if (IsValidNode(index)) Nodes[index].ShellOverlay = static_cast<int32_t>(overlay);
}

void CTarnTree::NoteNodeAdded() {
  if (AddRedrawEvery <= 0) return;
  if (++AddedSinceRedraw >= AddRedrawEvery) Redraw(0);
}

void CTarnTree::RemoveNode(int32_t id) {
  if (!IsValidNodeIndex(id)) return;
  Nodes[id].Self = -1;
  const int32_t parent = Nodes[id].Parent;
  if (parent != -1 && IsValidNodeIndex(parent)) {
    auto& kids = Nodes[parent].Children;
    // Removals usually take the last child: scan from the end.
    for (int32_t i = Nodes[parent].ChildCount; i >= 1; --i) {
      if (kids[i] == id) {
        kids.erase(kids.begin() + i);
        Nodes[parent].ChildCount -= 1;
        break;
      }
    }
  }
  std::vector<int32_t> children = std::move(Nodes[id].Children);
  for (size_t i = 1; i < children.size(); ++i) {
    const int32_t c = children[i];
    if (!IsValidNodeIndex(c)) continue;
    Nodes[c].Parent = -1;
    RemoveNode(c);
  }
  Nodes[id] = TreeNodeRecord{};
  Nodes[id].Self = -1;
  if (id == SelNode) SelNode = -1;
}

void CTarnTree::RemoveChildren(int32_t id, bool) {
  if (!IsValidNode(id)) return;
  if (id == EntryNode(kSfQuickRoot)) {
    auto& table = SpecialFolders();
    const int count = static_cast<int>(table.size());
    int32_t i = 1;
    while (i <= Nodes[id].ChildCount) {
      const int32_t c = Nodes[id].Children[i];
      bool keep = false;
      for (int e = kSfFirstExtraRoot; e < count && !keep; ++e) keep = Nodes[c].Path == table[e].nsForm;
      if (keep) ++i;
      else RemoveNode(c);
    }
    for (int32_t k = 1; k <= Nodes[id].ChildCount && kSfFirstExtraRoot + k - 1 < count; ++k)
      table[kSfFirstExtraRoot + k - 1].nodeIndex = Nodes[id].Children[k];
    if (Nodes[id].ChildCount == 0) {
      SetChildrenPending(id, false);
      FreeSlotHint = 2;
    }
    return;
  }
  while (Nodes[id].ChildCount > 0) RemoveNode(Nodes[id].Children[Nodes[id].ChildCount]);
  Nodes[id].ChildCount = 0;
  Nodes[id].Children.assign(1, 0);
  SetChildrenPending(id, false);
  FreeSlotHint = 2;
}

void CTarnTree::Clear() {
  int statement = 1;
  try {
    Nodes.clear();
    RowNode.clear();
    NodeRow.clear();
    FreeSlotHint = 0;
    statement = 2;
    SelNode = PrevSelNode = EntryNode(kSfThisPC);
    HotRowPlus1 = 0;
    statement = 3;
    if (HDC dc = Host.hwnd() ? Host.bufferDC() : nullptr) {
      RECT rc{ClientLeft, ClientTop, ClientRight, ClientBottomEdge};
      ::SetBkColor(dc, static_cast<COLORREF>(BackColor));
      ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
    }
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"Clear@", statement);
  }
}

void CTarnTree::SetChildrenPending(int32_t id, bool flag) {
  if (id == -1 || !IsValidNodeIndex(id)) return;
  Nodes[id].ChildrenPending = flag;
}

void CTarnTree::SetNeedsSort(int32_t id, bool value) {
  if (IsValidNodeIndex(id)) Nodes[id].NeedsSort = value;
}

int32_t CTarnTree::NodeKind(int32_t id) const {
  if (id == -1) id = SelNode;
  return IsValidNodeIndex(id) ? Nodes[id].Kind : -1;
}

int32_t CTarnTree::NodeChildCount(int32_t id) const {
  if (id == -1) id = SelNode;
  return IsValidNodeIndex(id) ? Nodes[id].ChildCount : 0;
}

std::vector<std::wstring> CTarnTree::GetChildPaths(int32_t id, bool skipDetached) const {
  std::vector<std::wstring> out;
  if (!IsValidNode(id)) return out;
  for (int32_t i = 1; i <= Nodes[id].ChildCount; ++i) {
    const auto& c = Nodes[Nodes[id].Children[i]];
    if (!(skipDetached && c.Detached)) out.push_back(c.Path);
  }
  return out;
}

void CTarnTree::ShowDetachedChildren(int32_t id) {
  if (!IsValidNode(id)) return;
  for (int32_t i = 1; i <= Nodes[id].ChildCount; ++i) Nodes[Nodes[id].Children[i]].Detached = false;
}

std::wstring CTarnTree::SelLocation() const {
  if (!IsValidNode(SelNode)) return L"";
  if (!Nodes[SelNode].TargetPath.empty()) return Nodes[SelNode].TargetPath;
  return MapSpecialRootPath(NodePath(SelNode));
}

int32_t CTarnTree::ScrollTopRow() const {
  if (!VScrollVisible || !HostAttached) return 0;
  return static_cast<int32_t>(std::lround(Bars.VValue() * ScrollUnit));
}

void CTarnTree::SetSavedScrollPos(int32_t v) {
  if (settings::TabRememberTreeScrollPosition == 1) SavedScrollPosValue = v;
}

void CTarnTree::aFT(const std::wstring& path, bool refresh) {
  int statement = 1;
  try {
    const std::wstring parentPath = ParentLocation(path, false);
    int32_t parent = -1;
    if (!NodeIDFromPath(parentPath, parent)) return;
    int32_t self = -1;
    if (NodeIDFromPath(path, self)) return;
    // Children never read are read on expansion; nothing to add now.
    if (Nodes[parent].ChildrenPending) return;
    statement = 2;
    const int32_t id = AddPathNode(parent, path, false, false);
    if (id == -1) return;
    statement = 3;
    const bool pending = ShouldCheckSubfolders(path) ? (Nodes[id].ChildCount == 0 && HasSubfolders(path)) : true;
    SetChildrenPending(id, pending);
    statement = 5;
    if (refresh) Refresh(true);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"aFT@", statement, L": " + path);
  }
}

}  // namespace nv
