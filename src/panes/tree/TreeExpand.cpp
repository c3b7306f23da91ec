// Expanding and collapsing nodes, and keeping the expanded branch in view.
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/shell/ControlText.h"
#include "util/shell/MessagePump.h"

namespace nv {

namespace {
int32_t EntryNode(int e) {
  auto& t = SpecialFolders();
  return e < static_cast<int>(t.size()) ? t[e].nodeIndex : -1;
}

// Clears a flag on every way out of a scope.
struct FlagScope {
  bool& flag;
  explicit FlagScope(bool& f) : flag(f) { flag = true; }
  ~FlagScope() { flag = false; }
};
}  // namespace

void CTarnTree::SetNodeExpanded(int32_t id, bool value) {
  if (id == -1 || !IsValidNodeIndex(id)) return;
  Nodes[id].Expanded = value;
}

bool CTarnTree::NodeChildrenPending(int32_t id) const {
  if (id == -1) id = SelNode;
  return IsValidNodeIndex(id) && Nodes[id].ChildrenPending;
}

void CTarnTree::SetNodeChildrenPending(int32_t id, bool value) {
  if (id == -1) id = SelNode;
  if (!IsValidNodeIndex(id) || Nodes[id].ChildrenPending == value) return;
  Nodes[id].ChildrenPending = value;
  Refresh();
}

void CTarnTree::MarkSelNodeUnread() {
  if (!IsValidNode(SelNode)) return;
  Nodes[SelNode].ChildrenPending = true;
  Nodes[SelNode].Expanded = false;
}

bool CTarnTree::ToggleNode(int32_t node, bool skipOptimize, bool force) {
  if (!force && ExpandLocked()) return false;
  if (!IsValidNode(node)) return false;
  TreeNodeRecord* n = &Nodes[node];
  if (!n->Expanded && n->ChildrenPending) {
    const std::wstring path = NodePath(node);
    {
      BusyPointerScope pointer;
      FlagScope busy(Busy);
      BrowseFrom(node, path, true);
    }
    if (!IsValidNode(node)) return false;
    n = &Nodes[node];
    if (n->ChildCount == 0) n->Expanded = false;
    if (node == SelNode && AutoOptimize && !skipOptimize) OptimizeTree(-1, true, false, false);
    Redraw(kRedrawClipMarks);
    if (settings::TreeScrollOptions[2] == 1) ScrollBranchIntoView(node);
    return false;
  }
  if (n->ChildCount > 0 || n->ChildrenPending) {
    n->Expanded = !n->Expanded;
    const bool expanded = n->Expanded;
    if (node == SelNode && expanded && AutoOptimize && !skipOptimize) OptimizeTree(-1, true, false, false);
    if (!Locked) ShowSelection = true;
    else ShowSelection = NodePath(SelNode) == BrowsedLocation;
    Redraw(0);
    if (!expanded) {
      if (Locked) {
        SelNode = node;
        CurrentPath = NodePath(node);
        ShowSelection = CurrentPath == BrowsedLocation;
        Refresh(true);
      } else {
        FixHiddenSelection(node);
      }
    } else if (settings::TreeScrollOptions[2] == 1) {
      ScrollBranchIntoView(node);
    }
    return true;
  }
  return false;
}

void CTarnTree::FixHiddenSelection(int32_t node) {
  if (IsNodeShown(SelNode)) return;
  SelNode = node;
  RepaintNode(node);
  doSelectPath(false, -1, -1);
}

void CTarnTree::ExpandNode(bool expand, int32_t node, const std::wstring& path, bool redraw, bool loadOnly,
                           bool force, bool toggle) {
  if (Nodes.empty()) return;
  if (!force && ExpandLocked()) return;
  if (!path.empty()) {
    std::wstring found;
    bool hasChildren = false;
    node = IDbyFolder(path, found, hasChildren);
  } else if (node == -1) {
    node = SelNode;
  }
  if (!IsValidNode(node)) return;
  if (toggle) {
    ToggleNode(node, false, force);
    return;
  }
  if (settings::FixedMiniTree & 1) {
    if (!(settings::FixedMiniTree & 2)) return;
  }
  if (loadOnly) {
    if (!Nodes[node].Expanded) BrowseFrom(node, NodePath(node), true);
    if (redraw) Redraw(0);
    return;
  }
  if (expand && (node == EntryNode(kSfQuickRoot) || node == EntryNode(kSfThisPC) || node == EntryNode(kSfNetwork))) {
    if (!Nodes[node].Expanded) ToggleNode(node, false, false);
    return;
  }
  if (node == EntryNode(kSfRecycleBin)) return;
  if (expand) {
    BusyPointerScope pointer;
    RemoveChildren(node);
    BrowseFrom(node, NodePath(node), false);
  } else if (settings::MiniTree == 1 && Nodes[node].Expanded) {
    if (node == EntryNode(kSfThisPC) || node == EntryNode(kSfQuickRoot)) {
      HideNode(node, true, false);
    } else {
      RemoveChildren(node);
      Nodes[node].Expanded = false;
      Nodes[node].ChildrenPending = true;
    }
    if (redraw) Redraw(0);
    return;
  }
  if (!IsValidNode(node)) return;
  SetSubtreeExpanded(node, expand, force);
  Nodes[node].Expanded = expand && Nodes[node].ChildCount > 0;
  if (redraw) Redraw(0);
  if (!expand && !IsNodeShown(PrevSelNode)) SelectNodeByID(node);
}

void CTarnTree::SetSubtreeExpanded(int32_t node, bool expanded, bool force) {
  if (!force && ExpandLocked()) return;
  if (!IsValidNode(node)) return;
  // An explicit stack: deep trees must not exhaust the call stack.
  std::vector<int32_t> stack{node};
  while (!stack.empty()) {
    const int32_t n = stack.back();
    stack.pop_back();
    for (int32_t i = 1; i <= Nodes[n].ChildCount; ++i) {
      const int32_t c = Nodes[n].Children[i];
      if (Nodes[c].ChildCount > 0) {
        Nodes[c].Expanded = expanded;
        stack.push_back(c);
      }
    }
  }
}

void CTarnTree::OptimizeTree(int32_t, bool redraw, bool keepOffset, bool force) {
  if (!IsValidNode(SelNode)) return;
  if (OptionsBits & kOptLockScroll) keepOffset = true;
  const int32_t offset = NodeRow[SelNode] - TopIndex;
  const bool selExpanded = Nodes[SelNode].Expanded;
  const int32_t links = EntryNode(kSfLinks);
  const bool linksExpanded = IsValidNode(links) && Nodes[links].Expanded;
  for (int e : {kSfQuickRoot, kSfThisPC, kSfNetwork}) SetSubtreeExpanded(EntryNode(e), false, force);
  Nodes[SelNode].Expanded = selExpanded;
  if (IsValidNode(links)) Nodes[links].Expanded = linksExpanded;
  ExpandAncestors(SelNode, redraw);
  if (!redraw) return;
  RebuildRowMap();
  if (keepOffset) SetTopRow(NodeRow[SelNode] - offset);
  else ScrollNodeIntoView(SelNode, false, 0, 0, false);
  Redraw(kRedrawNow);
}

void CTarnTree::CheckSubfoldersLate(bool redraw) {
  {
    FlagScope busy(Busy);
    for (int32_t id = 1; id < NodeCount(); ++id) {
      if (Nodes[id].Self != id || !Nodes[id].ChildrenPending) continue;
      const std::wstring path = NodePath(id);
      const std::wstring fsPath = MapSpecialRootPath(path);
      if (IsPaperPath(path) || IsViPath(path)) {
        Nodes[id].ChildrenPending = false;
        continue;
      }
      if (!ShouldCheckSubfolders(fsPath)) continue;
      if (!HasSubfolders(fsPath, 1000)) Nodes[id].ChildrenPending = false;
      if (::GetInputState()) {
        DoEventsSleep(false);
        if (TreeStopRequested()) {
          TreeStopRequested() = false;
          break;
        }
      }
    }
  }
  if (redraw) Redraw(kRedrawNow);
}

// --- branch visibility ---

void CTarnTree::UnlinkNode(int32_t node) {
  if (!IsValidNodeIndex(node)) return;
  const int32_t p = Nodes[node].Parent;
  if (p == -1 || !IsValidNodeIndex(p)) return;
  auto& kids = Nodes[p].Children;
  for (int32_t i = Nodes[p].ChildCount; i >= 1; --i) {
    if (kids[i] == node) {
      kids.erase(kids.begin() + i);
      Nodes[p].ChildCount -= 1;
      break;
    }
  }
  if (Nodes[p].ChildCount == 0) Nodes[p].Expanded = false;
}

void CTarnTree::ExpandAncestors(int32_t node, bool redraw) {
  if (!IsValidNodeIndex(node)) return;
  bool changed = false;
  int32_t n = Nodes[node].Parent;
  for (int guard = 0; n >= 0 && IsValidNodeIndex(n) && guard < 100000; ++guard) {
    if (!Nodes[n].Expanded) {
      Nodes[n].Expanded = true;
      changed = true;
    }
    if (Nodes[n].Parent == n) break;
    n = Nodes[n].Parent;
  }
  if (changed && redraw) Redraw(0);
  else if (changed) RebuildRowMap();
}

int32_t CTarnTree::RowOfNode(int32_t node) const { return IsValidNodeIndex(node) ? NodeRow[node] : -1; }

int32_t CTarnTree::LastBranchRow(int32_t node) const {
  int32_t n = node;
  while (IsValidNode(n) && Nodes[n].ChildCount > 0 && Nodes[n].Expanded) n = Nodes[n].Children[Nodes[n].ChildCount];
  return RowOfNode(n);
}

void CTarnTree::ScrollBranchIntoView(int32_t node) {
  if (!IsValidNode(node)) return;
  const int32_t above = RowOfNode(node) - TopIndex;
  if (above > 0) {
    const int32_t last = LastBranchRow(node) - TopIndex;
    if (last >= VisibleRows) {
      int32_t n = last - VisibleRows + 1;
      if (n > 0) {
        if (n > above) n = above;
        SetTopRow(TopIndex + n);
      }
    }
  } else if (above < 0) {
    ScrollNodeIntoView(SelNode, false, 0, 0, false);
  }
}

void CTarnTree::SetSyncLook(bool inSync) {
  if (inSync == InSync) return;
  InSync = inSync;
  RepaintNode(SelNode);
  if (Locked) {
    if (inSync) OtherLocation.clear();
    return;
  }
  if (!inSync) {
    if (!SyncColorSaved) {
      SyncSavedBackColor = BackColorRaw;
      SyncColorSaved = true;
    }
    SetPaneBackColor(true, TreeLockedColor());
  } else if (SyncColorSaved && (OtherLocation.empty() || OtherLocation == CurrentPath)) {
    SetPaneBackColor(true, SyncSavedBackColor);
    SyncColorSaved = false;
  }
}

}  // namespace nv
