#pragma once
// Window subclassing through SetWindowSubclass: the handler sees every
// message first; the subclass removes itself on WM_NCDESTROY or when the
// owner goes away, whichever comes first.
#include "platform/Win.h"
#include <functional>

namespace nv {

class Subclass {
public:
  // Return true and set `result` to handle a message; false passes it on.
  using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT& result)>;

  Subclass() = default;
  Subclass(const Subclass&) = delete;
  Subclass& operator=(const Subclass&) = delete;
  ~Subclass() { Detach(); }

  bool Attach(HWND hwnd, Handler handler);
  void Detach();
  HWND hwnd() const noexcept { return hwnd_; }
  bool attached() const noexcept { return hwnd_ != nullptr; }

private:
  static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  HWND hwnd_ = nullptr;
  Handler handler_;
};

}  // namespace nv
