#include "panes/list/thumbs/ThumbSource.h"
#include "platform/ComPtr.h"
#include "platform/Scoped.h"
#include "util/props/GdiplusSession.h"
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace nv {
namespace {

using namespace Gdiplus::DllExports;

class ShellSource final : public ThumbnailSource {
 public:
  bool Make(const std::wstring& path, int width, int height, int, ThumbPicture& out, DWORD& error) override {
    error = 0;
    ComPtr<IShellItemImageFactory> factory;
    if (FAILED(::SHCreateItemFromParsingName(path.c_str(), nullptr, IID_PPV_ARGS(factory.put()))) || !factory)
      return false;
    HBITMAP raw = nullptr;
    if (FAILED(factory->GetImage(SIZE{width, height}, SIIGBF_THUMBNAILONLY, &raw)) || !raw) return false;
    UniqueBitmap got(raw);
    BITMAP bm{};
    if (!::GetObjectW(raw, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight == 0) return false;
    // Wine answers with a 1 x 1 placeholder where it has no provider: no picture.
    if (bm.bmWidth < 4 && std::abs(bm.bmHeight) < 4) return false;
    // Copied into our own form: 32-bit top-down, at most the asked size.
    const SIZE fit = FitPictureSize(bm.bmWidth, std::abs(bm.bmHeight), width, height);
    void* bits = nullptr;
    UniqueBitmap dib = MakeDibSection(fit.cx, fit.cy, &bits);
    if (!dib) return false;
    UniqueDC src(::CreateCompatibleDC(nullptr)), dst(::CreateCompatibleDC(nullptr));
    HGDIOBJ oldSrc = ::SelectObject(src.get(), raw);
    HGDIOBJ oldDst = ::SelectObject(dst.get(), dib.get());
    ::SetStretchBltMode(dst.get(), HALFTONE);
    ::StretchBlt(dst.get(), 0, 0, fit.cx, fit.cy, src.get(), 0, 0, bm.bmWidth, std::abs(bm.bmHeight), SRCCOPY);
    ::SelectObject(src.get(), oldSrc);
    ::SelectObject(dst.get(), oldDst);
    // Pictures without an alpha channel (all zero after the copy) are opaque.
    auto* p = static_cast<std::uint8_t*>(bits);
    bool anyAlpha = false;
    for (int i = 0; i < fit.cx * fit.cy && !anyAlpha; ++i) anyAlpha = p[i * 4 + 3] != 0;
    if (!anyAlpha)
      for (int i = 0; i < fit.cx * fit.cy; ++i) p[i * 4 + 3] = 255;
    out.bitmap = std::move(dib);
    out.width = fit.cx;
    out.height = fit.cy;
    return true;
  }
};

class GdiplusSource final : public ThumbnailSource {
 public:
  bool Make(const std::wstring& path, int width, int height, int quality, ThumbPicture& out,
            DWORD& error) override {
    error = 0;
    if (!props::EnsureGdiplus()) return false;
    // A decoder never sees what cannot be a picture: damaged and empty
    // files can make it hang or crash.
    {
      UniqueFile f(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
      if (!f) return false;
      char head[64];
      DWORD got = 0;
      if (!::ReadFile(f.get(), head, sizeof head, &got, nullptr) || !HasImageSignature(std::string_view(head, got)))
        return false;
    }
    props::GdipImage image;
    if (GdipLoadImageFromFile(path.c_str(), image.put()) != Gdiplus::Ok || !image.get()) return false;
    UINT w = 0, h = 0;
    GdipGetImageWidth(image.get(), &w);
    GdipGetImageHeight(image.get(), &h);
    if (w == 0 || h == 0) return false;
    const SIZE fit = FitPictureSize(static_cast<int>(w), static_cast<int>(h), width, height);
    void* bits = nullptr;
    UniqueBitmap dib = MakeDibSection(fit.cx, fit.cy, &bits);
    if (!dib) {
      error = ERROR_NOT_ENOUGH_MEMORY;
      return false;
    }
    // GDI+ draws straight into the section's pixels.
    Gdiplus::GpBitmap* target = nullptr;
    if (GdipCreateBitmapFromScan0(fit.cx, fit.cy, fit.cx * 4, PixelFormat32bppPARGB, static_cast<BYTE*>(bits),
                                  &target) != Gdiplus::Ok)
      return false;
    props::GdipImage targetOwner;
    *targetOwner.put() = target;
    Gdiplus::GpGraphics* g = nullptr;
    if (GdipGetImageGraphicsContext(target, &g) != Gdiplus::Ok) return false;
    static constexpr Gdiplus::InterpolationMode kModes[] = {
        Gdiplus::InterpolationModeNearestNeighbor, Gdiplus::InterpolationModeBilinear,
        Gdiplus::InterpolationModeHighQualityBilinear, Gdiplus::InterpolationModeHighQualityBicubic};
    GdipSetInterpolationMode(g, kModes[std::clamp(quality, 0, 3)]);
    GdipSetPixelOffsetMode(g, Gdiplus::PixelOffsetModeHalf);
    const Gdiplus::Status drawn = GdipDrawImageRectI(g, image.get(), 0, 0, fit.cx, fit.cy);
    GdipDeleteGraphics(g);
    if (drawn != Gdiplus::Ok) return false;
    out.bitmap = std::move(dib);
    out.width = fit.cx;
    out.height = fit.cy;
    return true;
  }
};

class ChainedSource final : public ThumbnailSource {
 public:
  bool Make(const std::wstring& path, int width, int height, int quality, ThumbPicture& out,
            DWORD& error) override {
    if (ShellThumbnails().Make(path, width, height, quality, out, error)) return true;
    return GdiplusThumbnails().Make(path, width, height, quality, out, error);
  }
};

}  // namespace

// One decoding thread and the job it works on; shared with the thread, so a
// worker left behind keeps what it uses.
struct TimeLimitedSource::Worker {
  std::mutex mu;
  std::condition_variable cv;
  bool hasJob = false, done = false, quit = false;
  std::wstring path;
  int width = 0, height = 0, quality = 0;
  ThumbPicture picture;
  DWORD error = 0;
  bool ok = false;
  ThumbnailSource* inner = nullptr;

  static void Run(std::shared_ptr<Worker> self) {
    ComApartment com;  // the shell's thumbnail providers need one
    std::unique_lock lock(self->mu);
    for (;;) {
      self->cv.wait(lock, [&] { return self->hasJob || self->quit; });
      if (self->quit) return;
      const std::wstring path = self->path;
      const int w = self->width, h = self->height, q = self->quality;
      lock.unlock();
      ThumbPicture picture;
      DWORD error = 0;
      bool ok = false;
      try {
        ok = self->inner->Make(path, w, h, q, picture, error);
      } catch (...) {
        ok = false;
      }
      lock.lock();
      self->picture = std::move(picture);
      self->error = error;
      self->ok = ok;
      self->hasJob = false;
      self->done = true;
      self->cv.notify_all();
    }
  }
};

TimeLimitedSource::TimeLimitedSource(ThumbnailSource& inner, unsigned limitMs) : LimitMs(limitMs), inner_(inner) {}

TimeLimitedSource::~TimeLimitedSource() {
  if (!worker_) return;
  std::lock_guard lock(worker_->mu);
  worker_->quit = true;
  worker_->cv.notify_all();
}

bool TimeLimitedSource::Make(const std::wstring& path, int width, int height, int quality, ThumbPicture& out,
                             DWORD& error) {
  error = 0;
  props::EnsureGdiplus();  // started here, on the caller's thread, once
  std::erase_if(stuck_, [](const std::shared_ptr<Worker>& w) {
    std::lock_guard lock(w->mu);
    return w->done;
  });
  if (!stuck_.empty()) {
    error = ERROR_BUSY;
    return false;
  }
  if (!worker_) {
    worker_ = std::make_shared<Worker>();
    worker_->inner = &inner_;
    try {
      std::thread(&Worker::Run, worker_).detach();
    } catch (const std::system_error&) {
      worker_.reset();
      return inner_.Make(path, width, height, quality, out, error);
    }
  }
  std::shared_ptr<Worker> w = worker_;
  std::unique_lock lock(w->mu);
  w->path = path;
  w->width = width;
  w->height = height;
  w->quality = quality;
  w->done = false;
  w->hasJob = true;
  w->cv.notify_all();
  if (!w->cv.wait_for(lock, std::chrono::milliseconds(LimitMs), [&] { return w->done; })) {
    // Overran: that thread ends when (if ever) its decode returns.
    w->quit = true;
    stuck_.push_back(std::move(worker_));
    ++abandoned_;
    return false;
  }
  error = w->error;
  if (!w->ok) return false;
  out = std::move(w->picture);
  return true;
}

bool HasImageSignature(std::string_view head) {
  if (head.size() < 16) return false;
  auto starts = [&](std::string_view sig) { return head.substr(0, sig.size()) == sig; };
  using namespace std::string_view_literals;
  static constexpr std::string_view kSignatures[] = {
      "BM"sv, "GIF87a"sv, "GIF89a"sv, "\xFF\xD8\xFF"sv, "\x89PNG\r\n\x1A\n"sv, "II*\0"sv, "MM\0*"sv,
      "\0\0\1\0"sv, "\0\0\2\0"sv, "\xD7\xCD\xC6\x9A"sv, "\1\0\x09\0"sv, "\2\0\x09\0"sv,
  };
  for (std::string_view sig : kSignatures)
    if (starts(sig)) return true;
  // EMF: record type 1, then " EMF" at offset 40.
  return head.size() >= 44 && starts("\1\0\0\0"sv) && head.substr(40, 4) == " EMF"sv;
}

ThumbnailSource& ShellThumbnails() {
  static ShellSource s;
  return s;
}
ThumbnailSource& GdiplusThumbnails() {
  static GdiplusSource s;
  return s;
}
ThumbnailSource& DefaultThumbnails() {
  static ChainedSource chained;
  static TimeLimitedSource s(chained, 3000);
  return s;
}

SIZE FitPictureSize(int w, int h, int boxW, int boxH) {
  if (w <= 0 || h <= 0 || boxW <= 0 || boxH <= 0) return SIZE{1, 1};
  if (w <= boxW && h <= boxH) return SIZE{w, h};
  const double k = std::min(static_cast<double>(boxW) / w, static_cast<double>(boxH) / h);
  return SIZE{std::max(1, static_cast<int>(std::lround(w * k))), std::max(1, static_cast<int>(std::lround(h * k)))};
}

UniqueBitmap MakeDibSection(int w, int h, void** bits) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  return UniqueBitmap(::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, bits, nullptr, 0));
}

}  // namespace nv
