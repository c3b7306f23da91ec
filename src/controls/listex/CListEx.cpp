// CListEx: construction, window and lifetime, the host's messages, items,
// geometry and selection state.
#include "controls/listex/CListEx.h"
#include "app/ErrorReport.h"
#include "controls/ux/CUx.h"
#include "controls/ux/DarkMode.h"
#include "platform/Scoped.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {
constexpr UINT_PTR kHostSubclassId = 0x6E764C58;  // 'nvLX'

double DisplayScale() {
  HDC dc = ::GetDC(nullptr);
  int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
  ::ReleaseDC(nullptr, dc);
  return dpi > 0 ? dpi / 96.0 : 1.0;
}
long RoundEven(double x) { return static_cast<long>(std::nearbyint(x)); }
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
  ShowNotice = [this](const std::wstring& msg) {
    ::MessageBoxW(host_ ? ::GetAncestor(host_, GA_ROOT) : nullptr, msg.c_str(), L"Norvanta",
                  MB_ICONINFORMATION);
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

bool CListEx::InitControl(HWND host, bool editable, bool showHScroll) {
  if (host_ || !::IsWindow(host)) return false;
  host_ = host;
  if (!::SetWindowSubclass(host_, HostProc, kHostSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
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
      editBox_->events().LostFocus = [this] {
        if (editing_ && !hidingEditor_) EndEdit(true);
      };
    } else {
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
  if (frameWnd_ && DarkModeOn() && popupStyle_) ApplyDarkWindowTheme(host_, true);
}

void CListEx::TerminateList() {
  if (!host_) return;
  if (editing_) EndEdit(false);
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
      HostMouseDown(button, static_cast<int>(ShiftState()), static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      int button = m == WM_LBUTTONUP ? 1 : m == WM_RBUTTONUP ? 2 : 4;
      HostMouseUp(button, static_cast<int>(ShiftState()), static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
      return 0;
    }
    case WM_MOUSEMOVE:
      HostMouseMove((w & MK_LBUTTON) ? 1 : (w & MK_RBUTTON) ? 2 : (w & MK_MBUTTON) ? 4 : 0, static_cast<int>(ShiftState()),
                    static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
      return 0;
    case WM_MOUSELEAVE:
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

// ---- options ----

void CListEx::SetBehaviour(bool allowEdit, bool allowDelete, bool allowMove, bool clickSelectedEdits,
                           bool wrapKeys, bool inputLocked, bool showSortItems, bool anyButtonSelects,
                           bool allowUnselect, bool clickEmptyUnselects, bool rightClickMenu,
                           bool allowPasteAsList, bool dblClickTogglesCheck, bool allowFind,
                           bool obfuscateTexts) {
  allowEdit_ = allowEdit;
  allowDelete_ = allowDelete;
  allowMove_ = allowMove;
  clickSelectedEdits_ = clickSelectedEdits;
  wrapKeys_ = wrapKeys;
  inputLocked_ = inputLocked;
  showSortItems_ = showSortItems;
  anyButtonSelects_ = anyButtonSelects;
  allowUnselect_ = allowUnselect;
  clickEmptyUnselects_ = clickEmptyUnselects;
  rightClickMenu_ = rightClickMenu;
  allowPasteAsList_ = allowPasteAsList;
  dblClickTogglesCheck_ = dblClickTogglesCheck;
  allowFind_ = allowFind;
  obfuscateTexts_ = obfuscateTexts;
}

void CListEx::SetSelectionLook(bool fill, bool outlineUnfocused, bool underlineUnfocused, bool hoverSelects,
                               bool alwaysFocused, bool noHoverTracking, bool fullRow,
                               bool clearSelectionAfterDelete, bool classicFocusRect, bool noVisualStyleSel) {
  selLook1_ = fill;
  selLook2_ = outlineUnfocused;
  selLook3_ = underlineUnfocused;
  selLook4_ = hoverSelects;
  selLook5_ = alwaysFocused;
  selLook6_ = noHoverTracking;
  selLook7_ = fullRow;
  clearSelectionAfterDelete_ = clearSelectionAfterDelete;
  selLook9_ = classicFocusRect;
  selLook10_ = noVisualStyleSel;
}

void CListEx::SetAlternateRows(bool on, Color c, bool option) {
  alternateRows_ = on;
  alternateRowColor_ = c;
  alternateRowsOption_ = option;
}
void CListEx::SetGridColor(long option, Color c) {
  gridOption_ = option;
  alternateRowColor_ = c;
}
void CListEx::SetSelectionColors(Color text, Color back) {
  customSelText_ = text;
  customSelBack_ = back;
}
void CListEx::SetEmptyText(int warning, const std::wstring& text) {
  emptyTextColor_ = warning;
  emptyText_ = text;
}
void CListEx::SetGroupMode(bool on, long indent) {
  groupMode_ = on;
  groupIndent_ = indent;
}
void CListEx::SetBackColor(Color c) {
  backColor_ = c;
  Paint(false);
}
void CListEx::SetForeColor(Color c) {
  foreColor_ = c;
  Paint(false);
}
void CListEx::SetEnabled(bool v) {
  enabled_ = v;
  if (host_) ::EnableWindow(host_, v);
  Paint(true);
}

void CListEx::SetFont(HFONT font) {
  font_ = font ? font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTW lf{};
  ::GetObjectW(font_, sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  boldFont_.reset(::CreateFontIndirectW(&lf));
  widthDirty_ = true;
  lineHeight_ = TextLineHeight();
  if (itemHeight_ == 0) {
    SetItemHeight(std::max<long>(lineHeight_ + 4, 18));
    iconY_ = (itemHeight_ - iconSize_) / 2;
    checkBoxY_ = RoundEven((itemHeight_ - CheckGlyphSize()) / 2.0);
  }
  if (editBox_) ::SendMessageW(editBox_->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

long CListEx::TextLineHeight() const {
  HDC dc = ::GetDC(host_);
  HGDIOBJ old = ::SelectObject(dc, font_ ? font_ : ::GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  ::SelectObject(dc, old);
  ::ReleaseDC(host_, dc);
  return tm.tmHeight;
}

long CListEx::CheckGlyphSize() const {
  if (Ux().Themed()) {
    WindowDC dc(host_);
    if (int w = Ux().GetButtonPartSize(dc)) return w;
  }
  return 13;
}

// ---- geometry ----

void CListEx::SetBorder(bool themed) {
  if (themed == themedBorder_) return;
  LONG style = ::GetWindowLongW(host_, GWL_STYLE);
  if (themed && Ux().Themed()) {
    themedBorder_ = true;
    if (!frameWnd_) borderWidth_ = 1;
    style &= ~WS_BORDER;
  } else {
    themedBorder_ = false;
    borderWidth_ = 2;
    style |= WS_BORDER;
  }
  ::SetWindowLongW(host_, GWL_STYLE, style);
  ::SetWindowPos(host_, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  Move(kKeepValue, kKeepValue, kKeepValue, kKeepValue, true);
}

long CListEx::Border() const {
  return (themedBorder_ || !(::GetWindowLongW(host_, GWL_STYLE) & WS_BORDER)) ? 1 : 2;
}

void CListEx::Move(long left, long top, long width, long height, bool redraw) {
  long ih = itemHeight_;
  if (left != kKeepValue) leftPx_ = left;
  if (top != kKeepValue) topPx_ = top;
  if (width != kKeepValue) widthPx_ = std::max<long>(32, width);
  if (height != kKeepValue) heightPx_ = std::max<long>(ih, height);
  if (frameWnd_) {
    long w = widthPx_ + (DarkModeOn() ? 0 : 1), h = heightPx_ + (DarkModeOn() ? 0 : 1);
    ::SetWindowPos(frameWnd_, nullptr, leftPx_, topPx_, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    ::MoveWindow(host_, leftPx_ + 1, topPx_ + 1, extraWidth_ + widthPx_ - 2, heightPx_ - 2, FALSE);
  } else if (host_) {
    ::MoveWindow(host_, leftPx_, topPx_, widthPx_, heightPx_, FALSE);
  }
  UpdateClipRegion();
  if (redraw) Paint(true);
}

void CListEx::UpdateClipRegion() {
  RECT r{};
  if (host_) ::GetClientRect(host_, &r);
  // The list keeps its own reserve for the bars; the host's client area
  // already excludes the bars Windows draws, so nothing is added here.
  clientLeft_ = r.left;
  clientTop_ = r.top;
  clientRight_ = r.right;
  clientBottom_ = r.bottom;
  if (themedBorder_ && !frameWnd_) {
    clientLeft_ += borderWidth_;
    clientTop_ += borderWidth_;
    clientRight_ -= borderWidth_;
    clientBottom_ -= borderWidth_;
  }
}

void CListEx::SetVisible(bool v) {
  if (v && host_) ::ShowWindow(host_, SW_SHOWNA);
  if (frameWnd_) ::ShowWindow(frameWnd_, v ? SW_SHOWNA : SW_HIDE);
  if (!v && host_) ::ShowWindow(host_, SW_HIDE);
  visible_ = v;
}

void CListEx::SetItemHeight(long px) {
  itemHeight_ = px;
  textY_ = (px - TextLineHeight()) / 2;
}

void CListEx::SetRowHeight(long px) {
  SetItemHeight(px);
  iconY_ = (itemHeight_ - iconSize_) / 2;
  checkBoxY_ = RoundEven((itemHeight_ - CheckGlyphSize()) / 2.0);
  Paint(true);
}

void CListEx::SetRowLayout(bool twoLine, bool firstLineBold, long lines, long topOffset, long bottomPadding) {
  twoLineItems_ = twoLine;
  twoLineItems2_ = firstLineBold;
  textY_ = topOffset;
  lineHeight_ = TextLineHeight();
  itemHeight_ = bottomPadding + lineHeight_ * lines + topOffset;
  drawTextFlags_ = twoLine ? 0x840 : 0x960;
}

void CListEx::SetMargins(long textX, long iconSize, long iconGap, long rowFillLeft, long topPadding) {
  double s = DisplayScale();
  textX_ = RoundEven(textX * s);
  iconSize_ = iconSize;
  iconY_ = (itemHeight_ - iconSize_) / 2;
  iconGap_ = RoundEven(iconGap * s);
  rowFillLeft_ = rowFillLeft;
  topPadding_ = RoundEven(topPadding * s);
}

void CListEx::SetLineNumbers(long first, bool reverse, bool everyRow, const std::wstring& sample) {
  if (sample.empty()) {
    lineNumberWidth_ = lineNumberPad1_ = lineNumberPad2_ = lineNumberPad3_ = 0;
    firstLineNumber_ = 0;
    lineNumbersReverse_ = lineNumbersEveryRow_ = false;
    return;
  }
  lineNumberPad2_ = 6;
  lineNumberPad3_ = 4;
  lineNumberPad1_ = 2;
  WindowDC dc(host_);
  SelectGuard sel(dc, font_);
  SIZE sz{};
  ::GetTextExtentPoint32W(dc, sample.c_str(), static_cast<int>(sample.size()), &sz);
  lineNumberWidth_ = 6 + sz.cx + 4 + 2;
  firstLineNumber_ = first;
  lineNumbersReverse_ = reverse;
  lineNumbersEveryRow_ = everyRow;
}

// ---- selection ----

void CListEx::SetListIndex(long newIndex) {
  if (newIndex != -1 && !IsValidIndex(newIndex)) return;
  if (newIndex != listIndex_ || forceSelectEvents_) {
    bool cancel = false;
    if (events.BeforeSelect) events.BeforeSelect(newIndex, cancel);
    if (cancel) return;
    if (newIndex != -1 && !IsValidIndex(newIndex)) return;  // a handler may not point outside
    long old = listIndex_;
    listIndex_ = newIndex;
    if (events.SelectionChanged) events.SelectionChanged(listIndex_, old);
  }
  if (listIndex_ == -1) Paint(false);
  else if (!EnsureVisible(listIndex_, 0)) Paint(false);
}

void CListEx::SetCaretIndex(long v) {
  if (v == -1) return;
  caretIndex_ = std::clamp(v, 0L, listCount_ - 1);
  if (listCount_ == 0) caretIndex_ = -1;
  if (!EnsureVisible(caretIndex_, 0)) Paint(false);
}

void CListEx::SetCaretQuiet(long v) {
  caretIndex_ = listCount_ == 0 ? -1 : std::clamp(v, 0L, listCount_ - 1);
}

long CListEx::NextShownIndex(bool backward, bool wrap) const {
  long i = listIndex_;
  for (long n = 0; n <= listCount_; ++n) {
    i += backward ? -1 : 1;
    if (i < 0) i = wrap ? listCount_ - 1 : listIndex_;
    else if (i > listCount_ - 1) i = wrap ? 0 : listIndex_;
    if (i == listIndex_ || IsItemShown(i)) break;
  }
  return i;
}

bool CListEx::IsItemShown(long index) const {
  return IsValidIndex(index) && !items_[index].Excluded && !items_[index].FilteredOut;
}

long CListEx::RowOfItem(long index) const {
  if (!IsValidIndex(index)) return index;
  if (IsFiltered() || exclusionsActive_)
    return index < static_cast<long>(itemToRow_.size()) ? itemToRow_[index] : -1;
  return index;
}

bool CListEx::EnsureVisible(long index, long rows) {
  if (!vScrollNeeded_) return false;
  long r = RowOfItem(index), target;
  if (r < 0) return false;
  if (r < firstVisibleRow_) target = r;
  else if (r - firstVisibleRow_ >= rowsPerPage_)
    target = std::min<long>(scroll_.VMax(), rows > 0 ? r - rows + 1 : r - rowsPerPage_ + 1);
  else return false;
  target = std::max(0L, target);
  if (target != firstVisibleRow_ || scroll_.VValue() != target) {
    scrollPending_ = true;
    scroll_.VScrollTo(target);
    scrollPending_ = false;
    if (!scroll_.hwnd() && firstVisibleRow_ != target) {  // no scroll bar driver: move ourselves
      firstVisibleRow_ = target;
      Paint(false);
    }
    return true;
  }
  return false;
}

bool CListEx::ScrollRowToTop(long row) {
  if (!vScrollNeeded_) return false;
  long target = std::min<long>(row, scroll_.VMax());
  if (scroll_.VValue() == target) return false;
  scroll_.VScrollTo(target);
  return true;
}

void CListEx::SetFirstVisibleRow(long row) {
  scrollPending_ = true;
  scroll_.VScrollTo(row);
  scrollPending_ = false;
}

void CListEx::OnScroll() {
  long v = scroll_.VValue(), h = scroll_.HValue();
  bool changed = v != firstVisibleRow_ || h != hScrollValue_;
  firstVisibleRow_ = v;
  hScrollValue_ = h;
  if (editing_) EndEdit(true);
  Paint(false);
  if (changed && !scrollPending_ && events.Scroll) events.Scroll(h, v);
}

// ---- items ----

long CListEx::AddItem(const std::wstring& text, Color foreColor, bool atCaret, bool select, bool repaint,
                      long position) {
  if (position == -1 && atCaret) position = caretIndex_;
  long at;
  if (position < 0 || position > listCount_) {
    at = listCount_;
    items_.emplace_back();
  } else {
    // An inserted item starts from the template; an appended one from zero.
    at = position;
    items_.insert(items_.begin() + at, newItemTemplate_);
    if (listIndex_ >= at) ++listIndex_;
  }
  ListExItem& it = items_[at];
  it.Text = text;
  it.ItemForeColor = foreColor;
  it.ItemBackColor = -1;
  it.IconIndex = defaultIconIndex_;
  ++listCount_;
  if (select) listIndex_ = at;
  userValue_ = at;
  if (!widthDirty_ && textModeOwn_ && host_ && !IsFiltered() && !exclusionsActive_) {
    WindowDC dc(host_);
    SelectGuard sel(dc, font_);
    bool tabs = false;
    measuredTextWidth_ = std::max(measuredTextWidth_, MeasureItemText(dc, items_[at], tabs));
  }
  if (IsFiltered() || exclusionsActive_) {
    ApplyFilter(false);
    RebuildVisibleMap(true, false);
  } else {
    visibleCount_ = listCount_;
  }
  if (repaint) Paint(true);
  return at;
}

long CListEx::AddItemText(const std::wstring& text, const std::wstring& imageKey) {
  long i = AddItem(text, -1, false, false, false);
  items_[i].ImageKey = imageKey;
  items_[i].IconIndex = 0;
  return i;
}

long CListEx::AddItemData(const std::wstring& text, long itemData) {
  long i = AddItem(text, -1, false, false, false);
  items_[i].ItemData = itemData;
  return i;
}

void CListEx::RemoveItem(long index, bool keepCaret) {
  if (!IsValidIndex(index)) return;
  const long oldRow = RowOfItem(listIndex_);
  HICON icon = items_[index].IconHandle;
  items_.erase(items_.begin() + index);
  --listCount_;
  widthDirty_ = true;
  if (icon && std::none_of(items_.begin(), items_.end(), [&](const ListExItem& it) { return it.IconHandle == icon; }))
    ::DestroyIcon(icon);
  visibleCount_ = std::max(0L, visibleCount_ - 1);
  const long row = std::min(oldRow, visibleCount_ - 1);
  if (listIndex_ >= listCount_ || listIndex_ == index) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
  ApplyFilter(false);
  RebuildVisibleMap(true, false);
  if (!IsFiltered() && !exclusionsActive_) visibleCount_ = listCount_;
  forceSelectEvents_ = true;
  if (keepCaret) {
    SetCaretQuiet(index);
    SetListIndex(-1);
  } else {
    SetListIndex(PosToIndex(row));
  }
  forceSelectEvents_ = false;
  if (events.ItemRemoved) events.ItemRemoved();
  Paint(true);
}

void CListEx::Clear(bool repaint, const std::wstring& emptyText) {
  if (listCount_ == 0) return;
  if (editing_) EndEdit(false);
  for (auto& it : items_)
    if (it.IconHandle) ::DestroyIcon(it.IconHandle);
  items_.clear();
  widthDirty_ = true;
  listCount_ = visibleCount_ = 0;
  listIndex_ = -1;
  caretIndex_ = 0;
  hotItemPlus1_ = 0;
  userValue_ = -1;
  firstVisibleRow_ = 0;
  rowToItem_.clear();
  itemToRow_.clear();
  if (filterColorsSwapped_) {
    std::swap(lineNumberBackColor_, lineNumberTextColor_);
    filterColorsSwapped_ = false;
  }
  filterActive_ = false;
  exclusionsActive_ = false;
  checkFilter_ = 0;
  if (repaint) Paint(vScrollNeeded_ || hScrollNeeded_, emptyText);
}

std::wstring CListEx::ItemDisplayText(long index) const {
  const std::wstring& t = items_[index].Text;
  if (displayDelimiter_.empty()) return t;
  size_t p = t.find(displayDelimiter_);
  return p == std::wstring::npos ? t : t.substr(0, p);
}

namespace {
// The zero-based cell of a text split at `sep`; empty when there are fewer.
std::wstring Cell(const std::wstring& text, const std::wstring& sep, long column) {
  if (sep.empty()) return column == 0 ? text : std::wstring();
  size_t start = 0;
  for (long c = 0; c < column; ++c) {
    size_t p = text.find(sep, start);
    if (p == std::wstring::npos) return {};
    start = p + sep.size();
  }
  size_t end = text.find(sep, start);
  return text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}
}  // namespace

std::wstring CListEx::CellText(long index, long column) const {
  return Cell(items_[index].Text, columnSeparator_, column);
}

void CListEx::SetCellText(long index, long column, const std::wstring& value) {
  std::wstring& text = items_[index].Text;
  widthDirty_ = true;
  if (columnSeparator_.empty()) {
    text = value;
    return;
  }
  // Split, pad to the column, replace just that cell and join again.
  std::vector<std::wstring> cells;
  size_t start = 0;
  for (;;) {
    size_t p = text.find(columnSeparator_, start);
    cells.push_back(text.substr(start, p == std::wstring::npos ? std::wstring::npos : p - start));
    if (p == std::wstring::npos) break;
    start = p + columnSeparator_.size();
  }
  if (static_cast<long>(cells.size()) <= column) cells.resize(column + 1);
  cells[column] = value;
  std::wstring joined;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i) joined += columnSeparator_;
    joined += cells[i];
  }
  text = joined;
}

void CListEx::SetAllChecked(bool v, bool notify) {
  for (auto& it : items_) it.Checked = v;
  if (notify && events.ItemCheck) events.ItemCheck();
  Paint(false);
}

void CListEx::SetItemBold(long index, bool v) {
  if (!IsValidIndex(index)) return;
  items_[index].Bold = v;
  widthDirty_ = true;
  if (v) boldItemsUsed_ = true;
}

void CListEx::SetItemIconHandle(long index, HICON icon) {
  if (!IsValidIndex(index)) return;
  HICON old = items_[index].IconHandle;
  items_[index].IconHandle = icon;
  // The old icon goes unless another item still shows it.
  if (old && old != icon &&
      std::none_of(items_.begin(), items_.end(), [&](const ListExItem& it) { return it.IconHandle == old; }))
    ::DestroyIcon(old);
}

void CListEx::SelectByText(const std::wstring& text) {
  for (long i = 0; i < listCount_; ++i)
    if (IsItemShown(i) && items_[i].Text == text) return SetListIndex(i);
}

void CListEx::SelectByTag(const std::wstring& text) {
  for (long i = 0; i < listCount_; ++i)
    if (IsItemShown(i) && items_[i].Tag == text) return SetListIndex(i);
}

void CListEx::SelectByKey(const std::wstring& text) {
  for (long i = 0; i < listCount_; ++i)
    if (items_[i].Key == text) return SetListIndex(i);
}

bool CListEx::SelectByPattern(const std::wstring& pattern, int compare, bool useLike, bool select, bool toTop) {
  std::wstring p = pattern;
  if (useLike) {
    if (compare == 1) ::CharLowerBuffW(p.data(), static_cast<DWORD>(p.size()));
    std::wstring esc;
    for (wchar_t c : p) esc += c == L'[' ? std::wstring(L"[[]") : std::wstring(1, c);
    p = esc;
  }
  for (long i = 0; i < listCount_; ++i) {
    if (!IsItemShown(i)) continue;
    const std::wstring& t = items_[i].Text;
    bool match;
    if (useLike) {
      std::wstring lower = t;
      ::CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
      match = LikeMatch(lower, p);
    } else {
      match = compare == 1 ? _wcsicmp(t.c_str(), p.c_str()) == 0 : t == p;
    }
    if (!match) continue;
    if (toTop) ScrollRowToTop(RowOfItem(i));
    else EnsureVisible(i, 0);
    if (select) SetListIndex(i);
    return true;
  }
  return false;
}

bool CListEx::Contains(const std::wstring& text) const {
  return std::any_of(items_.begin(), items_.begin() + listCount_,
                     [&](const ListExItem& it) { return it.Text == text; });
}

void CListEx::MoveItem(bool up) {
  long i = listIndex_;
  long j = up ? i - 1 : i + 1;
  if (!IsValidIndex(i) || !IsValidIndex(j)) return;
  if (items_[i].Key == L"~" || items_[j].Key == L"~") return;  // pinned in place
  std::swap(items_[i], items_[j]);
  listIndex_ = caretIndex_ = j;
  if (IsFiltered() || exclusionsActive_) RebuildVisibleMap(true, false);
  EnsureVisible(j, 0);
  if (events.ItemMoved) events.ItemMoved();
  Paint(false);
}

std::wstring CListEx::ItemCopyText(long index) const {
  std::wstring text = items_[index].Text;
  if (twoLineItems_)
    for (size_t p; (p = text.find(L"\r\n")) != std::wstring::npos;) text.replace(p, 2, L"\t");
  if (columnsOn_) {
    std::wstring joined;
    for (long c = 0; c < columnCount_; ++c) {
      if (c) joined += L'\t';
      joined += CellText(index, c);
    }
    while (!joined.empty() && joined.back() == L'\t') joined.pop_back();
    text = joined;
  }
  return text;
}

std::wstring CListEx::GetItemsText(long index, bool checkedOnly, bool visibleOnly, long column) const {
  if (listCount_ == 0) return {};
  auto textOf = [&](long i) { return column > -1 ? Cell(items_[i].Text, columnSeparator_, column) : ItemCopyText(i); };
  if (IsValidIndex(index)) return textOf(index);
  std::wstring out;
  auto add = [&](const std::wstring& t, bool first) {
    if (!first) out += L"\r\n";
    out += t;
  };
  if (checkBoxesShown_ && checkedOnly) {
    for (long i = 0; i < listCount_; ++i) {
      if (!items_[i].Checked) continue;
      std::wstring t = ItemCopyText(i);
      if (!t.empty()) add(t, out.empty());
    }
  } else if (visibleOnly) {
    for (long r = 0; r < visibleCount_; ++r) add(ItemCopyText(PosToIndex(r)), r == 0);
  } else {
    for (long i = 0; i < listCount_; ++i) add(textOf(i), i == 0);
  }
  return out;
}

void CListEx::SetRedraw(bool suspend, bool paintNow) {
  if (paintPending_ && paintNow) {
    redrawSuspended_ = false;
    Paint(pendingFullPaint_);
  }
  redrawSuspended_ = suspend;
  paintPending_ = pendingFullPaint_ = false;
}

}  // namespace nv
