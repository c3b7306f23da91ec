#pragma once
// The information strip of a read-only instance across the top of the main
// window ("ReadOnlyBar": "RRGGBB;RRGGBB;text", background, text colour, text).
#include "platform/Unique.h"
#include "platform/Win.h"
#include <string>

namespace nv {

struct ReadOnlyBarLook {
  bool shown = false;
  COLORREF back = 0, fore = 0;
  std::wstring text;
};
// Shown only for a read-only instance and a setting of at least three parts.
ReadOnlyBarLook ParseReadOnlyBar(bool readOnlyInstance, const std::wstring& setting);

class ReadOnlyStrip {
public:
  explicit ReadOnlyStrip(HWND window);
  // Shows the strip across `width` pixels when it is asked for; returns its
  // height (0 when none), where the bars begin.
  int Arrange(const ReadOnlyBarLook& look, int width);
  HWND hwnd() const { return strip_; }
  void Paint(HDC dc);

private:
  HWND strip_ = nullptr;   // a child of the main window, destroyed with it
  ReadOnlyBarLook look_;
  UniqueFont font_;
};

}  // namespace nv
