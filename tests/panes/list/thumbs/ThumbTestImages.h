#pragma once
// Small BMP files of one colour for thumbnail tests.
#include "platform/Win.h"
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

}  // namespace nv::testing_images
