#pragma once
// The small arrow that shows where a dragged tab will be inserted: a child
// window of the bar's host, shaped as a downward triangle, hidden until a
// drag needs it.
#include "platform/Unique.h"
#include "platform/Win.h"

namespace nv {

inline constexpr int kDropMarkerWidth = 11, kDropMarkerHeight = 7;

// A hidden marker window on host, or an empty owner when it cannot be made.
UniqueWindow CreateTabDropMarker(HWND host);

}  // namespace nv
