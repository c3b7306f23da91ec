#pragma once
// Small fixtures several test programs share: screen pixels of a rectangle,
// the bytes of a mount-point reparse buffer, and a guard that fails a test
// which raises a message box instead of blocking the run.
#include "app/util/MsgBox.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nvtest {

// Every pixel of r on dc, row by row.
inline std::vector<COLORREF> Pixels(HDC dc, const RECT& r) {
  std::vector<COLORREF> out;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) out.push_back(::GetPixel(dc, x, y));
  return out;
}

// A 64 x 64 white memory bitmap to draw into and read back.
struct Canvas {
  nv::UniqueDC dc{::CreateCompatibleDC(nullptr)};
  nv::UniqueBitmap bmp;
  HGDIOBJ old = nullptr;
  Canvas() {
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 64, -64, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bmp.reset(::CreateDIBSection(dc.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    old = ::SelectObject(dc.get(), bmp.get());
    Clear();
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() { ::SelectObject(dc.get(), old); }
  void Clear() {
    RECT all{0, 0, 64, 64};
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  }
  COLORREF at(int x, int y) const { return ::GetPixel(dc.get(), x, y); }
  // Pixels of the colour inside [l, r) x [t, b).
  int Count(COLORREF c, int l, int t, int r, int b) const {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += at(x, y) == c;
    return n;
  }
  // Pixels no longer white inside [l, r) x [t, b).
  int Changed(int l, int t, int r, int b) const { return (r - l) * (b - t) - Count(RGB(255, 255, 255), l, t, r, b); }
};

// The reparse data of a junction to target ("" gives an empty target).
inline std::vector<uint8_t> JunctionData(const std::wstring& target) {
  const std::wstring sub = target.empty() ? std::wstring() : L"\\??\\" + target;
  std::vector<uint8_t> d;
  auto u16 = [&](uint16_t v) {
    d.push_back(v & 0xFF);
    d.push_back(v >> 8);
  };
  const auto bytes = static_cast<uint16_t>(sub.size() * 2);
  for (uint16_t v : {uint16_t(0x0003), uint16_t(0xA000), uint16_t(8 + bytes + 4), uint16_t(0), uint16_t(0), bytes,
                     uint16_t(bytes + 2), uint16_t(0)})
    u16(v);
  for (wchar_t c : sub) u16(c);
  u16(0);
  u16(0);
  return d;
}

// Registered once per test program: every message box answers at once and
// fails the test that raised it, with its text.
class NoModalBoxes : public ::testing::Environment {
 public:
  void SetUp() override {
    nv::SetMessageBoxHook([](const nv::MessageBoxCall& call) -> std::optional<int> {
      ADD_FAILURE() << "message box: " << call.title << " / " << call.prompt;
      return IDCANCEL;
    });
  }
  void TearDown() override { nv::SetMessageBoxHook(nullptr); }
};

}  // namespace nvtest
