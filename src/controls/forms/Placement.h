#pragma once
// Where dialogs appear: next to the mouse pointer or centred over their
// owner, never off screen; the monitor table behind it (with the user's
// optional virtual monitor for trying the program on a smaller screen); and
// the two DrawTextW wrappers dialogs and owner-drawn controls draw and
// measure text with. Positions and sizes are pixels.
#include "platform/Win.h"
#include <string_view>
#include <vector>

namespace nv {

struct MonitorRecord {
  RECT monitor{};
  RECT work{};
};

// The screen as the placement routines see it; read from the system on first
// use and again after RefreshScreenMetrics (the display changed).
struct ScreenMetrics {
  RECT primaryWork{};       // the whole primary screen when the system reports no work area
  int primaryWidth = 0, primaryHeight = 0;
  RECT virtualScreen{};     // all monitors: the default area of MoveFormOnScreen
  std::vector<MonitorRecord> monitors;  // monitor n is monitors[n - 1]
};
const ScreenMetrics& Screen();
void RefreshScreenMetrics();
// Tests describe their own screen; nullptr goes back to the system's.
void SetScreenMetricsForTesting(const ScreenMetrics* metrics);

// Monitor `monitor` (from 1): its work area or whole rectangle. With
// `virtualMonitor` the area the setting ShrinkToFitVirtualMonitorSpecs
// describes ("Width,Height" centred, or "Left,Top,Right,Bottom"), relative to
// the monitor's top-left corner; a setting that cannot be read is ignored
// (noted once in the debug log) and the monitor's own size is used. An
// unknown monitor number gives 0, 0, 0, 0.
RECT GetMonitorArea(int monitor, bool workArea, bool virtualMonitor);
// The virtual-monitor area for a monitor of W x H; false when the setting's
// text is malformed (then `area` is 0, 0, W, H).
bool VirtualMonitorArea(std::wstring_view text, int width, int height, RECT& area);

// Moves `form` to (left, top) kept inside the work area of `monitor`
// (-1: inside the virtual screen) and right of/below a taskbar docked at the
// primary screen's left or top edge. The size is kept.
void MoveFormOnScreen(HWND form, int left, int top, int monitor = -1);
// atCursor: the form's top-left corner at the pointer, moved back where its
// right or bottom edge would leave the work area. Otherwise centred over the
// owner (DefaultOwner() when null) while that is visible and not minimised,
// kept inside the work area on a one-monitor system; else centred on the
// primary screen.
void PlaceFormAtCursor(HWND form, HWND owner, bool atCursor);
// The pointer position in hwnd's client coordinates.
POINT GetCursorClientPos(HWND hwnd);
// Tests put the pointer where they need it (Wine's pointer under Xvfb does
// not always follow SetCursorPos); nullptr reads the real one again.
void SetCursorPosForTesting(const POINT* pt);

// DrawTextW of the whole text (nothing for an empty text: returns 0); the
// rectangle is updated as DrawTextW does (DT_CALCRECT).
int DrawTextStr(HDC dc, std::wstring_view text, RECT& rc, UINT format);
// Height of the text word-wrapped at `width` in dc's font, "&" as a character.
int MeasureText(HDC dc, std::wstring_view text, int width);

}  // namespace nv
