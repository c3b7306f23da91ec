#pragma once
// What data dragged over a tab bar would do: the drag cursor chosen for the
// tab (or the bar's white space) under the pointer, and the drop effect the
// cursor reports back to the drag source.
#include <cstdint>
#include <string>

namespace nv {

// What a drag over a tab bar learnt at its entry and while it moved.
struct TabDropSession {
  std::wstring items, itemsParent;  // the first dragged item and its folder
  bool fromDevice = false, canOpen = false;
  int cursor = -1;
  int hoverTab = -1;            // the tab the drag was last seen over
  bool hoverExists = false;
  std::uint32_t hoverSince = 0; // ms (tick count) when it reached hoverTab
};

// Drag cursors.
enum TabDragCursorKind : int {
  kDragCursorNone = -1,    // the drag left the bar
  kDragCursorCopy = 0,
  kDragCursorMove = 1,
  kDragCursorMenu = 2,     // the drop asks through the drop menu
  kDragCursorNoDrop = 3,
  kDragCursorPaper = 4,    // add to a paper folder
  kDragCursorLink = 8,
  kDragCursorNewTab = 12,  // open in a new tab (white space)
  kDragCursorSpecial = 13, // a folder onto the tab of the links root
};

struct TabDragCursorInput {
  std::wstring target;      // the tab's location, resolved
  bool targetExists = false;
  std::wstring items;       // the first dragged item; empty when not read
  std::wstring itemsParent; // its folder
  bool fromDevice = false;  // the items are portable-device paths
  int button = 1;           // 1 left, 2 right
  unsigned shift = 0;       // 1 Shift, 2 Ctrl, 4 Alt
  std::int32_t proposedEffect = 3;
};

// The right button, or the left one with Shift and Ctrl, asks through a menu.
bool IsMenuDrag(int button, unsigned shift);
// The cursor for a drag over a tab (the first rule that applies wins).
int TabDragCursor(const TabDragCursorInput& in);
// The drop effect a cursor reports: copy 3, move 2, menu 1, none 0; other
// cursors leave the proposed effect.
std::int32_t EffectOfDragCursor(int cursor, std::int32_t proposed);

}  // namespace nv
