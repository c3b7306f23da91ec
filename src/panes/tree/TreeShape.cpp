// The tree's shape as lists of locations: produced from the open folders and
// rebuilt from such a list (tabs, start-up, switching tree modes).
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveState.h"
#include "util/paths/Extensions.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/Split.h"

namespace nv {

namespace {
int32_t EntryNode(int e) {
  auto& t = SpecialFolders();
  return e < static_cast<int>(t.size()) ? t[e].nodeIndex : -1;
}
constexpr int32_t kHugeFolder = 5000;
}  // namespace

void CTarnTree::LoadPaths(const std::wstring& list, const std::wstring& separator, bool rebuild, bool skipNetwork,
                          int32_t mode) {
  if (rebuild) InitTree(false);
  struct Quiet {
    CTarnTree& t;
    ~Quiet() {
      t.QuietBrowse = false;
      t.BulkLoading = false;
    }
  } quiet{*this};
  QuietBrowse = true;
  BulkLoading = true;
  const auto& sf = SpecialFolders();
  SetNodeExpanded(EntryNode(kSfThisPC), false);
  ItemArray entries;
  const int upper = list.empty() ? -1 : SplitToArray(list, entries, separator);
  bool skippedNetwork = false;
  for (int i = 0; i <= upper; ++i) {
    const std::wstring& entry = entries[i];
    if (entry.empty()) continue;
    if (skipNetwork && (IsNetworkLocation(entry, false) || entry == sf[kSfNetwork].nsForm)) {
      skippedNetwork = true;
      continue;
    }
    const int32_t option = entry == sf[kSfThisPC].nsForm ? 2 : (i == 0 && mode == 1 ? 1 : 0);
    int32_t node = -1;
    if (!BrowseTo(entry, false, option, false, false, false, false, nullptr, nullptr, &node)) {
      BrowseTo(entry, false, 0, false, false, false, false);
      std::wstring found;
      bool hc = false;
      node = IDbyFolder(entry, found, hc);
    }
    if (!(i == 0 && mode == 1) && IsValidNode(node) && Nodes[node].ChildrenPending) BrowseFrom(node, entry, true);
  }
  const int32_t links = EntryNode(kSfLinks);
  if (links > 0 && IsValidNode(links) && settings::ExpandLinks && !Nodes[links].Expanded)
    BrowseFrom(links, NodePath(links), true);
  const int32_t network = EntryNode(kSfNetwork);
  if (settings::CacheServers == 1 && skippedNetwork && IsValidNode(network))
    BrowseFrom(network, NodePath(network), true);
}

int32_t CTarnTree::GetExpandedPaths(std::vector<std::wstring>& paths, bool skipSelected) {
  RebuildRowMap();
  std::wstring pending;
  for (int32_t r = 0; r < RowCount(); ++r) {
    const int32_t node = RowNode[r];
    if (skipSelected && node == SelNode) continue;
    if (Nodes[node].Expanded) {
      pending = NodePath(node);
      continue;
    }
    if (pending.empty()) continue;
    if (!paths.empty() && IsPathUnder(paths.back(), pending)) paths.back() = pending;
    else paths.push_back(pending);
    pending.clear();
  }
  return static_cast<int32_t>(paths.size());
}

void CTarnTree::CollectBranchPaths(int32_t node, std::vector<std::wstring>& paths) {
  if (!IsValidNode(node)) return;
  // An explicit stack keeps the child order of a recursive walk.
  std::vector<std::pair<int32_t, int32_t>> stack{{node, 1}};
  while (!stack.empty()) {
    auto& [n, i] = stack.back();
    if (i > Nodes[n].ChildCount) {
      stack.pop_back();
      continue;
    }
    const int32_t c = Nodes[n].Children[i++];
    if (Nodes[c].Detached) continue;
    if (Nodes[c].ChildCount > 0 && !Nodes[c].Expanded) paths.push_back(L"> " + NodePath(c));
    else if (Nodes[c].ChildCount == 0) paths.push_back(NodePath(c));
    if (Nodes[c].ChildCount > 0) stack.emplace_back(c, 1);
  }
}

int32_t CTarnTree::GetLeafPaths(std::vector<std::wstring>& paths, bool selectedFirst, bool fromSelection,
                                bool wholeTree) {
  RebuildRowMap();
  bool skipSelected = false;
  if (selectedFirst && IsValidNode(SelNode)) {
    paths.push_back(NodePath(SelNode));
    skipSelected = !(Nodes[SelNode].Expanded && Nodes[SelNode].ChildCount > kHugeFolder);
  }
  if (wholeTree) {
    CollectBranchPaths(0, paths);
    return static_cast<int32_t>(paths.size());
  }
  const int32_t links = EntryNode(kSfLinks);
  int32_t r = fromSelection && IsNodeShown(SelNode) ? NodeRow[SelNode] : 0;
  while (r < RowCount()) {
    const int32_t node = RowNode[r];
    const auto& n = Nodes[node];
    if (n.Kind == kTreeItem || (skipSelected && node == SelNode)) {
      ++r;
      continue;
    }
    if (!n.Expanded || node == links) {
      if (fromSelection && node != SelNode && !IsNodeBelow(node, SelNode)) break;
      const std::wstring p = NodePath(node);
      if (!p.empty()) paths.push_back(p);
      ++r;
      continue;
    }
    if (n.ChildCount > kHugeFolder) {
      if (!selectedFirst) paths.push_back(NodePath(node));
      // Skip the rows of the branch.
      const int32_t last = LastBranchRow(node);
      r = std::max(r + 1, last + 1);
      continue;
    }
    ++r;
  }
  return static_cast<int32_t>(paths.size());
}

void CTarnTree::LoadMiniTree(const std::wstring& list, const std::wstring& separator, bool reset, bool hide) {
  struct Quiet {
    CTarnTree& t;
    ~Quiet() {
      t.NoPaint = false;
      t.QuietBrowse = false;
      t.BulkLoading = false;
    }
  } quiet{*this};
  QuietBrowse = true;
  BulkLoading = true;
  const int32_t pc = EntryNode(kSfThisPC), quick = EntryNode(kSfQuickRoot);
  if (reset) {
    for (int32_t top : {pc, quick}) {
      if (!IsValidNode(top)) continue;
      for (int32_t i = 1; i <= Nodes[top].ChildCount; ++i) {
        const int32_t c = Nodes[top].Children[i];
        RemoveChildren(c);
        Nodes[c].ChildrenPending = true;
        Nodes[c].Detached = true;
        Nodes[c].Expanded = false;
      }
      Nodes[top].ChildrenPending = true;
      Nodes[top].Expanded = false;
    }
    if (IsValidNode(quick)) HideNode(quick, false, false);
    if (IsValidNode(EntryNode(kSfNetwork))) HideNode(EntryNode(kSfNetwork), false, false);
  }
  NoPaint = true;
  ItemArray entries;
  const int upper = list.empty() ? -1 : SplitToArray(list, entries, separator);
  for (int i = 0; i <= upper; ++i) {
    const std::wstring& entry = entries[i];
    if (entry.empty()) continue;
    if (hide) {
      HideFromTree(entry.rfind(L"> ", 0) == 0 ? entry.substr(2) : entry, true, false);
      continue;
    }
    if (entry.rfind(L"> ", 0) == 0) continue;
    if (IsDriveRoot(entry) && !IsDriveReady(entry, true)) {
      bool added = false;
      if (settings::MiniTreeOptions[0] == 1) addPathVirtual(entry, pc, added);
      continue;
    }
    BrowseTo(entry, false, 0, false, false, false, false);
  }
  // A top is open exactly when something below it is shown.
  for (int32_t top : {pc, quick}) {
    if (!IsValidNode(top)) continue;
    if (top == quick && Nodes[top].ChildCount == 0) {
      Nodes[top].ChildrenPending = false;
      continue;
    }
    for (int32_t i = 1; i <= Nodes[top].ChildCount; ++i) {
      if (!Nodes[Nodes[top].Children[i]].Detached) {
        Nodes[top].ChildrenPending = false;
        Nodes[top].Expanded = true;
        break;
      }
    }
  }
  for (int i = 0; i <= upper; ++i) {
    if (entries[i].rfind(L"> ", 0) != 0) continue;
    std::wstring found;
    bool hc = false;
    const int32_t id = IDbyFolder(entries[i].substr(2), found, hc);
    if (IsValidNode(id) && IsSamePath(found, entries[i].substr(2))) Nodes[id].Expanded = false;
  }
  NoPaint = false;
  if (IsValidNode(pc)) SortDriveChildren(Nodes[pc].Children);
}

}  // namespace nv
