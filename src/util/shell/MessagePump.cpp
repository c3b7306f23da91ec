#include "util/shell/MessagePump.h"

#include "platform/Win.h"

#include <cstdlib>

namespace nv {

namespace {
uint32_t SystemTicks() { return ::timeGetTime(); }
bool SystemInputPending() { return ::GetInputState() != 0; }

struct PumpState {
  int32_t stamps[2] = {0, 0};
  TickSource ticks = &SystemTicks;
  InputProbe input = &SystemInputPending;
  int count = 0;
};
PumpState& State() {
  static PumpState s;
  return s;
}
int32_t Now() { return static_cast<int32_t>(State().ticks()); }
}  // namespace

bool& PumpSuspended() {
  static bool suspended = false;
  return suspended;
}

void SetPumpSources(TickSource ticks, InputProbe input) {
  auto& s = State();
  s.ticks = ticks ? ticks : &SystemTicks;
  s.input = input ? input : &SystemInputPending;
  s.stamps[0] = s.stamps[1] = 0;
  s.count = 0;
}

int PumpCount() { return State().count; }

void ClampTickStamp(int32_t& stamp) {
  int32_t now = Now();
  if (stamp > 0 && now < stamp) stamp = now;
}

namespace {
MessageFilter& Filter() {
  static MessageFilter filter = nullptr;
  return filter;
}
}  // namespace

void SetMessageFilter(MessageFilter filter) { Filter() = filter; }

void DispatchOne(MSG& msg) {
  if (MessageFilter filter = Filter(); filter && filter(msg)) return;
  ::TranslateMessage(&msg);
  ::DispatchMessageW(&msg);
}

int DispatchPending() {
  int handled = 0;
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the main loop
      break;
    }
    DispatchOne(msg);
    ++handled;
  }
  return handled;
}

int DoEventsSleep(bool sleepFirst) {
  if (sleepFirst) ::Sleep(1);
  const int handled = DispatchPending();
  ++State().count;
  return handled;
}

bool DoEventsThrottled(int32_t intervalMs, bool onlyOnInput, bool reset, bool sleepFirst, int slot) {
  auto& s = State();
  slot = slot == 1 ? 1 : 0;
  if (reset) {
    s.stamps[slot] = Now();
    return false;
  }
  if (PumpSuspended()) return false;
  ClampTickStamp(s.stamps[slot]);
  // 64-bit difference: a stamp older than 24.8 days still counts as elapsed.
  int64_t diff = std::llabs(static_cast<int64_t>(Now()) - static_cast<int64_t>(s.stamps[slot]));
  if (diff <= intervalMs) return false;
  if (onlyOnInput && !s.input()) return false;
  DoEventsSleep(sleepFirst);
  s.stamps[slot] = Now();
  return true;
}

}  // namespace nv
