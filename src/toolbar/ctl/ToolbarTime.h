#pragma once
// The millisecond clock of the toolbar's repeat guards. The system's
// timeGetTime is the default; tests set their own clock.
#include <cstdint>

namespace nv {

using ToolbarClockFn = uint32_t (*)();
ToolbarClockFn& ToolbarClock();

// Waits while input keeps flowing (animated scrolling); tests set their own.
using ToolbarPauseFn = void (*)(uint32_t ms);
ToolbarPauseFn& ToolbarPause();

// True (and stamp = now) when `interval` ms passed since stamp or the clock
// wrapped; false otherwise.
bool IsTimeUp(uint32_t interval, uint32_t& stamp);

}  // namespace nv
