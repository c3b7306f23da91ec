#include "panes/list/core/ListDropRules.h"

#include "panes/list/model/ListModel.h"
#include "util/paths/PathText.h"
#include "util/shell/DragData.h"

namespace nv {

namespace {

bool SameVolume(const ListDropInputs& in, const std::wstring& a, const std::wstring& b) {
  if (in.sameVolume) return in.sameVolume(a, b);
  return EqualsText(GetPathRoot(a), GetPathRoot(b));
}

bool DraggedDriveRoot(const ListDropInputs& in) { return !in.dragFiles.empty() && IsDriveRoot(in.dragFiles[0]); }

bool IsDraggedPath(const ListDropInputs& in, const std::wstring& path) {
  if (path.empty()) return false;
  for (const auto& f : in.dragFiles)
    if (IsSamePath(f, path)) return true;
  return false;
}

// The folder that holds a path, with its trailing backslash.
std::wstring FolderOf(const std::wstring& path) { return HeadThruLast(StripTrailing(path, L'\\'), L"\\"); }

// Items of this same paper folder dragged from this pane, or from a device.
bool PaperSelfDrop(const ListDropInputs& in) {
  return (!in.hasMarkedRow && in.dragSourceState == 1 && IsSamePath(in.dropLocation, in.dragSourceLocation)) ||
         in.dragFromDevice;
}

}  // namespace

bool IsSpecialDrop(std::int16_t button, std::int16_t shift) { return button == 2 || (button == 1 && shift == 3); }
std::int32_t IntraVolumeKind(std::int32_t setting) { return setting == 1 ? kListDropCopy : kListDropMove; }
std::int32_t CrossVolumeKind(std::int32_t setting) { return setting == 2 ? kListDropMove : kListDropCopy; }

std::int32_t DecideListDropKind(const ListDropInputs& in) {
  const std::int32_t intra = IntraVolumeKind(in.intraVolumeSetting);
  const std::int32_t cross = CrossVolumeKind(in.crossVolumeSetting);
  const bool marked = in.hasMarkedRow;
  if (in.listType == kListDrives && !marked) return kListDropNone;
  if (in.listType == kListRapidAccess && !marked)
    return in.draggedFolderExists ? kListDropAddToRapidAccess : kListDropNone;
  if (in.listType == kListRecycler) return in.recycleDropAllowed && in.button == 1 ? kListDropMove : kListDropNone;
  if (IsSpecialDrop(in.button, in.shift)) {
    if (in.isVirtual) return kListDropNone;
    if (in.isPaper) return PaperSelfDrop(in) ? kListDropNone : kListDropSpecial;
    return kListDropSpecial;
  }
  // Whatever the modifiers, nothing goes into itself or below itself.
  const std::wstring target = marked ? (in.targetIsFile && !in.resolvedPath.empty() ? in.resolvedPath : in.targetPath)
                                     : in.dropLocation;
  const bool intoItself = !in.dropOnParent && AnyDropIntoItself(in.dragFiles, target);
  if (marked && in.targetIsFile) {
    std::int32_t kind;
    if (in.shift == 1) kind = kListDropMove;
    else if (in.shift == 2) kind = kListDropCopy;
    else if (in.resolvedPath.empty()) kind = kListDropCopy;
    else if (DraggedDriveRoot(in)) kind = in.disallowDraggingDrives && in.button == 1 ? kListDropNone : kListDropShortcut;
    else kind = SameVolume(in, in.sourceFolder, in.resolvedPath) ? intra : cross;
    if (!in.dropOnParent && (IsDraggedPath(in, in.targetPath) || intoItself)) kind = kListDropNone;
    return kind;
  }
  if (in.shift != 0) {
    if (in.isVirtual) return kListDropNone;
    if (in.shift == 3 || in.shift == 4) return kListDropShortcut;
    if (intoItself) return kListDropNone;
    if (in.shift == 2) return kListDropCopy;
    if (in.shift == 1) {
      const std::wstring where = marked ? in.targetPath : in.dropLocation;
      return IsSamePath(in.sourceFolder, where) ? kListDropNone : kListDropMove;
    }
  }
  if (in.offered == DROPEFFECT_LINK && in.sourceFolder.empty()) return kListDropShortcut;
  if (DraggedDriveRoot(in)) {
    if (in.disallowDraggingDrives && in.button == 1) return kListDropNone;
    return in.isPaper ? kListDropAddToPaper : kListDropShortcut;
  }
  if (in.offered == DROPEFFECT_COPY || in.sourceFolder.empty()) return intoItself ? kListDropNone : kListDropCopy;
  if (intoItself) return kListDropNone;
  // A marked row is compared by its own volume (a search lists rows of
  // many drives), the background by the list's.
  if (SameVolume(in, in.sourceFolder, marked ? in.targetPath : in.dropLocation)) {
    if (!marked)
      return IsSamePath(in.sourceFolder, in.dropLocation) || in.overSearchItem ? kListDropNone : intra;
    const std::wstring holder = FolderOf(in.dragFiles.empty() ? std::wstring() : in.dragFiles[0]);
    return IsDraggedPath(in, in.targetPath) || IsSamePath(AddBackslash(in.targetPath), holder) ? kListDropNone
                                                                                              : intra;
  }
  if (marked) return cross;
  if (in.isPaper) return PaperSelfDrop(in) ? kListDropNone : kListDropAddToPaper;
  return in.overSearchItem ? kListDropNone : cross;
}

DWORD DropEffectForKind(std::int32_t kind, DWORD offered) {
  switch (kind) {
    case kListDropCopy: return DROPEFFECT_COPY | DROPEFFECT_MOVE;
    case kListDropMove: return DROPEFFECT_MOVE;
    case kListDropSpecial: return DROPEFFECT_COPY;
    case kListDropShortcut: return DROPEFFECT_LINK;
    case kListDropAddToPaper:
    case kListDropAddToRapidAccess: return offered;
    default: return DROPEFFECT_NONE;
  }
}

}  // namespace nv
