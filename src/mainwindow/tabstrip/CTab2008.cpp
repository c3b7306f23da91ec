// The second tab strip's model, metrics, layout and input.
#include "mainwindow/tabstrip/CTab2008.h"
#include "controls/forms/SystemFonts.h"
#include "app/startup/AppGlobals.h"
#include "controls/forms/Scale.h"
#include "mainwindow/tabbar/BarColors.h"
#include "util/shell/ControlText.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {

RECT WindowPlace(HWND hwnd) {
  RECT rc{};
  ::GetWindowRect(hwnd, &rc);
  ::MapWindowPoints(nullptr, ::GetParent(hwnd), reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// Page windows are reached through these few operations only.
void ShowPage(HWND page, bool show) {
  if (page && (::IsWindowVisible(page) != FALSE) != show) ::ShowWindow(page, show ? SW_SHOWNA : SW_HIDE);
}

void RemovePageBorder(HWND page) {
  const LONG_PTR style = ::GetWindowLongPtrW(page, GWL_STYLE);
  const LONG_PTR ex = ::GetWindowLongPtrW(page, GWL_EXSTYLE);
  const LONG_PTR plainEx = ex & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE);
  const LONG_PTR plain = style & ~static_cast<LONG_PTR>(WS_BORDER | WS_DLGFRAME | WS_THICKFRAME);
  if (plain == style && plainEx == ex) return;
  ::SetWindowLongPtrW(page, GWL_STYLE, plain);
  ::SetWindowLongPtrW(page, GWL_EXSTYLE, plainEx);
  ::SetWindowPos(page, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

CTab2008::CTab2008() {
  const InterfaceColorSet ic = InterfaceColors();
  CurBackColor = OtherBackColor = ic.faceThemed;
  CurTextColor = OtherTextColor = ic.textThemed;
}

CTab2008::~CTab2008() {
  if (host_) {
    HostWindow::Events& e = host_->events();
    e.paint = nullptr;
    e.mouseDown = nullptr;
    e.mouseUp = nullptr;
    e.keyDown = nullptr;
  }
}

void CTab2008::AttachStrip(HostWindow* host, bool markedColoring, bool borderless, bool joinTop) {
  host_ = host;
  MarkedColoring = markedColoring;
  Borderless = borderless;
  JoinTop = joinTop;
  if (!host_) return;
  // What the strip leaves unpainted shows the face colour of the current look.
  host_->SetBackColor(ToRgb(InterfaceColors().faceThemed));
  HostWindow::Events& e = host_->events();
  // A buffer that was made anew (first show, new size) is painted whole,
  // with the frame the last paint asked for.
  e.paint = [this](HDC dc, const RECT&) { DrawStrip(dc, true, lastAlwaysFrame_); };
  e.mouseDown = [this](int button, unsigned shift, int x, int y) {
    const POINT pt{x, y};
    overlayDown_ = ::PtInRect(&overlay_, pt) != FALSE;
    if (overlayDown_) OnOverlayMouseDown(button, shift, x, y);
  };
  e.mouseUp = [this](int button, unsigned shift, int x, int y) {
    const POINT pt{x, y};
    const bool over = overlayDown_ || ::PtInRect(&overlay_, pt) != FALSE;
    overlayDown_ = false;
    if (over) OnOverlayMouseUp(button, shift, x, y);
  };
  // The strip takes the focus when clicked; the arrow keys then step through the tabs.
  e.keyDown = [this](UINT vk, unsigned shift) {
    if (shift != 0 || (vk != VK_LEFT && vk != VK_RIGHT)) return false;
    SelectAdjacentTab(vk == VK_LEFT);
    return true;
  };
}

void CTab2008::AddTab(HWND page, bool noTabStop, bool keepBaseLine, const std::wstring& caption) {
  ++LastTab;
  StripTab t;
  t.Page = page;
  if (page) {
    RemovePageBorder(page);
    if (noTabStop)
      ::SetWindowLongPtrW(page, GWL_STYLE, ::GetWindowLongPtrW(page, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_TABSTOP));
  }
  t.KeepBaseLine = keepBaseLine;
  t.Caption = caption;
  if (t.Caption.empty() && page) t.Caption = WindowText(page);  // a framed page's own caption
  if (t.Caption.empty()) t.Caption = L"Tab " + std::to_wstring(LastTab);
  Tabs.push_back(std::move(t));
  CalcStripTabRect(MeasureDC(), LastTab);
}

void CTab2008::CalcStripTabRect(HDC dc, int index) {
  // Every tab is measured bold so that the current tab's bold caption fits.
  SelectBold(dc, true);
  StripTab& t = Tabs[static_cast<size_t>(index)];
  t.Left = index == 0 ? FirstTabLeft : Tabs[static_cast<size_t>(index) - 1].Right + TabGap;
  t.Right = t.Left + GetTextExtentWidth(dc, t.Caption) + 2 * TextPad;
  t.Top = TabTop;
  t.Bottom = TabBottom;
  t.TextLeft = t.Left + TextPad + 1;
}

void CTab2008::CurrentTab(bool notify, int index) {
  CurTab = index < 0 ? LastTab : index > LastTab ? 0 : index;
  if (Visible) PaintStrip(false, false);
  if (notify) Ev().StripTabChange(CurTab, false);
}

void CTab2008::SelectAdjacentTab(bool previous) { CurrentTab(true, previous ? CurTab - 1 : CurTab + 1); }

void CTab2008::RefreshStrip(bool relayout) {
  if (relayout) {
    StripStyle(true, true, Style);
    PaintStrip(false, true);
  } else {
    PaintStrip(false, false);
  }
}

void CTab2008::SetStripTabCaption(int index, const std::wstring& caption) {
  if (index < 0 || index > LastTab) return;
  Tabs[static_cast<size_t>(index)].Caption = caption;
  CalcStripTabRect(MeasureDC(), index);
}

std::wstring CTab2008::GetStripTabCaption(int index) const {
  if (index < 0 || index > LastTab) return {};
  return Tabs[static_cast<size_t>(index)].Caption;
}

void CTab2008::SetStripTabMarked(int index, bool marked) {
  if (index > LastTab) return;
  StripTab& t = Tabs.at(static_cast<size_t>(index));  // a negative index throws, as the caller's fault
  if (t.Marked == marked) return;
  t.Marked = marked;
  PaintStrip(false, false);
}

HWND CTab2008::Page(int index) const {
  return index >= 0 && index <= LastTab ? Tabs[static_cast<size_t>(index)].Page : nullptr;
}

void CTab2008::StripStyle(bool redraw, bool force, int style) {
  if (style == Style && !force) return;
  Style = style;
  if (style >= 0 && style <= 4) {
    const bool raised = style <= 1;
    RaisedLook = raised;
    TabBottom = Scaled(raised ? 20 : 24);
    ActiveGrow = raised ? 2 : 0;
    TextTopPad = Scaled(raised ? 3 : 4);
    FirstTabLeft = raised ? 1 : 0;
    TabTop = raised ? 1 : 0;
    if (!raised && JoinTop && host_ && host_->hwnd()) {
      // The strip's top edge goes one (scaled) pixel up, under the edge above it.
      const RECT p = HostPlace();
      host_->Move(p.left, -Scaled(1), p.right - p.left, p.bottom - p.top);
    }
  }
  LayoutStrip();
  SetStripColors(CurBackColor, OtherBackColor);
  if (redraw && Visible) {
    if (host_) host_->SetBackColor(ToRgb(InterfaceColors().faceThemed));
    PaintStrip(true, true);
  }
}

void CTab2008::SetStripFont(bool redraw, float size, const std::wstring& name) {
  EnsureFonts();
  LOGFONTW lf{};
  ::GetObjectW(font_.get(), sizeof lf, &lf);
  if (!name.empty()) {
    const size_t n = std::min(name.size(), static_cast<size_t>(LF_FACESIZE - 1));
    std::copy_n(name.c_str(), n, lf.lfFaceName);
    lf.lfFaceName[n] = L'\0';
  }
  const double points = size > 0 ? size : InterfaceFontSize;
  lf.lfHeight = -RoundToInt(points * 96.0 * ScreenScale() / 72.0);
  lf.lfWeight = FW_NORMAL;
  font_.reset(::CreateFontIndirectW(&lf));
  lf.lfWeight = FW_BOLD;
  boldFont_.reset(::CreateFontIndirectW(&lf));
  HDC dc = MeasureDC();
  for (int i = 0; i <= LastTab; ++i) CalcStripTabRect(dc, i);
  if (redraw && Visible) PaintStrip(false, false);
}

// --- metrics and layout ---

void CTab2008::InitStripMetrics() {
  HostUnitsPerPixel = 1;  // the parent window measures in pixels
  TabGap = 0;
  TextPad = Scaled(10);
  if (!Borderless) PageMargin = 2;
}

RECT CTab2008::HostPlace() const {
  if (!host_ || !host_->hwnd()) return {};
  return WindowPlace(host_->hwnd());
}

void CTab2008::CalcBodyRect() {
  RECT client{};
  if (host_ && host_->hwnd()) ::GetClientRect(host_->hwnd(), &client);
  BodyRect = {0, TabBottom, client.right, client.bottom};
  overlay_ = {0, 0, BodyRect.right - BodyRect.left, TabBottom + PageMargin};
}

void CTab2008::CalcPageRect() {
  const RECT h = HostPlace();
  const int u = HostUnitsPerPixel, m = PageMargin;
  const int width = h.right - h.left, height = h.bottom - h.top;
  PageRect.left = h.left + m * u;
  PageRect.top = h.top + (TabBottom + m) * u;
  PageRect.right = width + PageRect.left - 2 * m * u;
  PageRect.bottom = std::max(PageRect.top + height - (TabBottom + 2 * m) * u, PageRect.top + TabBottom);
}

void CTab2008::LayoutStrip() {
  if (MetricsScale != ScreenScale()) {
    InitStripMetrics();
    MetricsScale = ScreenScale();
  }
  CalcBodyRect();
  CalcPageRect();
  const int d = Style == 3 && !JoinTop ? 1 : 0;
  for (const StripTab& t : Tabs)
    if (t.Page)
      ::MoveWindow(t.Page, PageRect.left + d, PageRect.top, PageRect.right - PageRect.left - 2 * d,
                   PageRect.bottom - PageRect.top, TRUE);
  HDC dc = MeasureDC();
  for (int i = 0; i <= LastTab; ++i) CalcStripTabRect(dc, i);
  if (Visible && Style >= 0) PaintStrip(false, Style == 0);
}

int CTab2008::StripTop() const { return HostPlace().top; }

void CTab2008::MoveStrip(std::optional<int> left, std::optional<int> top, std::optional<int> width,
                         std::optional<int> height) {
  const RECT h = HostPlace();
  const int x = left.value_or(h.left), y = top.value_or(h.top);
  const int w = std::max(width.value_or(h.right - h.left), 48), hh = std::max(height.value_or(h.bottom - h.top), 48);
  if (host_ && host_->hwnd()) host_->Move(x, y, w, hh);
  LayoutStrip();
}

bool CTab2008::MoveStripToRect(int left, int top, int width, int height, bool& sizeChanged, bool force) {
  const RECT h = HostPlace();
  if (h.right - h.left == width && h.bottom - h.top == height) {
    sizeChanged = false;
    if (h.left == left && h.top == top && !force) return false;
  } else {
    sizeChanged = true;
  }
  MoveStrip(left, top, width, height);
  return true;
}

void CTab2008::StripVisible(bool value) {
  Visible = value;
  for (int i = 0; i <= LastTab; ++i) ShowPage(Tabs[static_cast<size_t>(i)].Page, value && i == CurTab);
  if (host_ && host_->hwnd()) ::ShowWindow(host_->hwnd(), value ? SW_SHOWNA : SW_HIDE);
  if (HWND page = Page(CurTab)) ::RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// --- input ---

int CTab2008::StripTabFromPoint(int x) const {
  for (int i = 0; i <= LastTab; ++i)
    if (Tabs[static_cast<size_t>(i)].Right > x) return i;
  return -1;
}

bool CTab2008::SelectStripTabAt(int x, int /*y*/) {
  const int i = StripTabFromPoint(x);
  if (i < 0 || i == CurTab) return false;
  CurrentTab(true, i);
  return true;
}

void CTab2008::OnOverlayMouseDown(int button, unsigned shift, int x, int y) {
  try {
    if (button != 1) return;
    if (shift == 2) Ev().StripTabCtrlClick(StripTabFromPoint(x));
    else SelectStripTabAt(x, y);
  } catch (...) {
    // The mouse handlers end silently, keeping the state reached.
  }
}

void CTab2008::OnOverlayMouseUp(int button, unsigned shift, int x, int /*y*/) {
  try {
    std::int16_t b = static_cast<std::int16_t>(button), s = static_cast<std::int16_t>(shift);
    Ev().StripTabMouseUp(StripTabFromPoint(x), b, s);
  } catch (...) {
  }
}

// --- fonts ---

void CTab2008::EnsureFonts() {
  if (font_) return;
  LOGFONTW lf = MessageLogFont();
  lf.lfWeight = FW_NORMAL;
  font_.reset(::CreateFontIndirectW(&lf));
  lf.lfWeight = FW_BOLD;
  boldFont_.reset(::CreateFontIndirectW(&lf));
}

void CTab2008::SelectBold(HDC dc, bool bold) {
  EnsureFonts();
  ::SelectObject(dc, bold ? boldFont_.get() : font_.get());
}

HDC CTab2008::MeasureDC() {
  if (host_ && host_->hwnd()) return host_->bufferDC();
  if (!measureDC_) measureDC_.reset(::CreateCompatibleDC(nullptr));
  return measureDC_.get();
}

}  // namespace nv
