#pragma once
// A plain tooltip for one control window: the tip of the whole window, its
// text changed only when it differs. Stands where the program's balloon
// tooltip class will be used.
#include "platform/Unique.h"
#include "platform/Win.h"
#include <string>
#include <vector>

namespace nv {

class HostToolTip {
public:
  // visibleMs 0 keeps the system's time.
  bool Create(HWND tool, int initialDelayMs = 500, int visibleMs = 0);
  void Destroy();
  // Another window that shows the same tip (a child covering the tool).
  void AddWindow(HWND window);
  void SetText(const std::wstring& text);
  const std::wstring& Text() const noexcept { return text_; }
  void SetFont(HFONT font);
  void SetMaxTipWidth(int pixels);
  void SetMargins(int left, int top, int right, int bottom);
  HWND hwnd() const noexcept { return tip_.get(); }

private:
  TOOLINFOW Info(HWND tool);
  UniqueWindow tip_;
  std::vector<HWND> tools_;
  std::wstring text_;
};

}  // namespace nv
