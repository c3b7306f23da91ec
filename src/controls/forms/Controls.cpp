#include "controls/forms/Controls.h"

namespace nv {

std::wstring WindowTextOf(HWND hwnd) {
  int len = ::GetWindowTextLengthW(hwnd);
  if (len <= 0) return {};
  std::wstring s(static_cast<size_t>(len) + 1, L'\0');
  int got = ::GetWindowTextW(hwnd, s.data(), len + 1);
  s.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return s;
}

RECT ControlRef::rect() const {
  RECT r{};
  ::GetWindowRect(h_, &r);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(h_), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void ControlRef::move(int x, int y, int w, int h) const {
  ::SetWindowPos(h_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlRef::moveTo(int x, int y) const {
  ::SetWindowPos(h_, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
}

int ComboRef::add(const std::wstring& item) const {
  return static_cast<int>(::SendMessageW(h_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str())));
}

std::wstring ComboRef::item(int index) const {
  auto len = ::SendMessageW(h_, CB_GETLBTEXTLEN, index, 0);
  if (len <= 0) return {};
  std::wstring s(static_cast<size_t>(len) + 1, L'\0');
  auto got = ::SendMessageW(h_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(s.data()));
  s.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return s;
}

std::vector<std::wstring> ComboRef::items() const {
  std::vector<std::wstring> out;
  for (int i = 0, n = count(); i < n; ++i) out.push_back(item(i));
  return out;
}

}  // namespace nv
