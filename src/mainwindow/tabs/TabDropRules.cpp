#include "mainwindow/tabs/TabDropRules.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/Extensions.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
// Special folder entries named by the rules.
constexpr int kEntryThisPC = 1, kEntryRecycleBin = 8, kEntryNetwork = 9, kEntryLinksRoot = 10;

bool IsEntry(const std::wstring& location, int entry) {
  const std::wstring& ns = SpecialNs(entry);
  return !ns.empty() && EqualsText(location, ns);
}

int VolumeCursor(int setting, int otherwise) { return setting == 1 ? 0 : setting == 2 ? 1 : otherwise; }
}  // namespace

bool IsMenuDrag(int button, unsigned shift) { return button == 2 || (button == 1 && shift == 3); }

int TabDragCursor(const TabDragCursorInput& in) {
  const std::wstring& t = in.target;
  const bool menu = IsMenuDrag(in.button, in.shift);
  if (!in.targetExists || IsViPath(t)) return kDragCursorNoDrop;
  if (IsEntry(t, kEntryLinksRoot)) return FolderExists(in.items) ? kDragCursorSpecial : kDragCursorNoDrop;
  if (IsEntry(t, kEntryRecycleBin) && in.button == 1) return kDragCursorMove;
  if (!in.itemsParent.empty() && IsSamePath(in.itemsParent, t))
    return menu ? kDragCursorMenu : in.shift == 2 ? kDragCursorCopy : kDragCursorNoDrop;
  if (IsPaperPath(t)) return in.fromDevice ? kDragCursorNoDrop : menu ? kDragCursorMenu : kDragCursorPaper;
  if (!in.items.empty() && (IsSamePath(in.items, t) || IsPathUnder(in.items, t)))
    return menu ? kDragCursorMenu : kDragCursorNoDrop;
  if (IsEntry(t, kEntryThisPC) || IsEntry(t, kEntryNetwork) || IsEntry(t, kEntryRecycleBin) || IsUncServer(t))
    return kDragCursorNoDrop;
  if (menu) return kDragCursorMenu;
  if (in.shift == 3 || in.shift == 4) return kDragCursorLink;
  if (in.shift == 2) return kDragCursorCopy;
  if (in.shift == 1) return kDragCursorMove;
  if (in.itemsParent.empty()) return in.proposedEffect == 4 ? kDragCursorLink : kDragCursorCopy;
  if (IsDriveRoot(in.items))
    return settings::DisallowDraggingOptions[2] == 1 && in.button == 1 ? kDragCursorNoDrop : kDragCursorLink;
  if (EqualsText(GetPathRoot(in.itemsParent), GetPathRoot(t))) return VolumeCursor(settings::DragOpIntraVolume, 1);
  return VolumeCursor(settings::DragOpCrossVolume, 0);
}

std::int32_t EffectOfDragCursor(int cursor, std::int32_t proposed) {
  switch (cursor) {
    case kDragCursorCopy: return 3;
    case kDragCursorMove: return 2;
    case kDragCursorMenu: return 1;
    case kDragCursorNoDrop: return 0;
    default: return proposed;
  }
}

}  // namespace nv
