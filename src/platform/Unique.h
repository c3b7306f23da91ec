#pragma once
// Small owners for Windows handles, GDI objects, memory and COM pointers.
// Each owner closes its resource exactly once; none can be copied.
#include "platform/Win.h"
#include <utility>

namespace nv {

// Owns a value of type T, released by Traits::close unless it equals Traits::invalid().
template <typename Traits>
class Unique {
public:
  using value_type = typename Traits::type;
  Unique() noexcept = default;
  explicit Unique(value_type v) noexcept : v_(v) {}
  Unique(const Unique&) = delete;
  Unique& operator=(const Unique&) = delete;
  Unique(Unique&& o) noexcept : v_(o.release()) {}
  Unique& operator=(Unique&& o) noexcept {
    if (this != &o) reset(o.release());
    return *this;
  }
  ~Unique() { reset(); }

  value_type get() const noexcept { return v_; }
  explicit operator bool() const noexcept { return v_ != Traits::invalid(); }
  value_type release() noexcept { return std::exchange(v_, Traits::invalid()); }
  void reset(value_type v = Traits::invalid()) noexcept {
    value_type old = std::exchange(v_, v);
    if (old != Traits::invalid()) Traits::close(old);
  }
  // For APIs that fill in a handle through a pointer.
  value_type* put() noexcept { reset(); return &v_; }

private:
  value_type v_ = Traits::invalid();
};

#define NV_UNIQUE_TRAITS(Name, T, InvalidValue, CloseExpr)            \
  struct Name##Traits {                                               \
    using type = T;                                                   \
    static constexpr type invalid() noexcept { return InvalidValue; } \
    static void close(type h) noexcept { CloseExpr; }                 \
  };                                                                  \
  using Name = Unique<Name##Traits>;

NV_UNIQUE_TRAITS(UniqueHandle, HANDLE, nullptr, ::CloseHandle(h))
struct UniqueFileTraits {
  using type = HANDLE;
  static type invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void close(type h) noexcept { ::CloseHandle(h); }
};
using UniqueFile = Unique<UniqueFileTraits>;
struct UniqueFindTraits {
  using type = HANDLE;
  static type invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void close(type h) noexcept { ::FindClose(h); }
};
using UniqueFind = Unique<UniqueFindTraits>;
struct UniqueChangeNotifyTraits {
  using type = HANDLE;
  static type invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void close(type h) noexcept { ::FindCloseChangeNotification(h); }
};
using UniqueChangeNotify = Unique<UniqueChangeNotifyTraits>;

NV_UNIQUE_TRAITS(UniqueHKey, HKEY, nullptr, ::RegCloseKey(h))
NV_UNIQUE_TRAITS(UniqueModule, HMODULE, nullptr, ::FreeLibrary(h))
NV_UNIQUE_TRAITS(UniqueHGlobal, HGLOBAL, nullptr, ::GlobalFree(h))
NV_UNIQUE_TRAITS(UniqueHLocal, HLOCAL, nullptr, ::LocalFree(h))
NV_UNIQUE_TRAITS(UniqueCoTaskMem, void*, nullptr, ::CoTaskMemFree(h))
NV_UNIQUE_TRAITS(UniquePidl, LPITEMIDLIST, nullptr, ::CoTaskMemFree(h))
NV_UNIQUE_TRAITS(UniqueWindow, HWND, nullptr, ::DestroyWindow(h))
NV_UNIQUE_TRAITS(UniqueMenu, HMENU, nullptr, ::DestroyMenu(h))
NV_UNIQUE_TRAITS(UniqueIcon, HICON, nullptr, ::DestroyIcon(h))
NV_UNIQUE_TRAITS(UniqueCursor, HCURSOR, nullptr, ::DestroyCursor(h))
NV_UNIQUE_TRAITS(UniqueImageList, HIMAGELIST, nullptr, ::ImageList_Destroy(h))
NV_UNIQUE_TRAITS(UniqueDC, HDC, nullptr, ::DeleteDC(h))
NV_UNIQUE_TRAITS(UniqueBitmap, HBITMAP, nullptr, ::DeleteObject(h))
NV_UNIQUE_TRAITS(UniqueBrush, HBRUSH, nullptr, ::DeleteObject(h))
NV_UNIQUE_TRAITS(UniquePen, HPEN, nullptr, ::DeleteObject(h))
NV_UNIQUE_TRAITS(UniqueFont, HFONT, nullptr, ::DeleteObject(h))
NV_UNIQUE_TRAITS(UniqueRegion, HRGN, nullptr, ::DeleteObject(h))
NV_UNIQUE_TRAITS(UniqueTheme, HTHEME, nullptr, ::CloseThemeData(h))

#undef NV_UNIQUE_TRAITS

}  // namespace nv
