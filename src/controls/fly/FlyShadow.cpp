// CFly: the three-pixel drop shadow right of and below the popup. The
// screen under the two strips is captured before the host grows over them,
// darkened towards the popup's edge and painted back into the new margin.
#include "controls/fly/CFly.h"
#include "platform/Scoped.h"
#include <cstdint>

namespace nv {
namespace {

constexpr int kShadow = 3;

// How much of a pixel's brightness stays at a distance (0 nearest the edge).
constexpr int kKeepPercent[kShadow] = {55, 70, 85};

void Darken(std::uint32_t& px, int keep) {
  const std::uint32_t r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
  px = ((r * keep / 100) << 16) | ((g * keep / 100) << 8) | (b * keep / 100);
}

}  // namespace

void CFly::DrawShadow() {
  if (!hostHwnd_) return;
  RECT r{};
  ::GetWindowRect(hostHwnd_, &r);
  const long w = r.right - r.left, h = r.bottom - r.top;
  const long cw = w + kShadow, ch = h + kShadow;

  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = cw;
  bi.bmiHeader.biHeight = -ch;  // top-down rows
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  UniqueBitmap strips(::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!strips || !bits) return;
  {
    UniqueDC mem(::CreateCompatibleDC(nullptr));
    SelectGuard keep(mem.get(), strips.get());
    WindowDC screen(nullptr);
    ::BitBlt(mem.get(), 0, 0, cw, ch, screen, r.left, r.top, SRCCOPY);
  }
  ::GdiFlush();
  auto* px = static_cast<std::uint32_t*>(bits);
  // The shadow is offset by its own width: the strips' first pixels (top of
  // the right strip, left of the bottom strip) keep the background.
  for (long y = kShadow; y < ch; ++y)
    for (int i = 0; i < kShadow; ++i) Darken(px[y * cw + w + i], kKeepPercent[i]);
  for (int i = 0; i < kShadow; ++i)
    for (long x = kShadow; x < w; ++x) Darken(px[(h + i) * cw + x], kKeepPercent[i]);

  shadowStrips_ = std::move(strips);
  shadowBase_ = SIZE{w, h};
  ::SetWindowPos(hostHwnd_, nullptr, 0, 0, cw, ch, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (host_) host_->Redraw();
}

}  // namespace nv
