// Checking a selected location before it is announced, and keeping drive
// nodes' captions and icons up to date.
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveCaptions.h"
#include "util/locations/DriveState.h"
#include "util/paths/ExistTests.h"
#include "util/paths/FileQueries.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

bool CTarnTree::ensureGoodPath(const std::wstring& path) {
  if (!IsValidNode(SelNode)) return true;
  const bool missingBefore = Nodes[SelNode].Missing;
  const std::wstring mapped = MapSpecialRootPath(path, true);
  bool handled = false, repaint = false;
  const int32_t sel = SelNode;
  if (IsUNC(mapped)) {
    // Servers and shares: only their existence is known here (logons are
    // asked by the network services where the system offers them).
    const bool exists = settings::AssumeServersExist == 1 || LocationExists(mapped);
    Nodes[sel].Missing = !exists;
    handled = true;
  } else if (LocationExists(mapped)) {
    handled = true;
    if (Nodes[sel].Missing) {
      if (IsDriveRoot(path)) RefreshDriveNode(path, true, false);
      Nodes[sel].Missing = false;
      if (!(settings::MiniTree == 1 && Nodes[sel].ChildCount > 0)) {
        Nodes[sel].Expanded = false;
        SetChildrenPending(sel, true);
      }
      repaint = true;
    }
  } else {
    const std::wstring root = IsDriveRoot(mapped) ? AddBackslash(mapped.substr(0, 2)) : GetPathRoot(mapped);
    const bool rootOk = !IsDriveRoot(mapped) && FolderExists(root);
    if (!rootOk) {
      std::wstring found;
      bool hasChildren = false;
      const int32_t node = IDbyFolder(root, found, hasChildren);
      if (node != -1 && IsSamePath(found, root) && !Nodes[node].Missing) {
        Nodes[node].Missing = true;
        RemoveChildren(node);
        Nodes[node].ChildrenPending = false;
        RefreshDriveNode(path, true, false);
        repaint = true;
      }
      handled = true;
    } else {
      // The drive is there, the folder is not: show the nearest parent.
      const std::wstring parent = ParentLocation(path, true);
      RefreshFolder2(parent, true, false, false, true, -1, false, false);
      // The refresh may have announced the parent already.
      if (!IsSamePath(CurrentPath, parent)) SelectPath(parent);
      repaint = true;
    }
  }
  if (IsValidNode(sel) && Nodes[sel].Missing != missingBefore && IsDriveRoot(path))
    RefreshDriveNode(path, true, Nodes[sel].Missing);
  if (repaint || (IsValidNode(sel) && Nodes[sel].Missing != missingBefore)) Redraw(0);
  return handled;
}

void CTarnTree::RefreshDriveNode(const std::wstring& path, bool updateIcon, bool skipExistCheck) {
  if (IsUNC(path) || path.size() < 2) return;
  const std::wstring drive = UpperText(path.substr(0, 2));
  std::wstring found;
  bool hasChildren = false;
  const int32_t node = IDbyFolder(drive, found, hasChildren);
  if (!IsValidNode(node) || !IsSamePath(found, drive)) return;
  if (updateIcon) {
    const bool exists = !skipExistCheck && FolderExists(AddBackslash(drive));
    int32_t icon = 0;
    if (exists) {
      SHFILEINFOW info{};
      ::SHGetFileInfoW((drive + L"\\").c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
      icon = info.iIcon;
    } else {
      icon = FixedTreeIcon(IsNetworkLocation(drive, false) ? 10 : 8);
    }
    if (icon != 0) Nodes[node].IconIndex = Nodes[node].OpenIconIndex = icon;
  }
  if (Nodes[node].Kind == kTreeDrive) {
    SetNodeCaption(node, drive, GetDriveDisplayName(drive + L"\\"));
    if (NodeCaption(node).empty()) SetNodeCaption(node, drive, FormatDriveCaption(drive, false));
  }
}

std::wstring CTarnTree::NodeCaption(int32_t node) const {
  if (node == -1) node = SelNode;
  return IsValidNodeIndex(node) ? Nodes[node].Caption : L"";
}

void CTarnTree::SetNodeCaption(int32_t node, const std::wstring& path, const std::wstring& caption) {
  if (Nodes.empty() || !IsValidNodeIndex(node)) return;
  Nodes[node].Caption = caption;
  Nodes[node].Path = path.empty() ? caption : path;
  Nodes[node].CaptionWidth = MeasureCaption(caption);
}

}  // namespace nv
