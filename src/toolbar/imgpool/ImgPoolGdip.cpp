#include "toolbar/imgpool/ImgPoolGdip.h"

#include "platform/Scoped.h"
#include "toolbar/smooth/GdipOwners.h"
#include "toolbar/smooth/SmoothDraw.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace nv {
namespace G = Gdiplus::DllExports;
namespace {

using gdip::Attributes;
using gdip::Graphics;
using gdip::GraphicsOn;
using gdip::Pen;

// Draws with the settings every scaled picture uses; alpha below 255 through
// a colour matrix.
bool DrawOn(Gdiplus::GpGraphics* g, Gdiplus::GpImage* image, int32_t x, int32_t y, int32_t w, int32_t h,
            int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH, int32_t alpha, int32_t pixelOffset) {
  if (srcW < 0 || srcH < 0) {
    srcX = srcY = 0;
    if (!GetImageSize(image, srcW, srcH)) return false;
  }
  G::GdipSetInterpolationMode(g, Gdiplus::InterpolationModeHighQualityBicubic);
  G::GdipSetPixelOffsetMode(g, static_cast<Gdiplus::PixelOffsetMode>(pixelOffset));
  Attributes attributes;
  if (alpha < 255) {
    Gdiplus::GpImageAttributes* a = nullptr;
    if (G::GdipCreateImageAttributes(&a) == Gdiplus::Ok) {
      attributes.reset(a);
      Gdiplus::ColorMatrix m{};
      for (int i = 0; i < 5; ++i) m.m[i][i] = 1.0f;
      m.m[3][3] = static_cast<float>(std::max(0, alpha)) / 255.0f;
      G::GdipSetImageAttributesColorMatrix(a, Gdiplus::ColorAdjustTypeDefault, TRUE, &m, nullptr,
                                           Gdiplus::ColorMatrixFlagsDefault);
    }
  }
  // Clamping at the region's edge keeps neighbouring pictures of the sheet out.
  Gdiplus::GpImageAttributes* wrap = attributes.get();
  Attributes clampOwner;
  if (!wrap && G::GdipCreateImageAttributes(&wrap) == Gdiplus::Ok) clampOwner.reset(wrap);
  if (wrap) G::GdipSetImageAttributesWrapMode(wrap, Gdiplus::WrapModeClamp, 0, FALSE);
  return G::GdipDrawImageRectRectI(g, image, x, y, w, h, srcX, srcY, srcW, srcH, Gdiplus::UnitPixel, wrap, nullptr,
                                   nullptr) == Gdiplus::Ok;
}
}  // namespace

bool DibSurface::Create(int32_t w, int32_t h) {
  Free();
  if (w <= 0 || h <= 0) return false;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;  // top-down: row 0 first
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap bitmap(::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueDC dc(::CreateCompatibleDC(nullptr));
  if (!bitmap || !dc || !bits) return false;
  std::memset(bits, 0, static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  old_ = ::SelectObject(dc.get(), bitmap.get());
  bitmap_ = std::move(bitmap);
  dc_ = std::move(dc);
  bits_ = static_cast<uint32_t*>(bits);
  w_ = w;
  h_ = h;
  return true;
}

void DibSurface::Free() {
  if (dc_ && old_) ::SelectObject(dc_.get(), old_);
  old_ = nullptr;
  dc_.reset();
  bitmap_.reset();
  bits_ = nullptr;
  w_ = h_ = 0;
}

HBITMAP DibSurface::Release() {
  if (dc_ && old_) ::SelectObject(dc_.get(), old_);
  old_ = nullptr;
  dc_.reset();
  bits_ = nullptr;
  w_ = h_ = 0;
  return bitmap_.release();
}

bool CreateImageFromBytes(const void* data, size_t size, GdipBitmap& image) {
  image.reset();
  if (!data || size == 0 || !props::EnsureGdiplus()) return false;
  IStream* stream = ::SHCreateMemStream(static_cast<const BYTE*>(data), static_cast<UINT>(size));
  if (!stream) return false;
  Gdiplus::GpBitmap* bitmap = nullptr;
  const bool ok = G::GdipCreateBitmapFromStream(stream, &bitmap) == Gdiplus::Ok && bitmap;
  stream->Release();
  if (ok) *image.put() = bitmap;
  return ok;
}

bool GetImageSize(Gdiplus::GpImage* image, int32_t& width, int32_t& height) {
  Gdiplus::REAL w = 0, h = 0;
  if (!image || G::GdipGetImageDimension(image, &w, &h) != Gdiplus::Ok) return false;
  width = static_cast<int32_t>(std::lround(w));
  height = static_cast<int32_t>(std::lround(h));
  return true;
}

HBITMAP BitmapFromImage(Gdiplus::GpImage* image) {
  int32_t w = 0, h = 0;
  if (!GetImageSize(image, w, h)) return nullptr;
  DibSurface surface;
  if (!surface.Create(w, h)) return nullptr;
  Gdiplus::Rect rect(0, 0, w, h);
  Gdiplus::BitmapData data{};
  data.Width = static_cast<UINT>(w);
  data.Height = static_cast<UINT>(h);
  data.Stride = w * 4;
  data.PixelFormat = PixelFormat32bppPARGB;
  data.Scan0 = surface.bits();
  auto* bitmap = static_cast<Gdiplus::GpBitmap*>(image);
  if (G::GdipBitmapLockBits(bitmap, &rect, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                            PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
    return nullptr;
  G::GdipBitmapUnlockBits(bitmap, &data);
  return surface.Release();
}

bool DrawImageScaled(HDC dc, Gdiplus::GpImage* image, int32_t x, int32_t y, int32_t w, int32_t h, int32_t srcX,
                     int32_t srcY, int32_t srcW, int32_t srcH, int32_t alpha, int32_t pixelOffset) {
  if (!dc || !image || w <= 0 || h <= 0) return false;
  Graphics g = GraphicsOn(dc);
  return g && DrawOn(g.get(), image, x, y, w, h, srcX, srcY, srcW, srcH, alpha, pixelOffset);
}

bool DrawImageToSurface(DibSurface& surface, Gdiplus::GpImage* image, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH) {
  if (!surface.bits() || !image || !props::EnsureGdiplus()) return false;
  // A GDI+ bitmap over the surface's own pixels keeps the alpha channel.
  Gdiplus::GpBitmap* target = nullptr;
  if (G::GdipCreateBitmapFromScan0(surface.width(), surface.height(), surface.width() * 4, PixelFormat32bppPARGB,
                                   reinterpret_cast<BYTE*>(surface.bits()), &target) != Gdiplus::Ok)
    return false;
  GdipBitmap owner;
  *owner.put() = target;
  Gdiplus::GpGraphics* g = nullptr;
  if (G::GdipGetImageGraphicsContext(target, &g) != Gdiplus::Ok) return false;
  Graphics graphics(g);
  return DrawOn(g, image, x, y, w, h, srcX, srcY, srcW, srcH, 255, Gdiplus::PixelOffsetModeHalf);
}

BOOL AlphaBlendScaled(HDC target, HDC source, int32_t x, int32_t y, int32_t width, int32_t height, double scale,
                      int32_t srcX, int32_t srcY, int32_t alpha) {
  if (!target || !source || width <= 0 || height <= 0) return FALSE;
  BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(std::clamp(alpha, 0, 255)), AC_SRC_ALPHA};
  return ::GdiAlphaBlend(target, x, y, static_cast<int>(std::nearbyint(width * scale)),
                         static_cast<int>(std::nearbyint(height * scale)), source, srcX, srcY, width, height, blend);
}

void DrawClippedLine(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const RECT& clip, COLORREF colour,
                     int32_t alpha, float width, int32_t cap, bool antiAlias) {
  Graphics g = GraphicsOn(dc);
  if (!g) return;
  if (antiAlias) G::GdipSetSmoothingMode(g.get(), Gdiplus::SmoothingModeAntiAlias);
  G::GdipSetClipRectI(g.get(), clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top,
                      Gdiplus::CombineModeReplace);
  Gdiplus::GpPen* p = nullptr;
  if (G::GdipCreatePen1(ColorToARGB(colour, alpha), width, Gdiplus::UnitPixel, &p) != Gdiplus::Ok) return;
  Pen pen(p);
  G::GdipSetPenStartCap(p, static_cast<Gdiplus::LineCap>(cap));
  G::GdipSetPenEndCap(p, static_cast<Gdiplus::LineCap>(cap));
  G::GdipDrawLineI(g.get(), p, x1, y1, x2, y2);
  G::GdipResetClip(g.get());
}

void GreyscaleBitmap(HBITMAP bitmap) {
  DIBSECTION ds{};
  if (!bitmap || ::GetObjectW(bitmap, sizeof ds, &ds) != sizeof ds || ds.dsBm.bmBitsPixel != 32 || !ds.dsBm.bmBits)
    return;
  auto* px = static_cast<uint32_t*>(ds.dsBm.bmBits);
  const size_t n = static_cast<size_t>(ds.dsBm.bmWidth) * static_cast<size_t>(std::abs(ds.dsBm.bmHeight));
  for (size_t i = 0; i < n; ++i) {
    const uint32_t p = px[i];
    const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    const uint32_t y = (77 * r + 150 * g + 28 * b) / 255;  // premultiplied stays premultiplied
    px[i] = (p & 0xFF000000u) | (y << 16) | (y << 8) | y;
  }
}

bool LoadClipboardImage(GdipBitmap& image) {
  image.reset();
  if (!props::EnsureGdiplus() || !::IsClipboardFormatAvailable(CF_BITMAP)) return false;
  ClipboardGuard clipboard(nullptr);
  if (!clipboard.isOpen()) return false;
  auto bitmap = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP));
  Gdiplus::GpBitmap* copy = nullptr;
  if (!bitmap || G::GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &copy) != Gdiplus::Ok) return false;
  *image.put() = copy;
  return true;
}

}  // namespace nv
