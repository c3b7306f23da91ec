#pragma once
// A white 32-bit surface to draw pool pictures on, and what was drawn on it.
#include "toolbar/imgpool/ImgPoolCatalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace nv::testing_imgpool {

constexpr uint32_t kWhite = 0x00FFFFFFu;

struct Canvas {
  DibSurface surface;
  explicit Canvas(int w = 200, int h = 200, uint32_t fill = kWhite) {
    surface.Create(w, h);
    Fill(fill);
  }
  void Fill(uint32_t colour) {
    for (int i = 0; i < surface.width() * surface.height(); ++i) surface.bits()[i] = colour;
  }
  uint32_t At(int x, int y) const { return surface.bits()[y * surface.width() + x] & 0x00FFFFFFu; }
  // The box of pixels that differ from `back`; empty when none do.
  RECT Drawn(uint32_t back = kWhite) const {
    RECT r{surface.width(), surface.height(), 0, 0};
    for (int y = 0; y < surface.height(); ++y)
      for (int x = 0; x < surface.width(); ++x)
        if (At(x, y) != back) {
          r.left = std::min<LONG>(r.left, x);
          r.top = std::min<LONG>(r.top, y);
          r.right = std::max<LONG>(r.right, x + 1);
          r.bottom = std::max<LONG>(r.bottom, y + 1);
        }
    if (r.right == 0) r = {};
    return r;
  }
  HDC dc() const { return surface.dc(); }
};

// The program's pool as the main window sets it up (art from the resources).
// It lives to the end of the program, as the main window's does: nothing of
// GDI+ is touched from static destructors.
inline CImgPool& TestPool() {
  static CImgPool* pool = [] {
    CImgPool* p = std::make_unique<CImgPool>().release();
    SetUpImgPool(*p);
    return p;
  }();
  return *pool;
}

}  // namespace nv::testing_imgpool
