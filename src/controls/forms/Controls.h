#pragma once
// Thin wrappers over the standard controls: a handle plus the calls forms
// make on it. They own nothing; the window belongs to its parent form.
#include "platform/Win.h"
#include <string>
#include <vector>

namespace nv {

std::wstring WindowTextOf(HWND hwnd);

class ControlRef {
public:
  ControlRef(HWND h = nullptr) noexcept : h_(h) {}
  HWND hwnd() const noexcept { return h_; }
  explicit operator bool() const noexcept { return h_ != nullptr; }

  std::wstring text() const { return WindowTextOf(h_); }
  void setText(const std::wstring& t) const { ::SetWindowTextW(h_, t.c_str()); }
  bool enabled() const { return ::IsWindowEnabled(h_) != FALSE; }
  void setEnabled(bool on) const { ::EnableWindow(h_, on); }
  bool visible() const { return (::GetWindowLongW(h_, GWL_STYLE) & WS_VISIBLE) != 0; }
  void setVisible(bool on) const { ::ShowWindow(h_, on ? SW_SHOWNA : SW_HIDE); }
  void focus() const { ::SetFocus(h_); }
  // Position and size in the parent's client coordinates.
  RECT rect() const;
  int left() const { return rect().left; }
  int top() const { return rect().top; }
  int width() const { auto r = rect(); return r.right - r.left; }
  int height() const { auto r = rect(); return r.bottom - r.top; }
  void move(int x, int y, int w, int h) const;
  void moveTo(int x, int y) const;

protected:
  HWND h_;
};

class ButtonRef : public ControlRef {
public:
  using ControlRef::ControlRef;
  bool checked() const { return ::SendMessageW(h_, BM_GETCHECK, 0, 0) == BST_CHECKED; }
  void setChecked(bool on) const { ::SendMessageW(h_, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }
};

class EditRef : public ControlRef {
public:
  using ControlRef::ControlRef;
  void select(int start, int end) const { ::SendMessageW(h_, EM_SETSEL, start, end); }
  void setReadOnly(bool on) const { ::SendMessageW(h_, EM_SETREADONLY, on, 0); }
  void setLimit(int chars) const { ::SendMessageW(h_, EM_LIMITTEXT, chars, 0); }
};

class ComboRef : public ControlRef {
public:
  using ControlRef::ControlRef;
  int add(const std::wstring& item) const;
  void clear() const { ::SendMessageW(h_, CB_RESETCONTENT, 0, 0); }
  int count() const { return static_cast<int>(::SendMessageW(h_, CB_GETCOUNT, 0, 0)); }
  int selected() const { return static_cast<int>(::SendMessageW(h_, CB_GETCURSEL, 0, 0)); }
  void select(int index) const { ::SendMessageW(h_, CB_SETCURSEL, index, 0); }
  std::wstring item(int index) const;
  std::vector<std::wstring> items() const;
};

using LabelRef = ControlRef;

}  // namespace nv
