// CFly: set-up, placement, showing and hiding, entries and the list's events.
#include "controls/fly/CFly.h"
#include "controls/forms/Theme.h"
#include "controls/listex/ListExUtil.h"
#include "controls/ux/CUx.h"
#include "platform/Scoped.h"
#include "settings/SectionVars.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>
#include <cmath>
#include <cwchar>

namespace nv {
namespace {

long TooltipZoomPercent() { return settings::TooltipZoom > 0 ? settings::TooltipZoom : 100; }

long MaxTipWidth() { return std::lround(TooltipZoomPercent() / 100.0 * 800 * DisplayScale()); }

// The host's rectangle in its parent's client pixels.
RECT RectInParent(HWND hwnd) {
  RECT r{};
  if (!hwnd) return r;
  ::GetWindowRect(hwnd, &r);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

UniqueFont MakeFont(const std::wstring& name, double size, bool bold, bool italic) {
  LOGFONTW lf{};
  WindowDC screen(nullptr);
  lf.lfHeight = -static_cast<LONG>(std::lround(size * ::GetDeviceCaps(screen, LOGPIXELSY) / 72.0));
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = italic ? TRUE : FALSE;
  lf.lfCharSet = DEFAULT_CHARSET;
  wcsncpy_s(lf.lfFaceName, name.c_str(), _TRUNCATE);
  return UniqueFont(::CreateFontIndirectW(&lf));
}

}  // namespace

CFly::~CFly() {
  // Unbind the list first: it lives on the list box, which goes next.
  if (list_) {
    list_->events = {};
    list_->TerminateList();
    list_.reset();
  }
  toolTip_.DestroyToolTip();
  SubclassListBox(false);
  if (host_ && hostHwnd_ && ::IsWindow(hostHwnd_)) host_->events().paint = nullptr;
}

void CFly::Init(HostWindow& host) {
  host_ = &host;
  ::SetWindowPos(host.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  listBox_.Create(host.hwnd(), 0, 0, 16, 16, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
  // The list box carries the host's name with "_List" (what tests and
  // window spies look for).
  wchar_t name[128]{};
  ::GetWindowTextW(host.hwnd(), name, 128);
  ::SetWindowTextW(listBox_.hwnd(), (std::wstring(name) + L"_List").c_str());
  listBox_.SetBackColor(CurrentTheme().window);
  SubclassListBox(true);

  toolTip_.Balloon(0);
  toolTip_.InitialDelay(infotips::InfoTipDelayInitial);
  toolTip_.AutoPopDelay(infotips::InfoTipVisibleTime);
  toolTip_.Transparent(true);
  toolTip_.CreateToolTip(listBox_.hwnd(), ::GetAncestor(host.hwnd(), GA_ROOT));
  toolTip_.SetMaxWidth(50, MaxTipWidth());
  toolTip_.SetMargins(4, 3, 4, 3);

  hostHwnd_ = host.hwnd();
  host.events().paint = [this](HDC dc, const RECT& rc) { PaintHost(dc, rc); };
}

void CFly::Clear(bool redraw) {
  if (list_) list_->Clear(redraw);
}

void CFly::Move(FlyPlace& place) {
  const RECT r = RectInParent(hostHwnd_);
  if (!place.left) place.left = r.left;
  if (!place.top) place.top = r.top;
  if (!place.width) place.width = r.right - r.left;
  if (!place.height) place.height = r.bottom - r.top;
  const long width = std::max(16L, *place.width), height = std::max(16L, *place.height);
  if (host_) host_->Move(*place.left, *place.top, width, height);
}

void CFly::Move(long left, long top, long width, long height) {
  FlyPlace place{left, top, width, height};
  Move(place);
}

long CFly::Left() const { return RectInParent(hostHwnd_).left; }
long CFly::Top() const { return RectInParent(hostHwnd_).top; }
long CFly::Width() const {
  const RECT r = RectInParent(hostHwnd_);
  return r.right - r.left;
}
long CFly::Height() const {
  const RECT r = RectInParent(hostHwnd_);
  return r.bottom - r.top;
}

void CFly::SetBackColor(Color c) {
  backColor_ = c;
  if (host_) host_->SetBackColor(ToRgb(c));
}

void CFly::SetInputLocked(bool v) {
  inputLocked_ = v;
  if (list_) list_->SetInputLocked(v);
}

void CFly::SetSelectionColors(Color text, Color back) {
  selTextColor_ = text;
  selBackColor_ = back;
}

void CFly::SetMarkedItems(bool enable, const std::vector<std::wstring>& texts, long count, Color color,
                          bool invert) {
  markItems_ = enable;
  if (count > 0) markTexts_ = texts;
  markCount_ = count;
  markColor_ = color;
  markInvert_ = invert;
}

void CFly::SetListMargins(long left, long top, long right, long bottom) {
  listLeft_ = left;
  listTop_ = top;
  listRight_ = Width() - right;
  listBottom_ = Height() - bottom;
}

void CFly::DrawFrame(bool menuColors) {
  if (menuColors) {
    SetBackColor(ThemeColor(SysColorValue(COLOR_MENU), ColorRole::Back));
    foreColor_ = ThemeColor(SysColorValue(COLOR_MENUTEXT), ColorRole::Text);
  }
  frameColor_ = IsDarkModeOn() ? AdjustLightness(ThemeColor(backColor_, ColorRole::Back), 25)
                               : SysColorValue(COLOR_BTNSHADOW);
  frameSize_ = SIZE{Width(), Height()};
  shadowStrips_.reset();  // a new frame is drawn at the size the owner just set
  if (host_) host_->Redraw();
  listLeft_ = 3;
  listTop_ = 3;
  listRight_ = frameSize_.cx - 3;
  listBottom_ = frameSize_.cy - 3;
}

void CFly::PaintHost(HDC dc, const RECT&) {
  if (frameColor_) Ux().FrameRectXY(dc, 0, 0, frameSize_.cx - 1, frameSize_.cy - 1, *frameColor_, false, 1);
  if (!shadowStrips_) return;
  // The captured background, darkened, in the strips right of and below
  // the frame.
  UniqueDC mem(::CreateCompatibleDC(dc));
  SelectGuard keep(mem.get(), shadowStrips_.get());
  const long w = shadowBase_.cx, h = shadowBase_.cy;
  ::BitBlt(dc, w, 0, 3, h + 3, mem.get(), w, 0, SRCCOPY);
  ::BitBlt(dc, 0, h, w + 3, 3, mem.get(), 0, h, SRCCOPY);
}

bool CFly::Visible() const { return hostHwnd_ && (::GetWindowLongW(hostHwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }

void CFly::SetVisible(bool show) {
  if (!hostHwnd_ || Visible() == show) return;
  if (show) {
    HWND focus = ::GetFocus();
    HWND form = ::GetAncestor(hostHwnd_, GA_ROOT);
    if (focus && (focus == form || ::IsChild(form, focus)) && focus != listBox_.hwnd()) previousControl_ = focus;
  }
  if (show) {
    // The popup floats over its siblings: each must leave its area alone
    // when it paints, or a pane repainting under it would draw over it.
    for (HWND w = ::GetWindow(hostHwnd_, GW_HWNDFIRST); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
      const LONG style = ::GetWindowLongW(w, GWL_STYLE);
      if (w != hostHwnd_ && !(style & WS_CLIPSIBLINGS)) ::SetWindowLongW(w, GWL_STYLE, style | WS_CLIPSIBLINGS);
    }
  }
  const bool focusInside = !show && (::GetFocus() == listBox_.hwnd() || ::IsChild(hostHwnd_, ::GetFocus()));
  ::SetWindowPos(hostHwnd_, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  if (Visible()) {
    ++showing_;
    // The popup opens under the pointer: a window of the form that holds
    // the mouse (a list's hover tracking) would take its clicks.
    HWND capture = ::GetCapture();
    if (capture && capture != listBox_.hwnd() && ::GetAncestor(capture, GA_ROOT) == ::GetAncestor(hostHwnd_, GA_ROOT))
      ::ReleaseCapture();
    ::SetFocus(listBox_.hwnd());
  } else if (focusInside && previousControl_ && ::IsWindowVisible(previousControl_)) {
    // A hidden window keeps no keyboard focus: give it back where it was.
    ::SetFocus(previousControl_);
  }
  if (shadow_ && Visible()) RefreshShadow();
}

void CFly::Hide() {
  bool cancel = false;
  if (events.BeforeHide) events.BeforeHide(previousControl_, cancel);
  if (!cancel) SetVisible(false);
  markItems_ = false;
}

void CFly::SetToolTipText(const std::wstring& text) { toolTip_.Text(text); }

void CFly::SetFont(const std::wstring& name, float size, bool bold, bool italic) {
  font_ = MakeFont(name, size, bold, italic);
  bold_ = bold;
  italic_ = italic;
  if (host_) host_->SetFont(font_.get());
  SetToolTipFont(size, name);
}

void CFly::SetToolTipFont(float size, const std::wstring& name) {
  TipFontSpec spec;
  spec.name = name;
  spec.points = size * TooltipZoomPercent() / 100.0;
  toolTip_.SetFont(spec);
  toolTip_.SetMaxWidth(50, MaxTipWidth());
}

void CFly::RefreshShadow() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  DrawShadow();
}

void CFly::ForwardWheel(double& delta, double& remainder, bool& handled) {
  if (!list_) return;
  list_->ScrollBars().HandleVScroll(delta, false, remainder);
  handled = true;
}

}  // namespace nv
