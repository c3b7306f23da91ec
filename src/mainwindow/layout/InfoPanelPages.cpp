#include "mainwindow/layout/InfoPanelPages.h"
#include "platform/WindowClass.h"

namespace nv {

namespace {
constexpr wchar_t kPanelClass[] = L"NvInfoPanel";
constexpr wchar_t kPageClass[] = L"NvInfoPage";
constexpr wchar_t kTextColourProp[] = L"NvTextColour";

// Pages and containers pass their controls' commands up to the panel.
LRESULT CALLBACK PageProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND || msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN)
    if (HWND parent = ::GetParent(h)) return ::SendMessageW(parent, msg, wp, lp);
  return ::DefWindowProcW(h, msg, wp, lp);
}

LRESULT CALLBACK PanelProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE)
    ::SetWindowLongPtrW(h, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
  auto* self = reinterpret_cast<InfoPanelPages*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
  switch (msg) {
    case WM_SIZE:
      if (self) self->Resized(LOWORD(lp), HIWORD(lp));
      return 0;
    case WM_COMMAND:
      if (self && self->onCommand) self->onCommand(reinterpret_cast<HWND>(lp), LOWORD(wp), HIWORD(wp));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (HANDLE c = ::GetPropW(reinterpret_cast<HWND>(lp), kTextColourProp))
        ::SetTextColor(reinterpret_cast<HDC>(wp), static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(c) - 1));
      ::SetBkColor(reinterpret_cast<HDC>(wp), ::GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
    case WM_NCDESTROY: ::SetWindowLongPtrW(h, GWLP_USERDATA, 0); break;
  }
  return ::DefWindowProcW(h, msg, wp, lp);
}

void RegisterClasses() {
  HINSTANCE inst = ::GetModuleHandleW(nullptr);
  static WindowClass panel(inst, kPanelClass, &PanelProc, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
  static WindowClass page(inst, kPageClass, &PageProc, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
}
}  // namespace

InfoPanelPages::InfoPanelPages(HWND window, const layout::LayoutSettings& settings) {
  RegisterClasses();
  HINSTANCE inst = ::GetModuleHandleW(nullptr);
  panel_ = ::CreateWindowExW(0, kPanelClass, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 200, 150, window, nullptr, inst,
                             this);
  for (int i = 0; i < kInfoPageCount; ++i)
    pages_[static_cast<size_t>(i)] =
        ::CreateWindowExW(0, kPageClass, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 200, 150, panel_, nullptr, inst,
                          nullptr);
  InfoStripStart start;
  start.showNav = settings.ShowNav;
  start.infoPanelWide = settings.InfoPanelWide;
  start.showInfoPanel = settings.ShowInfoPanel;
  start.infoPanelHeight = settings.InfoPanelHeight;
  strips_ = std::make_unique<InfoPanelStrips>(panel_, pages_, start);
  strips_->onTabChange = [this](int strip, int index) {
    if (strip == kInfoTabs && onPageChanged) onPageChanged(index);
  };
}

InfoPanelPages::~InfoPanelPages() {
  // The strips' host windows go before the strips that paint into them.
  if (panel_ && ::IsWindow(panel_)) {
    ::SetWindowLongPtrW(panel_, GWLP_USERDATA, 0);
    ::DestroyWindow(panel_);
  }
}

void InfoPanelPages::Resized(int width, int height) {
  if (!strips_) return;  // still being made
  strips_->PlaceInPanel(width, height);
  if (onResized) onResized();
}

int InfoPanelPages::CurrentPage() const { return strips_->InfoTabs().CurrentTab(); }

void InfoPanelPages::SelectPage(int i) {
  if (i < 0 || i >= kInfoPageCount || i == CurrentPage()) return;
  strips_->InfoTabs().CurrentTab(true, i);
}

void InfoPanelPages::SetShown(bool shown) {
  if (strips_->InfoTabs().StripVisible() != shown) strips_->InfoTabs().StripVisible(shown);
}

void InfoPanelPages::SetLabelColour(HWND label, COLORREF colour) {
  if (colour == CLR_INVALID) ::RemovePropW(label, kTextColourProp);
  else ::SetPropW(label, kTextColourProp, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(colour) + 1));
  ::InvalidateRect(label, nullptr, TRUE);
}

HWND InfoPanelPages::CreateContainer(HWND parent, bool framed) {
  RegisterClasses();
  return ::CreateWindowExW(framed ? WS_EX_STATICEDGE : 0, kPageClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                           0, 220, 147, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

}  // namespace nv
