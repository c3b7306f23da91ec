#pragma once
// Letting window messages through from long loops on the UI thread, and
// the small numeric helpers the whole program uses.
#include <cstdint>

struct tagMSG;

namespace nv {

// Pumps at most once per intervalMs (and, with onlyOnInput, only when
// mouse or keyboard input waits). Call once with reset before a loop.
bool DoEventsThrottled(int32_t intervalMs, bool onlyOnInput = false, bool reset = false, bool sleepFirst = false,
                       int slot = 0);
// Dispatches the thread's pending messages; returns how many it handled.
int DoEventsSleep(bool sleepFirst);

// Every loop that dispatches messages, the main loop and the long loops
// alike, passes each message through one filter first (the main window's
// keys), so a key pressed during a long loop is not lost to it. The filter
// returns true when it handled the message.
using MessageFilter = bool (*)(tagMSG& msg);
void SetMessageFilter(MessageFilter filter);
// Filters, translates and dispatches one message.
void DispatchOne(tagMSG& msg);
// Dispatches what waits; a quit message is posted again for the main loop
// and ends the pass. Returns how many messages were handled.
int DispatchPending();
void ClampTickStamp(int32_t& stamp);

// Set while shell change notifications are handled: nothing is pumped.
bool& PumpSuspended();

// Seams for tests: the millisecond counter and the pending-input test.
using TickSource = uint32_t (*)();
using InputProbe = bool (*)();
void SetPumpSources(TickSource ticks, InputProbe input);
// Number of times messages were let through (tests read it).
int PumpCount();

inline int32_t IIfLong(bool condition, int32_t a, int32_t b) { return condition ? a : b; }
inline int32_t MinLong(int32_t a, int32_t b) { return a <= b ? a : b; }
inline int32_t MaxLong(int32_t a, int32_t b) { return a >= b ? a : b; }
inline int32_t ClampLong(int32_t low, int32_t value, int32_t high) {
  return value < low ? low : (value > high ? high : value);
}
inline double MinDbl(double a, double b) { return b >= a ? a : b; }
inline void SwapLong(int32_t& a, int32_t& b) { int32_t t = a; a = b; b = t; }
inline double HiLoToDouble(int32_t low, int32_t high) {
  return static_cast<double>(static_cast<uint32_t>(low)) + static_cast<double>(high) * 4294967296.0;
}

}  // namespace nv
