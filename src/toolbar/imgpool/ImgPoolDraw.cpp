// Drawing the pool's pictures: by key or index, at a scale, from the 1x art,
// the large art or the pre-scaled copy, plus the frame and the barber pole.
#include "toolbar/imgpool/CImgPool.h"

#include "toolbar/smooth/SmoothDraw.h"
#include "util/text/NumberFormat.h"
#include "util/text/TextCore.h"

#include <cmath>
#include <cwchar>

namespace nv {
namespace {
int32_t Round(double v) { return static_cast<int32_t>(RoundHalfEven(v)); }

// Keys that have 128-pixel art for large scales.
struct Variant128 {
  const wchar_t* key;
  const wchar_t* large;
};
constexpr Variant128 kVariants128[] = {
    {L"quinfo", L"info128"}, {L"qns", L"qns128"},   {L"find", L"find128"},
    {L"script", L"script128"}, {L"sync", L"sync128"}, {L"sync32", L"sync128"},
};

const wchar_t* Variant128Of(const std::wstring& key) {
  for (const auto& v : kVariants128)
    if (EqualsText(key, v.key)) return v.large;
  return nullptr;
}

constexpr COLORREF kBarberColour = RGB(34, 129, 241);
constexpr int32_t kFrameCell = 94, kFrameCorner = 45, kFramePiece = 80, kFrameEdgeInset = 5;

// A hi-res entry's column and row in its grid of the sheet.
void GridCell(const ImagePoolEntry& e, int32_t& c, int32_t& r) {
  c = Round(static_cast<double>(e.X - 2) / (e.Width + 2));
  r = Round(static_cast<double>(e.Y - 2) / (e.Height + 2));
}
}  // namespace

void CImgPool::DrawImage(std::wstring key, HDC dc, int32_t x, int32_t y, int32_t mode, double scale, int32_t size,
                         bool centre) {
  if (scale >= 1.25 && (mode > 0 || EqualsText(key, L"quinfo"))) {
    if (const wchar_t* large = Variant128Of(key)) {
      const double f = mode == 1 ? 1.5 : 1.0;
      scale = WidthByKey(key) * f * scale / 128;
      key = large;
      mode = 0;
    }
  }
  int32_t index = FindKey(key);
  if (!IsValidIndex(index)) return;
  if (mode == 0 && scale >= 1.25 && Entry(index).HiRes) {
    if (scale == 1.25 && EqualsText(key, L"script")) {
      index = FindKey(L"script20");
      scale = 1;
      mode = 1;
      size = 20;
      y += Round((20 - 16) / 2.0);
    } else {
      mode = 1;
      scale = scale * 16 / 24;
    }
  }
  switch (mode) {
    case 0: DrawEntry(index, dc, x, y, scale, size, centre); break;
    case 1: DrawEntryLarge(index, dc, x, y, scale, size, centre, false); break;
    case 2: DrawEntryLarge(index, dc, x, y, 2 * scale, size, centre, false); break;
    default: break;
  }
}

bool CImgPool::DrawBlit(const ImagePoolEntry& e, HDC dc, int32_t x, int32_t y) {
  if (!blitDC_) return false;
  if (e.Source == kSrcBlit) return ::BitBlt(dc, x, y, e.Width, e.Height, blitDC_.get(), e.X, e.Y, SRCCOPY) != FALSE;
  ::BitBlt(dc, x, y, e.Width, e.Height, blitDC_.get(), e.X + maskOffset_, e.Y, SRCAND);
  return ::BitBlt(dc, x, y, e.Width, e.Height, blitDC_.get(), e.X, e.Y, SRCINVERT) != FALSE;
}

void CImgPool::DrawEntry(int32_t index, HDC dc, int32_t x, int32_t y, double scale, int32_t size, bool centre) {
  if (!IsValidIndex(index)) return;
  const ImagePoolEntry& e = Entry(index);
  double shrink = 0;
  if (!e.HiRes) {
    if (size > 0 && e.Height > size) shrink = static_cast<double>(size) / e.Height;
  } else {
    if (size >= 24 && scale >= 1.5) {
      DrawEntryLarge(index, dc, x, y, size / 24.0, 0, centre, false);
      return;
    }
    if (centre && e.Width < e.Height) x += Round((e.Height - e.Width) * scale) / 2;
  }
  if (e.SmallImage) {
    DrawImageScaled(dc, e.SmallImage->get(), x, y, Round(e.Width * scale), Round(e.Height * scale), 0, 0,
                    e.SmallWidth, e.SmallHeight, 255, e.CustomKind);
  } else if (e.Source == kSrcBlit || e.Source == kSrcBlitMasked) {
    DrawBlit(e, dc, x, y);
  } else if (e.Source == kSrcSheet && shrink > 0) {
    if (sheetImage_)
      DrawImageScaled(dc, sheetImage_->get(), x, y, Round(e.Width * shrink * scale), Round(e.Height * shrink * scale),
                      e.X, e.Y, e.Width, e.Height, 255, 2);
  } else if (e.Source == kSrcSheet) {
    DrawFromSheet(dc, x, y, e.Width, e.Height, e.X, e.Y, scale);
  } else if (e.Source == kSrcDrawn) {
    DrawBarberPole(index, dc, x, y, e.Width, e.Height);
  }
}

void CImgPool::DrawEntryLarge(int32_t index, HDC dc, int32_t x, int32_t y, double scale, int32_t size, bool centre,
                              bool usePrescaled) {
  if (!IsValidIndex(index)) return;
  const ImagePoolEntry& e = Entry(index);
  double k = 1;
  int32_t srcX = e.X, srcY = e.Y;
  bool prescaled = false, shrink = false;
  if (e.HiRes) {
    int32_t c = 0, r = 0;
    GridCell(e, c, r);
    if (scale > 1 && usePrescaled && prescaledDC_ && !e.LargeImage) {
      prescaled = true;
      k = 3 * prescaledFactor_;
      srcX = Round(prescaledFactor_ * (c * (3 * e.Width + 4) + 4));
      srcY = Round(prescaledFactor_ * (r * (3 * e.Height + 4) + 2));
      if (scale <= 1.35) {
        if (c < 5) x -= 1;
        if (r > 6) y -= 1;
        if (r > 15) y -= 1;
      } else {
        x -= 2;
      }
    } else if (scale > 1) {
      k = 3;
      scale /= 2;
      srcX = 1004 + c * (3 * e.Width + 4);
      srcY = 2 + r * (3 * e.Height + 4);
    } else {
      k = 1.5;
      srcX = Round(182 + c * (1.5 * e.Width + 2));
      srcY = Round(2 + r * (1.5 * e.Height + 2));
    }
    if (centre && e.Width < e.Height) x += Round((e.Height - e.Width) * scale) / 2;
  } else if (size > 0 && e.Height > size) {
    k = static_cast<double>(size) / e.Height;
    shrink = true;
  }
  if (prescaled) {
    AlphaBlendScaled(dc, prescaledDC_, x, y, Round(e.Width * k + 2), Round(e.Height * k + 2), 1, srcX - 1, srcY - 1,
                     255);
  } else if (e.LargeImage) {
    DrawImageScaled(dc, e.LargeImage->get(), x, y, Round(e.Width * k * scale), Round(e.Height * k * scale), 0, 0,
                    e.LargeWidth, e.LargeHeight, 255, e.CustomKind);
  } else if (e.Source == kSrcBlit || e.Source == kSrcBlitMasked) {
    DrawBlit(e, dc, x, y);
  } else if (e.Source == kSrcSheet && shrink) {
    if (sheetImage_)
      DrawImageScaled(dc, sheetImage_->get(), x, y, Round(e.Width * k * scale), Round(e.Height * k * scale), e.X, e.Y,
                      e.Width, e.Height, 255, 2);
  } else if (e.Source == kSrcSheet) {
    DrawFromSheet(dc, x, y, Round(e.Width * k), Round(e.Height * k), srcX, srcY, scale);
  } else if (e.Source == kSrcDrawn) {
    DrawBarberPole(index, dc, x, y, e.Width, e.Height);
  }
}

int32_t CImgPool::DrawFromSheet(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, int32_t srcX,
                                int32_t srcY, double scale) {
  if (sheetImage_ && scale != 1)
    return DrawImageScaled(dc, sheetImage_->get(), x, y, Round(width * scale), Round(height * scale), srcX, srcY,
                           width, height, 255, 2)
               ? 1
               : 0;
  if (sheetDC_) return AlphaBlendScaled(dc, sheetDC_.get(), x, y, width, height, scale, srcX, srcY, 255) ? 1 : 0;
  // Without the memory DC the region is still drawn from the image itself.
  if (sheetImage_)
    return DrawImageScaled(dc, sheetImage_->get(), x, y, width, height, srcX, srcY, width, height, 255, 2) ? 1 : 0;
  return 0;
}

void CImgPool::DrawFrame(HDC dc, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (framePictureIndex_ == 0) framePictureIndex_ = FindKey(kFrameKey);
  if (!IsValidIndex(framePictureIndex_)) return;
  const ImagePoolEntry& e = Entry(framePictureIndex_);
  const int32_t X0 = e.X, Y0 = e.Y, W0 = kFrameCell, H0 = kFrameCell;
  auto split = [](int32_t length, int32_t& first, int32_t& second, int32_t& middle) {
    if (length <= 2 * kFrameCorner) {
      first = length / 2;
      second = length - first;
      middle = 0;
    } else {
      first = second = kFrameCorner;
      middle = length - 2 * kFrameCorner;
    }
  };
  int32_t left, right, hMiddle, top, bottom, vMiddle;
  split(w, left, right, hMiddle);
  split(h, top, bottom, vMiddle);
  DrawFromSheet(dc, x - 1, y - 1, left + 1, top + 1, X0, Y0, 1);
  DrawFromSheet(dc, x + w - right, y - 1, right + 3, top + 1, X0 + W0 - (right + 3), Y0, 1);
  DrawFromSheet(dc, x - 1, y + h - bottom, left + 1, bottom + 3, X0, Y0 + H0 - (bottom + 3), 1);
  DrawFromSheet(dc, x + w - right, y + h - bottom, right + 3, bottom + 3, X0 + W0 - (right + 3),
                Y0 + H0 - (bottom + 3), 1);
  for (int32_t p = left; p < left + hMiddle;) {
    const int32_t n = std::min(kFramePiece, left + hMiddle - p);
    DrawFromSheet(dc, x + p, y - 1, n, 1, X0 + kFrameEdgeInset, Y0, 1);
    DrawFromSheet(dc, x + p, y + h, n, 3, X0 + kFrameEdgeInset, Y0 + H0 - 3, 1);
    p += n;
  }
  for (int32_t p = top; p < top + vMiddle;) {
    const int32_t n = std::min(kFramePiece, top + vMiddle - p);
    DrawFromSheet(dc, x - 1, y + p, 1, n, X0, Y0 + kFrameEdgeInset, 1);
    DrawFromSheet(dc, x + w, y + p, 3, n, X0 + W0 - 3, Y0 + kFrameEdgeInset, 1);
    p += n;
  }
}

void CImgPool::DrawFrameRect(HDC dc, const RECT& rc) {
  DrawFrame(dc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

void CImgPool::DrawBarberPole(int32_t index, HDC dc, int32_t x, int32_t y, int32_t w, int32_t h) {
  const std::wstring& key = Entry(index).Key;
  if (key.size() != 5 || !EqualsText(key.substr(0, 4), L"barb") || key[4] < L'1' || key[4] > L'6') return;
  const int32_t n = key[4] - L'0';
  const double s = ImgPoolDisplaySettings().screenScale;
  const RECT bar{x, Round(y + 3 * s), x + w, Round(y + h - 2 * s)};
  DrawSmoothRoundRectRc(dc, bar, RGB(255, 255, 255), kBarberColour, 255, 1, RoundRadius(Round(3 * s)));
  const float d = static_cast<float>(Round(w / 6.0));
  if (d <= 0) return;
  const int32_t x1 = Round(bar.left + n * d / 3), x2 = Round(x1 + (bar.bottom - bar.top) / 1.5);
  const int32_t y1 = bar.top - 1, y2 = bar.bottom + 1;
  const int32_t last = Round(w / (2.0 * d));
  for (int32_t i = -1; i <= last; ++i)
    DrawClippedLine(dc, Round(x1 + 2 * d * i), y1, Round(x2 + 2 * d * i), y2, bar, kBarberColour, 255, d, 0, true);
}

}  // namespace nv
