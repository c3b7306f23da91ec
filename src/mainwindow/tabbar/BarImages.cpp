#include "mainwindow/tabbar/BarImages.h"

namespace nv {

BarImageSource& BarImages() {
  static BarImageSource source;
  return source;
}

bool DrawBarImage(const std::wstring& key, HDC dc, int x, int y, int size) {
  return !key.empty() && BarImages().draw && BarImages().draw(key, dc, x, y, size);
}

bool DrawBarImageIndex(int index, HDC dc, int x, int y, int size) {
  return BarImages().drawIndex && BarImages().drawIndex(index, dc, x, y, size);
}

int BarImageIndex(const std::wstring& key) { return BarImages().indexOf ? BarImages().indexOf(key) : -1; }

}  // namespace nv
