#include "mainwindow/tabbar/BarImages.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include <cmath>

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

void DrawBadge(HDC dc, int x, int y, int iconSize, bool green) {
  int d = static_cast<int>(std::lround(iconSize / 1.777));
  if (d % 2 == 0) ++d;
  int left = x + iconSize - d, top = y + iconSize - d;
  COLORREF fill = green ? RGB(0x52, 0xCE, 0x4A) : RGB(255, 255, 255);
  COLORREF edge = green ? RGB(0x42, 0x9C, 0x39) : RGB(0x08, 0x94, 0xD6);
  UniqueBrush brush(::CreateSolidBrush(fill));
  UniquePen pen(::CreatePen(PS_SOLID, 1, edge));
  SelectGuard b(dc, brush.get()), p(dc, pen.get());
  ::Ellipse(dc, left, top, left + d, top + d);
  if (green) {
    UniqueBrush white(::CreateSolidBrush(RGB(255, 255, 255)));
    SelectGuard w(dc, white.get());
    int c = d / 3;
    ::Ellipse(dc, left + c, top + c, left + d - c, top + d - c);
  } else {
    int cx = left + d / 2, cy = top + d / 2, k = std::max(1, d / 5);
    ::MoveToEx(dc, cx - k - 1, cy - k, nullptr);
    ::LineTo(dc, cx - 1, cy);
    ::LineTo(dc, cx - k - 2, cy + k + 1);
    ::MoveToEx(dc, cx + 1, cy - k, nullptr);
    ::LineTo(dc, cx + k + 1, cy);
    ::LineTo(dc, cx, cy + k + 1);
  }
}

}  // namespace nv
