#include "ImageFixtures.h"

#include "util/props/GdiplusSession.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace nvtest {

bool WriteTestImage(const std::wstring& path, int width, int height, ImageKind kind, bool mirrored) {
  using namespace Gdiplus::DllExports;
  if (!nv::props::EnsureGdiplus()) return false;
  Gdiplus::GpBitmap* bmp = nullptr;
  if (GdipCreateBitmapFromScan0(width, height, 0, PixelFormat24bppRGB, nullptr, &bmp) != Gdiplus::Ok) return false;
  nv::props::GdipImage owner;
  *owner.put() = bmp;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool light = (x >= width / 2) != mirrored;
      const BYTE v = static_cast<BYTE>(light ? 230 - y * 4 : 20 + x * 3);
      GdipBitmapSetPixel(bmp, x, y, 0xFF000000u | (v << 16) | (v << 8) | v);
    }
  // The built-in encoders: BMP, JPEG and PNG.
  CLSID clsid = {0x557CF400, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  clsid.Data1 = kind == ImageKind::Bmp ? 0x557CF400 : kind == ImageKind::Jpeg ? 0x557CF401 : 0x557CF406;
  return GdipSaveImageToFile(bmp, path.c_str(), &clsid, nullptr) == Gdiplus::Ok;
}

bool AddExifBlock(const std::wstring& path, const Bytes& tiff) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  Bytes jpeg(::GetFileSize(h, nullptr));
  DWORD got = 0;
  ::ReadFile(h, jpeg.data(), static_cast<DWORD>(jpeg.size()), &got, nullptr);
  ::CloseHandle(h);
  if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return false;
  const size_t len = 2 + 6 + tiff.size();
  const std::string head = std::string("\xFF\xD8\xFF\xE1") + char(len >> 8) + char(len & 0xFF) +
                           std::string("Exif\0\0", 6);
  Bytes out(head.begin(), head.end());
  out.reserve(head.size() + tiff.size() + jpeg.size());
  std::copy(tiff.begin(), tiff.end(), std::back_inserter(out));
  std::copy(jpeg.begin() + 2, jpeg.end(), std::back_inserter(out));
  h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ::WriteFile(h, out.data(), static_cast<DWORD>(out.size()), &got, nullptr);
  ::CloseHandle(h);
  return got == out.size();
}

}  // namespace nvtest
