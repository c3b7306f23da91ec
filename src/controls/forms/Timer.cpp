#include "controls/forms/Timer.h"
#include <map>
#include <utility>

namespace nv {
namespace {
std::map<UINT_PTR, Timer*>& Timers() {
  static std::map<UINT_PTR, Timer*> m;
  return m;
}
}  // namespace

void Timer::Start(UINT ms, std::function<void()> tick) {
  Stop();
  tick_ = std::move(tick);
  id_ = ::SetTimer(nullptr, 0, ms, &Proc);
  if (id_) Timers()[id_] = this;
}

void Timer::Stop() {
  if (!id_) return;
  ::KillTimer(nullptr, id_);
  Timers().erase(id_);
  id_ = 0;
}

void CALLBACK Timer::Proc(HWND, UINT, UINT_PTR id, DWORD) {
  auto it = Timers().find(id);
  if (it == Timers().end()) return;
  auto tick = it->second->tick_;  // the handler may stop or end the timer
  if (tick) tick();
}

}  // namespace nv
