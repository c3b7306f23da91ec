// Following the list's location: selecting by path, the out-of-step look,
// and the locked tree that keeps its selection.
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
// The parent location as the tree shows it; servers sit below Network.
std::wstring ParentOf(const std::wstring& path) {
  const std::wstring p = StripTrailing(path, L'\\');
  if (IsDriveRoot(path)) return L"";  // a drive that is not in the tree has no nearer node
  if (IsUncServer(path)) return SpecialFolders()[kSfNetwork].nsForm;
  const size_t pos = p.rfind(L'\\');
  if (pos == std::wstring::npos) return L"";
  return p.substr(0, pos + 1);
}
}  // namespace

void CTarnTree::SelectNode(const std::wstring& path, bool redraw, bool scrollIntoView) {
  std::wstring found;
  bool hasChildren = false;
  SelNode = IDbyFolder(path, found, hasChildren);
  CurrentPath = found;
  PrevSelNode = SelNode;
  SyncToPath(path, false, false);
  if (redraw) Redraw(0);
  int32_t show = SelNode;
  while (show != -1 && IsValidNodeIndex(show) && !IsNodeShown(show)) show = Nodes[show].Parent;
  if (show == -1) show = SelNode;
  if ((OptionsBits & kOptLockScroll) || show == -1 || !scrollIntoView || !IsValidNode(show)) return;
  if (!IsRowVisible(NodeRow[show]) && Nodes[show].Expanded) ScrollBranchIntoView(show);
  else ScrollNodeIntoView(show, false, 0, 0, false);
}

void CTarnTree::SyncToPath(const std::wstring& path, bool keepOther, bool selectDirectly) {
  if (selectDirectly) {
    int32_t id = -1;
    NodeIDFromPath(path, id);
    SelNode = PrevSelNode = id;
    CurrentPath = path;
    ShowSelection = true;
    return;
  }
  SetSyncLook(IsSamePath(SelectedPath(false), path));
  ShowSelection = InSync;
  if (!keepOther) OtherLocation = ShowSelection ? L"" : path;
}

void CTarnTree::TrackLocation(bool locked, const std::wstring& location) {
  if (locked) {
    if (RowNode.empty()) RebuildRowMap();
    bool selected = false;
    if (NodePath(SelNode) != location) {
      int32_t id = -1;
      if (IsPathNodeShown(location, id)) {
        SelectRow(NodeRow[id], false, false, 0, true, false, false);
        CurrentPath = NodePath(SelNode);
        selected = true;
      }
    } else {
      CurrentPath = location;
    }
    BrowsedLocation = location;
    if (!selected) {
      SetSyncLook(NodePath(SelNode) == location);
      ShowSelection = InSync;
    }
    if (OptionsBits & (kOptFullRow | kOptPathTracing)) Refresh(true);
  } else {
    OtherLocation.clear();
    BrowsedLocation.clear();
  }
  if (locked == Locked) return;
  Locked = locked;
  if (locked) {
    if (!LockColorApplied) {
      UnlockedBackColor = PaneBackColor();
      LockColorApplied = true;
    }
    Locked = false;  // the colour itself, not the lock rule of the setter
    SetPaneBackColor(true, TreeLockedColor());
    Locked = true;
  } else if (ShowSelection && LockColorApplied) {
    SetPaneBackColor(true, UnlockedBackColor);
    LockColorApplied = false;
  }
}

void CTarnTree::RestoreBackColor() {
  if (LockColorApplied && !Locked) {
    SetPaneBackColor(true, UnlockedBackColor);
    LockColorApplied = false;
  }
}

bool CTarnTree::ShowPath(const std::wstring& path, bool browse) {
  if (path.empty()) {
    ScrollSelectionIntoView(false, 0);
    return false;
  }
  int32_t id = -1;
  bool needBrowse = browse;
  if (NodeIDFromPath(path, id)) {
    if (IsNodeShown(id)) {
      ScrollNodeIntoView(id, false, 0, 0, false);
      if (!browse) return true;
    } else {
      needBrowse = true;
    }
  }
  if (!needBrowse) return false;
  return BrowseTo(path, true, 1, false, false, true, false);
}

std::wstring CTarnTree::DriveCaption(const std::wstring& path) {
  if (IsUNC(path) || path.size() < 2) return L"";
  std::wstring found;
  bool hasChildren = false;
  const int32_t id = IDbyFolder(UpperText(path.substr(0, 2)), found, hasChildren);
  return NodeCaption(id == -1 ? -2 : id);
}

std::wstring CTarnTree::NearestNodePath(const std::wstring& pathIn) const {
  std::wstring path = pathIn;
  for (int guard = 0; guard < 1000; ++guard) {
    int32_t id = -1;
    if (NodeIDFromPath(path, id)) return path;
    path = ParentOf(path);
    if (path.empty() || path == L"\\\\") return L"";
  }
  return L"";
}

POINT CTarnTree::GetSelMenuPoint() const {
  if (!IsValidNode(SelNode)) return POINT{0, 0};
  return POINT{48 + LevelX(Nodes[SelNode].Level) + IconWidth / 2 + IndentExtra, RowTop(SelNode) + IconHeight / 2 + 6};
}

}  // namespace nv
