#include "controls/edit/CEdit.h"
#include "controls/edit/EditSupport.h"
#include "controls/edit/EditWordBreak.h"
#include "controls/edit/TextSearch.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "util/paths/Extensions.h"
#include "util/text/TextCore.h"
#include "util/text/TitleCase.h"
#include <algorithm>
#include <mmsystem.h>

namespace nv {
namespace {
struct KindStyle {
  DWORD style;
  bool multiLine;
  bool sunken;  // extended client edge (kinds 0 to 3)
  bool border;
};
KindStyle StyleOfKind(int kind) {
  switch (kind) {
    case 0: return {ES_AUTOHSCROLL, false, true, false};
    case 1: return {ES_MULTILINE | WS_HSCROLL | WS_VSCROLL, true, true, false};
    case 2: return {ES_MULTILINE | WS_VSCROLL, true, true, false};
    case 3: return {ES_MULTILINE | ES_AUTOVSCROLL, true, true, false};
    case 4: return {ES_AUTOHSCROLL, false, false, true};
    case 5: return {ES_MULTILINE | ES_CENTER | ES_AUTOVSCROLL, true, false, true};
    case 6: return {ES_MULTILINE | ES_AUTOVSCROLL, true, false, false};
    case 7: return {ES_MULTILINE | WS_VSCROLL, true, false, false};
    default: return {ES_AUTOHSCROLL, false, false, false};
  }
}

RECT ChildRect(HWND h) {
  RECT r{};
  ::GetWindowRect(h, &r);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(h), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool IsSpaceDelim(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }
bool IsGeneralDelim(wchar_t c) {
  return IsSpaceDelim(c) || kWordDelimiters.find(c) != std::wstring_view::npos;
}
bool IsPathDelim(wchar_t c) { return c == L'\\' || c == L'/' || c == L'?' || c == L'|'; }
}  // namespace

CEdit::CEdit() = default;

CEdit::~CEdit() {
  Unsubclass();
  host_ = nullptr;
  if (wordBreakOn_ && editWnd_) SetEditWordBreak(editWnd_.get(), false, false);
  backBrush_.reset();
  editWnd_.reset();
}

int CEdit::CreateEdit(HWND parent, int kind, int margin, int a, int b, int c, int d, int,
                      bool visible, const std::wstring& text, HostWindow* host,
                      bool keepHostLook, bool allowFind, bool followDarkMode, bool noScale) {
  const bool darkFlag = DarkModeSetting() == 1;
  if (followDarkMode && darkFlag && kind == 0) kind = 4;
  if (!noScale) {
    margin = Scaled(margin);
    a = Scaled(a), b = Scaled(b), c = Scaled(c), d = Scaled(d);
  }
  if (host && host->hwnd()) {
    host_ = host;
    hasHost_ = true;
    allowFind_ = allowFind;
    HostFlag(true);
    if (!keepHostLook) host->SetBackColor(CurrentTheme().buttonFace);
    if (!parent) parent = host->hwnd();
    insetLeft_ = a, insetTop_ = b, insetRight_ = c, insetBottom_ = d;
    RECT r = ChildRect(host->hwnd());
    left_ = r.left, top_ = r.top, width_ = r.right - r.left, height_ = r.bottom - r.top;
  } else {
    left_ = a, top_ = b, width_ = c, height_ = d;
  }
  const KindStyle ks = StyleOfKind(kind);
  isMultiLine_ = ks.multiLine;
  lastDblClickTime_ = tripleClickSelectAll_ ? ::timeGetTime() : 0;
  DWORD style = WS_CHILD | WS_TABSTOP | ks.style | (ks.border ? WS_BORDER : 0);
  DWORD ex = ks.sunken ? (darkFlag ? WS_EX_STATICEDGE : WS_EX_CLIENTEDGE) : 0;
  int x = hasHost_ ? insetLeft_ : left_, y = hasHost_ ? insetTop_ : top_;
  int w = hasHost_ ? width_ - insetLeft_ - insetRight_ : width_;
  int h = hasHost_ ? height_ - insetTop_ - insetBottom_ : height_;
  editWnd_.reset(::CreateWindowExW(ex, L"EDIT", text.empty() ? nullptr : text.c_str(), style, x,
                                   y, w, h, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  if (!editWnd_) return 0;
  storedText_ = text;
  if (IsDarkModeOn() && darkFlag) ApplyDarkTheme(editWnd_.get(), true);
  ::SendMessageW(editWnd_.get(), WM_SETFONT,
                 reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  margin_ = margin;
  ::SendMessageW(editWnd_.get(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                 MAKELPARAM(margin, margin));
  foreColor_ = CurrentTheme().windowText;
  backColor_ = CurrentTheme().window;
  notifyWnd_ = hasHost_ ? host_->hwnd() : parent;
  Active(visible);
  return 0;
}

void CEdit::SetFont(float size, const std::wstring& name) {
  if (!host_) return;
  std::wstring n = name;
  SetControlFont(host_->hwnd(), n, false, false, size);
  SetFontFromWindow(host_->hwnd());
}

void CEdit::SetFontFromWindow(HWND wnd) {
  fontHandle_ = reinterpret_cast<HFONT>(::SendMessageW(wnd, WM_GETFONT, 0, 0));
  if (!fontHandle_) return;
  ::SendMessageW(editWnd_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(fontHandle_), TRUE);
  ::SendMessageW(editWnd_.get(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                 MAKELPARAM(margin_, margin_));
}

int CEdit::LeftMargin() const {
  return LOWORD(::SendMessageW(editWnd_.get(), EM_GETMARGINS, 0, 0));
}

void CEdit::SetBackColor(COLORREF c, bool) {
  backColor_ = c;
  if (host_) host_->SetBackColor(c);
  backBrush_.reset(::CreateSolidBrush(c));
  if (editWnd_) ::InvalidateRect(editWnd_.get(), nullptr, TRUE);
}

bool CEdit::Enabled() const { return ::IsWindowEnabled(editWnd_.get()) != FALSE; }

void CEdit::Enabled(bool on) {
  foreColor_ = on ? CurrentTheme().windowText : CurrentTheme().grayText;
  ::EnableWindow(editWnd_.get(), on);
}

void CEdit::ReadOnly(bool on) {
  ::SendMessageW(editWnd_.get(), EM_SETREADONLY, on ? 1 : 0, 0);
  readOnly_ = on;
}

void CEdit::MaxLength(int chars) { ::SendMessageW(editWnd_.get(), EM_LIMITTEXT, chars, 0); }

void CEdit::SetWordBreak(bool pathMode, bool on) {
  SetEditWordBreak(editWnd_.get(), on, pathMode);
  wordBreakOn_ = on;
  wordBreakPath_ = pathMode;
}

void CEdit::SetPasteOptions(bool firstOnly, bool swallowEnter, bool oneLine) noexcept {
  pasteFirstOnly_ = firstOnly;
  swallowEnter_ = swallowEnter;
  pasteAsOneLine_ = oneLine;
}

void CEdit::Visible(bool on) { ::ShowWindow(editWnd_.get(), on ? SW_SHOWNORMAL : SW_HIDE); }

void CEdit::Active(bool on) {
  if (on == active_) return;
  if (host_) ::ShowWindow(host_->hwnd(), on ? SW_SHOWNA : SW_HIDE);
  if (on) {
    ::ShowWindow(editWnd_.get(), SW_SHOWNORMAL);
    Subclass();
  } else {
    ::ShowWindow(editWnd_.get(), SW_HIDE);
    Unsubclass();
    backBrush_.reset();
  }
  active_ = on;
}

void CEdit::FindText(bool findNext, bool backwards) {
  if (events_.FindRequested) events_.FindRequested(findNext, backwards);
}

// --- text -------------------------------------------------------------------

std::wstring CEdit::WindowText() const {
  int len = static_cast<int>(::SendMessageW(editWnd_.get(), WM_GETTEXTLENGTH, 0, 0));
  if (len <= 0) return {};
  std::wstring s(static_cast<size_t>(len) + 1, L'\0');
  int got = static_cast<int>(::SendMessageW(editWnd_.get(), WM_GETTEXT, len + 1,
                                            reinterpret_cast<LPARAM>(s.data())));
  s.resize(static_cast<size_t>(std::max(got, 0)));
  return s;
}

std::wstring CEdit::Text() const { return useStoredText_ ? storedText_ : WindowText(); }

void CEdit::Text(const std::wstring& text) {
  undoText_ = text;
  storedText_ = text;
  showsObfuscated_ = false;
  const int mode = EditOptions().obfuscationMode;
  std::wstring shown = text;
  if ((mode & 1) && ((mode & 2) || !keepReadable_)) {
    shown = ObfuscateText(text);
    showsObfuscated_ = true;
  }
  ::SendMessageW(editWnd_.get(), WM_SETTEXT, 0,
                 shown.empty() ? 0 : reinterpret_cast<LPARAM>(shown.c_str()));
}

std::wstring CEdit::TextOneLine() const {
  return ReplaceAll(ReplaceAll(Text(), L"\r\n", L""), L"\n", L"");
}

int CEdit::TextLength() const {
  return static_cast<int>(::SendMessageW(editWnd_.get(), WM_GETTEXTLENGTH, 0, 0));
}

void CEdit::SetTextKeepUndo(const std::wstring& text) {
  std::wstring before = Text();
  Text(text);
  undoText_ = std::move(before);
}

// --- geometry ---------------------------------------------------------------

void CEdit::SetInsets(const Insets& in) {
  insetLeft_ = in.left, insetTop_ = in.top, insetRight_ = in.right, insetBottom_ = in.bottom;
  Move(kKeep, kKeep, kKeep, kKeep);
}

void CEdit::ShiftInsets(int delta) {
  insetLeft_ += delta;
  insetRight_ -= delta;
  Move(kKeep, kKeep, kKeep, kKeep);
}

void CEdit::InsetTop(int value) {
  if (value == insetTop_) return;
  insetTop_ = value;
  Move(kKeep, kKeep, kKeep, kKeep);
}

void CEdit::Move(int left, int top, int width, int height, bool) {
  if (left != kKeep) left_ = left;
  if (top != kKeep) top_ = top;
  if (width != kKeep) width_ = width;
  if (height != kKeep) height_ = height;
  if (host_) {
    ::SetWindowPos(host_->hwnd(), nullptr, left_, top_, width_, height_, SWP_NOZORDER);
    ::SetWindowPos(editWnd_.get(), nullptr, insetLeft_, insetTop_,
                   width_ - insetLeft_ - insetRight_, height_ - insetTop_ - insetBottom_,
                   SWP_NOZORDER);
  } else {
    ::SetWindowPos(editWnd_.get(), nullptr, left_, top_, width_, height_, SWP_NOZORDER);
  }
}

void CEdit::HostFlag(bool on) {
  // The host takes part in the tab order and hands the focus to the field.
  if (!host_) return;
  LONG style = ::GetWindowLongW(host_->hwnd(), GWL_STYLE);
  ::SetWindowLongW(host_->hwnd(), GWL_STYLE, on ? style | WS_TABSTOP : style & ~WS_TABSTOP);
}

void CEdit::SetFocus(bool toHost) {
  if (toHost && host_) {
    ::SetFocus(host_->hwnd());
    return;
  }
  focusingEdit_ = true;
  ::SetFocus(editWnd_.get());
}

// --- selection ----------------------------------------------------------------

void CEdit::GetSel(int& start, int& end) const {
  DWORD s = 0, e = 0;
  ::SendMessageW(editWnd_.get(), EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = static_cast<int>(s), end = static_cast<int>(e);
}

void CEdit::SetSel(int start, int length, bool caretAtEnd) {
  int s = 0, e = 0;
  GetSel(s, e);
  if (start == -1 && e > 0) start = e;
  else if (start < 0) start = std::max(0, TextLength() + 1 + start);
  int end = length == -1 ? -1 : start + length;
  if (caretAtEnd) {
    if (end == -1) end = TextLength();
    start = end;
  }
  ::SendMessageW(editWnd_.get(), EM_SETSEL, start, end);
}

std::wstring CEdit::SelText() const {
  int s = 0, e = 0;
  GetSel(s, e);
  if (e <= s) return {};
  return WindowText().substr(static_cast<size_t>(s), static_cast<size_t>(e - s));
}

void CEdit::SelText(const std::wstring& text) {
  int s = 0, e = 0;
  GetSel(s, e);
  std::wstring all = Text();
  s = std::min<int>(s, static_cast<int>(all.size()));
  e = std::clamp<int>(e, s, static_cast<int>(all.size()));
  Text(all.substr(0, s) + text + all.substr(e));
  SetCaret(s + static_cast<int>(text.size()));
}

void CEdit::CaretToEnd() { SetCaret(TextLength()); }
void CEdit::SetCaret(int pos) { ::SendMessageW(editWnd_.get(), EM_SETSEL, pos, pos); }
void CEdit::ScrollCaret() { ::SendMessageW(editWnd_.get(), EM_SCROLLCARET, 0, 0); }
int CEdit::SelLength() const { int s, e; GetSel(s, e); return e - s; }
int CEdit::SelStart() const { int s, e; GetSel(s, e); return s; }
int CEdit::SelEnd() const { int s, e; GetSel(s, e); return e; }
void CEdit::SelStart(int v) { ::SendMessageW(editWnd_.get(), EM_SETSEL, v, SelEnd()); }
void CEdit::SelEnd(int v) { ::SendMessageW(editWnd_.get(), EM_SETSEL, SelStart(), v); }
int CEdit::CaretLine() const {
  return static_cast<int>(::SendMessageW(editWnd_.get(), EM_LINEFROMCHAR, SelStart(), 0));
}
int CEdit::FirstVisibleLine() const {
  return static_cast<int>(::SendMessageW(editWnd_.get(), EM_GETFIRSTVISIBLELINE, 0, 0));
}
void CEdit::LineScroll(int lines) { ::SendMessageW(editWnd_.get(), EM_LINESCROLL, 0, lines); }
int CEdit::LineCount() const {
  return static_cast<int>(::SendMessageW(editWnd_.get(), EM_GETLINECOUNT, 0, 0));
}
void CEdit::SetTabStop(int width) {
  ::SendMessageW(editWnd_.get(), EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&width));
}

// --- subclassing ----------------------------------------------------------------

void CEdit::Subclass() {
  if (::IsWindow(notifyWnd_) && !notifySub_.attached())
    notifySub_.Attach(notifyWnd_, [this](HWND h, UINT m, WPARAM w, LPARAM l, LRESULT& r) {
      return HostWindowProc(h, m, w, l, r);
    });
  if (::IsWindow(editWnd_.get()) && !editSub_.attached())
    editSub_.Attach(editWnd_.get(), [this](HWND h, UINT m, WPARAM w, LPARAM l, LRESULT& r) {
      return WindowProc(h, m, w, l, r);
    });
}

void CEdit::Unsubclass() {
  notifySub_.Detach();
  editSub_.Detach();
}

bool CEdit::HostWindowProc(HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  const HWND edit = editWnd_.get();
  switch (msg) {
    case WM_CTLCOLOREDIT: case WM_CTLCOLORSTATIC: {
      if (reinterpret_cast<HWND>(lp) != edit) return false;  // another control's colours
      HDC dc = reinterpret_cast<HDC>(wp);
      ::SetTextColor(dc, foreColor_);
      ::SetBkColor(dc, backColor_);
      if (!backBrush_) backBrush_.reset(::CreateSolidBrush(backColor_));
      result = reinterpret_cast<LRESULT>(backBrush_.get());
      return true;
    }
    case WM_SETFOCUS:
      if (host_) SetFocus(false);
      return false;
    case WM_COMMAND: {
      if (reinterpret_cast<HWND>(lp) != edit) return false;  // another control's notification
      switch (HIWORD(wp)) {
        case EN_SETFOCUS:
          focusingEdit_ = false;
          if (!focusByClick_) {
            if (events_.GotFocus) events_.GotFocus();
            if (selectAllOnFocus_) SetSel(0, -1, false);
            hasFocus_ = true;
          }
          break;
        case EN_KILLFOCUS:
          if (events_.LostFocus) events_.LostFocus();
          hasFocus_ = false;
          break;
        case EN_CHANGE:
          if (!showsObfuscated_) storedText_ = WindowText();
          if (events_.Change) events_.Change();
          break;
      }
      return false;
    }
  }
  return false;
}

bool CEdit::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  auto mx = [lp] { return static_cast<float>(static_cast<short>(LOWORD(lp))); };
  auto my = [lp] { return static_cast<float>(static_cast<short>(HIWORD(lp))); };
  switch (msg) {
    case WM_MOUSEACTIVATE:
      if (host_ && ::GetFocus() != editWnd_.get()) {
        focusByClick_ = true;
        SetFocus(true);
        result = 0;
        return true;
      }
      return false;
    case WM_LBUTTONDBLCLK:
      if (events_.DblClick) events_.DblClick();
      if (tripleClickSelectAll_) lastDblClickTime_ = ::timeGetTime();
      return false;
    case WM_LBUTTONUP: case WM_RBUTTONUP: {
      int button = msg == WM_LBUTTONUP ? 1 : 2, shift = static_cast<int>(ShiftState());
      float x = mx(), y = my();
      bool cancel = false;
      if (events_.MouseUp) events_.MouseUp(button, shift, x, y, cancel);
      if (cancel) {
        result = 1;
        return true;
      }
      return false;
    }
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: {
      int button = LOWORD(wp), shift = static_cast<int>(ShiftState());
      float x = mx(), y = my();
      if (events_.MouseDown) events_.MouseDown(button, shift, x, y);
      bool handled = false;
      if (focusByClick_) {
        focusByClick_ = false;
        if (events_.GotFocusByMouse) events_.GotFocusByMouse(handled);
        if (selectAllOnFocus_) {
          SetSel(0, -1, false);
          handled = true;
        }
        if (msg == WM_RBUTTONDOWN) handled = false;
        hasFocus_ = true;
      }
      if (tripleClickSelectAll_ && LOWORD(wp) == MK_LBUTTON) {
        DWORD now = ::timeGetTime();
        if (lastDblClickTime_ > now) lastDblClickTime_ = now;  // the tick counter wrapped
        else if (now - lastDblClickTime_ <= ::GetDoubleClickTime()) {
          if (::GetFocus() != hwnd) ::SetFocus(hwnd);
          SetSel(0, -1, false);
          handled = true;
        }
      }
      result = 0;
      return handled;
    }
    case WM_KEYDOWN: case WM_SYSKEYDOWN: {
      WPARAM w = wp;
      if (OnKeyDown(msg, w)) {
        result = 0;
        return true;
      }
      if (w != wp) {
        result = ::DefSubclassProc(hwnd, msg, w, lp);
        return true;
      }
      return false;
    }
    case WM_KEYUP: {
      int key = LOWORD(wp), shift = static_cast<int>(ShiftState());
      if (events_.KeyUp) events_.KeyUp(key, shift);
      return false;
    }
    case WM_IME_STARTCOMPOSITION: case WM_IME_ENDCOMPOSITION: case WM_IME_COMPOSITION:
    case WM_IME_CHAR:
      if (EditOptions().imeSpecialHandling) {
        result = ::DefWindowProcW(hwnd, msg, wp, lp);
        return true;
      }
      return false;
    case WM_CHAR:
      result = 0;
      return OnChar(wp);
    case WM_COPY: case WM_CUT: {
      const auto& opt = EditOptions();
      if (opt.mainWindow && ::GetForegroundWindow() != opt.mainWindow && opt.clipboardHandler)
        opt.clipboardHandler();
      return false;
    }
    case WM_PASTE:
      pastedLast_ = true;
      result = 0;
      if (pasteAsOneLine_) return PasteOneLine();
      if (normaliseBreaks_) return PasteNormalised();
      return false;
  }
  return false;
}

bool CEdit::OnKeyDown(UINT msg, WPARAM& wp) {
  int key = LOWORD(wp);
  int shift = static_cast<int>(ShiftState());
  pastedLast_ = false;
  if (msg == WM_KEYDOWN) ::InvalidateRect(editWnd_.get(), nullptr, FALSE);
  if (wordDeleteKeys_ && shift == 2 && (key == VK_BACK || key == VK_DELETE) && SelLength() == 0)
    return DeleteWord(key == VK_DELETE);
  if (allowFind_) {
    if (key == 'F' && shift == 2) {
      FindText(false, false);
      return true;
    }
    if (key == VK_F3 && (shift == 0 || shift == 1)) {
      FindText(true, shift == 1);
      return true;
    }
  }
  if (EditOptions().caretPositioningLikeExplorer && shift == 0 &&
      (key == VK_RIGHT || key == VK_LEFT) && SelLength() > 0) {
    SetCaret(key == VK_RIGHT ? SelEnd() : SelStart());
    return true;
  }
  if (events_.KeyDown) {
    events_.KeyDown(key, shift);
    if (key == 0) return true;
    wp = MAKEWPARAM(key, HIWORD(wp));
  }
  return false;
}

// Deletes the word before (or after) the caret in the field itself, by the
// word rule the field uses, as one undoable replacement.
bool CEdit::DeleteWord(bool forward) {
  if (readOnly_) return true;
  bool (*isDelim)(wchar_t) = !wordBreakOn_ ? &IsSpaceDelim : wordBreakPath_ ? &IsPathDelim : &IsGeneralDelim;
  const std::wstring text = WindowText();
  const int n = static_cast<int>(text.size());
  int caret = std::min(SelStart(), n);
  int from = caret, to = caret;
  if (forward) {
    while (to < n && !isDelim(text[to])) ++to;
    while (to < n && isDelim(text[to])) ++to;
  } else {
    while (from > 0 && isDelim(text[from - 1])) --from;
    while (from > 0 && !isDelim(text[from - 1])) --from;
  }
  if (from == to) return true;
  ::SendMessageW(editWnd_.get(), EM_SETSEL, from, to);
  ::SendMessageW(editWnd_.get(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
  return true;
}

bool CEdit::OnChar(WPARAM wp) {
  int ch = LOWORD(wp);
  if (events_.KeyPress) events_.KeyPress(ch);
  bool handled;
  if (wordDeleteKeys_ && LOWORD(wp) == 127) handled = true;
  else handled = ch == 0;
  if (!handled && filterControlChars_) {
    if (ch == 8 || ch == 3 || ch == 22 || ch == 24) {
      // pass
    } else if (ch == 13) {
      handled = !isMultiLine_ || swallowEnter_;
    } else if ((ch >= 1 && ch <= 26) || ch == 27) {
      handled = true;
    }
  }
  if (!handled && EditOptions().surroundSelection) handled = ConvertOrSurround(-1, ch);
  return handled;
}

// --- editing keys -----------------------------------------------------------

bool CEdit::HandleKey(int key, int shift) {
  switch (key) {
    case 'A':
      if (shift != 2) return false;
      SetSel(0, -1, false);
      return true;
    case 'Z': {
      if (shift != 2 || readOnly_) return false;
      int caret = std::max(0, SelStart() + static_cast<int>(undoText_.size()) - TextLength());
      SetTextKeepUndo(undoText_);
      SetCaret(caret);
      return true;
    }
    case VK_F5:
      if (readOnly_) return false;
      if (shift == 2) return ConvertOrSurround(0, 0);
      if (shift == 1) return ConvertOrSurround(1, 0);
      if (shift == 0) return ConvertOrSurround(2, 0);
      return false;
    case 'U':
      if (readOnly_) return false;
      if (shift == 2) return ConvertOrSurround(0, 0);
      if (shift == 3) return ConvertOrSurround(1, 0);
      if (shift == 6) return ConvertOrSurround(2, 0);
      return false;
  }
  return false;
}

bool CEdit::ConvertOrSurround(int mode, int charCode) {
  int s = 0, e = 0;
  GetSel(s, e);
  const std::wstring text = Text();
  const int n = static_cast<int>(text.size());
  if (e <= s) {
    if (charCode > 0) return false;
    e = std::min(s + 1, n);
  }
  s = std::min(s, n), e = std::min(e, n);
  const std::wstring before = text.substr(0, s), range = text.substr(s, e - s),
                     after = text.substr(e);
  if (charCode <= 0) {
    std::wstring conv = mode == 0 ? LowerText(range) : mode == 1 ? UpperText(range)
                                                                   : ToTitleCase(range, false, true);
    SetTextKeepUndo(before + conv + after);
    ::SendMessageW(editWnd_.get(), EM_SETSEL, s, e);
    return true;
  }
  const std::wstring& pairs = EditOptions().surroundSelectionPairs;
  size_t found = pairs.find(static_cast<wchar_t>(charCode));
  if (found == std::wstring::npos) return false;
  const size_t p = found + 1;  // one-based
  size_t lastC = pairs.rfind(L'c');
  bool reversed = lastC != std::wstring::npos && lastC > 0 && pairs[0] == L'r';
  std::wstring prefix, suffix;
  const std::wstring typed(1, static_cast<wchar_t>(charCode));
  if (p % 2 == 1) {
    prefix = typed;
    if (p < pairs.size()) suffix = pairs.substr(p, 1);
  } else if (reversed) {
    prefix = typed;
    suffix = pairs.substr(p - 2, 1);
  } else {
    prefix = pairs.substr(p - 2, 1);
    suffix = typed;
  }
  if (suffix.empty()) return false;
  SetTextKeepUndo(before + prefix + range + suffix + after);
  ::SendMessageW(editWnd_.get(), EM_SETSEL, s + 1, e + 1);
  return true;
}

void CEdit::RenameKeyDown(int& key, int shift, bool suppressAlt, bool isFileName,
                          bool multiLine) {
  if (key == VK_F2 && shift == 0) {
    const std::wstring text = Text();
    const int len = static_cast<int>(text.size());
    const std::wstring ext = isFileName ? GetExtension(text) : std::wstring{};
    const int baseEnd = len - static_cast<int>(ext.size()) - 1;
    int s = 0, e = 0;
    GetSel(s, e);
    if (s == 0 && e == len && len > 0) {
      CaretToEnd();
    } else if (s == e) {
      if (s == len && !ext.empty()) SetSel(0, baseEnd, false);
      else SetSel(0, -1, false);
    } else if (!ext.empty()) {
      SetCaret(baseEnd);
    } else {
      CaretToEnd();
    }
    return;
  }
  if (!multiLine && shift == 0 &&
      (key == VK_UP || key == VK_PRIOR || key == VK_DOWN || key == VK_NEXT)) {
    int s = 0, e = 0;
    GetSel(s, e);
    bool down = key == VK_DOWN || key == VK_NEXT;
    if (s == e) SetCaret(down ? TextLength() : 0);
    else SetCaret(down ? e : s);
    key = 0;
    return;
  }
  if (key == VK_MENU && suppressAlt && shift == 4) {
    key = 0;
    return;
  }
  HandleKey(key, shift);
}

bool CEdit::PasteOneLine() {
  bool fromFiles = false;
  std::wstring text = ReadClipboardText(pasteFirstOnly_, &fromFiles);
  if (text.empty()) return false;
  if (text.find(L'\n') != std::wstring::npos) {
    SelText(LineBreaksToSpaces(text));
    return true;
  }
  if (fromFiles && pasteFirstOnly_) {
    SelText(text);
    return true;
  }
  return false;
}

bool CEdit::PasteNormalised() {
  std::wstring text = ReadClipboardText(false);
  if (text.empty()) return false;
  int kind = 0;
  std::wstring brk = DetectLineBreak(text, false, kind, true);
  if (brk != L"\r\n") text = ReplaceAll(std::move(text), brk, L"\r\n");
  SelText(text);
  return true;
}

}  // namespace nv
