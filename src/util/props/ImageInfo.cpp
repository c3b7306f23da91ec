#include "util/props/ImageInfo.h"

#include "platform/Unique.h"
#include "util/props/GdiplusSession.h"
#include "util/props/NumberText.h"
#include "util/props/ShellProperty.h"
#include "util/props/ShellText.h"
#include "util/props/SystemText.h"
#include "util/text/ExtList.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace nv::props {
namespace {

using Gdiplus::DllExports::GdipBitmapGetPixel;
using Gdiplus::DllExports::GdipCreateBitmapFromScan0;
using Gdiplus::DllExports::GdipDeleteGraphics;
using Gdiplus::DllExports::GdipDrawImageRectI;
using Gdiplus::DllExports::GdipGetImageGraphicsContext;
using Gdiplus::DllExports::GdipGetImageHeight;
using Gdiplus::DllExports::GdipGetImageWidth;
using Gdiplus::DllExports::GdipLoadImageFromFile;

uint32_t Be16(const uint8_t* p) { return (p[0] << 8) | p[1]; }
uint32_t Be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
uint32_t Le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
int32_t Le32(const uint8_t* p) { return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24)); }

// Reads up to n bytes at a 0-based offset.
size_t ReadSome(HANDLE h, uint64_t offset, void* buf, size_t n) {
  LARGE_INTEGER to;
  to.QuadPart = static_cast<LONGLONG>(offset);
  DWORD got = 0;
  if (!::SetFilePointerEx(h, to, nullptr, FILE_BEGIN) || !::ReadFile(h, buf, static_cast<DWORD>(n), &got, nullptr))
    return 0;
  return got;
}

bool JpegSize(HANDLE h, long long& w, long long& hgt) {
  uint64_t pos = 2;
  for (int guard = 0; guard < 10000; ++guard) {
    uint8_t m[4];
    if (ReadSome(h, pos, m, 4) < 4 || m[0] != 0xFF) return false;
    const uint8_t marker = m[1];
    if (marker == 0xFF) { ++pos; continue; }  // fill byte
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) { pos += 2; continue; }
    const uint32_t len = Be16(m + 2);
    if (len < 2) return false;
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof) {
      uint8_t s[5];
      if (ReadSome(h, pos + 4, s, 5) < 5) return false;
      hgt = Be16(s + 1);
      w = Be16(s + 3);
      return w > 0 && hgt > 0;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;
    pos += 2 + len;
  }
  return false;
}

// Our own readers of the common headers: no image decoding.
bool HeaderSize(HANDLE h, long long& w, long long& hgt) {
  uint8_t b[32] = {};
  const size_t n = ReadSome(h, 0, b, sizeof b);
  if (n >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G' && b[12] == 'I' && b[13] == 'H') {
    w = Be32(b + 16);
    hgt = Be32(b + 20);
    return true;
  }
  if (n >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F' && b[3] == '8') {
    w = Le16(b + 6);
    hgt = Le16(b + 8);
    return true;
  }
  if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
    const int32_t header = Le32(b + 14);
    if (header == 12) {  // the old core header holds 16-bit sizes
      w = Le16(b + 18);
      hgt = Le16(b + 20);
    } else {
      w = Le32(b + 18);
      const long long y = Le32(b + 22);
      hgt = y < 0 ? -y : y;  // a negative height marks a top-down bitmap
    }
    return true;
  }
  if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) return JpegSize(h, w, hgt);
  return false;
}

}  // namespace

bool GetImageDimensions(const std::wstring& path, long long& width, long long& height, std::wstring& errorText) {
  {
    UniqueFile h(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, 0, nullptr));
    if (!h) {
      errorText = SystemErrorText(::GetLastError());
      return false;
    }
    long long w = 0, hgt = 0;
    if (HeaderSize(h.get(), w, hgt)) {
      width = w;
      height = hgt;
      return true;
    }
  }
  if (ExtInList(std::wstring(kVideoExtensions) + ShellPropertySettings().videoCustomExtensions, path)) {
    // Videos: the frame size as the shell knows it.
    const size_t slash = path.find_last_of(L'\\');
    std::wstring folder = path.substr(0, slash + 1);
    const std::wstring name = path.substr(slash + 1);
    const long long w = static_cast<long long>(ValNumber(GetShellProperty(folder, name, kShellByName, L"System.Video.FrameWidth")));
    const long long hgt = static_cast<long long>(ValNumber(GetShellProperty(folder, name, kShellByName, L"System.Video.FrameHeight")));
    if (w > 0 && hgt > 0) {
      width = w;
      height = hgt;
      return true;
    }
    errorText = L"The video's frame size is not known.";
    return false;
  }
  if (!EnsureGdiplus()) {
    errorText = L"GDI+ is not available.";
    return false;
  }
  GdipImage image;
  const auto status = GdipLoadImageFromFile(path.c_str(), image.put());
  if (status != Gdiplus::Ok || !image.get()) {
    errorText = L"Cannot read the image (GDI+ status " + std::to_wstring(status) + L").";
    return false;
  }
  UINT w = 0, hgt = 0;
  GdipGetImageWidth(image.get(), &w);
  GdipGetImageHeight(image.get(), &hgt);
  width = w;
  height = hgt;
  return true;
}

std::wstring GetImageHash(const std::wstring& path) {
  if (!EnsureGdiplus()) return {};
  GdipImage image;
  if (GdipLoadImageFromFile(path.c_str(), image.put()) != Gdiplus::Ok || !image.get()) return {};
  constexpr int kW = 9, kH = 8;
  Gdiplus::GpBitmap* small = nullptr;
  if (GdipCreateBitmapFromScan0(kW, kH, 0, PixelFormat32bppARGB, nullptr, &small) != Gdiplus::Ok) return {};
  GdipImage smallOwner;
  *smallOwner.put() = small;
  Gdiplus::GpGraphics* g = nullptr;
  if (GdipGetImageGraphicsContext(small, &g) != Gdiplus::Ok) return {};
  GdipDrawImageRectI(g, image.get(), 0, 0, kW, kH);
  GdipDeleteGraphics(g);
  int grey[kH][kW];
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      Gdiplus::ARGB c = 0;
      GdipBitmapGetPixel(small, x, y, &c);
      grey[y][x] = (77 * ((c >> 16) & 0xFF) + 150 * ((c >> 8) & 0xFF) + 29 * (c & 0xFF)) >> 8;
    }
  }
  uint64_t bits = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x + 1 < kW; ++x) bits = (bits << 1) | (grey[y][x] > grey[y][x + 1] ? 1u : 0u);
  wchar_t buf[17];
  std::swprintf(buf, 17, L"%016llx", static_cast<unsigned long long>(bits));
  return buf;
}

}  // namespace nv::props
