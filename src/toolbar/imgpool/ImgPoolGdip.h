#pragma once
// The drawing services under the image pool: a 32-bit top-down DIB in a
// memory DC, GDI+ images made from bytes, scaled image drawing, per-pixel
// alpha blending and clipped anti-aliased lines. Smooth shapes (rounded
// rectangles, badges, chevrons) are in toolbar/smooth/SmoothDraw.h.
#include "platform/Win.h"
#include "platform/Unique.h"
#include "util/props/GdiplusSession.h"

#include <cstdint>

namespace nv {

using GdipBitmap = props::GdipImage;

// A 32-bit top-down DIB section (premultiplied alpha) selected into its own
// memory DC.
class DibSurface {
public:
  DibSurface() = default;
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;
  ~DibSurface() { Free(); }
  // A cleared surface of w x h pixels; false when it cannot be made.
  bool Create(int32_t w, int32_t h);
  void Free();
  HDC dc() const { return dc_.get(); }
  HBITMAP bitmap() const { return bitmap_.get(); }
  uint32_t* bits() const { return bits_; }
  int32_t width() const { return w_; }
  int32_t height() const { return h_; }
  // Hands the bitmap over (deselected); the surface is empty afterwards.
  HBITMAP Release();

private:
  UniqueDC dc_;
  UniqueBitmap bitmap_;
  HGDIOBJ old_ = nullptr;
  uint32_t* bits_ = nullptr;
  int32_t w_ = 0, h_ = 0;
};

// A GDI+ bitmap from image bytes (PNG, BMP, ...); false when they are none.
bool CreateImageFromBytes(const void* data, size_t size, GdipBitmap& image);
// The image's pixels in a premultiplied 32-bit DIB; null on failure.
HBITMAP BitmapFromImage(Gdiplus::GpImage* image);
// GDI+ dimensions rounded to whole pixels.
bool GetImageSize(Gdiplus::GpImage* image, int32_t& width, int32_t& height);

// Draws the region (srcX, srcY, srcW, srcH) of an image into (x, y, w, h);
// srcW or srcH below 0: the whole image. pixelOffset: GDI+ pixel-offset mode.
bool DrawImageScaled(HDC dc, Gdiplus::GpImage* image, int32_t x, int32_t y, int32_t w, int32_t h, int32_t srcX,
                     int32_t srcY, int32_t srcW, int32_t srcH, int32_t alpha, int32_t pixelOffset);
// The same into a premultiplied DIB surface, keeping its alpha.
bool DrawImageToSurface(DibSurface& surface, Gdiplus::GpImage* image, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH);

// One per-pixel alpha blend of (srcX, srcY, width, height) of a premultiplied
// source to (x, y) at width x scale by height x scale.
BOOL AlphaBlendScaled(HDC target, HDC source, int32_t x, int32_t y, int32_t width, int32_t height, double scale,
                      int32_t srcX, int32_t srcY, int32_t alpha);

// One GDI+ line clipped to `clip`; cap: 0 flat, 1 square, 2 round, 3 triangle.
void DrawClippedLine(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const RECT& clip, COLORREF colour,
                     int32_t alpha, float width, int32_t cap, bool antiAlias);
// Greys a premultiplied 32-bit DIB in place (brightness kept, alpha kept).
void GreyscaleBitmap(HBITMAP bitmap);

// The bitmap on the clipboard as a GDI+ image; false when there is none.
bool LoadClipboardImage(GdipBitmap& image);

}  // namespace nv
