#include "panes/list/paint/BackBuffer.h"

namespace nv {

void BackBuffer::Release() {
  if (dc_ && oldBitmap_) ::SelectObject(dc_.get(), oldBitmap_);
  oldBitmap_ = nullptr;
  bitmap_.reset();
  dc_.reset();
  cx_ = cy_ = 0;
}

bool BackBuffer::Ensure(HDC like, int cx, int cy) {
  cx = cx < 1 ? 1 : cx;
  cy = cy < 1 ? 1 : cy;
  if (dc_ && cx == cx_ && cy == cy_) return true;
  Release();
  dc_.reset(::CreateCompatibleDC(like));
  if (!dc_) return false;
  bitmap_.reset(::CreateCompatibleBitmap(like, cx, cy));
  if (!bitmap_) {
    dc_.reset();
    return false;
  }
  oldBitmap_ = ::SelectObject(dc_.get(), bitmap_.get());
  cx_ = cx;
  cy_ = cy;
  return true;
}

void BackBuffer::ScrollArea(const RECT& area, int dy) {
  if (!dc_ || dy == 0) return;
  const int h = area.bottom - area.top - (dy > 0 ? dy : -dy);
  if (h <= 0) return;
  const int w = area.right - area.left;
  if (dy < 0)  // content moves up
    ::BitBlt(dc_.get(), area.left, area.top, w, h, dc_.get(), area.left, area.top - dy, SRCCOPY);
  else
    ::BitBlt(dc_.get(), area.left, area.top + dy, w, h, dc_.get(), area.left, area.top, SRCCOPY);
}

void BackBuffer::Present(HDC target, const RECT& area) const {
  if (!dc_) return;
  ::BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_.get(),
           area.left, area.top, SRCCOPY);
}

}  // namespace nv
