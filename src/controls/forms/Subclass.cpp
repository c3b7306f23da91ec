#include "controls/forms/Subclass.h"
#include <utility>

namespace nv {

bool Subclass::Attach(HWND hwnd, Handler handler) {
  Detach();
  if (!::IsWindow(hwnd)) return false;
  handler_ = std::move(handler);
  if (!::SetWindowSubclass(hwnd, &Proc, reinterpret_cast<UINT_PTR>(this),
                           reinterpret_cast<DWORD_PTR>(this)))
    return false;
  hwnd_ = hwnd;
  return true;
}

void Subclass::Detach() {
  if (hwnd_) ::RemoveWindowSubclass(hwnd_, &Proc, reinterpret_cast<UINT_PTR>(this));
  hwnd_ = nullptr;
}

LRESULT CALLBACK Subclass::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                DWORD_PTR data) {
  auto* self = reinterpret_cast<Subclass*>(data);
  if (msg == WM_NCDESTROY) {
    self->Detach();
    return ::DefSubclassProc(hwnd, msg, wp, lp);
  }
  LRESULT result = 0;
  // The handler may detach (and its owner may end) inside: keep a copy alive.
  Handler h = self->handler_;
  if (h && h(hwnd, msg, wp, lp, result)) return result;
  return ::DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace nv
