#pragma once
// Reference-counted owner of a COM interface pointer.
#include "platform/Win.h"
#include <utility>

namespace nv {

template <typename T>
class ComPtr {
public:
  ComPtr() noexcept = default;
  ComPtr(std::nullptr_t) noexcept {}
  // Takes over a reference the caller already holds.
  static ComPtr attach(T* p) noexcept { ComPtr c; c.p_ = p; return c; }
  ComPtr(const ComPtr& o) noexcept : p_(o.p_) { if (p_) p_->AddRef(); }
  ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ComPtr& operator=(ComPtr o) noexcept { std::swap(p_, o.p_); return *this; }
  ~ComPtr() { if (p_) p_->Release(); }

  T* get() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }
  void reset() noexcept { if (p_) { p_->Release(); p_ = nullptr; } }
  T** put() noexcept { reset(); return &p_; }
  void** putVoid() noexcept { return reinterpret_cast<void**>(put()); }
  T* detach() noexcept { return std::exchange(p_, nullptr); }

  template <typename U>
  ComPtr<U> as() const noexcept {
    ComPtr<U> out;
    if (p_) p_->QueryInterface(__uuidof(U), out.putVoid());
    return out;
  }

private:
  T* p_ = nullptr;
};

template <typename T>
HRESULT CreateInstance(REFCLSID clsid, ComPtr<T>& out, DWORD ctx = CLSCTX_INPROC_SERVER) {
  return ::CoCreateInstance(clsid, nullptr, ctx, __uuidof(T), out.putVoid());
}

}  // namespace nv
