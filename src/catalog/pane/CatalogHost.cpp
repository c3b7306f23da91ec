// The pane on its host window: set-up, border and frame surface, bounds,
// visibility, focus, fonts and the owner's appearance settings.
#include "app/startup/AppGlobals.h"
#include "catalog/pane/CListCatalog.h"
#include "controls/edit/CEdit.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "controls/ux/Colors.h"
#include "settings/SectionVars.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>

namespace nv {

namespace {

constexpr UINT_PTR kCatalogSubclass = 0x4341;

struct BorderKind {
  int32_t width;
  bool hostBorder;
};
// Indexed by border style 0..5.
constexpr BorderKind kBorderKinds[] = {{2, false}, {0, true}, {2, false}, {1, false}, {1, false}, {0, false}};

// Wheel and key-up messages the host window does not pass on as events.
LRESULT CALLBACK HostExtraProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
  auto* self = reinterpret_cast<CListCatalog*>(ref);
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      self->NoteButtonDown();
      break;
    case WM_MOUSEWHEEL:
      self->WheelScroll(GET_WHEEL_DELTA_WPARAM(wp));
      return 0;
    case WM_KEYUP: {
      int32_t key = static_cast<int32_t>(wp);
      self->CatalogKeyUp(key, static_cast<int32_t>(ShiftState()));
      return 0;
    }
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(hwnd, &HostExtraProc, kCatalogSubclass);
      break;
  }
  return ::DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace

void CListCatalog::WheelScroll(int delta) {
  if (VBarShown) Bars.HandleVScroll(delta / static_cast<double>(WHEEL_DELTA), false, WheelRemainder);
}

bool CListCatalog::AttachHost(HWND parent, int x, int y, int w, int h) {
  if (!Host.Create(parent, x, y, w, h, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS)) return false;
  HostLeft = x;
  HostTop = y;
  HostWidth = w;
  HostHeight = h;
  auto& ev = Host.events();
  ev.paint = [this](HDC dc, const RECT&) { PaintAll(dc); };
  ev.mouseDown = [this](int b, unsigned s, int mx, int my) {
    HandleMouseDown(b, static_cast<int32_t>(s), static_cast<float>(mx), static_cast<float>(my));
  };
  ev.mouseUp = [this](int b, unsigned s, int mx, int my) {
    HandleMouseUp(b, static_cast<int32_t>(s), static_cast<float>(mx), static_cast<float>(my));
  };
  ev.mouseMove = [this](unsigned buttons, unsigned s, int mx, int my) {
    const int32_t button = (buttons & MK_LBUTTON) ? 1 : (buttons & MK_RBUTTON) ? 2 : (buttons & MK_MBUTTON) ? 4 : 0;
    if (mx >= ListRect.right - VBarWidth) SetToolTipText(L"");
    HandleMouseMove(button, static_cast<int32_t>(s), static_cast<float>(mx), static_cast<float>(my));
  };
  ev.mouseLeave = [this] {
    if (!ButtonDownHere) ClearHotRow(true);
  };
  ev.dblClick = [this] { HandleDblClick(); };
  ev.keyDown = [this](UINT vk, unsigned s) {
    int32_t key = static_cast<int32_t>(vk);
    CKDown(key, static_cast<int32_t>(s));
    return true;
  };
  ev.gotFocus = [this] {
    HasFocus = true;
    if (AnchorID == 0 && !Nodes.empty() && Nodes[0].ChildCount > 0 && !RowNode.empty()) AnchorID = RowNode[0];
    Refresh();
    if (Events.CatalogGotFocus) Events.CatalogGotFocus();
  };
  ev.lostFocus = [this] {
    HasFocus = false;
    Refresh();
  };
  ::SetWindowSubclass(Host.hwnd(), &HostExtraProc, kCatalogSubclass, reinterpret_cast<DWORD_PTR>(this));
  RenameBox = std::make_unique<CEdit>();
  RenameBox->CreateEdit(Host.hwnd(), 4, 2, 0, 0, 181, 19, 0, false, L"", nullptr, false, false, false, true);
  if (RenameBox->hWnd()) ::ShowWindow(RenameBox->hWnd(), SW_HIDE);
  WireRenameBox();
  if (DropMarker.Create(Host.hwnd(), 0, 0, 10, 2, WS_CHILD)) DropMarker.SetBackColor(::GetSysColor(COLOR_HIGHLIGHT));
  Bars.Attach(Host.hwnd());
  Bars.onVScroll = Bars.onVThumbTrack = [this](int v) {
    if (v != ScrollTop) OnScroll();
  };
  Bars.onHScroll = Bars.onHThumbTrack = [this](int v) {
    if (v != ScrollX) OnScroll();
  };
  Bars.SetVSmallChange(1);
  Bars.SetVMax(0);
  Bars.SetVVisible(false);
  Bars.SetHVisible(false);
  if (FullCaptions) Bars.SetHSmallChange(5);
  Host.SetBackColor(ToRgb(ThemeColor(NodeCount > 0 ? Nodes[0].ItemBackColor : SysColorValue(COLOR_WINDOW),
                                     ColorRole::Back)));
  CalcRowHeight(false);
  return true;
}

void CListCatalog::InitToolTip() {
  if (!Host.hwnd()) return;
  ToolTip = std::make_unique<CBalloonToolTip>();
  ToolTip->Balloon(0);
  ToolTip->InitialDelay(infotips::InfoTipDelayInitial);
  ToolTip->AutoPopDelay(infotips::InfoTipVisibleTime);
  HWND form = ::GetParent(Host.hwnd());
  ToolTip->CreateToolTip(Host.hwnd(), form ? form : Host.hwnd());
  ToolTip->SetMaxWidth(50, RoundToInt(800 * ScreenScale()));
  ToolTip->SetMargins(3, 4, 3, 4);
}

void CListCatalog::UpdateToolTipColors() {
  if (ToolTip) ToolTip->ApplyColors(StartupFinished);
}

void CListCatalog::SetToolTipText(const std::wstring& text) {
  ToolTipText = text;
  if (ToolTip) ToolTip->Text(text);
}

void CListCatalog::SetBorderStyle(int32_t style, int32_t color, bool refresh) {
  if (style == BorderStyle && color == BorderColor) return;
  BorderColor = color;
  CUx ux;
  ux.CheckThemed();
  BorderStyle = (style == 0 && !ux.Themed()) ? 1 : style;
  if (BorderStyle >= 0 && BorderStyle <= 5) {
    BorderWidth = kBorderKinds[BorderStyle].width;
    if (BorderStyle == 4) BorderColor = static_cast<int32_t>(::GetSysColor(COLOR_WINDOW));
    if (HWND h = Host.hwnd()) {
      const LONG old = ::GetWindowLongW(h, GWL_EXSTYLE);
      const LONG wanted = kBorderKinds[BorderStyle].hostBorder ? (old | WS_EX_CLIENTEDGE) : (old & ~WS_EX_CLIENTEDGE);
      if (wanted != old) {
        ::SetWindowLongW(h, GWL_EXSTYLE, wanted);
        ::SetWindowPos(h, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
      }
    }
  }
  if (BorderWidth == 0) {
    if (FrameCreated) {
      ::ShowWindow(Frame.hwnd(), SW_HIDE);
      Host.Move(HostLeft, HostTop, HostWidth, HostHeight);
    }
  } else if (Host.hwnd()) {
    if (!FrameCreated) {
      // The frame surface lies under the host, one or two pixels larger on every side.
      HWND parent = ::GetParent(Host.hwnd());
      FrameCreated = Frame.Create(parent, HostLeft, HostTop, HostWidth, HostHeight, WS_CHILD | WS_CLIPSIBLINGS);
      if (FrameCreated) {
        Frame.events().paint = [this](HDC dc, const RECT& rc) { PaintFrame(dc, rc); };
        ::SetWindowPos(Frame.hwnd(), Host.hwnd(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::EnableWindow(Frame.hwnd(), FALSE);  // never takes the focus or the mouse
      }
    }
    if (FrameCreated && (::GetWindowLongW(Host.hwnd(), GWL_STYLE) & WS_VISIBLE))
      ::ShowWindow(Frame.hwnd(), SW_SHOWNA);
    PlaceFrame();
  }
  if (refresh) {
    UpdateListRect();
    Refresh(true);
  }
}

void CListCatalog::PaintFrame(HDC dc, const RECT& rc) {
  CUx ux;
  ux.SetHwnd(Frame.hwnd());
  ux.CheckThemed();
  if (settings::MainControlsBorderStyle == 0 && !IsDarkModeOn() && ux.Themed() && ux.DrawEditFrame(dc, rc)) return;
  ::SetBkColor(dc, ToRgb(ThemeColor(SysColorValue(COLOR_WINDOW), ColorRole::Back)));
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
  UniqueBrush brush(::CreateSolidBrush(ToRgb(ThemeColor(BorderColor, ColorRole::Back))));
  ::FrameRect(dc, &rc, brush.get());
}

bool CListCatalog::FrameShown() const {
  return FrameCreated && (::GetWindowLongW(Frame.hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void CListCatalog::PlaceFrame() {
  if (!Host.hwnd()) return;
  if (!FrameCreated || BorderWidth == 0) {
    Host.Move(HostLeft, HostTop, HostWidth, HostHeight);
    return;
  }
  Frame.Move(HostLeft, HostTop, HostWidth, HostHeight);
  Host.Move(HostLeft + BorderWidth, HostTop + BorderWidth, std::max(1, HostWidth - 2 * BorderWidth),
            std::max(1, HostHeight - 2 * BorderWidth));
  Frame.Redraw();
}

void CListCatalog::UpdateListRect() {
  if (BorderStyle == -1) return;
  int32_t width = HostWidth, height = HostHeight;
  const bool frame = FrameCreated && BorderWidth > 0;
  if (frame) {
    width -= 2 * BorderWidth;
    height -= 2 * BorderWidth;
  } else if (BorderStyle == 1) {
    width -= 4;
    height -= 4;
  }
  RECT r{0, 0, std::max(0, width), std::max(0, height)};
  if (BorderWidth > 0 && !frame) ::InflateRect(&r, -BorderWidth, -BorderWidth);
  ListRect = r;
}

void CListCatalog::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height, bool refresh) {
  if (left == kKeepBound) left = HostLeft;
  if (top == kKeepBound) top = HostTop;
  if (width == kKeepBound) width = HostWidth;
  if (height == kKeepBound) height = HostHeight;
  width = std::max(width, 32);
  if (ListRect.right != 0 && left == HostLeft && top == HostTop && width == HostWidth && height == HostHeight) return;
  HostLeft = left;
  HostTop = top;
  HostWidth = width;
  HostHeight = height;
  PlaceFrame();
  UpdateListRect();
  VisibleRows = VisibleRowCount();
  if (refresh) Refresh(true, true);
}

bool CListCatalog::MoveToRect(const RECT& r, bool refresh, bool force) {
  const int32_t w = r.right - r.left, h = r.bottom - r.top;
  if (!force && r.left == HostLeft && r.top == HostTop && w == HostWidth && h == HostHeight) return false;
  SetBounds(r.left, r.top, w, h, refresh);
  return true;
}

void CListCatalog::SetVisible(bool visible) {
  if (Host.hwnd()) ::ShowWindow(Host.hwnd(), visible ? SW_SHOWNA : SW_HIDE);
  if (FrameCreated) ::ShowWindow(Frame.hwnd(), visible && BorderWidth > 0 ? SW_SHOWNA : SW_HIDE);
}

void CListCatalog::ZOrder(int32_t position) {
  if (!Host.hwnd() || (position != 0 && position != 1)) return;
  ::SetWindowPos(Host.hwnd(), position == 0 ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (FrameCreated)
    ::SetWindowPos(Frame.hwnd(), Host.hwnd(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CListCatalog::SetFocus() {
  HWND h = Host.hwnd();
  if (h && ::IsWindowVisible(h) && ::IsWindowEnabled(h)) ::SetFocus(h);
}

void CListCatalog::SetHasFocus(bool value) {
  HasFocus = value;
  Refresh();
}

void CListCatalog::SetEditOptions(bool keyRename, bool del, bool keyMove, bool rename) {
  KeyRenameAllowed = keyRename;
  DeleteAllowed = del;
  KeyMoveAllowed = keyMove;
  RenameAllowed = rename;
}

void CListCatalog::SetSelectionLook(bool focusOnly, bool always, bool markerBar) {
  SelBoxFocusOnly = focusOnly;
  SelBoxAlways = always;
  SelMarkerBar = markerBar;
}

void CListCatalog::SetRowSpacing(double spacing) {
  RowPadding = RoundToInt(spacing + settings::AirPixels);
  CalcRowHeight(false);
  VisibleRows = VisibleRowCount();
  Refresh(true, true);
}

void CListCatalog::SetExtraRowSpacing(int32_t spacing, bool relayout) {
  ExtraRowSpacing = spacing;
  CalcRowHeight(relayout);
}

void CListCatalog::SetDefaultItemBackColor(int32_t color) {
  if (NodeCount == 0) return;
  Nodes[0].ItemBackColor = color;
  if (BorderStyle != 0 && Host.hwnd()) Host.SetBackColor(ToRgb(ThemeColor(color, ColorRole::Back)));
}

void CListCatalog::SetDefaultItemTextColor(int32_t color) {
  if (NodeCount > 0) Nodes[0].ItemTextColor = color;
}

void CListCatalog::SetEnabled(bool value) {
  if (value) Refresh();
  Enabled = value;
  if (Host.hwnd()) ::EnableWindow(Host.hwnd(), value);
  Refresh();
}

void CListCatalog::SetFont(HFONT font, bool relayout) {
  Font = font;
  Host.SetFont(font);
  BoldFont.reset();
  LOGFONTW lf{};
  if (font && ::GetObjectW(font, sizeof lf, &lf)) {
    lf.lfWeight = FW_BOLD;
    BoldFont.reset(::CreateFontIndirectW(&lf));
  } else {
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    BoldFont.reset(::CreateFontIndirectW(&lf));
  }
  if (RenameBox && RenameBox->hWnd() && font)
    ::SendMessageW(RenameBox->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  CalcRowHeight(relayout);
}

}  // namespace nv
