// Combining catalogs: importing a catalog file for good, exporting the
// current category as a catalog of its own, and including other catalogs
// for the session only (their nodes are marked and never saved).
#include "catalog/pane/CListCatalog.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {

bool SameCaption(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH, a.c_str(), -1,
                          b.c_str(), -1) == CSTR_EQUAL;
}

}  // namespace

int32_t CListCatalog::GetTargetCategory(bool useFirst) const {
  int32_t id = CurrentID != -1 ? CurrentID : AnchorID;
  if ((id == -1 || id == 0) && useFirst && Nodes[0].ChildCount > 0) id = Nodes[0].Children[1];
  if (!IsValidIndex(id) || id == 0 || !Node(id).InUse()) return 0;
  return Node(id).NodeType == kCatCategory ? id : Node(id).ParentID;
}

int32_t CListCatalog::FindCategoryByCaption(const std::wstring& caption) const {
  const CatalogNode& root = Nodes[0];
  for (int32_t k = 1; k <= root.ChildCount; ++k) {
    const int32_t c = root.Children[static_cast<size_t>(k)];
    if (IsValidIndex(c) && SameCaption(Node(c).Caption, caption)) return c;
  }
  return -1;
}

void CListCatalog::ResetIconStates() {
  for (CatalogNode& n : Nodes)
    n.IconIndex = (n.NodeType == kCatCategory && !ShowCategoryIcons) ? kIconKeyOnly : kIconUnresolved;
}

bool CListCatalog::ImportExportCatalog(const std::wstring& path, bool load, const std::wstring& defaultPath,
                                       bool importExport) {
  int32_t count = 0;
  if (!importExport) {
    if (load) return DumpBin(Nodes, path, true, defaultPath, false, count);
    if (IncludedCount == 0) return DumpBin(Nodes, path, false, {}, false, count);
    CatalogNodes copy = CopyWithoutIncluded();
    std::swap(Nodes, copy);  // saved in the control's own mode: the header keeps its state
    const bool ok = DumpBin(Nodes, path, false, {}, false, count);
    std::swap(Nodes, copy);
    return ok;
  }
  if (load) {
    CatalogNodes in;
    if (!DumpBin(in, path, true, {}, true, count) || count <= 1) {
      MsgBoxTr(L"Nothing to import.", MB_ICONEXCLAMATION | MB_OK);
      return false;
    }
    if (IsEmptyNode(0)) {
      Nodes = std::move(in);
      NodeCount = count;
      NodeRow.assign(Nodes.size(), -1);
    } else {
      const int32_t target = GetTargetCategory(true);
      if (target == 0) {
        MsgBoxTr(L"Import failed.", MB_ICONEXCLAMATION | MB_OK);
        return false;
      }
      const int32_t base = NodeCount - 1;
      for (CatalogNode& n : in) {
        if (!n.InUse()) continue;
        if (n.NodeID != 0) n.NodeID += base;
        if (n.NodeType == kCatItem) n.ParentID += base;
        for (int32_t k = 1; k <= n.ChildCount; ++k) n.Children[static_cast<size_t>(k)] += base;
      }
      Nodes.resize(static_cast<size_t>(NodeCount + count - 1));
      for (int32_t i = 1; i < count; ++i) Nodes[static_cast<size_t>(base + i)] = in[static_cast<size_t>(i)];
      NodeCount += count - 1;
      NodeRow.resize(Nodes.size(), -1);
      CatalogNode& root = Nodes[0];
      int32_t at = ChildPosition(target);
      for (int32_t k = 1; k <= in[0].ChildCount; ++k) {
        root.Children.insert(root.Children.begin() + (++at), in[0].Children[static_cast<size_t>(k)]);
        ++root.ChildCount;
      }
    }
    ResetIconStates();
    EmitChanged();
    return true;
  }
  // Export of the target category with its items.
  const int32_t target = GetTargetCategory(true);
  if (target == 0) {
    MsgBoxTr(L"Nothing to export.", MB_ICONEXCLAMATION | MB_OK);
    return false;
  }
  const CatalogNode& cat = Node(target);
  CatalogNodes out(static_cast<size_t>(cat.ChildCount) + 2);
  out[0] = Nodes[0];
  out[0].ChildCount = 1;
  out[0].Children = {0, 1};
  out[1] = cat;
  out[1].NodeID = 1;
  out[1].IncludeID = 0;
  out[1].Children.assign(static_cast<size_t>(cat.ChildCount) + 1, 0);
  for (int32_t k = 1; k <= cat.ChildCount; ++k) {
    out[1].Children[static_cast<size_t>(k)] = k + 1;
    CatalogNode& item = out[static_cast<size_t>(k) + 1];
    item = Node(cat.Children[static_cast<size_t>(k)]);
    item.NodeID = k + 1;
    item.ParentID = 1;
    item.IncludeID = 0;
  }
  return DumpBin(out, path, false, {}, true, count);
}

void CListCatalog::RemoveIncluded(int32_t n) {
  for (int32_t pass = 0; pass < 2; ++pass)
    for (int32_t i = 1; i < NodeCount; ++i) {
      const CatalogNode& node = Nodes[static_cast<size_t>(i)];
      if (node.InUse() && node.IncludeID == n && (node.NodeType == kCatCategory) == (pass == 1)) DeleteNode(i);
    }
}

CatalogNodes CListCatalog::CopyWithoutIncluded() {
  CatalogNodes copy = Nodes;
  std::swap(Nodes, copy);
  const int32_t current = CurrentID, anchor = AnchorID;
  for (int32_t n = 1; n < static_cast<int32_t>(IncludedFiles.size()); ++n)
    if (!IncludedFiles[static_cast<size_t>(n)].empty()) RemoveIncluded(n);
  std::swap(Nodes, copy);
  CurrentID = current;
  AnchorID = anchor;
  return copy;
}

bool CListCatalog::IncludeCatalog(const std::wstring& path, bool include, bool refresh, bool expandNew) {
  int32_t n = 0;
  for (int32_t i = 1; i < static_cast<int32_t>(IncludedFiles.size()); ++i)
    if (!IncludedFiles[static_cast<size_t>(i)].empty() && IsSamePath(IncludedFiles[static_cast<size_t>(i)], path)) n = i;
  if (!include) {
    if (n == 0) return false;
    RemoveIncluded(n);
    IncludedFiles[static_cast<size_t>(n)].clear();
    if (refresh) Refresh(true);
    return true;
  }
  CatalogNodes in;
  int32_t count = 0;
  if (!DumpBin(in, path, true, {}, true, count) || count <= 1) return false;
  if (n > 0) {
    RemoveIncluded(n);
    IncludedFiles[static_cast<size_t>(n)].clear();
  }
  if (n == 0) {
    for (int32_t i = 1; i < static_cast<int32_t>(IncludedFiles.size()) && n == 0; ++i)
      if (IncludedFiles[static_cast<size_t>(i)].empty()) n = i;
    if (n == 0) n = IncludedCount + 1;
  }
  IncludedCount = std::max(IncludedCount, n);
  if (static_cast<int32_t>(IncludedFiles.size()) <= n) IncludedFiles.resize(static_cast<size_t>(n) + 1);
  IncludedFiles[static_cast<size_t>(n)] = path;
  const CatalogNode loadedRoot = in[0];
  for (int32_t k = 1; k <= loadedRoot.ChildCount; ++k) {
    const int32_t lc = loadedRoot.Children[static_cast<size_t>(k)];
    if (lc <= 0 || lc >= count) continue;
    const CatalogNode& loadedCat = in[static_cast<size_t>(lc)];
    int32_t into = FindCategoryByCaption(loadedCat.Caption);
    if (into < 0) {
      into = InsertNode(0, -1);
      CatalogNode& c = Nodes[static_cast<size_t>(into)];
      c = loadedCat;
      c.NodeID = into;
      c.ParentID = 0;
      c.IncludeID = n;
      c.Expanded = expandNew;
      c.ChildCount = 0;
      c.Children.assign(1, 0);
      c.IconIndex = ShowCategoryIcons ? kIconUnresolved : kIconKeyOnly;
    }
    for (int32_t j = 1; j <= loadedCat.ChildCount; ++j) {
      const int32_t li = loadedCat.Children[static_cast<size_t>(j)];
      if (li <= 0 || li >= count) continue;
      const int32_t slot = InsertNode(into, -1);
      CatalogNode& item = Nodes[static_cast<size_t>(slot)];
      item = in[static_cast<size_t>(li)];
      item.NodeID = slot;
      item.ParentID = into;
      item.IncludeID = n;
      item.IconIndex = kIconUnresolved;
      item.ChildCount = 0;
      item.Children.assign(1, 0);
    }
  }
  NodeRow.resize(Nodes.size(), -1);
  if (refresh) Refresh(true);
  return true;
}

bool CListCatalog::ReloadIncludedCatalogs(bool include, bool refresh) {
  bool any = false;
  for (size_t i = 1; i < IncludedFiles.size(); ++i) {
    const std::wstring path = IncludedFiles[i];
    if (path.empty()) continue;
    IncludeCatalog(path, include, false, false);
    any = true;
  }
  if (any && refresh) Refresh(true);
  return any;
}

std::vector<std::wstring> CListCatalog::GetIncludedFiles() const {
  std::vector<std::wstring> files;
  for (size_t i = 1; i < IncludedFiles.size(); ++i)
    if (!IncludedFiles[i].empty()) files.push_back(IncludedFiles[i]);
  return files;
}

}  // namespace nv
