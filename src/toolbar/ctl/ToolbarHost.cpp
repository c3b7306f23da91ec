// The toolbar's host window and canvas: creation, colours, listeners, size
// and place, and showing the canvas on screen.
#include "app/ErrorReport.h"
#include "controls/forms/HostWindow.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "mainwindow/tabbar/BarColors.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/tooltip/CBalloonToolTip.h"
#include "util/look/ModifyHsl.h"

namespace nv {

namespace {

constexpr wchar_t kHostClass[] = L"NvToolbar2Host";

const WindowClass& HostClass() {
  static WindowClass cls(::GetModuleHandleW(nullptr), kHostClass, ToolbarHostProc, CS_DBLCLKS);
  return cls;
}

}  // namespace

CToolbar2::CToolbar2() { InitColors(); }

CToolbar2::~CToolbar2() {
  listeners_.clear();
  if (IsCaptured && ::GetCapture() == host_.get()) ::ReleaseCapture();
  if (dropTarget_) SetAllowDrop(false);
  if (host_) ::SetWindowLongPtrW(host_.get(), GWLP_USERDATA, 0);
  for (ButtonRecord& b : Buttons)
    if (b.FileIcon) ::DestroyIcon(b.FileIcon);
}

void CToolbar2::Raise(const std::function<void(CToolbar2Events&)>& f) {
  // A copy: a listener may unregister itself while the event runs.
  std::vector<Listener> now = listeners_;
  for (const Listener& l : now) f(*l.sink);
}

int32_t CToolbar2::Advise(CToolbar2Events* sink) {
  if (!sink) return 0;
  listeners_.push_back({nextCookie_, sink});
  return nextCookie_++;
}

void CToolbar2::Unadvise(int32_t cookie) {
  std::erase_if(listeners_, [cookie](const Listener& l) { return l.cookie == cookie; });
}

void CToolbar2::InitColors() {
  InterfaceColorSet ic = InterfaceColors();
  Color face = ic.face != -1 ? ic.face : static_cast<Color>(::GetSysColor(COLOR_BTNFACE));
  if (DarkModeSetting() == 1) {
    Color themed = ic.faceThemed != -1 ? ic.faceThemed : ThemeColor(face, ColorRole::Back);
    int sat = 0;  // no dark tint setting yet: a grey frame
    FrameColor = static_cast<int32_t>(ModifyHSL(static_cast<COLORREF>(themed), kKeepHsl, sat, kKeepHsl, 0, 0, 23,
                                                -1, -1, -1, -1, -1, -1));
    HotColor = ShadeColor(themed, 112);
    CheckedColor = ShadeColor(themed, 106);
    CheckedHotColor = ShadeColor(themed, 116);
    PushedColor = ShadeColor(themed, 120);
  } else {
    FrameColor = ShadeColor(face, 90);
    HotColor = ShadeColor(face, 140);
    CheckedColor = ShadeColor(face, 180);
    CheckedHotColor = ShadeColor(face, 160);
    PushedColor = ShadeColor(face, 190);
  }
  CheckedFrameColor = FrameColor;
}

bool CToolbar2::Attach(HWND parent, bool transparentTip, const std::wstring& backColorText) {
  if (!HostClass().ok()) return false;
  HWND h = ::CreateWindowExW(0, kHostClass, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent, nullptr,
                             ::GetModuleHandleW(nullptr), this);
  if (!h) return false;
  host_.reset(h);
  BackColorText = backColorText;
  transparentTip_ = transparentTip;
  CreateTip(h, parent, transparentTip);
  IsAttached = true;
  ApplyBackColor(false);
  return true;
}

void CToolbar2::ApplyBackColor(bool redraw) {
  InterfaceColorSet ic = InterfaceColors();
  Color face = ic.face != -1 ? ic.face : static_cast<Color>(::GetSysColor(COLOR_BTNFACE));
  BackColor = ic.faceThemed != -1 ? ic.faceThemed : ThemeColor(face, ColorRole::Back);
  SeparatorColor = -1;
  if (!BackColorText.empty()) BackColor = ThemeColor(HexToColor(BackColorText), ColorRole::Back);
  Ux().SetToolbarBackColor(BackColor);
  InitColors();
  if (tip_) tip_->ApplyColors(redraw);
  if (redraw) Rearrange(true, true, false, false, true, false);
}

// ---- canvas -----------------------------------------------------------------

void CToolbar2::EnsureCanvas(int32_t width, int32_t height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (canvas_.width() == width && canvas_.height() == height) return;
  canvas_.Free();
  canvas_.Create(width, height);
  canvasFontName_.clear();  // the new DC has the stock font
  canvasFontSize_ = 0;
  if (canvasFont_) {
    ::SelectObject(canvas_.dc(), canvasFont_.get());
    canvasFontName_ = fontNameSel_;
    canvasFontSize_ = fontSizeSel_;
  }
  ::SetBkMode(canvas_.dc(), TRANSPARENT);
}

void CToolbar2::ClearCanvas() {
  if (!canvas_.dc()) return;
  RECT rc{0, 0, canvas_.width(), canvas_.height()};
  Ux().FillRectColor(canvas_.dc(), rc, BackColor);
}

uint32_t CToolbar2::CanvasPixel(int32_t x, int32_t y) const {
  if (!canvas_.bits() || x < 0 || y < 0 || x >= canvas_.width() || y >= canvas_.height()) return 0;
  return canvas_.bits()[y * canvas_.width() + x] & 0x00FFFFFFu;
}

void CToolbar2::ApplyCanvasFont(const std::wstring& name, float size) {
  if (size <= 0) size = 9;
  fontNameSel_ = name;
  fontSizeSel_ = size;
  if (canvas_.dc() && canvasFont_ && canvasFontName_ == name && canvasFontSize_ == size) return;
  LOGFONTW lf{};
  lf.lfHeight = -RoundToInt(size * 96.0 * ScreenScale() / 72.0);
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = CLEARTYPE_QUALITY;
  std::wstring face = name.empty() ? L"Tahoma" : name;
  lstrcpynW(lf.lfFaceName, face.c_str(), LF_FACESIZE);
  UniqueFont font(::CreateFontIndirectW(&lf));
  if (!font) return;
  if (canvas_.dc()) ::SelectObject(canvas_.dc(), font.get());
  canvasFont_ = std::move(font);
  canvasFontName_ = name;
  canvasFontSize_ = size;
}

int32_t CToolbar2::TextHeight() {
  if (!canvas_.dc()) EnsureCanvas(1, 1);
  TEXTMETRICW tm{};
  ::GetTextMetricsW(canvas_.dc(), &tm);
  return tm.tmHeight;
}

void CToolbar2::RefreshHost(bool now) {
  if (!host_) return;
  ::InvalidateRect(host_.get(), nullptr, FALSE);
  if (now) ::UpdateWindow(host_.get());
}

void CToolbar2::OnPaint() {
  PaintDC pdc(host_.get());
  RECT client{};
  ::GetClientRect(host_.get(), &client);
  HDC dc = pdc.get();
  int32_t w = std::min<int32_t>(client.right, canvas_.width());
  int32_t h = std::min<int32_t>(client.bottom, canvas_.height());
  if (canvas_.dc() && w > 0 && h > 0) ::BitBlt(dc, 0, 0, w, h, canvas_.dc(), 0, 0, SRCCOPY);
  // What the canvas does not cover shows the background.
  if (client.right > w) Ux().FillRectXY(dc, w, 0, client.right, client.bottom, BackColor, false, 0);
  if (client.bottom > h) Ux().FillRectXY(dc, 0, h, w, client.bottom, BackColor, false, 0);
  if (ChevronShown) PaintOverflowInto(dc, OverflowLeft);
}

// ---- size, place, visibility ---------------------------------------------------

void CToolbar2::SetWidth(int32_t value) {
  int32_t w = std::max(0, value);
  int32_t d = w - WidthPx;
  if (d == 0) return;
  WidthPx = w;
  if (host_) {
    RECT rc{};
    ::GetWindowRect(host_.get(), &rc);
    ::SetWindowPos(host_.get(), nullptr, 0, 0, w, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (IsScrolled() && !Wraps) {
    if (ContentSpan <= WidthPx) RefreshLayout();
    else ScrollByPixels(d, false, true);
  }
  if (RefreshHint == 0 && UseOverflowPicture) UpdateOverflow();
  RefreshHost(false);
}

void CToolbar2::SetCanvasHeight(int32_t pixels) {
  CanvasHeight = pixels;
  if (host_) {
    RECT rc{};
    ::GetWindowRect(host_.get(), &rc);
    ::SetWindowPos(host_.get(), nullptr, 0, 0, rc.right - rc.left, pixels,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int32_t CToolbar2::Height() const {
  if (!host_) return CanvasHeight;
  RECT rc{};
  ::GetClientRect(host_.get(), &rc);
  return rc.bottom;
}

bool CToolbar2::Visible() const { return host_ && ::IsWindowVisible(host_.get()); }

void CToolbar2::SetVisible(bool visible) {
  if (host_) ::ShowWindow(host_.get(), visible ? SW_SHOWNA : SW_HIDE);
}

static POINT HostOrigin(HWND h) {
  RECT rc{};
  ::GetWindowRect(h, &rc);
  POINT p{rc.left, rc.top};
  if (HWND parent = ::GetParent(h)) ::ScreenToClient(parent, &p);
  return p;
}

int32_t CToolbar2::Left() const { return host_ ? HostOrigin(host_.get()).x : 0; }
int32_t CToolbar2::Top() const { return host_ ? HostOrigin(host_.get()).y : 0; }

void CToolbar2::MoveTop(int32_t top) {
  if (!host_ || Top() == top) return;
  MoveTo(Left(), top);
}

bool CToolbar2::MoveTo(int32_t x, int32_t y) {
  if (!host_) return true;
  POINT p = HostOrigin(host_.get());
  if (p.x == x && p.y == y) return true;
  ::SetWindowPos(host_.get(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RefreshHost(false);
  return true;
}

int32_t CToolbar2::RowBottom(int32_t row, bool absolute) const {
  if (row < 0 || row > RowCount - 1 || row >= static_cast<int32_t>(Rows.size())) return 0;
  const RowRecord& r = Rows[static_cast<size_t>(row)];
  return absolute ? r.Bottom : r.Bottom - r.Top;
}

int32_t CToolbar2::RowRight(int32_t row, bool absolute) const {
  if (row < 0 || row > RowCount - 1 || row >= static_cast<int32_t>(Rows.size())) return 0;
  const RowRecord& r = Rows[static_cast<size_t>(row)];
  return absolute ? r.Right : r.Right - r.Left;
}

void CToolbar2::SetSysImageList(HIMAGELIST list, int32_t size) {
  SysImageList = list;
  IconSize = RoundToInt(size * zoom_);
}

// ---- the host's window procedure ---------------------------------------------

void CToolbar2::OnMouse(UINT msg, WPARAM wParam, LPARAM lParam) {
  float x = static_cast<float>(static_cast<int16_t>(LOWORD(lParam)));
  float y = static_cast<float>(static_cast<int16_t>(HIWORD(lParam)));
  int16_t shift = static_cast<int16_t>(ShiftState());
  switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: HandleMouseDown(1, shift, x, y); break;
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: HandleMouseDown(2, shift, x, y); break;
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: HandleMouseDown(4, shift, x, y); break;
    case WM_LBUTTONUP: HandleMouseUp(1, shift, x, y); break;
    case WM_RBUTTONUP: HandleMouseUp(2, shift, x, y); break;
    case WM_MBUTTONUP: HandleMouseUp(4, shift, x, y); break;
    case WM_MOUSEMOVE: {
      int16_t button = 0;
      if (wParam & MK_LBUTTON) button |= 1;
      if (wParam & MK_RBUTTON) button |= 2;
      if (wParam & MK_MBUTTON) button |= 4;
      HandleMouseMove(button, shift, x, y);
      break;
    }
    default: break;
  }
}

LRESULT CALLBACK ToolbarHostProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* tb = reinterpret_cast<CToolbar2*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
  if (!tb) return ::DefWindowProcW(h, msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT: tb->OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK: case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
    case WM_MOUSEMOVE:
      tb->OnMouse(msg, wParam, lParam);
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != h && tb->IsCaptured) tb->ResetHot();
      return 0;
    default: break;
  }
  return ::DefWindowProcW(h, msg, wParam, lParam);
}

}  // namespace nv
