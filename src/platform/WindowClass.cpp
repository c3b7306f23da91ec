#include "platform/WindowClass.h"
#include <utility>

namespace nv {

WindowClass::WindowClass(HINSTANCE inst, std::wstring name, WNDPROC proc, UINT style,
                         HBRUSH background, HICON icon)
    : inst_(inst), name_(std::move(name)) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  if (::GetClassInfoExW(inst, name_.c_str(), &wc)) {
    reused_ = true;
    return;
  }
  wc = WNDCLASSEXW{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = inst;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.hIcon = icon;
  wc.lpszClassName = name_.c_str();
  atom_ = ::RegisterClassExW(&wc);
}

WindowClass::WindowClass(WindowClass&& o) noexcept
    : inst_(o.inst_), name_(std::move(o.name_)), atom_(std::exchange(o.atom_, 0)),
      reused_(std::exchange(o.reused_, false)) {}

WindowClass& WindowClass::operator=(WindowClass&& o) noexcept {
  if (this != &o) {
    if (atom_) ::UnregisterClassW(name_.c_str(), inst_);
    inst_ = o.inst_;
    name_ = std::move(o.name_);
    atom_ = std::exchange(o.atom_, 0);
    reused_ = std::exchange(o.reused_, false);
  }
  return *this;
}

WindowClass::~WindowClass() {
  if (atom_) ::UnregisterClassW(name_.c_str(), inst_);
}

}  // namespace nv
