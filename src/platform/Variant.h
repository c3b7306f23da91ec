#pragma once
// Owner of an automation VARIANT (VariantInit on creation, VariantClear on
// release).
#include "platform/Win.h"
#include <string>
#include <utility>

namespace nv {

class Variant {
public:
  Variant() noexcept { ::VariantInit(&v_); }
  explicit Variant(const std::wstring& text) : Variant() {
    v_.vt = VT_BSTR;
    v_.bstrVal = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  }
  Variant(const Variant& o) : Variant() { ::VariantCopy(&v_, const_cast<VARIANT*>(&o.v_)); }
  Variant(Variant&& o) noexcept : v_(o.v_) { ::VariantInit(&o.v_); }
  Variant& operator=(Variant o) noexcept { std::swap(v_, o.v_); return *this; }
  ~Variant() { ::VariantClear(&v_); }

  VARIANT* get() noexcept { return &v_; }
  const VARIANT* get() const noexcept { return &v_; }
  VARTYPE type() const noexcept { return v_.vt; }
  // Clears the value and hands out the VARIANT for a callee to fill.
  VARIANT* put() noexcept { ::VariantClear(&v_); return &v_; }
  // The text of a VT_BSTR value, else "".
  std::wstring text() const {
    return v_.vt == VT_BSTR && v_.bstrVal ? std::wstring(v_.bstrVal, ::SysStringLen(v_.bstrVal)) : std::wstring();
  }

private:
  VARIANT v_;
};

}  // namespace nv
