// Browsing the tree to a location: find the deepest node, read the folders
// on the way, select the node and bring it into view.
#include "app/ErrorReport.h"
#include "panes/tree/CTarnTree.h"

#include <algorithm>
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/shell/ControlText.h"
#include "util/shell/MessagePump.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
int32_t EntryNode(int e) {
  auto& t = SpecialFolders();
  return e < static_cast<int>(t.size()) ? t[e].nodeIndex : -1;
}

bool IsEntryForm(const std::wstring& path) {
  const auto& t = SpecialFolders();
  for (size_t e = 1; e < t.size(); ++e) {
    if (e == kSfFavorites) continue;
    if (!t[e].nsForm.empty() && EqualsText(path, t[e].nsForm)) return true;
  }
  return false;
}

// The share root (\\server\share) of a UNC path.
std::wstring ShareRootOf(const std::wstring& path) {
  size_t count = 0;
  for (size_t i = 0; i < path.size(); ++i)
    if (path[i] == L'\\' && ++count == 4) return path.substr(0, i);
  return path;
}
}  // namespace

bool CTarnTree::BrowseTo(const std::wstring& pathIn, bool redraw, int32_t expandMode, bool force, bool select,
                         bool scroll, bool browseScroll, bool* failed, bool* detached, int32_t* nodeId) {
  int statement = 1;
  std::wstring path = pathIn.empty() ? SpecialFolders()[kSfThisPC].nsForm : pathIn;
  int32_t node = -1;
  bool reached = false;
  // Every way out clears the browse state and the pointer.
  struct EndOfBrowse {
    CTarnTree& tree;
    bool pointerSet = false;
    ~EndOfBrowse() {
      tree.Busy = false;
      tree.BrowseScrollMode = false;
      if (pointerSet && !tree.QuietBrowse) SetScreenPointer(false, kPointerArrowHourglass);
    }
  } end{*this};
  BrowseScrollMode = browseScroll;
  try {
    if (settings::MiniTree == 1) {
      statement = 2;
      const auto& t = SpecialFolders();
      int32_t parent = EntryNode(kSfThisPC);
      if (EqualsText(path, t[kSfNetwork].nsForm) || EqualsText(path, t[kSfQuickRoot].nsForm)) parent = EntryNode(0);
      bool added = false;
      node = addPathVirtual(path, parent, added);
      if (select) {
        Redraw(0);
        SelectNodeByID(node);
        return IsSamePath(CurrentPath, path);
      }
      if (!BulkLoading) Refresh(false);
      if (scroll) ScrollNodeIntoView(node, true, 0, 0, false);
      if (node == EntryNode(0) || node == EntryNode(kSfThisPC)) return false;
      if (redraw) Redraw(kRedrawNow);
      if (nodeId) *nodeId = node;
      return added;
    }
    statement = 3;
    const bool expansion = expandMode == 0 ? BrowseReadMode : expandMode == 2;
    Busy = true;
    if (!IsEntryForm(path)) path = AddBackslash(path);
    bool refreshedRoots = false, addedShare = false;
    std::wstring foundPath;
    bool hasChildren = false;
    for (;;) {  // restarts come back here
      statement = 4;
      int32_t previous = -2;
      bool restart = false;
      for (;;) {
        node = IDbyFolder(path, foundPath, hasChildren);
        if (node != -1 && InDetachedBranch(node)) {
          if (detached) *detached = true;
          return false;
        }
        if (foundPath.empty()) {
          if (force && !refreshedRoots && !IsUNC(path)) {
            refreshedRoots = true;
            DriveChanged(true, true, kDriveResync, L"");
            restart = true;
          }
          break;
        }
        if (node == previous) {
          if (force || !Nodes[node].ChildrenPending) {
            if (IsSamePath(path, foundPath)) {
              reached = true;
            } else if (!IsUncServer(foundPath) && IsValidNode(node)) {
              // A folder that exists on disk but has no node: read its parent again once.
              statement = 5;
              RefreshFolder2(foundPath, false, false, false, false, node, false, false);
              node = IDbyFolder(path, foundPath, hasChildren);
              reached = IsSamePath(path, foundPath);
            }
          }
          break;
        }
        reached = IsSamePath(path, foundPath);
        if (reached && !expansion) break;
        if (node != -1) {
          if (Nodes[node].ChildrenPending) {
            statement = 6;
            const std::wstring nodePath = NodePath(node);
            if (DoEventsThrottled(250)) {
              // Messages ran: the node must still be the same one.
              if (!IsValidNode(node) || NodePath(node) != nodePath) {
                restart = true;
                break;
              }
            }
            if (!QuietBrowse && !end.pointerSet) end.pointerSet = !SetScreenPointer(true, kPointerArrowHourglass);
            BrowseFrom(node, foundPath, expansion);
          } else if (expansion) {
            Nodes[node].Expanded = true;
          }
        }
        previous = node;
        if (reached) break;
      }
      if (restart) continue;
      statement = 7;
      if (node != -1 && !reached && !addedShare && IsUNC(path) && !IsUncShare(foundPath) &&
          std::count(foundPath.begin(), foundPath.end(), L'\\') < 4) {
        AddShareNode(node, ShareRootOf(path));
        addedShare = true;
        continue;
      }
      break;
    }
    if (foundPath.empty()) {
      if (failed) *failed = true;
      return false;
    }
    statement = 8;
    if (redraw) Redraw(0);
    if (node != -1) {
      if (select) {
        if (InDetachedBranch(node)) {
          if (detached) *detached = true;
        } else {
          SelectNodeByID(node);
        }
      } else {
        ExpandAncestors(node, true);
        if (scroll) ScrollNodeIntoView(node, true, 0, 0, false);
      }
    }
    if (reached && nodeId) *nodeId = node;
    return reached;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"BrowseTo@", statement,
                L", Path=" + path + L", idxNode=" + std::to_wstring(node) + L", cntItems=" +
                    std::to_wstring(NodeCount()) + L", TopIndex=" + std::to_wstring(TopIndex));
    return false;
  }
}

}  // namespace nv
