#include "mainwindow/infopanel/PagePlacement.h"
#include "controls/forms/Scale.h"
#include <algorithm>

namespace nv {
namespace {
constexpr int kEditMargin = 4;  // pixels between an edit box's frame and its text
}  // namespace

RECT PlaceOnPage(HWND page, const PagePlace& p) {
  RECT rc{};
  ::GetClientRect(page, &rc);
  const int left = Scaled(p.x), top = Scaled(p.y), margin = Scaled(4);
  const int width = p.w > 0 ? Scaled(p.w) : std::max(Scaled(40), static_cast<int>(rc.right) - left - margin);
  const int height = p.h > 0 ? Scaled(p.h) : std::max(Scaled(20), static_cast<int>(rc.bottom) - top - margin);
  return {left, top, left + width, top + height};
}

HWND CreateFieldOnPage(HWND page, const PagePlace& p) {
  const RECT r = PlaceOnPage(page, p);
  return ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, page, nullptr,
                           reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(page, GWLP_HINSTANCE)), nullptr);
}

void PagePlacements::Add(HWND window, HWND page, const PagePlace& p) {
  if (!window) return;
  entries_.push_back({page, p, [window](const RECT& r) {
                        ::SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                       SWP_NOZORDER | SWP_NOACTIVATE);
                      }});
  entries_.back().move(PlaceOnPage(page, p));
}

void PagePlacements::AddBox(CEdit& box, HostWindow& host, HWND page, const PagePlace& p, const PageBoxLook& look,
                            const std::wstring& text) {
  const RECT r = PlaceOnPage(page, p);
  host.Create(page, r.left, r.top, r.right - r.left, r.bottom - r.top, WS_CHILD | WS_CLIPCHILDREN);
  box.CreateEdit(nullptr, look.kind, kEditMargin, 0, 0, 0, 0, -1, false, text, &host, false, look.allowFind,
                 look.followDarkMode);
  if (look.shown) box.Active(true);
  entries_.push_back({page, p, [&box](const RECT& to) {
                        if (box.hWnd()) box.Move(to.left, to.top, to.right - to.left, to.bottom - to.top);
                      }});
}

void PagePlacements::Arrange() const {
  for (const Entry& e : entries_)
    if (e.page) e.move(PlaceOnPage(e.page, e.place));
}

}  // namespace nv
