#include "controls/forms/Form.h"
#include "controls/forms/SystemFonts.h"
#include "controls/forms/Placement.h"
#include "controls/forms/HostWindow.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "app/startup/AppGlobals.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include <utility>

namespace nv {
namespace {
HWND gDefaultOwner = nullptr;

const wchar_t* FormClass() {
  static const std::wstring name = L"NvForm" + std::to_wstring(::GetCurrentProcessId());
  static WindowClass cls(::GetModuleHandleW(nullptr), name, &::DefWindowProcW, CS_DBLCLKS);
  return cls.name();
}

struct KindInfo {
  const wchar_t* cls;
  DWORD style;
  DWORD exStyle;
};
KindInfo InfoOf(Ctl kind) {
  switch (kind) {
    case Ctl::Button: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case Ctl::DefaultButton: return {L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 0};
    case Ctl::CheckBox: return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case Ctl::Radio: return {L"BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP, 0};
    case Ctl::Edit: return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case Ctl::EditMulti:
      return {L"EDIT", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case Ctl::ComboList: return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case Ctl::ComboEdit:
      return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0};
    case Ctl::Label: return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case Ctl::Group: return {L"BUTTON", BS_GROUPBOX, 0};
    case Ctl::Host: return {nullptr, 0, 0};
  }
  return {L"STATIC", 0, 0};
}

bool IsPushButton(HWND h) {
  wchar_t cls[16]{};
  ::GetClassNameW(h, cls, 16);
  if (::lstrcmpiW(cls, L"BUTTON") != 0) return false;
  auto type = ::GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool WantsReturn(HWND h) {
  wchar_t cls[16]{};
  ::GetClassNameW(h, cls, 16);
  auto style = ::GetWindowLongW(h, GWL_STYLE);
  // Multi-line edits that can be edited take Enter as a line break.
  return ::lstrcmpiW(cls, L"EDIT") == 0 && (style & ES_MULTILINE) && !(style & ES_READONLY);
}
}  // namespace

void SetDefaultOwner(HWND owner) { gDefaultOwner = owner; }
HWND DefaultOwner() { return ::IsWindow(gDefaultOwner) ? gDefaultOwner : nullptr; }

Form::Form(std::wstring title, int width, int height, DWORD style)
    : title_(std::move(title)), designW_(width), designH_(height), style_(style) {}

Form::~Form() { Unload(); }

bool Form::Load(HWND owner) {
  if (hwnd_) return true;
  if (!owner) owner = DefaultOwner();
  if (owner) owner = ::GetAncestor(owner, GA_ROOT);
  RECT rc{0, 0, Scaled(designW_), Scaled(designH_)};
  ::AdjustWindowRectEx(&rc, style_, FALSE, WS_EX_DLGMODALFRAME);
  HWND h = ::CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, FormClass(),
                             title_.c_str(), style_, CW_USEDEFAULT, CW_USEDEFAULT,
                             rc.right - rc.left, rc.bottom - rc.top, owner, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
  if (!h) return false;
  hwnd_.reset(h);
  ::SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ::SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc));

  // The interface font setting, on the system's message font as the base.
  if (LOGFONTW lf = MessageLogFont(); lf.lfFaceName[0]) {
    if (!InterfaceFontName.empty()) lstrcpynW(lf.lfFaceName, InterfaceFontName.c_str(), LF_FACESIZE);
    if (InterfaceFontSize > 0) {
      WindowDC screen(nullptr);
      lf.lfHeight = -RoundToInt(InterfaceFontSize * ::GetDeviceCaps(screen, LOGPIXELSY) / 72.0);
    }
    font_.reset(::CreateFontIndirectW(&lf));
  }
  tips_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, h, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr));
  if (tips_) ::SendMessageW(tips_.get(), TTM_SETMAXTIPWIDTH, 0, Scaled(400));
  ApplyDarkTheme(h, IsDarkModeOn());

  // Centre over the owner, or on the primary screen when it is not shown.
  PlaceFormAtCursor(h, owner, false);
  ended_ = false;
  OnLoad();
  return static_cast<bool>(hwnd_);
}

int Form::ShowModal(HWND owner) {
  if (!owner) owner = DefaultOwner();
  if (owner) owner = ::GetAncestor(owner, GA_ROOT);  // a control passed as owner: its window
  if (!Load(owner)) return 0;
  modal_ = true;
  ended_ = false;
  result_ = 0;
  bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
  if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
  ::ShowWindow(hwnd_.get(), SW_SHOW);
  ::SetForegroundWindow(hwnd_.get());
  if (!::IsChild(hwnd_.get(), ::GetFocus())) {
    HWND first = ::GetNextDlgTabItem(hwnd_.get(), nullptr, FALSE);
    ::SetFocus(first ? first : hwnd_.get());
  }
  OnShown();
  MSG m;
  while (!ended_ && hwnd_) {
    BOOL r = ::GetMessageW(&m, nullptr, 0, 0);
    if (r == 0) {  // WM_QUIT: leave the box and let the outer loop see it too
      ::PostQuitMessage(static_cast<int>(m.wParam));
      if (!ended_) result_ = closeResult_;
      break;
    }
    if (r < 0) break;
    ::TranslateMessage(&m);
    ::DispatchMessageW(&m);
  }
  // Re-enable the owner before the form goes, so activation returns to it.
  if (ownerWasEnabled) ::EnableWindow(owner, TRUE);
  modal_ = false;
  int result = result_;
  Unload();
  return result;
}

bool Form::ShowModeless(HWND owner) {
  if (!Load(owner)) return false;
  modal_ = false;
  ::ShowWindow(hwnd_.get(), SW_SHOW);
  OnShown();
  return true;
}

void Form::Close(int result) {
  result_ = result;
  ended_ = true;
  if (!modal_) Unload();
  else if (hwnd_) ::PostMessageW(hwnd_.get(), WM_NULL, 0, 0);  // wake the modal loop
}

void Form::Unload() {
  if (!hwnd_) return;
  OnUnload();
  for (auto& [name, e] : controls_) e.keys.reset();
  HWND h = hwnd_.get();
  tips_.reset();
  ::SetWindowLongPtrW(h, GWLP_USERDATA, 0);
  hwnd_.reset();  // destroys the window and its controls
  controls_.clear();
  hosts_.clear();
  names_.clear();
  tipTexts_.clear();
  default_.clear();
  cancel_.clear();
  lastFocus_ = nullptr;
  font_.reset();
  nextId_ = 1000;
}

HWND Form::Add(const ControlSpec& s) {
  if (!hwnd_) return nullptr;
  int id = nextId_++;
  HWND h = nullptr;
  int x = Scaled(s.x), y = Scaled(s.y), w = Scaled(s.w), ht = Scaled(s.h);
  if (s.kind == Ctl::Host) {
    auto host = std::make_unique<HostWindow>();
    if (!host->Create(hwnd_.get(), x, y, w, ht, WS_CHILD | WS_VISIBLE | s.style, id)) return nullptr;
    host->SetFont(font_.get());
    host->SetBackColor(CurrentTheme().buttonFace);
    h = host->hwnd();
    hosts_[s.name] = std::move(host);
    return Adopt(h, s.name);
  }
  auto info = InfoOf(s.kind);
  if (s.kind == Ctl::ComboList || s.kind == Ctl::ComboEdit) ht = Scaled(200);
  h = ::CreateWindowExW(info.exStyle, info.cls, s.text, WS_CHILD | WS_VISIBLE | info.style | s.style,
                        x, y, w, ht, hwnd_.get(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        ::GetModuleHandleW(nullptr), nullptr);
  if (!h) return nullptr;
  ::SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font_ ? font_.get() : ::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  ApplyColours(h);
  Adopt(h, s.name);
  if (s.kind == Ctl::DefaultButton) default_ = s.name;
  return h;
}

void Form::AddAll(std::span<const ControlSpec> specs) {
  for (const auto& s : specs) Add(s);
}

HWND Form::Adopt(HWND child, std::wstring name) {
  if (!child) return nullptr;
  int id = ::GetDlgCtrlID(child);
  if (id == 0 || names_.count(id)) {
    id = nextId_++;
    ::SetWindowLongPtrW(child, GWLP_ID, id);
  }
  Entry e{child, id, std::make_unique<Subclass>(), nullptr};
  e.keys->Attach(child, [this](HWND h, UINT msg, WPARAM wp, LPARAM, LRESULT& r) {
    if (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN || msg == WM_CHAR || msg == WM_SYSCHAR) {
      r = 0;
      return RouteKey(h, msg, wp);
    }
    return false;
  });
  names_[id] = name;
  controls_.insert_or_assign(std::move(name), std::move(e));
  return child;
}

Form::Entry* Form::Find(std::wstring_view name) {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : &it->second;
}
const Form::Entry* Form::Find(std::wstring_view name) const {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : &it->second;
}

HWND Form::Control(std::wstring_view name) const {
  auto* e = Find(name);
  return e ? e->hwnd : nullptr;
}

HWND Form::focusedControl() const {
  HWND f = ::GetFocus();
  if (f && (f == hwnd_.get() || ::IsChild(hwnd_.get(), f))) return f;
  return lastFocus_ && ::IsChild(hwnd_.get(), lastFocus_) ? lastFocus_ : nullptr;
}

HostWindow* Form::host(std::wstring_view name) const {
  auto it = hosts_.find(name);
  return it == hosts_.end() ? nullptr : it->second.get();
}

int Form::IdOf(std::wstring_view name) const {
  auto* e = Find(name);
  return e ? e->id : 0;
}

void Form::OnClick(std::wstring_view name, std::function<void()> handler) {
  OnCommand(name, [h = std::move(handler)](int code) {
    if (code == BN_CLICKED && h) h();
  });
}

void Form::OnCommand(std::wstring_view name, std::function<void(int)> handler) {
  if (auto* e = Find(name)) e->command = std::move(handler);
}

void Form::Click(std::wstring_view name) {
  auto* e = Find(name);
  if (!e || !e->command || !::IsWindowEnabled(e->hwnd)) return;
  auto cmd = e->command;  // the handler may unload the form
  cmd(BN_CLICKED);
}

void Form::SetDefaultButton(std::wstring_view name) {
  if (auto* old = Find(default_)) ::SendMessageW(old->hwnd, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  default_ = name;
  if (auto* e = Find(default_)) ::SendMessageW(e->hwnd, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void Form::SetCancelButton(std::wstring_view name) { cancel_ = name; }

void Form::SetToolTip(HWND control, const std::wstring& text) {
  if (!tips_ || !control) return;
  TOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ti.hwnd = hwnd_.get();
  ti.uId = reinterpret_cast<UINT_PTR>(control);
  ::SendMessageW(tips_.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  if (text.empty()) {
    tipTexts_.erase(control);
    return;
  }
  tipTexts_[control] = text;
  ti.lpszText = tipTexts_[control].data();
  ::SendMessageW(tips_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

std::wstring Form::ToolTip(HWND control) const {
  auto it = tipTexts_.find(control);
  return it == tipTexts_.end() ? std::wstring{} : it->second;
}

void Form::SetTitle(const std::wstring& t) {
  title_ = t;
  if (hwnd_) ::SetWindowTextW(hwnd_.get(), t.c_str());
}

void Form::SetClientSize(int w, int h) {
  RECT rc{0, 0, w, h};
  ::AdjustWindowRectEx(&rc, ::GetWindowLongW(hwnd_.get(), GWL_STYLE), FALSE,
                       ::GetWindowLongW(hwnd_.get(), GWL_EXSTYLE));
  ::SetWindowPos(hwnd_.get(), nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE Form::clientSize() const {
  RECT rc{};
  ::GetClientRect(hwnd_.get(), &rc);
  return {rc.right, rc.bottom};
}

void Form::ApplyColours(HWND child) {
  if (IsDarkModeOn()) ApplyDarkTheme(child, true);
}

// The control whose caption marks `key` as its access key ("&Next"), if any.
HWND Form::AccessKeyTarget(UINT key) const {
  for (HWND c = ::GetWindow(hwnd_.get(), GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(c) || !::IsWindowEnabled(c)) continue;
    const std::wstring text = WindowTextOf(c);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != L'&') continue;
      if (text[i + 1] == L'&') {
        ++i;
        continue;
      }
      wchar_t ch = text[i + 1];
      ::CharUpperBuffW(&ch, 1);
      if (ch == static_cast<wchar_t>(key)) return c;
      break;
    }
  }
  return nullptr;
}

bool Form::RouteKey(HWND from, UINT msg, WPARAM wp) {
  if (msg == WM_CHAR || msg == WM_SYSCHAR) {
    bool swallow = swallowChar_;
    swallowChar_ = false;
    return swallow;
  }
  swallowChar_ = false;
  UINT vk = static_cast<UINT>(wp);
  unsigned shift = ShiftState();
  if (OnKeyDown(vk, shift)) {
    swallowChar_ = true;
    return true;
  }
  if (!hwnd_) return true;  // the handler closed the form
  if (vk == VK_ESCAPE && shift == 0 && !cancel_.empty()) {
    swallowChar_ = true;
    Click(cancel_);
    return true;
  }
  if (vk == VK_RETURN && shift == 0) {
    if (from && IsPushButton(from) && from != hwnd_.get()) {
      swallowChar_ = true;
      if (auto it = names_.find(::GetDlgCtrlID(from)); it != names_.end()) Click(it->second);
      return true;
    }
    if (!WantsReturn(from) && !default_.empty()) {
      swallowChar_ = true;
      Click(default_);
      return true;
    }
  }
  if (msg == WM_SYSKEYDOWN && shift == 4 &&
      ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))) {
    if (HWND target = AccessKeyTarget(vk)) {
      wchar_t cls[16]{};
      ::GetClassNameW(target, cls, 16);
      if (::lstrcmpiW(cls, L"BUTTON") == 0) {
        ::SendMessageW(target, BM_CLICK, 0, 0);  // buttons and boxes act as if clicked
      } else if (HWND next = ::GetNextDlgTabItem(hwnd_.get(), target, FALSE)) {
        ::SetFocus(next);  // a label's access key goes to the control after it
      }
      swallowChar_ = true;
      return true;
    }
  }
  if (vk == VK_TAB && (shift & 6) == 0) {
    if (HWND next = ::GetNextDlgTabItem(hwnd_.get(), from == hwnd_.get() ? nullptr : from,
                                        (shift & 1) != 0)) {
      ::SetFocus(next);
      if (::SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        ::SendMessageW(next, EM_SETSEL, 0, -1);
    }
    swallowChar_ = true;
    return true;
  }
  return false;
}

LRESULT CALLBACK Form::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* self = reinterpret_cast<Form*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return ::DefWindowProcW(hwnd, msg, wp, lp);
  return self->Handle(msg, wp, lp);
}

LRESULT Form::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  HWND h = hwnd_.get();
  LRESULT r = 0;
  if (OnMessage(msg, wp, lp, r)) return r;
  const auto& theme = CurrentTheme();
  switch (msg) {
    case WM_COMMAND: {
      int id = LOWORD(wp);
      auto it = names_.find(id);
      if (it != names_.end()) {
        if (auto* e = Find(it->second); e && e->command) {
          auto cmd = e->command;
          cmd(HIWORD(wp));
        }
      }
      return 0;
    }
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_CHAR: case WM_SYSCHAR:
      if (RouteKey(h, msg, wp)) return 0;
      break;
    case WM_CLOSE:
      if (OnQueryClose()) Close(closeResult_);
      return 0;
    case WM_ACTIVATE:
      // Like a dialog: the control that had the focus gets it back when the
      // form is activated again.
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND f = ::GetFocus();
        if (f && ::IsChild(h, f)) lastFocus_ = f;
      } else if (lastFocus_ && ::IsChild(h, lastFocus_) && ::IsWindowVisible(lastFocus_)) {
        ::SetFocus(lastFocus_);
        return 0;
      }
      break;
    case WM_SIZE:
      if (wp != SIZE_MINIMIZED) OnResize(LOWORD(lp), HIWORD(lp));
      return 0;
    case WM_ERASEBKGND: {
      RECT rc{};
      ::GetClientRect(h, &rc);
      ::FillRect(reinterpret_cast<HDC>(wp), &rc, ThemeBrush(theme.buttonFace));
      return 1;
    }
    case WM_CTLCOLORSTATIC: case WM_CTLCOLORBTN: case WM_CTLCOLORDLG: {
      HDC dc = reinterpret_cast<HDC>(wp);
      ::SetTextColor(dc, theme.windowText);
      ::SetBkColor(dc, theme.buttonFace);
      return reinterpret_cast<LRESULT>(ThemeBrush(theme.buttonFace));
    }
    case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX:
      if (IsDarkModeOn()) {
        HDC dc = reinterpret_cast<HDC>(wp);
        ::SetTextColor(dc, theme.windowText);
        ::SetBkColor(dc, theme.window);
        return reinterpret_cast<LRESULT>(ThemeBrush(theme.window));
      }
      break;
    case WM_NCDESTROY:
      ::SetWindowLongPtrW(h, GWLP_USERDATA, 0);
      hwnd_.release();
      ended_ = true;
      break;
  }
  return ::DefWindowProcW(h, msg, wp, lp);
}

}  // namespace nv
