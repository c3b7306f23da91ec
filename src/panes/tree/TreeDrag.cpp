// The tree as drag source: a node pressed and moved far enough is dragged
// with the shell's own data object for its folder.
#include "panes/tree/CTarnTree.h"
#include "platform/ComObject.h"
#include "panes/tree/TreeServices.h"
#include "util/shell/DragData.h"
#include "platform/ComPtr.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include <atomic>
#include <cmath>

namespace nv {

bool CTarnTree::CanStartDrag(int32_t node, int button, float x, float y) const {
  if (!IsValidNode(node)) return false;
  if (settings::FixedMiniTree & 1) return false;
  const int32_t kind = Nodes[node].Kind;
  if (settings::DisallowDraggingOptions[0] == 1 && button == 1) return false;
  if (settings::DisallowDraggingOptions[2] == 1 && button == 1 &&
      (kind == kTreeDrive || kind == kTreeDevice || kind == kTreeOtherDevice))
    return false;
  if (kind == kTreeFullPath || button == 4 || kind == kTreeDevice || kind == kTreeOtherDevice) return false;
  const int32_t row = NodeRow[node];
  if (!(TopIndex <= row && row < TopIndex + VisibleRows)) return false;
  if (!(std::fabs(x - DownX) > 16 || std::fabs(y - DownY) > 12)) return false;
  if (!NodePressed) return false;
  const std::wstring fs = StripTrailing(MapSpecialRootPath(NodePath(node)), L'\\');
  const auto& t = SpecialFolders();
  for (int e = kSfLinks; e < static_cast<int>(t.size()); ++e) {
    if (e > kSfUserFolder && e < kSfFirstExtraRoot) continue;
    if (!t[e].fsPath.empty() && IsSamePath(fs, t[e].fsPath)) return false;
  }
  // Locations that cannot be dragged at all.
  const std::wstring path = NodePath(node);
  if (path.empty() || IsUncServer(path)) return false;
  for (int e : {kSfThisPC, kSfRecycleBin, kSfNetwork, kSfQuickRoot})
    if (path == t[e].nsForm) return false;
  return true;
}

void CTarnTree::StartDragFromTree(int button) {
  (void)button;
  DragNode = SelNode;
  DragPath = NodePath(DragNode);
  if (Events.DragStarting) Events.DragStarting(DragPath, 1);
  DropTargetPath.clear();
  DragSourceState = 1;
  NodePressed = false;
  const std::wstring fs = FixTrailingBackslash(MapSpecialRootPath(DragPath, true), false);
  DWORD effect = DROPEFFECT_NONE;
  ComPtr<IDataObject> data = ShellDataObject(fs);
  if (data) {
    ComPtr<IDropSource> source = ButtonDropSource();
    ::DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, &effect);
  }
  if (Events.DragStatus) Events.DragStatus(L"", L"", 0);
  DragNode = -1;
  DragOver = false;
  if (Events.AfterDrop) Events.AfterDrop(0);
  if (SelNode != PrevSelNode) {
    SelNode = PrevSelNode;
    CurrentPath = NodePath(PrevSelNode);
  }
  MouseDownInTree = false;
  DropStatus = -1;
  // A moved folder is gone from its parent: refresh that folder.
  if ((effect & DROPEFFECT_MOVE) && !(DragSourceState & 2)) RefreshFolder2(DragPath, false, false, false, false, -1, false, false);
  Redraw(0);
  DragSourceState = 0;
}

}  // namespace nv
