// The slow part of an item's data, filled in only for the items on screen:
// its icon, the link overlay of reparse points and the shell's overlay icon.
#include "panes/list/core/CTarnList.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/ItemTests.h"
#include "util/locations/SpecialRoots.h"
#include "util/paths/IconIndexes.h"

namespace nv {

namespace {
constexpr std::uint32_t kReparsePoint = FILE_ATTRIBUTE_REPARSE_POINT;  // 0x400
constexpr std::int32_t kLinkOverlay = 0x200;
constexpr std::int32_t kLowOverlays = 0x300;  // overlays 1..3 of the shell are not shown
}  // namespace

bool CTarnList::CompleteItemData(int pos) {
  ListItemRecord& r = Model.Store.Items[static_cast<std::size_t>(Model.Store.ItemAt(pos))];
  const std::wstring path = GetItemPath(pos);
  bool changed = false;
  if (r.IconIndex == -1) {
    r.IconIndex = GetItemIconIndex(path, r.Attributes);
    changed = r.IconIndex != -1;
  }
  if (!(r.LoadState & kLoadLinkOverlay)) {
    if (Painter.AvailabilityStatesOn && (r.Attributes & kReparsePoint)) {
      changed = true;
      // Cloud placeholders in OneDrive are reparse points too, but no links.
      if (settings::ShowLinkOverlays == 1 && !(IsWin8OrLater() && IsOneDrivePath(path, true)))
        r.OverlayState |= kLinkOverlay;
    }
    r.LoadState |= kLoadLinkOverlay;
  }
  if (!(r.LoadState & kLoadShellOverlay)) {
    if (Painter.ShowIconOverlays) {
      const long mask = GetItemOverlayMask(path, r.Attributes);
      if (mask & ~kLowOverlays) {
        r.OverlayState = (r.OverlayState & ~kLowOverlays) | static_cast<std::int32_t>(mask);
        changed = true;
      }
    }
    r.LoadState |= kLoadShellOverlay;
  }
  return changed;
}

void CTarnList::StartCompletionTimer() {
  if (wnd_) ::SetTimer(wnd_.get(), kCompletionTimer, 1, nullptr);
}

}  // namespace nv
