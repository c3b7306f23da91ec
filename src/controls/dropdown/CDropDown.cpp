#include "controls/dropdown/CDropDown.h"
#include "controls/dropdown/DropDownPoolIcon.h"
#include "app/ErrorReport.h"
#include "controls/edit/EditWordBreak.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "platform/Scoped.h"
#include "platform/WindowClass.h"
#include "util/text/TextCore.h"
#include "util/text/Tokens.h"
#include "util/text/Split.h"
#include "controls/forms/Scale.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/smooth/SmoothDraw.h"
#include "util/locations/ResolveLocation.h"
#include "util/paths/ExistTests.h"
#include "util/paths/LocationIconKey.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/PathPatterns.h"
#include "util/paths/PathText.h"
#include <versionhelpers.h>
#include <vssym32.h>
#include <algorithm>
#include <cmath>

namespace nv {
namespace {
constexpr UINT_PTR kOwnerId = 0x6E764444, kFormId = 0x6E764446;
constexpr wchar_t kFormProp[] = L"nvAdvSubclsDropDown";

LRESULT CALLBACK PopupWndProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  return ::DefWindowProcW(h, m, w, l);
}
const wchar_t* PopupClass() {
  static WindowClass cls(::GetModuleHandleW(nullptr), L"nvDropDownList", PopupWndProc, CS_DBLCLKS | CS_DROPSHADOW);
  return cls.name();
}
}  // namespace

bool CDropDown::InitDropDown(HWND owner, const std::wstring& text, bool listOnly, bool staySubclassed,
                             bool noFlipUp) {
  if (owner_ || !::IsWindow(owner)) return false;
  owner_ = owner;
  form_ = ::GetAncestor(owner, GA_ROOT);
  listOnly_ = listOnly;
  staySubclassed_ = staySubclassed;
  noFlipUp_ = noFlipUp;
  buttonWidth_ = hideButton_ ? 0 : ::GetSystemMetrics(SM_CXVSCROLL);
  ::SetWindowSubclass(owner_, OwnerProc, kOwnerId, reinterpret_cast<DWORD_PTR>(this));
  // The owner clips its children so the edit box is not painted over.
  ::SetWindowLongW(owner_, GWL_STYLE, ::GetWindowLongW(owner_, GWL_STYLE) | WS_CLIPCHILDREN);
  edit_ = std::make_unique<CEdit>();
  edit_->CreateEdit(owner_, 8, 2, 4, 2, 10, 10, 0, true, text, nullptr, false, false, false, true);
  if (!edit_->hWnd()) {
    SetError(static_cast<long>(::GetLastError()), L"The edit box cannot be created", L"CDropDown");
    ReportError(L"InitDropDown@", 2, L", Edit=create failed");
    edit_.reset();
    return false;
  }
  edit_->ReadOnly(listOnly);
  // A selector shows its text on the field itself and takes the keys there.
  if (listOnly) edit_->Visible(false);
  if (HFONT font = reinterpret_cast<HFONT>(::SendMessageW(owner_, WM_GETFONT, 0, 0)))
    ::SendMessageW(edit_->hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  edit_->events().KeyDown = [this](int& key, int& shift) { EditKeyDown(key, shift); };
  edit_->events().KeyPress = [](int& ch) {
    if (ch == VK_RETURN || ch == VK_ESCAPE) ch = 0;  // handled at key-down; no beep
  };
  edit_->events().Change = [this] {
    RefreshIcon();
    if (!settingText_ && events.Change) events.Change();
  };
  // Coming in by Tab or by a click may select the whole text.
  edit_->events().GotFocus = [this] {
    if (!behaviour_.selectAllOnKeyFocus || ::GetKeyState(VK_TAB) >= 0) return;
    DWORD from = 0, to = 0;
    ::SendMessageW(edit_->hWnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    if (behaviour_.keepSelectionOnFocus && from != to) return;
    SelectWholeText();
  };
  edit_->events().GotFocusByMouse = [this](bool& handled) {
    if (!behaviour_.selectAllOnClickFocus) return;
    SelectWholeText();
    handled = true;  // the click would put the caret back and drop the selection
  };
  edit_->events().LostFocus = [this] {
    // Focus moving into our own popup is not a loss of focus.
    if (isOpen_ && ::GetFocus() != popup_.get()) CloseList(true);
  };
  Layout();
  popup_.reset(::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, PopupClass(), L"",
                                 WS_POPUP | WS_BORDER | WS_CLIPCHILDREN, 0, 0, 10, 10, form_, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr));
  if (staySubclassed_) Subclass(true);
  return true;
}

void CDropDown::Destroy() {
  if (!owner_) return;
  list_.reset();
  retired_.reset();
  isOpen_ = false;
  toolTip_.DestroyToolTip();
  Subclass(false);
  popup_.reset();
  if (::IsWindow(owner_)) ::RemoveWindowSubclass(owner_, OwnerProc, kOwnerId);
  edit_.reset();
  owner_ = nullptr;
}

// ---- geometry and painting ----

RECT CDropDown::ButtonRect() const {
  RECT rc{};
  ::GetClientRect(owner_, &rc);
  if (buttonOnLeft_) return RECT{rc.left + 1, rc.top + 1, rc.left + 1 + buttonWidth_, rc.bottom - 1};
  return RECT{rc.right - 1 - buttonWidth_, rc.top + 1, rc.right - 1, rc.bottom - 1};
}

long CDropDown::TextHeight() const {
  HWND ew = edit_->hWnd();
  WindowDC dc(ew);
  SelectGuard sel(dc, Font() ? Font() : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
  TEXTMETRICW tm{};
  ::GetTextMetricsW(dc, &tm);
  return tm.tmHeight;
}

void CDropDown::Layout() {
  RECT rc{};
  ::GetClientRect(owner_, &rc);
  long h = TextHeight();
  long top = std::max(2L, (rc.bottom - h) / 2);
  if (editCenterY_ > 0) top = editCenterY_ - h / 2;
  long left = (HasIcon() ? 7 + IconSize() : 4) + (buttonOnLeft_ ? buttonWidth_ : 0);
  long right = rc.right - (buttonOnLeft_ ? 2 : buttonWidth_ + 2);
  edit_->Move(left, top, std::max(0L, right - left), h);
}

void CDropDown::PaintField(HDC dc) {
  RECT rc{};
  ::GetClientRect(owner_, &rc);
  Ux().FillRectColor(dc, rc, static_cast<Color>(listOnly_ ? ::GetSysColor(COLOR_BTNFACE) : backColor_));
  // The drawn frame: an editable field with style 0 in light mode looks like
  // an edit box; otherwise (and where styles are off) a flat frame in the
  // frame colour. Without the drawn frame the owner's own border shows.
  if (themedFrame_) {
    bool styled = !listOnly_ && frameStyle_ == 0 && !IsDarkModeOn() && Ux().DrawEditFrame(dc, rc);
    if (!styled) Ux().FrameRectColor(dc, rc, ThemeColor(frameColor_, ColorRole::Text));
  }
  RECT b = ButtonRect();
  const long textLeft = buttonOnLeft_ ? b.right + 4 : 4, textRight = buttonOnLeft_ ? rc.right - 2 : b.left - 2;
  if (HasIcon()) PaintIcon(dc, textLeft, (rc.bottom - IconSize()) / 2);
  if (listOnly_) {
    // A selector paints its current text, and a focus rectangle while focused.
    RECT tr{textLeft, 0, textRight, rc.bottom};
    HFONT font = Font();
    SelectGuard sel(dc, font ? font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    std::wstring text = Text();
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &tr,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (::GetFocus() == owner_ && !isOpen_) {
      RECT fr{textLeft - 2, 2, textRight, rc.bottom - 2};
      ::DrawFocusRect(dc, &fr);
    }
  }
  if (hideButton_) return;
  const int state = isOpen_ ? CBXSR_PRESSED : hoverPart_ == 4 ? CBXSR_HOT : CBXSR_NORMAL;
  const int part = buttonOnLeft_ ? CP_DROPDOWNBUTTONLEFT : CP_DROPDOWNBUTTONRIGHT;
  if (IsDarkModeOn() || !Ux().DrawPart(dc, b, b, L"ComboBox", part, state)) {
    // Plain look: a flat arrow on the face colour, darker when hot or pressed.
    Color face = ThemeColor(static_cast<Color>(::GetSysColor(COLOR_BTNFACE)), ColorRole::Back);
    if (state != CBXSR_NORMAL) face = ShadeColor(face, state == CBXSR_PRESSED ? 90.25 : 95.0);
    Ux().FillRectColor(dc, b, face);
    long cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    HBRUSH brush = ThemeBrush(CurrentTheme().windowText);
    for (int i = 0; i < 4; ++i) {
      RECT line{cx - 3 + i, cy - 1 + i, cx + 4 - i, cy + i};
      ::FillRect(dc, &line, brush);
    }
  }
}

void CDropDown::SelectWholeText() {
  const LPARAM length = ::GetWindowTextLengthW(edit_->hWnd());
  // "FocusNoPreselect": the caret stays at the start of the selection.
  if (settings::FocusNoPreselect == 1) ::SendMessageW(edit_->hWnd(), EM_SETSEL, length, 0);
  else ::SendMessageW(edit_->hWnd(), EM_SETSEL, 0, length);
}

void CDropDown::SetHideButton(bool v) {
  hideButton_ = v;
  if (!owner_) return;
  buttonWidth_ = v ? 0 : ::GetSystemMetrics(SM_CXVSCROLL);
  Layout();
  ::InvalidateRect(owner_, nullptr, FALSE);
}

void CDropDown::SetShowIcon(bool on) {
  showIcon_ = on;
  if (on && !customIcons_ && !systemImageList_) {
    SHFILEINFOW fi{};
    systemImageList_ = reinterpret_cast<HIMAGELIST>(::SHGetFileInfoW(
        L"", FILE_ATTRIBUTE_NORMAL, &fi, sizeof fi, SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
  }
  if (!owner_) return;
  Layout();
  RefreshIcon();
}

void CDropDown::SetIconOptions(bool listIconA, bool listIconB, bool customIcons, bool iconOptionC, bool iconOptionD,
                               bool showIcon) {
  listIconA_ = listIconA;
  listIconB_ = listIconB;
  customIcons_ = customIcons;
  iconOptionC_ = iconOptionC;
  iconOptionD_ = iconOptionD;
  SetShowIcon(showIcon);
}

namespace {
// A location in the shell's namespace ("::{clsid}...").
bool IsNamespaceLocation(const std::wstring& text) { return text.rfind(L"::", 0) == 0 || IsClsidPath(text); }
// A location with a wildcard, a "?" search or a "|" filter part.
bool IsFilterLocation(const std::wstring& text) {
  return text.find(L'*') != std::wstring::npos || IsPatternLocation(text);
}
}  // namespace

// The icon of the location the text names, through the program's location
// parser, and the marks over it: a "|" filter location (with ListIconB) and
// an existing file (with IconOptionC while "ABOpenFiles" is on).
void CDropDown::RefreshIcon() {
  if (!iconSpec_.empty() || customIcons_) ::InvalidateRect(owner_, nullptr, FALSE);  // the key follows the text
  if (!showIcon_) return;
  std::wstring text = Text();
  text = trimText_ ? Trim(text) : text.substr(std::min(text.size(), text.find_first_not_of(L' ')));
  text = Unquote(text);
  long index = -1, marks = 0;
  std::wstring key;
  if (!text.empty()) {
    // A run-time variable is never evaluated to paint an icon.
    const bool variable = text.find(L"<get ") != std::wstring::npos;
    bool search = false, filter = false;
    if (IsViPath(text)) {
      index = GetLocationIcon(text, L"", 0, search, filter, key);
    } else if (!variable || IsNamespaceLocation(text) || IsFilterLocation(text)) {
      const long flags = parseFlags_ | (IsDriveRoot(text) ? 1 : 0) | kLocIconTrim;
      index = GetLocationIcon(text, iconContext_, flags, search, filter, key);
    }
    if (listIconB_ && filter) marks |= 1;
    if (settings::ABOpenFiles == 1 && iconOptionC_ && !search && !variable && !IsNamespaceLocation(text)) {
      ResolveOptions options;
      options.mapSpecialRoots = true;
      const std::wstring path = ResolveLocation(text, options);
      if (!IsDriveRoot(path) && FileExists(path)) marks |= 2;
    }
  }
  if (index == -1) index = -5;  // nothing found: no icon
  if (index == iconIndex_ && key == parsedIconKey_ && marks == iconMarks_) return;
  iconIndex_ = index;
  parsedIconKey_ = key;
  iconMarks_ = marks;
  ::InvalidateRect(owner_, nullptr, FALSE);
}

std::function<bool(HDC, const std::wstring&, int, int, int, double)> CDropDown::DrawPoolImage;

void CDropDown::SetIconSpec(const std::wstring& spec) {
  iconSpec_ = spec;
  if (!owner_) return;
  Layout();
  ::InvalidateRect(owner_, nullptr, FALSE);
}

std::wstring CDropDown::CurrentIconKey() const {
  if (iconSpec_.empty()) return {};
  const int token = (Text().empty() ? 1 : 3) + (IsDarkModeOn() ? 1 : 0);
  return GetTokenAt(iconSpec_, token, L"|");
}

void CDropDown::PaintIcon(HDC dc, long x, long y) {
  const long size = IconSize();
  if (customIcons_) {
    long index = itemIndex_;
    std::wstring tag;
    if (events.DrawIcon) events.DrawIcon(index, tag, dc, x, y);
    return;
  }
  std::wstring key = CurrentIconKey();
  if (key.empty() && showIcon_) key = parsedIconKey_;
  if (!key.empty()) {
    // Pool images: placed and scaled by the program's icon size and zoom.
    const DropDownIconMetrics metrics = EffectiveDropDownIcons();
    RECT owner{};
    ::GetClientRect(owner_, &owner);
    const PoolIconPlace place = PlacePoolIcon(iconIsImage_, iconScale_, metrics, owner.bottom, 0, x, y);
    if (!(DrawPoolImage && DrawPoolImage(dc, key, place.x, place.y, metrics.iconSize, place.scale))) {
      // Stand-in: a small rounded frame where the picture goes.
      HPEN pen = ::CreatePen(PS_SOLID, 1, ToRgb(ThemeColor(static_cast<Color>(0x80000000u | COLOR_WINDOWTEXT), ColorRole::Text)));
      UniquePen owned(pen);
      SelectGuard penSel(dc, pen);
      SelectGuard brushSel(dc, static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)));
      ::RoundRect(dc, x + 1, y + 1, x + size - 1, y + size - 1, 5, 5);
    }
  } else if (showIcon_ && iconIndex_ >= 0 && systemImageList_) {
    ::ImageList_Draw(systemImageList_, iconIndex_, dc, x, y, ILD_TRANSPARENT);
  }
  if (showIcon_) DrawIconMarks(dc, x, y, size);
}

void CDropDown::DrawIconMarks(HDC dc, long x, long y, long size) {
  if (iconMarks_ & 1) DrawSmoothPolygon(dc, x, y, size, false, false, false);
  if (iconMarks_ & 2) DrawSmoothPolygon(dc, x, y, size, false, true, false);
}

void CDropDown::SetToolTipText(long line, const std::wstring& text) {
  if (!owner_) return;
  if (!toolTip_.hWnd()) {
    toolTip_.AlwaysTip(true);  // as the field's list, whose pop-up is not activated
    HWND form = ::GetAncestor(owner_, GA_ROOTOWNER);
    toolTip_.CreateToolTip(owner_, form ? form : owner_);
    if (!toolTip_.hWnd()) return;
    if (edit_) toolTip_.AddTool(edit_->hWnd());  // the edit box covers most of the field
    toolTip_.SetMaxWidth(50, RoundToInt(800 * ScreenScale()));
    toolTip_.SetMargins(3, 4, 3, 4);
  }
  ApplyToolTipFont();
  if (line > 0) {
    std::vector<std::wstring> lines;
    SplitToArray(toolTip_.Text(), lines, L"\r\n");
    if (static_cast<long>(lines.size()) < line) lines.resize(line);
    lines[line - 1] = text.substr(0, text.find(L"\r\n"));
    std::wstring joined;
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? L"\r\n" : L"") + lines[i];
    toolTip_.Text(joined);
  } else {
    toolTip_.Text(settings::ShowToolTips == 1 ? text : std::wstring());
  }
}

void CDropDown::ApplyToolTipFont() {
  if (!toolTip_.hWnd()) return;
  HFONT base = Font() ? Font() : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  TipFontSpec spec = TipFontSpecOf(base);
  if (spec.name.empty()) return;
  spec.points = spec.points * (settings::TooltipZoom > 0 ? settings::TooltipZoom : 100) / 100.0;
  toolTip_.SetFont(spec);
}

void CDropDown::SetCueText(const std::wstring& text) {
  if (edit_) ::SendMessageW(edit_->hWnd(), EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// ---- look: button side, frame, colours, font ----

void CDropDown::SetButtonOnLeft(bool v) {
  if (v == buttonOnLeft_) return;
  buttonOnLeft_ = v;
  if (!owner_) return;
  Layout();
  ::InvalidateRect(owner_, nullptr, FALSE);
}

void CDropDown::SetBorder(bool force, bool themed) {
  if (themedFrame_ == themed && !force) return;
  themedFrame_ = themed && Ux().Themed();
  frameWidth_ = 2;
  if (!owner_) return;
  // Without the drawn frame the owner shows the classic single border.
  LONG style = ::GetWindowLongW(owner_, GWL_STYLE);
  LONG wanted = themedFrame_ ? (style & ~WS_BORDER) : (style | WS_BORDER);
  if (wanted != style) {
    ::SetWindowLongW(owner_, GWL_STYLE, wanted);
    ::SetWindowPos(owner_, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  Layout();
  ::InvalidateRect(owner_, nullptr, FALSE);
}

void CDropDown::SetFrameStyle(long style, Color colour, bool redraw) {
  if (style == frameStyle_ && colour == frameColor_ && !redraw) return;
  frameStyle_ = style;
  frameColor_ = colour;
  // With the flat button the light styles frame in the window colour, one pixel wide.
  if (buttonStyle_ == 1 && (style == 4 || style == 5)) {
    frameWidth_ = 1;
    frameColor_ = static_cast<Color>(0x80000000u | COLOR_WINDOW);
    if (IsDarkModeOn() && owner_) redraw = true;
  }
  if (redraw && owner_) ::InvalidateRect(owner_, nullptr, FALSE);
}

void CDropDown::RefreshTheme(bool themed, long frameStyle, Color frameColour) {
  SetBorder(true, themed);
  const ThemeColors& theme = CurrentTheme();
  foreColor_ = theme.windowText;
  backColor_ = theme.window;
  if (edit_) {
    edit_->ForeColor(foreColor_);
    edit_->SetBackColor(backColor_, true);
  }
  SetFrameStyle(frameStyle, frameColour, true);
  if (owner_) ::InvalidateRect(owner_, nullptr, FALSE);
}

HFONT CDropDown::Font() const {
  if (font_) return font_;
  return owner_ ? reinterpret_cast<HFONT>(::SendMessageW(owner_, WM_GETFONT, 0, 0)) : nullptr;
}

void CDropDown::SetFontByName(const std::wstring& name, float size) {
  if (!owner_) return;
  std::wstring face = name;
  SetControlFont(owner_, face, false, true, size);
  if (edit_) edit_->SetFontFromWindow(owner_);
  ApplyToolTipFont();
  FitHeight(kKeepExtraHeight);
}

void CDropDown::SetFontFrom(HWND source) {
  if (!owner_ || !source) return;
  ::SendMessageW(owner_, WM_SETFONT, ::SendMessageW(source, WM_GETFONT, 0, 0), FALSE);
  if (edit_) edit_->SetFontFromWindow(owner_);
  ApplyToolTipFont();
  FitHeight(kKeepExtraHeight);
}

void CDropDown::FitHeight(long extra) {
  if (extra != kKeepExtraHeight) extraHeight_ = extra;
  if (!owner_ || !edit_) return;
  long h = std::max(IconSize() + 4, TextHeight() + 8);
  h = std::max(0L, extraHeight_ + h);
  RECT r = FieldRect();
  if (h != r.bottom - r.top)
    ::SetWindowPos(owner_, nullptr, 0, 0, r.right - r.left, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
  ::InvalidateRect(owner_, nullptr, FALSE);
}

RECT CDropDown::FieldRect() const {
  RECT r{};
  ::GetWindowRect(owner_, &r);
  ::MapWindowPoints(nullptr, ::GetParent(owner_), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void CDropDown::SetMargins(long top, long right, long bottom, long left) {
  marginTop_ = top;
  marginRight_ = right;
  marginBottom_ = bottom;
  marginLeft_ = left;
}

bool CDropDown::MoveTo(long x, long y) {
  RECT r = FieldRect();
  long left = x + marginLeft_, top = y + marginTop_;
  if (left == r.left && top == r.top) return false;
  ::SetWindowPos(owner_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void CDropDown::SetWidth(long width) {
  RECT r = FieldRect();
  if (width == r.right - r.left) return;
  ::SetWindowPos(owner_, nullptr, 0, 0, width, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
  ::InvalidateRect(owner_, nullptr, FALSE);
  // Keep the end of the text in view when the caret was there.
  if (edit_ && !Text().empty() && edit_->SelStart() == edit_->TextLength()) edit_->CaretToEnd();
}

long CDropDown::Left() const { return FieldRect().left - marginLeft_; }
long CDropDown::Top() const { return FieldRect().top - marginTop_; }
long CDropDown::Height() const {
  RECT r = FieldRect();
  return r.bottom - r.top + marginTop_ + marginBottom_;
}

// The part of the field at a point: 1 the frame's edge, 2 left of the text
// (the icon), 3 the text, 4 the drop button; a selector is one button.
long CDropDown::HitTest(int x, int y) const {
  RECT rc{};
  ::GetClientRect(owner_, &rc);
  const int edge = 1;
  if (x < edge || x >= rc.right - edge || y < edge || y >= rc.bottom - edge) return 1;
  if (listOnly_) return 4;
  RECT b = ButtonRect();
  if (hideButton_) b.right = b.left;
  if (x >= b.left && x < b.right) return 4;
  RECT er{};
  ::GetWindowRect(edit_->hWnd(), &er);
  ::MapWindowPoints(nullptr, owner_, reinterpret_cast<POINT*>(&er), 2);
  return x < er.left ? 2 : 3;
}

void CDropDown::FocusField() {
  if (listOnly_) ::SetFocus(owner_);
  else if (edit_) edit_->SetFocus();
}

bool CDropDown::FieldHasFocus() const {
  HWND f = ::GetFocus();
  return f && (f == owner_ || (edit_ && f == edit_->hWnd()));
}

// ---- text ----

std::wstring CDropDown::Text() const {
  return edit_ ? edit_->Text() : std::wstring();
}

void CDropDown::SetText(const std::wstring& text) {
  if (Text() == text) return;
  settingText_ = true;
  edit_->Text(text);
  settingText_ = false;
  edit_->CaretToEnd();
  if (listOnly_) ::InvalidateRect(owner_, nullptr, FALSE);
}

std::wstring CDropDown::Value() const { return trimText_ ? Trim(Text()) : Text(); }

// ---- stored entries ----

void CDropDown::FindSeparator() {
  separatorIndex_ = -1;
  if (separatorText_.empty()) return;
  for (long i = 0; i < ItemCount(); ++i)
    if (EqualsText(items_[i], separatorText_)) {
      separatorIndex_ = i;
      return;
    }
}

void CDropDown::SetItems(const std::vector<std::wstring>& entries, long firstIndex) {
  items_.assign(entries.begin() + std::min<size_t>(firstIndex, entries.size()), entries.end());
  FindSeparator();
}

void CDropDown::SetItemsFromText(const std::wstring& list, const std::wstring& separator) {
  items_.clear();
  if (separator.empty()) {
    if (!list.empty()) items_.push_back(list);
    return;
  }
  size_t start = 0;
  for (;;) {
    size_t p = list.find(separator, start);
    items_.push_back(list.substr(start, p == std::wstring::npos ? p : p - start));
    if (p == std::wstring::npos) break;
    start = p + separator.size();
  }
}

void CDropDown::GetItems(std::vector<std::wstring>& out, long firstIndex) const {
  out.assign(std::max(0L, firstIndex), std::wstring());
  out.insert(out.end(), items_.begin(), items_.end());
}

void CDropDown::InsertItem(const std::wstring& text, long position) {
  long m = MaxStoredItems();
  if (m > 0 && ItemCount() >= m) items_.resize(m - 1);
  if (position < 0 || position > ItemCount()) position = ItemCount();
  items_.insert(items_.begin() + position, text);
}

long CDropDown::FindItem(const std::wstring& text, bool moveToTop) {
  for (long i = 0; i < ItemCount(); ++i) {
    if (!EqualsText(items_[i], text)) continue;
    long top = separatorIndex_ > -1 ? separatorIndex_ + 1 : 0;
    if (i > 0 && moveToTop && i >= separatorIndex_ && i > top) {
      items_.erase(items_.begin() + i);
      items_.insert(items_.begin() + top, text);
    } else if (i > 0 && moveToTop && i == top) {
      items_[i] = text;
    }
    return i;
  }
  return -1;
}

void CDropDown::AddToHistory(const std::wstring& text, bool trim) {
  std::wstring t = trim ? Trim(text) : text;
  if (FindItem(t, newestFirst_) >= 0) return;
  InsertItem(t, newestFirst_ ? (separatorIndex_ > -1 ? separatorIndex_ + 1 : 0) : -1);
}

// ---- the list ----

void CDropDown::ShowList(const std::vector<std::wstring>& entries) {
  if (isOpen_ || !popup_) return;
  retired_.reset();
  list_ = std::make_unique<CListEx>();
  CListEx& list = *list_;
  list.SetPopupStyle(true);
  list.SetSelectionLook(true, false, false, false, true, false, true, false, false, false);
  list.SetBehaviour(false, false, false, false, false, false, false, false, false, false, false, false, false,
                    false, false);
  HFONT font = reinterpret_cast<HFONT>(::SendMessageW(edit_->hWnd(), WM_GETFONT, 0, 0));
  ::SendMessageW(popup_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  list.InitControl(popup_.get());
  list.SetFont(font);
  list.SetRowHeight(std::max<long>(list.TextLineHeight() + 4, 18));
  list.SetMargins(4, 0, 3, 0, 0);
  // Row icons: shortcuts marked over their icons with ListIconB.
  const bool rowIcons = showIcon_ && !customIcons_ && systemImageList_;
  if (rowIcons) list.SetIcons(true, IconSize(), systemImageList_, listIconA_, listIconB_);
  long count = static_cast<long>(entries.size());
  long rows = std::clamp(separatorIndex_ > -1 ? count - 1 : count, 1L, maxRows_);
  RECT field{};
  ::GetWindowRect(owner_, &field);
  long width = std::max<long>(field.right - field.left, minListWidth_);
  long height = list.ItemHeight() * rows + 2 * ::GetSystemMetrics(SM_CYBORDER);
  // The list belongs on the field's own monitor: flip above the field when
  // it would pass that monitor's work area, and keep it inside sideways.
  MONITORINFO mi{sizeof mi};
  ::GetMonitorInfoW(::MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &mi);
  const RECT& work = mi.rcWork;
  flippedUp_ = !noFlipUp_ && field.bottom + height > work.bottom && field.top - height >= work.top;
  long x = std::clamp<long>(field.left, work.left, std::max<long>(work.left, work.right - width));
  long y = flippedUp_ ? field.top - height : field.bottom;
  // The popup is the list's host; the list reads its client area when it paints.
  ::SetWindowPos(popup_.get(), HWND_TOP, x, y, width, height, SWP_NOACTIVATE);
  list.SetRedraw(true, false);
  for (long i = 0; i < count; ++i) {
    list.AddItem(entries[i], -1, false, false, false);
    if (rowIcons) list.ResolveIconLater(i);
    if (i == separatorIndex_) list.SetItemSeparator(i, true);
    // The fixed entries and the separator in their own colours.
    if (i <= separatorIndex_) {
      if (fixedTextColour_ != kNoColour) list.SetItemForeColor(i, static_cast<Color>(fixedTextColour_));
      if (fixedBackColour_ != kNoColour) list.SetItemBackColor(i, true, 0, 0, static_cast<Color>(fixedBackColour_));
    }
  }
  list.SetSeparatorColor(static_cast<Color>(::GetSysColor(COLOR_3DSHADOW)));
  list.events.ItemClick = [this](int& button, int&, float&, float&, long& index, long&, bool&) {
    if (button == 1) ChooseEntry(index, false);
  };
  list.SetRedraw(false, false);
  list.Paint(true);
  ::ShowWindow(popup_.get(), SW_SHOWNA);
  if (long match = SelectMatchingRow(entries); match >= 0) list.SetListIndex(match);
  if (!staySubclassed_) Subclass(true);
  isOpen_ = ::IsWindowVisible(popup_.get()) != FALSE;
  ::InvalidateRect(owner_, nullptr, FALSE);
  bool open = isOpen_;
  if (events.OpenChanged) events.OpenChanged(open);
}

// The entry equal to the text; failing that, with "select the match on
// opening" in prefix mode, the first entry that begins with the text.
long CDropDown::SelectMatchingRow(const std::vector<std::wstring>& entries) const {
  const std::wstring current = Text();
  const long count = static_cast<long>(entries.size());
  for (long i = 0; i < count; ++i)
    if (i != separatorIndex_ && EqualsText(entries[i], current)) return i;
  if (!behaviour_.selectMatchOnOpen || !behaviour_.matchMode || current.empty()) return -1;
  for (long i = 0; i < count; ++i)
    if (i > separatorIndex_ && entries[i].size() >= current.size() &&
        EqualsText(entries[i].substr(0, current.size()), current))
      return i;
  return -1;
}

void CDropDown::DropDown(int direction, bool cycle) {
  if (ItemCount() == 0) return;
  if (cycle) {
    long i = std::clamp(itemIndex_ + (direction > 0 ? -1 : 1), 0L, ItemCount() - 1);
    if (i == separatorIndex_) i += direction > 0 ? -1 : 1;
    if (i >= 0 && i < ItemCount() && i != itemIndex_) {
      itemIndex_ = i;
      SetText(items_[i]);
      if (events.Click) events.Click();
    }
    return;
  }
  if (direction == 0 || (direction < 0 && !isOpen_)) {
    if (isOpen_) CloseList(false);
    else ShowList(items_);
  } else if (direction > 0 && isOpen_ && list_ && list_->ListIndex() == 0) {
    CloseList(false);
  }
}

bool CDropDown::CloseList(bool keepFocus) {
  if (!isOpen_ || closing_) return false;
  closing_ = true;
  if (!keepFocus) FocusField();
  ::ShowWindow(popup_.get(), SW_HIDE);
  if (!staySubclassed_) Subclass(false);
  // Closing may run inside one of the list's own handlers (a click on an
  // entry): unbind the list now, free it at the next opening.
  list_->TerminateList();
  retired_ = std::move(list_);
  isOpen_ = false;
  ::InvalidateRect(owner_, nullptr, FALSE);
  bool open = false;
  if (events.OpenChanged) events.OpenChanged(open);
  closing_ = false;
  return true;
}

void CDropDown::ChooseEntry(long index, bool confirm) {
  if (index < 0 || index >= ItemCount() || index == separatorIndex_) return;
  itemIndex_ = index;
  std::wstring text = list_ ? list_->ItemText(index) : items_[index];
  CloseList(false);
  SetText(text);
  if (events.Change) events.Change();
  if (confirm) Confirm(0);
  else if (events.Click) events.Click();
}

void CDropDown::Confirm(int shift) {
  CloseList(false);
  std::wstring text = Text();
  bool cancel = false;
  if (events.Confirming) events.Confirming(cancel, text, shift);
  if (!cancel && !text.empty()) AddToHistory(text, true);
}

// ---- window procedures ----

void CDropDown::Subclass(bool on) {
  if (!form_ || !::IsWindow(form_)) return;
  if (on && !formSubclassed_) {
    if (::GetPropW(form_, kFormProp)) return;  // another drop-down of this form holds it
    ::SetPropW(form_, kFormProp, this);
    formSubclassed_ = ::SetWindowSubclass(form_, FormProc, kFormId, reinterpret_cast<DWORD_PTR>(this)) != FALSE;
    if (!formSubclassed_) ::RemovePropW(form_, kFormProp);
  } else if (!on && formSubclassed_) {
    ::RemoveWindowSubclass(form_, FormProc, kFormId);
    ::RemovePropW(form_, kFormProp);
    formSubclassed_ = false;
  }
}

bool CDropDown::IsCursorOver(HWND h) const {
  POINT pt{};
  RECT rc{};
  ::GetCursorPos(&pt);
  ::GetWindowRect(h, &rc);
  return ::PtInRect(&rc, pt) != FALSE;
}

LRESULT CALLBACK CDropDown::FormProc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
  auto* self = reinterpret_cast<CDropDown*>(ref);
  switch (m) {
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_MOVE: case WM_SIZE: case WM_ACTIVATE: case WM_CANCELMODE:
      self->CloseList(m == WM_ACTIVATE);
      break;
    case WM_PARENTNOTIFY: {
      // A press on another control of the form closes the list too.
      UINT ev = LOWORD(w);
      if ((ev == WM_LBUTTONDOWN || ev == WM_RBUTTONDOWN || ev == WM_MBUTTONDOWN) && !self->IsCursorOver(self->owner_))
        self->CloseList(true);
      break;
    }
    case WM_INITMENUPOPUP:
      if (HIWORD(l) == 1) self->CloseList(false);
      break;
    case WM_MOUSEWHEEL:
      if (self->isOpen_ && self->list_ && (self->IsCursorOver(self->popup_.get()) || self->IsCursorOver(self->owner_))) {
        short delta = static_cast<short>(HIWORD(w));
        if ((GET_KEYSTATE_WPARAM(w) & MK_SHIFT) && delta > 0) {
          self->CloseList(false);
          return 0;
        }
        self->list_->ScrollBars().HandleVScroll(delta / 120.0, false, self->wheelRemainder_);
        return 0;
      }
      if (!self->isOpen_ && self->IsCursorOver(self->owner_)) {
        // Over the closed field: Shift + wheel down opens, the wheel steps.
        short delta = static_cast<short>(HIWORD(w));
        if (GET_KEYSTATE_WPARAM(w) & MK_SHIFT) {
          if (delta < 0) self->DropDown(-1, false);
        } else {
          self->DropDown(delta > 0 ? 1 : -1, true);
        }
        return 0;
      }
      break;
    case WM_NCDESTROY:
      self->Subclass(false);
      break;
    default: break;
  }
  return ::DefSubclassProc(h, m, w, l);
}

LRESULT CALLBACK CDropDown::OwnerProc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
  auto* self = reinterpret_cast<CDropDown*>(ref);
  switch (m) {
    case WM_PAINT: {
      PaintDC dc(h);
      self->PaintField(dc);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: self->Layout(); break;
    case WM_SETFONT:
      self->font_ = reinterpret_cast<HFONT>(w);
      if (LOWORD(l)) ::InvalidateRect(h, nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      if (self->font_) return reinterpret_cast<LRESULT>(self->font_);
      break;
    case WM_SETFOCUS:
      if (!self->listOnly_) self->FocusField();
      else ::InvalidateRect(h, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      if (self->listOnly_) {
        ::InvalidateRect(h, nullptr, FALSE);
        if (self->isOpen_ && reinterpret_cast<HWND>(w) != self->popup_.get()) self->CloseList(true);
      }
      return 0;
    case WM_GETDLGCODE:
      if (self->listOnly_) return DLGC_WANTARROWS | DLGC_WANTCHARS;
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (self->listOnly_) {
        int key = static_cast<int>(w), shift = static_cast<int>(ShiftState());
        self->EditKeyDown(key, shift);
        if (key == 0) return 0;
      }
      break;
    case WM_MOUSEMOVE: {
      int x = static_cast<short>(LOWORD(l)), y = static_cast<short>(HIWORD(l));
      if (!self->trackingMouse_) {
        TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, h, 0};
        self->trackingMouse_ = ::TrackMouseEvent(&tme) != FALSE;
      }
      long part = self->HitTest(x, y);
      if (part != self->hoverPart_) {
        bool buttonChanged = part == 4 || self->hoverPart_ == 4;
        self->hoverPart_ = part;
        float fx = static_cast<float>(x), fy = static_cast<float>(y);
        if (self->events.HoverChanged) self->events.HoverChanged(part, fx, fy);
        if (buttonChanged) ::InvalidateRect(h, nullptr, FALSE);
      }
      break;
    }
    case WM_MOUSELEAVE:
      self->trackingMouse_ = false;
      if (self->hoverPart_ != 0) {
        self->hoverPart_ = 0;
        long part = 0;
        float fx = -1, fy = -1;
        if (self->events.HoverChanged) self->events.HoverChanged(part, fx, fy);
        ::InvalidateRect(h, nullptr, FALSE);
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      int x = static_cast<short>(LOWORD(l)), y = static_cast<short>(HIWORD(l));
      long part = self->HitTest(x, y);
      if (part == 4 && m == WM_LBUTTONDOWN) {
        if (self->isOpen_) self->CloseList(false);
        else {
          self->FocusField();
          self->ShowList(self->items_);
        }
      } else {
        self->CloseList(false);
      }
      int button = m == WM_LBUTTONDOWN ? 1 : 2, shift = static_cast<int>(ShiftState());
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      if (self->events.OwnerMouseDown) self->events.OwnerMouseDown(part, button, shift, fx, fy);
      return 0;
    }
    case WM_NCDESTROY:
      self->Destroy();
      break;
    default: break;
  }
  return ::DefSubclassProc(h, m, w, l);
}

void CDropDown::EditKeyDown(int& key, int& shift) {
  bool cancel = false;
  if (events.KeyDown) events.KeyDown(key, shift, cancel);
  if (cancel || key == 0) return;
  if (shift == 4 && (key == VK_DOWN || key == VK_UP)) {  // Alt+Down / Alt+Up
    if (isOpen_) CloseList(false);
    else ShowList(items_);
    key = 0;
    return;
  }
  switch (key) {
    case VK_F4:
      DropDown(0, false);
      key = 0;
      break;
    case VK_ESCAPE:
      if (!CloseList(false) && !restoreText_.empty()) SetText(restoreText_);
      key = 0;
      break;
    case VK_RETURN:
      if (isOpen_ && list_ && list_->ListIndex() >= 0) ChooseEntry(list_->ListIndex(), confirmOnEnterOpen_);
      else if (isOpen_ && confirmOnEnterOpen_) Confirm(shift);
      else if (isOpen_) CloseList(false);
      else if (confirmOnEnter_) Confirm(shift);
      key = 0;
      break;
    case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT:
      if (keepArrowKeys_ && !isOpen_) break;  // the edit box keeps them
      if (isOpen_ && list_) {
        int k = key, s = 0;
        list_->KeyDown(k, s);
        key = 0;
      } else if (key == VK_DOWN && shift == 1) {
        DropDown(-1, false);
        key = 0;
      } else if ((key == VK_UP || key == VK_DOWN) && shift == 0) {
        DropDown(key == VK_UP ? 1 : -1, true);
        key = 0;
      }
      break;
    default: break;
  }
}

}  // namespace nv
