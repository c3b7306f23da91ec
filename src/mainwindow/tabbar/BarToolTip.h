#pragma once
// The bars' tooltip: one common-controls tooltip over a whole host window,
// whose text the bar changes as the pointer moves. Stands in for the
// toolbar's balloon tooltip until that exists; the bars only use Create,
// SetText, Text and ApplyColors.
#include "platform/Unique.h"
#include "platform/Win.h"
#include <string>

namespace nv {

class BarToolTip {
public:
  // delay and visible time in ms; visibleMs <= 0 keeps the system's.
  bool Create(HWND owner, int delayMs = 500, int visibleMs = 0);
  bool created() const { return wnd_.get() != nullptr; }
  HWND hwnd() const { return wnd_.get(); }
  // Nothing happens when the text is unchanged.
  void SetText(const std::wstring& text);
  const std::wstring& Text() const { return text_; }
  void ApplyColors(bool dark);

private:
  UniqueWindow wnd_;
  HWND owner_ = nullptr;
  std::wstring text_;
};

}  // namespace nv
