// Bringing a folder node back in line with the subfolders on disk: gone
// folders lose their nodes, new ones get nodes, loaded children are
// refreshed in turn. Children are matched by their own name, never by caption.
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/LongPaths.h"
#include "util/paths/ExistTests.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"
#include <unordered_set>

namespace nv {

namespace {
int32_t EntryNode(int e) {
  auto& t = SpecialFolders();
  return e < static_cast<int>(t.size()) ? t[e].nodeIndex : -1;
}

std::wstring NameKey(std::wstring_view name) {
  return settings::FilenamesCaseSensitive == 1 ? std::wstring(name) : LowerText(name);
}
}  // namespace

void CTarnTree::RefreshFolder2(const std::wstring& pathIn, bool reselect, bool redraw, bool deep, bool trusted,
                               int32_t node, bool nested, bool allowNetwork) {
  if (!nested && RefreshBusy) return;  // a refresh requested while one runs is dropped
  struct Guard {
    bool& flag;
    bool owns;
    ~Guard() {
      if (owns) flag = false;
    }
  } guard{RefreshBusy, !nested};
  if (!nested) RefreshBusy = true;

  std::wstring path = pathIn.empty() ? NodePath(PrevSelNode) : pathIn;
  if (node == -1) {
    std::wstring found;
    bool hasChildren = false;
    node = IDbyFolder(path, found, hasChildren);
  }
  if (!IsValidNode(node)) return;
  if (node == EntryNode(kSfThisPC) || node == EntryNode(kSfQuickRoot) || Nodes[node].Kind == kTreeItem) return;
  if (node == EntryNode(kSfLinks)) {
    LoadLinksFolder(true);  // the Links node shows shortcut files, not subfolders
    return;
  }
  const auto& table = SpecialFolders();
  if (path == table[kSfNetwork].nsForm) return;
  path = IsSpecialRoot(StripTrailing(path, L'\\')) ? StripTrailing(path, L'\\') : AddBackslash(path);
  int32_t exact = -1;
  if (!NodeIDFromPath(path, exact)) return;

  bool gone = false;
  if (!trusted && (allowNetwork || !IsNetworkLocation(path, false)) && !LocationExists(path)) {
    gone = true;
    if (Nodes[node].Kind == kTreeDrive) Nodes[node].Missing = true;
    path = ParentLocation(path, true);
    std::wstring found;
    bool hasChildren = false;
    node = IDbyFolder(path, found, hasChildren);
  }
  if (!IsValidNode(node) || node == EntryNode(0) || node == EntryNode(kSfThisPC)) {
    if (reselect) SelectNodeByID(EntryNode(kSfThisPC));
    return;
  }

  const std::wstring fs = MapSpecialRootPath(path, true);
  if (IsNetworkLocation(fs, false) && !allowNetwork && !trusted) return;
  if (Nodes[node].ChildrenPending && Nodes[node].ChildCount == 0) {
    // Never read: it is read on expansion; only its sign may change.
    Nodes[node].ChildrenPending = HasSubfolders(fs);
    if (!Nodes[node].ChildrenPending) Nodes[node].Expanded = false;
    if (redraw) Redraw(kRedrawNow);
    return;
  }
  std::vector<std::wstring> names;
  ListSubfolderNames(fs, names);
  std::unordered_set<std::wstring> onDisk;
  onDisk.reserve(names.size() * 2 + 8);
  for (const auto& n : names) onDisk.insert(NameKey(n));
  const bool wasOpen = Locked ? Nodes[node].Expanded : (Nodes[node].ChildCount == 0 || Nodes[node].Expanded);

  // Removals, from the last child to the first. The gone children are cut
  // from the list in one pass, so that removing many stays linear.
  bool selectionRemoved = false;
  int32_t reselectRow = -1;
  auto& kids = Nodes[node].Children;
  std::vector<int32_t> goneIds;
  for (int32_t i = Nodes[node].ChildCount; i >= 1; --i) {
    const int32_t c = kids[i];
    if (!IsValidNode(c) || onDisk.count(NameKey(Nodes[c].Path))) continue;
    if (c == SelNode) {
      selectionRemoved = true;
      const bool lastChild = i == Nodes[node].ChildCount;
      reselectRow = (lastChild || settings::TreeSelectParentOfDeleted == 1) ? NodeRow[node] : NodeRow[c];
    } else if (IsNodeBelow(SelNode, c)) {
      selectionRemoved = true;
      reselectRow = NodeRow[node];
    }
    goneIds.push_back(c);
  }
  if (!goneIds.empty()) {
    std::unordered_set<int32_t> gone(goneIds.begin(), goneIds.end());
    std::vector<int32_t> kept(1, 0);
    kept.reserve(kids.size());
    for (size_t i = 1; i < kids.size(); ++i)
      if (!gone.count(kids[i])) kept.push_back(kids[i]);
    Nodes[node].Children = std::move(kept);
    Nodes[node].ChildCount = static_cast<int32_t>(Nodes[node].Children.size()) - 1;
    for (int32_t c : goneIds) {
      Nodes[c].Parent = -1;  // already unlinked
      RemoveNode(c);
    }
    FreeSlotHint = 2;
  }

  // Additions: names without a child of that name.
  if ((settings::MiniTree != 1 || deep) && static_cast<int32_t>(names.size()) > Nodes[node].ChildCount) {
    std::unordered_set<std::wstring> present;
    for (int32_t i = 1; i <= Nodes[node].ChildCount; ++i) present.insert(NameKey(Nodes[Nodes[node].Children[i]].Path));
    for (const auto& name : names) {
      if (present.count(NameKey(name))) continue;
      WIN32_FIND_DATAW entry{};
      uint32_t error = 0;
      if (!GetItemFindData(fs + name, entry, error)) continue;
      const int32_t id = addFolder(node, fs + name, entry);
      if (id == -1) continue;
      present.insert(NameKey(name));
      Nodes[id].ChildrenPending = ShouldCheckSubfolders(fs + name) ? HasSubfolders(fs + name) : true;
      Nodes[node].Expanded = wasOpen;
    }
    if (Nodes[node].ChildCount > 1) Nodes[node].NeedsSort = true;
  }
  Nodes[node].ChildrenPending = false;
  if (Nodes[node].ChildCount == 0) Nodes[node].Expanded = false;

  // Children whose own children are loaded are refreshed in turn.
  if (deep || ShouldCheckSubfolders(path)) {
    for (int32_t i = Nodes[node].ChildCount; i >= 1; --i) {
      if (i > Nodes[node].ChildCount) continue;
      const int32_t c = Nodes[node].Children[i];
      const std::wstring cp = NodePath(c);
      if (Nodes[c].ChildCount > 0) {
        if (LocationExists(cp)) RefreshFolder2(cp, false, false, deep, true, c, true, false);
      } else {
        const bool has = HasSubfolders(MapSpecialRootPath(cp, true));
        if (has && !Nodes[c].ChildrenPending) {
          Nodes[c].ChildrenPending = true;
          Nodes[c].Expanded = false;
        } else if (!has && Nodes[c].ChildrenPending) {
          Nodes[c].ChildrenPending = false;
        }
      }
    }
  }
  if (reselect && gone) SelectPath(path);
  if (redraw) Redraw(kRedrawNow);
  if (selectionRemoved) {
    RebuildRowMap();
    SelectRow(std::min(reselectRow, RowCount() - 1), true, false, 0, true, false, false);
  }
  if (reselect && !IsValidNode(SelNode)) SelectPath(path);
}

}  // namespace nv
