// Messages in the status bar: the message section with a temporary colour
// and an icon, the overlay that covers the bar while overlay mode is on.
#include "controls/dialogs/DarkColor.h"
#include "mainwindow/statusbar/CStatusBar.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/BarImages.h"

namespace nv {

int& DefaultMessageIcon() {
  static int icon = 0;
  return icon;
}

void SetStatusBarText(CStatusBar& bar, const std::wstring& text, Color color, int icon, const std::wstring& iconKey,
                      int iconMode, int section, bool noLog) {
  color = static_cast<Color>(DarkColor(ToRgb(color == -1 ? InterfaceColors().messageColor : color)));
  if (bar.GetOverlayMode()) {
    bar.ShowOverlayMessage(true, text, iconKey, color, -1, false);
    return;
  }
  bar.ShowOverlayMessage(false, L"", L"", -1, -1, false);
  if (section != 2) {
    bar.SetSectionText(section, L"", L"", 0, false, false, text);
    return;
  }
  if (icon == -1 && !text.empty()) icon = DefaultMessageIcon();
  if (!iconKey.empty()) icon = BarImageIndex(iconKey);
  bar.SetSectionText(2, L"", L"", 0, false, noLog, text);
  bar.SetSectionColor(2, true, true, color);
  bar.ShowSectionIcon(icon, iconMode);
  bar.SetSectionMarked(2, true);
}

void CStatusBar::ShowOverlayMessage(bool show, const std::wstring& text, const std::wstring& /*iconKey*/, Color color,
                                    Color back, bool updateOnly) {
  if (show) {
    if (!(updateOnly && overlayShown && !text.empty())) {
      overlayShown = true;
      if (iconSurface_ && iconSurface_->hwnd()) ::ShowWindow(iconSurface_->hwnd(), SW_HIDE);
      SetSectionText(3, L"", L"", 0, false, false, L"");
      overlaySavedColor = Section(3).TextColor;
      if (!text.empty()) {
        if (color != -1) sections_[3].TextColor = color;
        backColor = back == -1 ? InterfaceColors().defaultBack : back;
        if (host_) host_->SetBackColor(ToRgb(backColor));
      }
    }
    size_t crlf = text.find(L"\r\n");
    if (crlf != std::wstring::npos)
      SetSectionText(3, text.substr(0, crlf), L"", 0, false, false, text.substr(crlf + 2));
    else
      SetSectionText(3, L"", L"", 0, false, false, text);
    Refresh();
    return;
  }
  if (!overlayShown) return;
  overlayShown = false;
  mediaShown = false;
  sections_[3].TextColor = overlaySavedColor;
  backColor = InterfaceColors().defaultBack;
  SetSectionText(3, L"", L"", 0, false, false, L"");
  sections_[3].Alignment = 0;
  if (iconSurface_ && iconSurface_->hwnd()) ::ShowWindow(iconSurface_->hwnd(), SW_SHOWNA);
  PaintStatusBar(true);
}

void CStatusBar::SetOverlayMode(bool value) {
  if (value == overlayMode) return;
  overlayMode = value;
  if (value) {
    overlayLeft = sections_[3].Left;
    if (iconSurface_ && iconSurface_->hwnd()) {
      RECT rc{};
      ::GetWindowRect(iconSurface_->hwnd(), &rc);
      if (HWND parent = ::GetParent(iconSurface_->hwnd()))
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rc), 2);
      sections_[3].Left = rc.left;
    }
  } else {
    ShowOverlayMessage(false, L"", L"", -1, -1, false);
    sections_[3].Left = overlayLeft;
  }
}

}  // namespace nv
