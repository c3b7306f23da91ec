// CListEx: construction, the window and its lifetime, and the host's messages.
#include "controls/listex/CListEx.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "controls/dialogs/Translate.h"
#include "controls/dialogs/frmInputBox2.h"
#include "app/ErrorReport.h"
#include "controls/listex/ListExUtil.h"
#include "controls/ux/CUx.h"
#include "controls/forms/Theme.h"
#include "platform/Scoped.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {
constexpr UINT_PTR kHostSubclassId = 0x6E764C58;  // 'nvLX'

}  // namespace

CListEx::CListEx()
    : backColor_(static_cast<Color>(::GetSysColor(COLOR_WINDOW))),
      foreColor_(static_cast<Color>(::GetSysColor(COLOR_WINDOWTEXT))),
      lineNumberBackColor_(static_cast<Color>(::GetSysColor(COLOR_BTNFACE))),
      lineNumberTextColor_(static_cast<Color>(::GetSysColor(COLOR_GRAYTEXT))),
      gutterEdgeColor_(static_cast<Color>(::GetSysColor(COLOR_3DSHADOW))) {
  double s = DisplayScale();
  iconGap_ = RoundEven(3.0 * s);
  scaledGap4_ = RoundEven(4.0 * s);
  drawTextFlags_ = (twoLineItems_ && twoLineItems2_) ? 0x840 : 0x960;
  AskFindText = [this](std::wstring& text) {
    static bool asking = false;  // one find box at a time
    if (asking) return false;
    asking = true;
    frmInputBox2 box;
    std::wstring entered = box.AskText(host_ ? ::GetAncestor(host_, GA_ROOT) : nullptr,
                                       Translate(L"Enter text or pattern to match."), {}, {},
                                       Translate(L"Find List Item"), text);
    asking = false;
    if (!box.Confirmed) return false;
    text = entered;
    return true;
  };
  ShowNotice = [this](const std::wstring& text, const std::wstring& value) {
    MsgBoxTr(text, MB_ICONINFORMATION, {}, host_ ? ::GetAncestor(host_, GA_ROOT) : kMainWindowOwner, value);
  };
}

CListEx::~CListEx() { TerminateList(); }

void CListEx::SetPopupStyle(bool on) {
  popupStyle_ = on;
  if (on) {
    frameVisible_ = false;
    extraWidth_ = 0;
  }
}

void CListEx::SetFloatStyle(bool on) {
  floatStyle_ = on;
  if (on) {
    noFrameWindow_ = true;
    frameVisible_ = false;
    extraWidth_ = 1;
    menuLook2_ = true;
    wrapKeys_ = true;
    hoverSelectCapture_ = true;
  }
}

bool CListEx::InitControl(HWND host, bool editable, bool showHScroll, bool reorderable, HBITMAP dragMarker) {
  if (host_ || !::IsWindow(host)) return false;
  host_ = host;
  if (!::SetWindowSubclass(host_, HostProc, kHostSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
    SetError(static_cast<long>(::GetLastError()), L"The host window cannot be subclassed", L"CListEx");
    ReportError(L"InitControl@", 1, L", Host=subclass failed");
    host_ = nullptr;
    return false;
  }
  // Windows of a dialog or pane are placed in pixels.
  RECT wr{};
  ::GetWindowRect(host_, &wr);
  const bool child = (::GetWindowLongW(host_, GWL_STYLE) & WS_CHILD) != 0;
  if (child) ::MapWindowPoints(nullptr, ::GetParent(host_), reinterpret_cast<POINT*>(&wr), 2);
  leftPx_ = wr.left;
  topPx_ = wr.top;
  widthPx_ = wr.right - wr.left;
  heightPx_ = wr.bottom - wr.top;
  font_ = reinterpret_cast<HFONT>(::SendMessageW(host_, WM_GETFONT, 0, 0));
  if (!font_) font_ = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  SetFont(font_);
  CreateToolTip();
  editEnabled_ = editable;
  if (editable) {
    editBox_ = std::make_unique<CEdit>();
    editBox_->CreateEdit(host_, 4, 2, 0, 0, 181, 19, 0, false, L"");
    if (editBox_->hWnd()) {
      editBox_->SetFontFromWindow(host_);
      editBox_->events().KeyDown = [this](int& key, int& shift) { EditBoxKeyDown(key, shift); };
      editBox_->events().KeyPress = [](int& ch) {
        if (ch == VK_RETURN || ch == VK_ESCAPE) ch = 0;  // handled at key-down; no beep
      };
      editBox_->events().Change = [this] { EditBoxChange(); };
      editBox_->events().LostFocus = [this] {
        if (editing_ && !hidingEditor_) EndEdit(true);
      };
    } else {
      SetError(static_cast<long>(::GetLastError()), L"The edit box cannot be created", L"CListEx");
      ReportError(L"InitControl@", 7, L", EditBox=create failed");
      editBox_.reset();
    }
  }
  // A popup host (the drop-down's list) has no container to frame it in.
  if (Ux().Themed() && !noFrameWindow_ && child) {
    CreateListWindow();
    if (!frameWnd_) scrollBarAdjust_ = -2;
  }
  if (scroll_.Attach(host_)) {
    scroll_.SetVVisible(!externalVScroll_);
    scroll_.SetVMin(0);
    scroll_.SetVMax(0);
    scroll_.SetVSmallChange(1);
    if (showHScroll) {
      scroll_.SetHVisible(true);
      scroll_.SetHMax(0);
      scroll_.SetHSmallChange(5);
    }
    scroll_.onVScroll = scroll_.onVThumbTrack = [this](int) { OnScroll(); };
    scroll_.onHScroll = scroll_.onHThumbTrack = [this](int) { OnScroll(); };
  }
  UpdateClipRegion();
  if (reorderable) CreateDragFeedback(dragMarker);
  return true;
}

void CListEx::CreateListWindow() {
  // The frame window only supplies the border; the host lies over it.
  DWORD style = 0x44000000 | (frameVisible_ ? WS_VISIBLE : 0);
  frameWnd_ = ::CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY, WC_LISTVIEWW,
                                nullptr, style | LVS_REPORT | LVS_NOCOLUMNHEADER, leftPx_, topPx_, widthPx_,
                                heightPx_, ::GetParent(host_), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  frameOwner_.reset(frameWnd_);
  if (frameWnd_) ::SetWindowPos(frameWnd_, host_, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ::MoveWindow(host_, leftPx_ + 1, topPx_ + 1, widthPx_ - 2 + extraWidth_, heightPx_ - 2, FALSE);
  if (frameWnd_ && IsDarkModeOn() && popupStyle_) ApplyDarkTheme(host_, true);
}

// The owner's tip text for the list, shown after half a second.
void CListEx::CreateToolTip() {
  // A list in a drop-down's pop-up never takes the activation.
  toolTip_.AlwaysTip(true);
  HWND form = ::GetAncestor(host_, GA_ROOTOWNER);
  toolTip_.CreateToolTip(host_, form ? form : host_);
  if (font_) toolTip_.SetFont(TipFontSpecOf(font_));
}

void CListEx::SetToolTipText(const std::wstring& text) { toolTip_.Text(text); }
void CListEx::SetToolTipFont(HFONT font) {
  if (font) toolTip_.SetFont(TipFontSpecOf(font));
}

void CListEx::TerminateList() {
  if (!host_) return;
  toolTip_.Text(L"");
  toolTip_.DestroyToolTip();
  if (editing_) EndEdit(false);
  if (!::IsWindow(dragFeedback_.get())) (void)dragFeedback_.release();  // went with the host
  dragFeedback_.reset();
  dragMarkerOwn_.reset();
  dragMarker_ = nullptr;
  dragging_ = pressed_ = false;
  frameOwner_.reset();
  frameWnd_ = nullptr;
  editBox_.reset();
  for (auto& it : items_)
    if (it.IconHandle) {
      ::DestroyIcon(it.IconHandle);
      it.IconHandle = nullptr;
    }
  scroll_.Detach();
  if (::IsWindow(host_)) ::RemoveWindowSubclass(host_, HostProc, kHostSubclassId);
  if (memDC_ && memOldBmp_) ::SelectObject(memDC_.get(), memOldBmp_);
  memOldBmp_ = nullptr;
  memBmp_.reset();
  memDC_.reset();
  host_ = nullptr;
}

// ---- the host's messages ----

LRESULT CALLBACK CListEx::HostProc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
  auto* self = reinterpret_cast<CListEx*>(ref);
  if (m == WM_NCDESTROY) {
    // The host goes first: let go of it and of everything bound to it.
    self->TerminateList();
    return ::DefSubclassProc(h, m, w, l);
  }
  bool handled = false;
  LRESULT r = self->OnHostMessage(h, m, w, l, handled);
  return handled ? r : ::DefSubclassProc(h, m, w, l);
}

namespace {
// Shift, Ctrl and Alt of a mouse message: the first two as the message
// carries them, Alt from the keyboard.
int MouseShift(WPARAM w) {
  return ((w & MK_SHIFT) ? 1 : 0) | ((w & MK_CONTROL) ? 2 : 0) | (::GetKeyState(VK_MENU) < 0 ? 4 : 0);
}
}  // namespace

LRESULT CListEx::OnHostMessage(HWND h, UINT m, WPARAM w, LPARAM l, bool& handled) {
  handled = true;
  switch (m) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(h, &ps);
      if (!memDC_) Paint(true);
      if (memDC_)
        ::BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                 ps.rcPaint.bottom - ps.rcPaint.top, memDC_.get(), ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
      ::EndPaint(h, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEACTIVATE:
      if (!(::GetWindowLongW(h, GWL_STYLE) & WS_CHILD)) return MA_NOACTIVATE;
      handled = false;
      return 0;
    case WM_SIZE:
      UpdateClipRegion();
      // A bar shown or hidden by our own paint: that paint already uses
      // the new size.
      if (!inPaint_) Paint(true);
      return 0;
    // Arrows and characters are ours; Tab, Enter and Esc stay with the dialog.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
      hasFocus_ = true;
      Paint(false);
      return 0;
    case WM_KILLFOCUS:
      if (events.LostFocus) events.LostFocus();
      hasFocus_ = false;
      Paint(false);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      int key = static_cast<int>(w), shift = static_cast<int>(ShiftState());
      HandleKeyDown(key, shift);
      // System keys go on (Alt+F4, menu accelerators) unless an owner took them.
      if (m == WM_SYSKEYDOWN && key != 0) break;
      return 0;
    }
    case WM_KEYUP: {
      int key = static_cast<int>(w), shift = static_cast<int>(ShiftState());
      long li = listIndex_;
      if (events.KeyUp) events.KeyUp(key, shift, li);
      if (key == VK_APPS && rightClickMenu_) ShowContextMenu(-1, -1);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      int button = m == WM_LBUTTONDOWN ? 1 : m == WM_RBUTTONDOWN ? 2 : 4;
      // A popup list leaves the focus where it is (in the drop-down's field).
      if (::GetFocus() != h && (::GetWindowLongW(h, GWL_STYLE) & WS_CHILD)) ::SetFocus(h);
      HostMouseDown(button, MouseShift(w), static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      int button = m == WM_LBUTTONUP ? 1 : m == WM_RBUTTONUP ? 2 : 4;
      HostMouseUp(button, MouseShift(w), static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
      return 0;
    }
    case WM_MOUSEMOVE:
      HostMouseMove((w & MK_LBUTTON) ? 1 : (w & MK_RBUTTON) ? 2 : (w & MK_MBUTTON) ? 4 : 0, MouseShift(w),
                    static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
      return 0;
    case WM_TIMER:
      if (w == kSlowClickTimer) {
        OnSlowClickTimer();
        return 0;
      }
      if (w == kDragScrollTimer) {
        OnDragScrollTimer();
        return 0;
      }
      break;
    case WM_MOUSELEAVE:
      SetToolTipText(L"");
      tracking_ = false;
      EndHover();
      return 0;
    case WM_LBUTTONDBLCLK:
      HostDblClick(static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
      return 0;
    case WM_MOUSEWHEEL: {
      double notches = static_cast<short>(HIWORD(w)) / 120.0;
      scroll_.HandleVScroll(notches, (GET_KEYSTATE_WPARAM(w) & MK_SHIFT) != 0, wheelRemainder_);
      return 0;
    }
    default: break;
  }
  handled = false;
  return 0;
}

}  // namespace nv
