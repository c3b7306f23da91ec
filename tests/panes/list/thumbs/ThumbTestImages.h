#pragma once
// Small BMP files of one colour for thumbnail tests.
#include "platform/Win.h"
#include "util/props/GdiplusSession.h"
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace nv::testing_images {

// Writes a w x h 24-bit BMP filled with colour.
inline bool WriteSolidBmp(const std::wstring& path, int w, int h, COLORREF colour) {
  const int stride = (w * 3 + 3) & ~3;
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  ih.biSize = sizeof ih;
  ih.biWidth = w;
  ih.biHeight = h;
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  ih.biSizeImage = stride * h;
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof fh + sizeof ih;
  fh.bfSize = fh.bfOffBits + ih.biSizeImage;
  std::vector<std::uint8_t> row(stride, 0);
  for (int x = 0; x < w; ++x) {
    row[x * 3] = GetBValue(colour);
    row[x * 3 + 1] = GetGValue(colour);
    row[x * 3 + 2] = GetRValue(colour);
  }
  std::ofstream f(std::filesystem::path(path), std::ios::binary);
  f.write(reinterpret_cast<const char*>(&fh), sizeof fh);
  f.write(reinterpret_cast<const char*>(&ih), sizeof ih);
  for (int y = 0; y < h; ++y) f.write(reinterpret_cast<const char*>(row.data()), stride);
  return static_cast<bool>(f);
}

// Writes a w x h picture through GDI+ in the encoder's format ("image/jpeg",
// "image/png"): the left half in colour, the right half in second.
inline bool WritePicture(const std::wstring& path, const wchar_t* mime, int w, int h, COLORREF colour,
                         COLORREF second) {
  using namespace Gdiplus::DllExports;
  if (!props::EnsureGdiplus()) return false;
  UINT count = 0, bytes = 0;
  GdipGetImageEncodersSize(&count, &bytes);
  std::vector<std::uint8_t> buffer(bytes);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (!bytes || GdipGetImageEncoders(count, bytes, codecs) != Gdiplus::Ok) return false;
  const CLSID* encoder = nullptr;
  for (UINT i = 0; i < count; ++i)
    if (std::wstring(codecs[i].MimeType) == mime) encoder = &codecs[i].Clsid;
  if (!encoder) return false;
  Gdiplus::GpBitmap* bitmap = nullptr;
  if (GdipCreateBitmapFromScan0(w, h, 0, PixelFormat24bppRGB, nullptr, &bitmap) != Gdiplus::Ok) return false;
  Gdiplus::GpGraphics* g = nullptr;
  GdipGetImageGraphicsContext(bitmap, &g);
  Gdiplus::GpSolidFill* left = nullptr;
  Gdiplus::GpSolidFill* right = nullptr;
  auto argb = [](COLORREF c) { return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
  GdipCreateSolidFill(argb(colour), &left);
  GdipCreateSolidFill(argb(second), &right);
  GdipFillRectangleI(g, left, 0, 0, w / 2, h);
  GdipFillRectangleI(g, right, w / 2, 0, w - w / 2, h);
  GdipDeleteBrush(left);
  GdipDeleteBrush(right);
  GdipDeleteGraphics(g);
  const bool ok = GdipSaveImageToFile(bitmap, path.c_str(), encoder, nullptr) == Gdiplus::Ok;
  GdipDisposeImage(bitmap);
  return ok;
}

}  // namespace nv::testing_images
