// Renames, moves and removals done elsewhere, reflected in the tree
// without rebuilding it; hiding folders from the tree.
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/PathTests.h"
#include "util/paths/ExistTests.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
int32_t EntryNode(int e) {
  auto& t = SpecialFolders();
  return e < static_cast<int>(t.size()) ? t[e].nodeIndex : -1;
}

std::wstring LastPart(const std::wstring& path) { return TailAfterLast(StripTrailing(path, L'\\'), L"\\"); }
std::wstring FolderOf(const std::wstring& path) { return HeadThruLast(StripTrailing(path, L'\\'), L"\\"); }

}  // namespace

bool CTarnTree::HasChildNamed(int32_t parent, const std::wstring& name) const {
  if (!IsValidNode(parent)) return false;
  for (int32_t i = 1; i <= Nodes[parent].ChildCount; ++i)
    if (IsSameName(Nodes[Nodes[parent].Children[i]].Caption, name)) return true;
  return false;
}

void CTarnTree::UpdateLevels(int32_t node) {
  if (!IsValidNode(node) || Nodes[node].Parent == -1) return;
  std::vector<int32_t> stack{node};
  while (!stack.empty()) {
    const int32_t n = stack.back();
    stack.pop_back();
    Nodes[n].Level = Nodes[Nodes[n].Parent].Level + 1;
    for (int32_t i = 1; i <= Nodes[n].ChildCount; ++i) stack.push_back(Nodes[n].Children[i]);
  }
}

bool CTarnTree::RenameFolderNode(const std::wstring& oldPathIn, const std::wstring& newName, bool redraw) {
  const std::wstring oldPath = StripTrailing(oldPathIn, L'\\');
  int32_t existing = -1;
  if (NodeIDFromPath(FolderOf(oldPath) + newName, existing)) {
    const std::wstring oldName = LastPart(oldPath);
    if (!(EqualsText(oldName, newName) && oldName != newName)) return false;  // only a change of letter case
  }
  bool changed = false;
  if (IsDriveRoot(oldPath)) {
    RefreshDriveNode(oldPath, false, false);
    changed = true;
  } else {
    int32_t id = -1;
    if (NodeIDFromPath(AddBackslash(oldPath), id)) {
      if (settings::TreeShowLocalizedNames == 1 && Nodes[id].Caption != Nodes[id].Path)
        SetNodeCaption(id, newName, Nodes[id].Caption);
      else
        SetNodeCaption(id, L"", newName);
      if (IsValidNode(Nodes[id].Parent)) Nodes[Nodes[id].Parent].NeedsSort = true;
      changed = true;
    }
  }
  if (IsSamePath(CurrentPath, oldPath)) CurrentPath = NodePath(SelNode);
  if (changed && redraw) Redraw(kRedrawNow);
  return changed;
}

int32_t CTarnTree::MoveFolderNode(const std::wstring& source, const std::wstring& target, const std::wstring& newName,
                                  bool& created) {
  created = false;
  if (IsDropIntoItself(source, target)) return -1;
  std::wstring foundSource, foundTarget;
  bool hc = false;
  const int32_t src = IDbyFolder(AddBackslash(source), foundSource, hc);
  const int32_t dst = IDbyFolder(AddBackslash(target), foundTarget, hc);
  const bool srcExact = src != -1 && IsSamePath(foundSource, source);
  const bool dstExact = dst != -1 && IsSamePath(foundTarget, target);
  const bool miniRule = settings::MiniTree == 1 && Locked && src != PrevSelNode;
  int32_t result = -1;
  int32_t oldParent = -1;
  const bool wasSelected = srcExact && src == PrevSelNode;
  if (srcExact && dstExact) {
    if (miniRule) {
      RemoveNode(src);
      FreeSlotHint = 2;
    } else {
      oldParent = Nodes[src].Parent;
      UnlinkNode(src);
      if (IsValidNode(oldParent) && Nodes[oldParent].ChildCount == 0)
        Nodes[oldParent].ChildrenPending = HasSubfolders(MapSpecialRootPath(NodePath(oldParent), true));
      Nodes[src].Parent = dst;
      UpdateLevels(src);
      if (!newName.empty()) SetNodeCaption(src, L"", newName);
      bool linked = false;
      if (!(src != PrevSelNode && Nodes[dst].ChildrenPending) && !HasChildNamed(dst, Nodes[src].Caption) &&
          !Nodes[dst].ChildrenPending) {
        Nodes[dst].Children.push_back(src);
        Nodes[dst].ChildCount += 1;
        SortChildren(Nodes[dst].Children);
        Nodes[dst].NeedsSort = false;
        linked = true;
      }
      if (!linked) {
        // Not part of the target's children (they were never read): the
        // node goes; reading the target brings the folder back.
        Nodes[src].Parent = -1;
        const std::wstring newPath = AddBackslash(target) + (newName.empty() ? LastPart(source) : newName);
        RemoveNode(src);
        FreeSlotHint = 2;
        if (wasSelected) {
          int32_t id = -1;
          BrowseTo(newPath, true, 0, false, true, true, false, nullptr, nullptr, &id);
          result = id;
        }
      } else {
        result = src;
        if (wasSelected) {
          ExpandAncestors(src, false);
          Nodes[dst].ChildrenPending = false;
        }
      }
    }
  } else if (srcExact) {
    oldParent = Nodes[src].Parent;
    if (wasSelected && IsValidNode(oldParent)) {
      PrevSelNode = SelNode = oldParent;
      CurrentPath = NodePath(oldParent);
    }
    UnlinkNode(src);
    Nodes[src].Parent = -1;
    RemoveNode(src);
    FreeSlotHint = 2;
  } else if (dstExact) {
    if (miniRule) {
      if (Nodes[dst].ChildCount == 0 && HasSubfolders(MapSpecialRootPath(NodePath(dst), true)))
        Nodes[dst].ChildrenPending = true;
    } else {
      const std::wstring newPath = AddBackslash(target) + (newName.empty() ? LastPart(source) : newName);
      int32_t existing = -1;
      if (!Nodes[dst].ChildrenPending && !NodeIDFromPath(newPath, existing)) {
        result = AddPathNode(dst, newPath, false, false);
        created = result != -1;
        if (created) Nodes[result].ChildrenPending = HasSubfolders(newPath);
      }
    }
    int32_t parentId = -1;
    if (NodeIDFromPath(FolderOf(source), parentId) && !HasSubfolders(FolderOf(source)))
      Nodes[parentId].ChildrenPending = false;
  }
  if (settings::TreeSelectParentOfMoved == 1 && IsValidNode(oldParent) && wasSelected) {
    SelectNodeByID(oldParent);
  } else if (IsSamePath(CurrentPath, source)) {
    CurrentPath = NodePath(SelNode);
  } else if (IsDropIntoItself(source, CurrentPath)) {
    CurrentPath = NodePath(SelNode);
    ExpandAncestors(PrevSelNode, true);
  }
  Redraw(0);
  return result;
}

bool CTarnTree::RemovePathNode(const std::wstring& path, bool onlyWhenGone, bool redraw) {
  int32_t id = -1;
  if (!NodeIDFromPath(path, id)) return false;
  if (onlyWhenGone && LocationExists(AddBackslash(path))) return false;
  if ((id == PrevSelNode || IsNodeBelow(PrevSelNode, id)) && IsValidNode(Nodes[id].Parent))
    PrevSelNode = SelNode = Nodes[id].Parent;
  RemoveNode(id);
  FreeSlotHint = 2;
  if (redraw) Redraw(0);
  return true;
}

bool CTarnTree::CheckRootAvailable(const std::wstring& path) {
  const std::wstring root = GetPathRoot(path);
  std::wstring found;
  bool hc = false;
  const int32_t node = IDbyFolder(root, found, hc);
  if (!IsValidNode(node) || !IsSamePath(found, root)) return false;
  if (FolderExists(root)) {
    if (Nodes[node].Missing) {
      Nodes[node].Missing = false;
      RefreshFolder2(root, false, false, false, true, node, false, false);
    }
  } else if (!Nodes[node].Missing) {
    Nodes[node].Missing = true;
    SetChildrenPending(node, false);
    RemoveChildren(node);
    RefreshDriveNode(root, true, false);
  }
  Redraw(0);
  return false;
}

void CTarnTree::HideFromTree(const std::wstring& path, bool update, bool siblings) {
  int32_t node = SelNode;
  if (!path.empty() && !NodeIDFromPath(path, node)) node = -1;
  if (!IsValidNode(node)) return;
  if (node == EntryNode(kSfQuickRoot)) {
    HideNode(node, false, update);
    return;
  }
  if (!siblings) {
    HideNode(node, false, update);
    return;
  }
  const int32_t parent = Nodes[node].Parent;
  if (!IsValidNode(parent)) return;
  for (int32_t i = Nodes[parent].ChildCount; i >= 1; --i) {
    if (i > Nodes[parent].ChildCount) continue;
    const int32_t c = Nodes[parent].Children[i];
    if (c != node) HideNode(c, false, update);
  }
}

}  // namespace nv
