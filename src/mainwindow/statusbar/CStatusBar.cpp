// The status bar's sections and texts, the status log line, the mouse,
// and the painting of sections, separators and the icon surface.
#include "util/text/TextFilter.h"
#include "util/shell/MessagePump.h"
#include "mainwindow/statusbar/CStatusBar.h"
#include "controls/dialogs/CaptionText.h"
#include "controls/edit/EditSupport.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "controls/ux/CUx.h"
#include "mainwindow/tabbar/BarColors.h"
#include "mainwindow/tabbar/BarImages.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationIcon.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"
#include "util/text/Tokens.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace nv {

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

std::wstring OneLine(const std::wstring& text) {
  if (text.find(L"\r\n") != std::wstring::npos) return ReplaceAll(text, L"\r\n", L"  ");
  if (text.find(L'\n') != std::wstring::npos) return ReplaceAll(text, L"\n", L"  ");
  return text;
}

int TextWidth(HDC dc, const std::wstring& s) {
  SIZE sz{};
  ::GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &sz);
  return sz.cx;
}

int IconCount(const std::wstring& icons) {
  if (icons.empty()) return 0;
  return static_cast<int>(std::count(icons.begin(), icons.end(), L'|')) + 1;
}

}  // namespace

CStatusBar::~CStatusBar() {
  if (host_) host_->events() = {};
  if (iconSurface_) iconSurface_->events() = {};
}

StatusSection& CStatusBar::Sec(int index) {
  if (index < 0 || index > 3) throw std::out_of_range("status section");
  return sections_[static_cast<size_t>(index)];
}

const StatusSection& CStatusBar::Sec(int index) const {
  if (index < 0 || index > 3) throw std::out_of_range("status section");
  return sections_[static_cast<size_t>(index)];
}

void CStatusBar::AttachStatusBar(HostWindow* host, HostWindow* iconSurface, int size) {
  host_ = host;
  iconSurface_ = iconSurface;
  smallIconSize = size;
  backColor = InterfaceColors().defaultBack;
  if (host_) {
    host_->SetBackColor(ToRgb(backColor));
    HostWindow::Events& e = host_->events();
    e.paint = [this](HDC dc, const RECT&) { Draw(dc); };
    e.mouseDown = [this](int b, unsigned s, int x, int y) { OnMouseDown(b, s, x, y); };
    e.mouseMove = [this](unsigned b, unsigned s, int x, int y) { OnMouseMove(static_cast<int>(b), s, x, y); };
    e.mouseUp = [this](int b, unsigned s, int x, int y) { OnMouseUp(b, s, x, y); };
    e.dblClick = [this] { OnMouseDblClick(); };
  }
  if (iconSurface_) iconSurface_->events().paint = [this](HDC dc, const RECT&) { DrawIconSurface(dc); };
  ApplyStatusColors(nullptr);
}

void CStatusBar::CreateStatusToolTip() {
  if (host_) CreateBarToolTip(toolTip_, host_->hwnd());
}

void CStatusBar::SetToolTipText(const std::wstring& text) {
  toolTip_.Text(text);
  toolTipSection = 0;
}

void CStatusBar::ApplyStatusColors(HDC /*dc*/) {
  InterfaceColorSet ic = InterfaceColors();
  backColor = ic.defaultBack;
  if (iconSurface_) iconSurface_->SetBackColor(ToRgb(backColor));
  separatorColor = ThemeColor(ic.line, ColorRole::Back);
  for (StatusSection& s : sections_) {
    s.TextColor = ic.defaultText;
    s.RestoreColor = false;
  }
  toolTip_.ApplyColors(true);
}

void CStatusBar::Refresh() {
  ++PaintCount;
  if (host_ && host_->hwnd()) {
    host_->Redraw();
    ::UpdateWindow(host_->hwnd());
  }
  if (iconSurface_ && iconSurface_->hwnd()) iconSurface_->Redraw();
}

void CStatusBar::PaintStatusBar(bool refresh) {
  if (host_) host_->SetBackColor(ToRgb(backColor));
  if (refresh || !noRefresh) Refresh();
}

void CStatusBar::PaintSection(int index, bool refresh, bool resetShift) {
  if (index < 0 || index > 3) return;
  if (resetShift) resetShift_[static_cast<size_t>(index)] = true;
  if (refresh && !noRefresh) Refresh();
}

void CStatusBar::Draw(HDC dc) {
  if (!font_) SetStatusFont(0, L"");
  SelectGuard keepFont(dc, font_.get());
  ::SetBkMode(dc, TRANSPARENT);
  if (overlayShown) {
    DrawSection(dc, 3);
    return;
  }
  for (int i = 0; i < 3; ++i) DrawSection(dc, i);
  DrawSeparators(dc);
}

void CStatusBar::DrawSection(HDC dc, int index) {
  StatusSection& s = sections_[static_cast<size_t>(index)];
  double scale = ScreenScale();
  int n = IconCount(s.Icons);
  int iconsWidth = Round(n * (smallIconSize + 4 * scale));
  std::wstring display = s.SubText.empty() ? s.Text : s.Text + L"  |  " + s.SubText;
  if (s.AutoSize && !noAutoSize) s.NeededWidth = TextWidth(dc, display) + 10 + iconsWidth;
  RECT rc{s.Left + iconsWidth, textTop, s.Left + s.Width, textTop + textHeight};
  if (s.Width == 0) rc.right = barWidth;

  bool borrows = false;
  int take = 0;
  if (index > 0) {
    const StatusSection& p = sections_[static_cast<size_t>(index - 1)];
    if (p.AutoSize && !noAutoSize && p.Width > p.NeededWidth) {
      int need = TextWidth(dc, display) + 2;
      int available = s.Width != 0 ? s.Width : barWidth - s.Left;
      if (need + iconsWidth > available) {
        take = std::min(need + iconsWidth - available, p.Width - p.NeededWidth);
        take = std::max(take, -s.Shift);
        borrows = true;
      }
    }
  }
  int rightShift = 0;
  if (index < 3) {
    StatusSection& q = sections_[static_cast<size_t>(index + 1)];
    if (q.Shift != 0 && s.NeededWidth + iconsWidth > s.Width + q.Shift)
      q.Shift = std::min(0, s.NeededWidth + iconsWidth - s.Width);
    rightShift = q.Shift;
  }
  int iconGap = smallIconSize + Round(10 * scale);
  int right = (s.Right > 0 ? s.Right : s.Left + s.Width) + rightShift - 1;
  if (index == 3) Ux().FillRectXY(dc, 0, 2, std::max(right, barWidth - 1), barHeight - 2, backColor);
  else Ux().FillRectXY(dc, s.Left + s.Shift - iconGap, 0, right, barHeight - 1, backColor);

  bool reset = resetShift_[static_cast<size_t>(index)];
  resetShift_[static_cast<size_t>(index)] = false;
  if (borrows || reset) {
    s.Shift = reset ? 0 : -take;
    rc.left += s.Shift;
    if (index > 0) {
      int x = sections_[static_cast<size_t>(index - 1)].Right + s.Shift;
      DrawSeparator(dc, x);
    }
  }
  rc.right -= 2;
  for (int i = 0; i < n; ++i) {
    int y = Round((barHeight - smallIconSize) / 2.0);
    int x = s.Alignment == 1 ? Round(barWidth - TextWidth(dc, display) - smallIconSize - 7 * scale)
                             : Round(s.Left + s.Shift + i * (smallIconSize + 2 * scale));
    std::wstring key = TokenAt(s.Icons, i + 1, L"|");
    SHFILEINFOW info{};
    HIMAGELIST sys = reinterpret_cast<HIMAGELIST>(
        ::SHGetFileInfoW(L"C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    if (!key.empty() && key[0] == L'#' && sys) {
      ::ImageList_Draw(sys, _wtoi(key.c_str() + 1), dc, x, y, ILD_TRANSPARENT);
    } else if ((key == L"*.*" || key == L"*.<DIR>" || key == L"*") && sys) {
      SHFILEINFOW kind{};
      bool folder = key != L"*.*";
      ::SHGetFileInfoW(folder ? L"folder" : L"file", folder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL, &kind,
                       sizeof kind, SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES);
      ::ImageList_Draw(sys, kind.iIcon, dc, x, y, ILD_TRANSPARENT);
    } else {
      DrawBarImage(key, dc, x, y, smallIconSize);
    }
  }
  ::SetTextColor(dc, ToRgb(s.TextColor));
  if (display.empty()) return;
  UINT flags = DT_NOPREFIX | DT_SINGLELINE;
  std::wstring text = display;
  if (text.size() > 128) text = TruncateWithSuffix(text, 256, L"...");
  else if (s.TextKind != 0) flags |= IsDriveOrUNC(text) ? DT_PATH_ELLIPSIS : DT_END_ELLIPSIS;
  else if (s.Alignment == 1) flags |= DT_RIGHT;
  text.resize(text.size() + 4);  // room for the ellipsis DrawText may write
  ::DrawTextW(dc, text.data(), static_cast<int>(wcslen(text.c_str())), &rc, flags);
}

// Wide separators are drawn anti-aliased, one-pixel ones as plain fills.
void CStatusBar::DrawSeparator(HDC dc, int x) {
  int width = BarPanes().separatorWidth;
  if (width >= 2) Ux().DrawSmoothStroke(dc, x, 3, x, barHeight - 4, separatorColor, static_cast<float>(width), 255);
  else Ux().FillRectXY(dc, x, 3, x, barHeight - 4, separatorColor);
}

void CStatusBar::DrawSeparators(HDC dc) {
  if (barHeight == 0) return;
  for (int i = 0; i < 3; ++i) {
    const StatusSection& s = sections_[static_cast<size_t>(i)];
    if (s.Right >= 1 && !s.AutoSize) DrawSeparator(dc, s.Right);
  }
}

void CStatusBar::DrawIconSurface(HDC dc) {
  if (overlayShown) return;
  int size = smallIconSize;
  switch (iconState.kind) {
    case IconShown::PoolIndex: {
      // At the pool's own size when the screen is not scaled, else scaled to the bar's icon size.
      int pool = BarPanes().poolIconSize;
      bool unscaled = ScreenScale() == 1.0;
      int at = (size - (unscaled ? pool : size)) / 2;
      DrawBarImageIndex(iconState.index, dc, at, at, unscaled ? pool : size);
      break;
    }
    case IconShown::Key: {
      int s = size >= 24 ? 24 : 16;
      RECT surface{};
      if (iconSurface_ && iconSurface_->hwnd()) ::GetClientRect(iconSurface_->hwnd(), &surface);
      DrawBarImage(iconState.key, dc, 0, Round((surface.bottom - s) / 2.0), s);
      break;
    }
    case IconShown::Picture:
      if (iconState.picture) ::DrawIconEx(dc, 0, 0, iconState.picture, size, size, 0, nullptr, DI_NORMAL);
      break;
    case IconShown::Item: {
      SHFILEINFOW info{};
      auto list = reinterpret_cast<HIMAGELIST>(
          ::SHGetFileInfoW(L"C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
      if (list && iconState.index >= 0) ::ImageList_Draw(list, iconState.index, dc, 0, 0, ILD_TRANSPARENT);
      break;
    }
    case IconShown::Busy: {
      RECT all{0, 0, size, size};
      Ux().FillRectColor(dc, all, InterfaceColors().defaultBack);
      int a = Round(size / 8.0);
      RECT blue{a, a, size - a, size - a};
      Ux().FillRectColor(dc, blue, static_cast<Color>(0xFF8C39));
      int b = Round((busyFrame + 1) * size / 8.0);
      RECT white{blue.left + b, blue.top + b, blue.right - b, blue.bottom - b};
      if (white.right > white.left) Ux().FillRectColor(dc, white, static_cast<Color>(0xFFFFFF));
      break;
    }
    case IconShown::None: break;
  }
}

void CStatusBar::ShowSectionIcon(int icon, int mode) {
  if (icon == -2) return;
  sections_[2].IconIndex = icon;
  shownIcon = icon;
  shownIconMode = mode;
  iconState = {};
  if (icon == -1) {
    itemPath.clear();
    return;
  }
  iconState.kind = IconShown::PoolIndex;
  iconState.index = icon;
  if (iconSurface_ && iconSurface_->hwnd()) {
    iconSurface_->Redraw();
    ::UpdateWindow(iconSurface_->hwnd());
    // A short shake or hop draws the eye to a message that needs it.
    struct Step { int dx, dy, count; };
    std::vector<Step> steps;
    DWORD stepMs = 10;
    if (mode == 1) steps = {{1, 0, 5}, {-1, 0, 10}, {1, 0, 5}};
    if (mode == 2) steps = {{0, 1, 5}, {0, -1, 10}, {0, 1, 5}};
    if (mode == 3) { steps = {{0, -1, 3}, {0, 1, 3}}; stepMs = 7; }
    HWND h = iconSurface_->hwnd();
    for (const Step& st : steps) {
      for (int i = 0; i < st.count; ++i) {
        DWORD until = ::GetTickCount() + stepMs;
        while (static_cast<int>(until - ::GetTickCount()) > 0) {
        }
        RECT rc{};
        ::GetWindowRect(h, &rc);
        if (HWND parent = ::GetParent(h)) ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rc), 2);
        ::SetWindowPos(h, nullptr, rc.left + st.dx, rc.top + st.dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ::UpdateWindow(h);
      }
    }
  }
  if (!noRefresh) Refresh();
  itemPath.clear();
}

void CStatusBar::ShowIconKey(const std::wstring& key) {
  iconState = {};
  if (!key.empty()) {
    iconState.kind = IconShown::Key;
    iconState.key = key;
  }
  if (iconSurface_ && iconSurface_->hwnd()) iconSurface_->Redraw();
}

void CStatusBar::SetIconPicture(HICON picture) {
  sections_[2].IconIndex = 0;
  iconState = {};
  if (picture) {
    iconState.kind = IconShown::Picture;
    iconState.picture = picture;
  }
  if (iconSurface_ && iconSurface_->hwnd()) iconSurface_->Redraw();
}

void CStatusBar::PaintItemIcon(const std::wstring& path, int flags, bool /*small*/) {
  sections_[2].IconIndex = 0;
  iconState = {};
  iconState.kind = IconShown::Item;
  iconState.index = path.empty() ? -1 : GetLocationIconIndex(path);
  if (!noRefresh && iconSurface_ && iconSurface_->hwnd()) iconSurface_->Redraw();
  itemPath = path;
  itemFlags = flags;
}

void CStatusBar::PaintCurrentItemIcon() {
  if (!itemPath.empty()) PaintItemIcon(itemPath, itemFlags, true);
}

void CStatusBar::StepBusyIcon(bool reset) {
  if (reset) busyFrame = 0;
  iconState = {};
  iconState.kind = IconShown::Busy;
  if (iconSurface_ && iconSurface_->hwnd()) {
    iconSurface_->Redraw();
    ::UpdateWindow(iconSurface_->hwnd());
  }
  busyFrame = busyFrame == 0 ? 1 : 0;
}

void CStatusBar::SaveRestoreMessage(bool restore, bool discard) {
  if (discard) {
    savedValid = false;
    return;
  }
  if (restore) {
    if (!savedValid) return;
    savedSection.Shift = sections_[2].Shift;
    sections_[2] = savedSection;
    iconState = savedIcon;
    savedValid = false;
    Refresh();
    return;
  }
  if (savedValid || (sections_[2].Marked && !savedSection.Text.empty())) return;
  savedSection = sections_[2];
  savedIcon = iconState;
  savedValid = true;
}

bool CStatusBar::LayoutStatusBar(const RECT& r, bool force) {
  if (!force && host_ && host_->hwnd()) {
    RECT rc{};
    ::GetWindowRect(host_->hwnd(), &rc);
    if (HWND parent = ::GetParent(host_->hwnd())) ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rc), 2);
    if (rc.left == r.left && rc.top == r.top && rc.right == r.right && rc.bottom == r.bottom) return true;
  }
  ArrangeSections(r.left, r.top, std::max<int>(0, r.right - r.left));
  return true;
}

void CStatusBar::ArrangeSections(int left, int top, int width) {
  if (host_) host_->Move(left, top, width, barHeight > 0 ? barHeight : GetBarHeight());
  StatusSection& s2 = sections_[2];
  if (s2.Width == 0 || width != barWidth) {
    barWidth = width;
    s2.Width = std::max(0, barWidth - s2.Left);
    sections_[3].Width = std::max(0, barWidth - sections_[3].Left);
    if (!overlayShown) Refresh();
  }
}

void CStatusBar::SetBarHeight(int pixels) {
  barHeight = pixels;
  textTop = (barHeight - textHeight) / 2 + 1;
  if (host_ && host_->hwnd()) {
    RECT rc{};
    ::GetWindowRect(host_->hwnd(), &rc);
    if (HWND parent = ::GetParent(host_->hwnd())) ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rc), 2);
    host_->Move(rc.left, rc.top, rc.right - rc.left, pixels);
  }
}

int CStatusBar::GetBarHeight() const {
  if (!host_ || !host_->hwnd()) return barHeight;
  RECT rc{};
  ::GetClientRect(host_->hwnd(), &rc);
  return rc.bottom;
}

void CStatusBar::SetBarVisible(bool v) {
  if (HWND h = HostWindowHandle()) ::ShowWindow(h, v ? SW_SHOWNA : SW_HIDE);
}

bool CStatusBar::GetBarVisible() const {
  HWND h = HostWindowHandle();
  return h && ::IsWindowVisible(h);
}

void CStatusBar::SetStatusFont(float size, const std::wstring& fontName) {
  NONCLIENTMETRICSW ncm{};
  ncm.cbSize = sizeof ncm;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  LOGFONTW lf = ncm.lfStatusFont;
  if (!fontName.empty()) wcsncpy(lf.lfFaceName, fontName.c_str(), LF_FACESIZE - 1);
  float points = fontSize > 0 ? fontSize : size;
  if (points > 0) {
    HDC screen = ::GetDC(nullptr);
    lf.lfHeight = -::MulDiv(static_cast<int>(std::lround(points * 10)), ::GetDeviceCaps(screen, LOGPIXELSY), 720);
    ::ReleaseDC(nullptr, screen);
  }
  font_.reset(::CreateFontIndirectW(&lf));
  HDC dc = ::GetDC(nullptr);
  {
    SelectGuard keep(dc, font_.get());
    TEXTMETRICW tm{};
    ::GetTextMetricsW(dc, &tm);
    textHeight = tm.tmHeight;
  }
  ::ReleaseDC(nullptr, dc);
  textTop = (barHeight - textHeight) / 2 + 1;
  if (host_) PaintStatusBar(true);
}

void CStatusBar::MoveIconSurface(int left, int top, int width, int height) {
  if (iconSurface_) iconSurface_->Move(left, ScreenScale() >= 2.0 ? top + 1 : top, width, height);
}

void CStatusBar::DefineSection(int index, int left, int width, bool setRight, bool autoSize) {
  StatusSection& s = Sec(index);
  s.Left = left;
  s.Width = width;
  s.TextColor = InterfaceColors().defaultText;
  if (setRight) s.Right = left + width;
  s.AutoSize = autoSize;
}

void CStatusBar::SetSectionAutoSize(int index, bool value) {
  Sec(index).AutoSize = value;
  if (!value && index < 3) PaintSection(index + 1, true, true);
}

void CStatusBar::FormatSectionText(int index, const std::wstring& given, std::int16_t kind, const std::wstring& icons,
                                   const std::wstring& subText, bool noResize) {
  StatusSection& s = Sec(index);
  if (s.RestoreColor) {
    s.TextColor = s.SavedColor;
    s.RestoreColor = false;
  }
  s.RawText = given;
  std::wstring text = given;
  if ((EditOptions().obfuscationMode & 1) && index == 2) text = ObfuscateText(text);
  s.Text = OneLine(text);
  s.SubText = subText;
  s.TextKind = kind;
  s.Icons = !icons.empty() && icons[0] == L':' ? icons.substr(1) : icons;
  noAutoSize = noResize;
  if (!noRefresh) Refresh();  // paints every section, the right neighbour taking back spare room
  noAutoSize = false;
  if (!BarPanes().closing) s.ToolTip = TruncateWithSuffix(text, 128, L"...");
  if (index == 3 && !text.empty()) lastMessage = text;
  s.Marked = false;
}

void CStatusBar::SetSectionText(int index, const std::wstring& icons, const std::wstring& subText, std::int16_t kind,
                                bool noResize, bool noLogThis, const std::wstring& message) {
  std::wstring text = message;
  if (index == 2 && !BarPanes().closing) {
    if (BarPanes().messageFilterMode == 1) {
      std::wstring marker = L"*!*", second;
      std::int32_t flag = 0;
      text = ApplyTextFilter(text, marker, second, flag);
    }
    if (!noLogThis && !noLog && AppendStatusLog)
      AppendStatusLog(logPrefix + L" | " + Sec(0).RawText + L" | " + Sec(1).RawText + L" | " + text);
  }
  FormatSectionText(index, text, kind, icons, subText, noResize);
}

void CStatusBar::SetSectionSubText(int index, const std::wstring& text) {
  Sec(index).SubText = text;
  PaintSection(index, true, false);
}

std::wstring CStatusBar::GetSectionText(int index) const {
  if (index < 0 || index > 3) return L"";
  return sections_[static_cast<size_t>(index)].RawText;
}

std::wstring CStatusBar::AllSectionsText() const {
  return sections_[0].Text + L" | " + sections_[1].Text + L" | " + sections_[2].Text;
}

void CStatusBar::LogStatusLine() {
  if (noLog || !AppendStatusLog) return;
  AppendStatusLog(logPrefix + L" | " + GetSectionText(0) + L" | " + GetSectionText(1) + L" | " + GetSectionText(2));
}

void CStatusBar::SetNoRefresh(bool v) {
  noRefresh = v;
  if (!v) Refresh();
}

void CStatusBar::SetSectionToolTip(int index, const std::wstring& text) { Sec(index).ToolTip = Trim(text); }

void CStatusBar::SetSectionColor(int index, bool temporary, bool repaint, Color color) {
  StatusSection& s = Sec(index);
  if (s.TextColor == color) return;
  s.SavedColor = s.TextColor;
  s.TextColor = color;
  if (repaint) PaintSection(index, true, false);
  if (temporary) s.RestoreColor = true;
}

int CStatusBar::SectionFromPoint(double x) const {
  if (x <= sections_[0].Right + sections_[1].Shift) return 0;
  if (x <= sections_[1].Right + sections_[2].Shift) return 1;
  return 2;
}

void CStatusBar::OnMouseDown(int button, unsigned /*shift*/, int x, int y) {
  dblClicked = false;
  dragged = false;
  if (button == 1) {
    downX = lastPressX = x;
    downY = y;
    pressTick = ::GetTickCount();
    activatingClick = !appActive;
  }
}

void CStatusBar::OnMouseMove(int button, unsigned /*shift*/, int x, int y) {
  appActive = IsAppActive ? IsAppActive() : true;
  if (!appActive) return;
  if (overlayShown) toolTip_.Text(L"");
  std::int32_t index = SectionFromPoint(x);
  if ((button & 1) && downX > -1) {
    if (std::abs(x - downX) > 8) {
      int dx = static_cast<int>(x - downX);
      Ev().SectionDrag(index, dx, 0);
      downX = x;
      downY = -1;
      dragged = true;
      toolTipSection = index + 1;
      return;
    }
    if (downY > -1 && std::abs(y - downY) > 8) {
      int dy = static_cast<int>(y - downY);
      Ev().SectionDrag(index, 0, dy);
      downX = downY = -1;
      dragged = true;
      toolTipSection = index + 1;
      return;
    }
  }
  const std::wstring& tip = sections_[static_cast<size_t>(index)].ToolTip;
  if (EqualsText(toolTip_.Text(), tip) || button != 0 || settings::ShowToolTips != 1) return;
  if (toolTipSection == index + 1) {
    toolTip_.Text(L"");
  } else {
    toolTip_.Text(tip);
    toolTipSection = 0;
  }
}

void CStatusBar::OnMouseUp(int button, unsigned shift, int x, int y) {
  downX = downY = -1;
  if (button == 1) {
    // Give a double click the chance to arrive first.
    for (int waited = 0; waited < 200 && !dblClicked; waited += 50) {
      ::Sleep(50);
      DispatchPending();
    }
    if (dblClicked) return;
  }
  std::int32_t index = SectionFromPoint(x);
  if (mediaShown) return;
  toolTip_.Text(L"");
  std::uint32_t now = ::GetTickCount();
  if (pressTick > now) pressTick = now;
  std::int16_t b = static_cast<std::int16_t>(button), s = static_cast<std::int16_t>(shift);
  Ev().SectionClick(index, b, s, x, y, static_cast<std::int32_t>(now - pressTick), activatingClick, dragged);
}

void CStatusBar::OnMouseDblClick() {
  dblClicked = true;
  // The release before the double click already cleared downX.
  std::int32_t index = SectionFromPoint(lastPressX);
  Ev().SectionDblClick(index);
}

}  // namespace nv
