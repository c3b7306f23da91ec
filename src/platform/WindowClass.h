#pragma once
// Registers a window class for the life of the owner and unregisters it after.
#include "platform/Win.h"
#include <string>

namespace nv {

class WindowClass {
public:
  WindowClass() = default;
  // Registers `name`; if a class of that name is already registered by this
  // module it is reused and left registered.
  WindowClass(HINSTANCE inst, std::wstring name, WNDPROC proc, UINT style = CS_DBLCLKS,
              HBRUSH background = nullptr, HICON icon = nullptr);
  WindowClass(const WindowClass&) = delete;
  WindowClass& operator=(const WindowClass&) = delete;
  WindowClass(WindowClass&& o) noexcept;
  WindowClass& operator=(WindowClass&& o) noexcept;
  ~WindowClass();

  const wchar_t* name() const noexcept { return name_.c_str(); }
  bool ok() const noexcept { return atom_ != 0 || reused_; }

private:
  HINSTANCE inst_ = nullptr;
  std::wstring name_;
  ATOM atom_ = 0;
  bool reused_ = false;
};

}  // namespace nv
