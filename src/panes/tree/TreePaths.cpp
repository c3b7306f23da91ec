// Full locations of nodes, and finding the node of a location.
#include "app/ErrorReport.h"
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/PathTests.h"
#include "util/paths/ExistTests.h"
#include "util/paths/FolderNodes.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
const std::vector<SpecialFolderEntry>& Table() { return SpecialFolders(); }

int32_t EntryNode(int entry) {
  const auto& t = Table();
  return entry >= 0 && entry < static_cast<int>(t.size()) ? t[entry].nodeIndex : -1;
}

const std::wstring& EntryNs(int entry) {
  static const std::wstring empty;
  const auto& t = Table();
  return entry >= 0 && entry < static_cast<int>(t.size()) ? t[entry].nsForm : empty;
}

// Namespace forms ("::{GUID}") name the same folder in any letter case.
bool SameNsForm(std::wstring_view a, std::wstring_view b) { return !b.empty() && EqualsText(a, b); }

std::vector<std::wstring> SplitAtBackslash(std::wstring_view text) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (;;) {
    const size_t pos = text.find(L'\\', start);
    if (pos == std::wstring_view::npos) {
      parts.emplace_back(text.substr(start));
      break;
    }
    parts.emplace_back(text.substr(start, pos - start));
    start = pos + 1;
  }
  return parts;
}

bool InQuickFolders(std::wstring_view path) {
  const auto& t = Table();
  for (size_t e = kSfFirstExtraRoot; e < t.size(); ++e) {
    const std::wstring& ns = t[e].nsForm;
    if (ns.empty()) continue;
    if (SameNsForm(path, ns)) return true;
    if (path.size() > ns.size() && EqualsText(path.substr(0, ns.size()), ns) &&
        (path[ns.size()] == L'\\' || ns.back() == L'\\'))
      return true;
  }
  return false;
}
}  // namespace

std::wstring CTarnTree::NodePath(int32_t id, bool resolve) const {
  if (id == -1) id = SelNode;
  if (!IsValidNode(id)) return L"";
  const auto& t = Table();
  if (id == EntryNode(0)) return L"";
  for (size_t e = 1; e < t.size(); ++e)
    if (t[e].nodeIndex > 0 && t[e].nodeIndex == id) return t[e].nsForm;
  const TreeNodeRecord& n = Nodes[id];
  if (n.Parent >= 0 && n.Parent == EntryNode(kSfThisPC)) {
    if (n.Kind == kTreeDevice || n.Kind == kTreeFullPath) return n.Path;
    return AddBackslash(n.Path);
  }
  std::wstring result;
  int32_t r = id;
  const int32_t network = EntryNode(kSfNetwork), quick = EntryNode(kSfQuickRoot);
  while (IsValidNode(r) && Nodes[r].Parent >= 1 && r != network && r != quick) {
    const TreeNodeRecord& rn = Nodes[r];
    if (rn.Parent == r) break;
    if (rn.Kind == kTreeItem) {
      std::wstring second;
      result = resolve ? ResolveItemTarget(rn.Path, second) : rn.Path;
      break;
    }
    result = rn.Path + L"\\" + result;
    r = rn.Parent;
  }
  return result;
}

int32_t CTarnTree::FindNodeByPath(const std::wstring& path, std::wstring& matched, bool& hasChildren,
                                  int32_t start) const {
  matched.clear();
  const int32_t thisPc = EntryNode(kSfThisPC);
  if (start < 0 || start > NodeCount() - 1) return thisPc;
  for (int entry : {kSfThisPC, kSfNetwork, kSfQuickRoot}) {
    if (SameNsForm(path, EntryNs(entry)) && IsValidNode(EntryNode(entry))) {
      matched = EntryNs(entry);
      hasChildren = Nodes[EntryNode(entry)].ChildCount > 0;
      return EntryNode(entry);
    }
  }
  if (path == L"\\" || path == L"\\\\") return -1;
  std::vector<std::wstring> parts;
  int32_t c;
  if (IsUNC(path)) {
    parts = SplitAtBackslash(std::wstring_view(path).substr(2));
    parts[0] = L"\\\\" + parts[0];
    c = EntryNode(kSfNetwork);
  } else {
    parts = SplitAtBackslash(path);
    c = (InQuickFolders(path) && HasShownNode(EntryNs(kSfQuickRoot))) ? EntryNode(kSfQuickRoot) : thisPc;
  }
  if (!IsValidNode(c)) return -1;
  size_t j = 0;
  while (j < parts.size()) {
    const TreeNodeRecord& cn = Nodes[c];
    int32_t next = -1;
    if (!parts[j].empty()) {
      for (int32_t i = 1; i <= cn.ChildCount; ++i) {
        const int32_t k = cn.Children[i];
        if (IsSameName(Nodes[k].Path, parts[j]) || (Nodes[k].Path.size() > 2 && SameNsForm(Nodes[k].Path, parts[j]))) {
          next = k;
          break;
        }
      }
    }
    if (next == -1) break;
    matched += parts[j] + L"\\";
    c = next;
    ++j;
  }
  if (j == 0) return -1;
  hasChildren = Nodes[c].ChildCount > 0;
  return c > EntryNode(0) ? c : thisPc;
}

bool CTarnTree::NodeIDFromPath(const std::wstring& path, int32_t& id) const {
  const std::wstring& p = path.empty() ? CurrentPath : path;
  std::wstring matched;
  bool hasChildren = false;
  id = FindNodeByPath(p, matched, hasChildren, 0);
  if (id == -1) return false;
  return IsSamePath(p, matched);
}

bool CTarnTree::HasShownNode(const std::wstring& path) const {
  int32_t id = -1;
  if (!NodeIDFromPath(path, id)) return false;
  return !Nodes[id].Detached;
}

bool CTarnTree::IsPathNodeShown(const std::wstring& path, int32_t& id) const {
  if (!NodeIDFromPath(path, id)) return false;
  return IsNodeShown(id);
}

bool CTarnTree::IsNodeShown(int32_t id) const {
  if (!IsValidNodeIndex(id)) return false;
  const int32_t row = NodeRow[id];
  return IsValidRow(row) && RowNode[row] == id;
}

bool CTarnTree::IsNodeBelow(int32_t id, int32_t ancestor) const {
  if (!IsValidNodeIndex(id)) return false;
  const int32_t thisPc = EntryNode(kSfThisPC);
  int32_t n = id;
  for (int guard = 0; guard < 100000; ++guard) {
    const int32_t p = Nodes[n].Parent;
    if (p == ancestor) return true;
    if (p >= thisPc && p >= 0 && p != n) n = p;
    else return false;
  }
  return false;
}

std::wstring CTarnTree::ParentLocation(const std::wstring& path, bool mustExist) {
  int32_t node;
  std::wstring matched;
  const std::wstring& p = path.empty() ? CurrentPath : path;
  if (path.empty()) {
    node = SelNode;
    matched = NodePath(SelNode);
  } else {
    bool hasChildren = false;
    node = IDbyFolder(path, matched, hasChildren);
  }
  std::wstring result;
  if (node == -1) {
    result = EntryNs(kSfThisPC);
  } else if (IsSamePath(NodePath(node), p) || path.empty()) {
    result = IsValidNode(node) ? NodePath(Nodes[node].Parent) : L"";
    if (result.empty()) result = EntryNs(kSfThisPC);
  } else {
    result = matched;
  }
  if (mustExist && result != EntryNs(kSfThisPC) && !LocationExists(result)) return ParentLocation(result, true);
  return result;
}

int32_t CTarnTree::IDbyFolder(const std::wstring& path, std::wstring& foundPath, bool& hasChildren) {
  int statement = 1;
  int entry = 0;
  bool special = false;
  try {
    const auto& t = Table();
    if (SameNsForm(path, EntryNs(kSfNetwork))) {
      const int32_t id = EntryNode(kSfNetwork);
      if (id <= 0) return -1;
      foundPath = path;
      hasChildren = Nodes[id].ChildCount > 0;
      return id;
    }
    statement = 2;
    if (SameNsForm(path, EntryNs(kSfRecycleBin))) {
      const int32_t id = EntryNode(kSfRecycleBin);
      if (id <= 0) return -1;
      foundPath = path;
      hasChildren = false;
      return id;
    }
    statement = 3;
    if (IsUNC(path)) {
      if (settings::MiniTree != 1) EnumNetworkServers(false, false, L"", false);
    } else if (HasShownNode(EntryNs(kSfQuickRoot))) {
      statement = 4;
      const int count = static_cast<int>(t.size());
      auto tryEntry = [&](int e) {
        if (!SameNsForm(path, t[e].nsForm)) return false;
        special = true;
        entry = e;
        return true;
      };
      bool found = false;
      for (int e = kSfFirstExtraRoot; e < count && !found; ++e) found = tryEntry(e);
      for (int e = 1; e < kSfFirstExtraRoot && e < count && !found; ++e) found = tryEntry(e);
      if (found) {
        foundPath = path;
        const int32_t id = t[entry].nodeIndex;
        if (id > -1 && IsValidNode(id)) hasChildren = Nodes[id].ChildCount > 0;
        return id;
      }
    }
    statement = 5;
    return FindNodeByPath(path, foundPath, hasChildren, 0);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"IDbyFolder@", statement,
                L", Path=" + path + L", i=" + std::to_wstring(entry) + L", cntPM=" +
                    std::to_wstring(SpecialFolderCount()) + L", Special=" + (special ? L"True" : L"False") +
                    L", pf=" + foundPath + L", hc=" + (hasChildren ? L"True" : L"False"));
    return 0;
  }
}

void CTarnTree::SelectPath(const std::wstring& path) {
  std::wstring found;
  bool hasChildren = false;
  SelectNodeByID(IDbyFolder(path, found, hasChildren));
}

std::wstring CTarnTree::SelectedPath(bool force) const {
  if (!CurrentPath.empty() && !force) return CurrentPath;
  return NodePath(SelNode, false);
}

}  // namespace nv
