// Rearranging the catalog: moving or copying a node by rows (keys and
// dragging), removing a node, clearing the catalog and sorting a category.
#include "catalog/pane/CListCatalog.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "lang/Translate.h"
#include <algorithm>

namespace nv {

int32_t CListCatalog::ChildPosition(int32_t node) const {
  if (!IsValidIndex(node) || !IsValidIndex(Node(node).ParentID)) return -1;
  const CatalogNode& p = Node(Node(node).ParentID);
  for (int32_t k = 1; k <= p.ChildCount && k < static_cast<int32_t>(p.Children.size()); ++k)
    if (p.Children[static_cast<size_t>(k)] == node) return k;
  return -1;
}

void CListCatalog::MoveNode(int32_t node, int32_t target, bool relative, bool copy) {
  if (!IsValidIndex(node) || !IsMappedNode(node) || TotalRows == 0) return;
  const int32_t r = NodeRow[static_cast<size_t>(node)];
  const int32_t p = ChildPosition(node);
  if (r < 0 || p < 0) return;
  const int32_t lastRow = TotalRows - 1;
  const int32_t o = Node(node).ParentID;
  int32_t d = 0, q = 0, t = 0;
  bool pastEnd = false;
  if (Node(node).NodeType == kCatCategory) {
    if (relative) {
      q = p + target;
      t = r + target;
    } else {
      pastEnd = target > lastRow;
      t = std::clamp(target, 0, lastRow);
      int32_t at = RowNode[static_cast<size_t>(t)];
      if (Node(at).NodeType == kCatItem) at = Node(at).ParentID;
      q = ChildPosition(at) + (pastEnd ? 1 : 0);
    }
    d = 0;
  } else {
    t = relative ? r + target : target;
    pastEnd = t > lastRow;
    t = std::clamp(t, 0, lastRow);
    const int32_t at = RowNode[static_cast<size_t>(t)];
    if (Node(at).NodeType == kCatCategory) {
      d = at;
      if (!(relative && t > r) && !pastEnd && t - 1 >= 0) {
        const int32_t above = RowNode[static_cast<size_t>(t - 1)];
        d = Node(above).NodeType == kCatCategory ? above : Node(above).ParentID;
      }
    } else {
      d = Node(at).ParentID;
    }
    q = std::max(1, t - (d > 0 ? NodeRow[static_cast<size_t>(d)] : -1) + (pastEnd ? 1 : 0));
  }
  if (copy) {
    AddNode(d, L"", kCatItem, L"", q, node, false, true);
    EnsureRowVisible(r, false);
    return;
  }
  if (d == o) {
    CatalogNode& parent = Node(d);
    if (!relative && t > r) --q;
    q = std::clamp(q, 1, std::max(1, parent.ChildCount));
    if (q == p) return;
    if (q > p) {
      for (int32_t k = p; k < q; ++k) parent.Children[static_cast<size_t>(k)] = parent.Children[static_cast<size_t>(k) + 1];
    } else {
      for (int32_t k = p; k > q; --k) parent.Children[static_cast<size_t>(k)] = parent.Children[static_cast<size_t>(k) - 1];
    }
    parent.Children[static_cast<size_t>(q)] = node;
  } else {
    CatalogNode& from = Node(o);
    from.Children.erase(from.Children.begin() + p);
    --from.ChildCount;
    CatalogNode& to = Node(d);
    if (to.Children.empty()) to.Children.assign(1, 0);
    q = std::clamp(q, 1, to.ChildCount + 1);
    to.Children.insert(to.Children.begin() + q, node);
    ++to.ChildCount;
    to.Expanded = true;
    Node(node).ParentID = d;
  }
  Refresh(true);
  if (IsMappedNode(node) && NodeRow[static_cast<size_t>(node)] >= 0) EnsureRowVisible(NodeRow[static_cast<size_t>(node)], false);
  EmitChanged();
}

void CListCatalog::RemoveItemOrCategory(int32_t slot, bool prompt) {
  if (slot == -1) slot = CurrentID;
  if (!IsValidIndex(slot) || !Node(slot).InUse()) return;
  if (prompt) {
    const bool category = Node(slot).NodeType == kCatCategory;
    std::wstring caption = GetItemCaption(slot);
    if (!category && caption.size() > 128) caption = caption.substr(0, 128) + L"...";
    const int answer =
        category ? MsgBoxTr(L"Click OK to remove the category <$c> with all its contents from the Catalog.",
                            MB_OKCANCEL | MB_ICONQUESTION, Translate(L"Remove Category?"), kMainWindowOwner,
                            L"c:\"" + caption + L"\"")
                 : MsgBoxTr(L"Click OK to remove the item <$i> from the Catalog.", MB_OKCANCEL | MB_ICONQUESTION,
                            Translate(L"Remove Item?"), kMainWindowOwner, L"i:\"" + caption + L"\"");
    if (answer != IDOK) return;
  }
  const int32_t row = IsMappedNode(slot) ? NodeRow[static_cast<size_t>(slot)] : -1;
  DeleteNode(slot);
  Refresh(true);
  if (Nodes[0].ChildCount == 0) {
    CurrentID = -1;
    Refresh();
  } else if (TotalRows > 0) {
    SetCurrentRow(std::clamp(row, 0, TotalRows - 1));
  }
  EmitChanged();
}

void CListCatalog::ClearCatalog(bool refresh) {
  if (NodeCount == 0) return;
  for (int32_t i = 1; i < NodeCount; ++i) {
    const CatalogNode& n = Nodes[static_cast<size_t>(i)];
    if ((n.ItemFlags & kCatIconOwned) && n.IconIndex != 0)
      ::DestroyIcon(reinterpret_cast<HICON>(static_cast<INT_PTR>(n.IconIndex)));
  }
  Nodes.resize(1);
  Nodes[0].ChildCount = 0;
  Nodes[0].Children.assign(1, 0);
  RowNode.assign(1, 0);
  NodeRow.assign(1, -1);
  NodeCount = 1;
  TotalRows = 0;
  CurrentID = LastAddedID = -1;
  AnchorID = 0;
  IncludedFiles.assign(1, L"");
  IncludedCount = 0;
  if (refresh) Refresh(true);
}

void CListCatalog::MarkForSort(int32_t slot) {
  if (!IsValidIndex(slot)) return;
  Node(slot).ChildrenUnsorted = true;
  Refresh(true);
}

}  // namespace nv
