#pragma once
// A window-less timer that calls a function on the UI thread.
#include "platform/Win.h"
#include <functional>

namespace nv {

class Timer {
public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { Stop(); }

  // (Re)starts the timer; `tick` runs every `ms` milliseconds until Stop.
  void Start(UINT ms, std::function<void()> tick);
  void Stop();
  bool running() const noexcept { return id_ != 0; }

private:
  static void CALLBACK Proc(HWND, UINT, UINT_PTR, DWORD);
  UINT_PTR id_ = 0;
  std::function<void()> tick_;
};

}  // namespace nv
