#pragma once
// GDI+ for the property readers: started once on first use and kept for the
// life of the process (a program that starts it itself at start-up passes
// its token through UseGdiplusToken).
#include "platform/Win.h"

// gdiplus.h needs min and max, which NOMINMAX hides.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

namespace nv::props {

// True when GDI+ is running (starting it when needed, unless EndGdiplus
// ended it).
bool EnsureGdiplus();
// Starts GDI+ unless it runs; the GDI+ status (0 = running).
int StartGdiplus();
// Ends GDI+ when it runs; nothing draws until StartGdiplus.
void EndGdiplus();
// Adopts a token from GdiplusStartup done elsewhere.
void UseGdiplusToken(ULONG_PTR token);

// Owner of a GDI+ image.
class GdipImage {
public:
  GdipImage() = default;
  GdipImage(const GdipImage&) = delete;
  GdipImage& operator=(const GdipImage&) = delete;
  ~GdipImage() { reset(); }
  Gdiplus::GpImage* get() const { return image_; }
  Gdiplus::GpImage** put() { reset(); return &image_; }
  void reset() {
    if (image_) Gdiplus::DllExports::GdipDisposeImage(image_);
    image_ = nullptr;
  }

private:
  Gdiplus::GpImage* image_ = nullptr;
};

}  // namespace nv::props
