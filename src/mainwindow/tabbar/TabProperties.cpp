// Per-tab and bar properties of the tab bar, tab icons and the host's geometry.
#include "controls/forms/Scale.h"
#include "controls/ux/CUx.h"
#include "mainwindow/tabbar/CTabLite.h"
#include "mainwindow/tabbar/TabText.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include "util/text/Tokens.h"
#include "util/vars/VariableResolver.h"
#include <algorithm>
#include <stdexcept>

namespace nv {

namespace {

// "file /index" -> the icon at that index of the file, `size` pixels square.
// Until the shared icon-spec parser exists this reads the plain form only.
HICON LoadSpecIcon(const std::wstring& spec, int size) {
  size_t p = spec.find(L" /");
  if (p == std::wstring::npos) return nullptr;
  std::wstring file = Trim(spec.substr(0, p));
  int index = _wtoi(spec.c_str() + p + 2);
  HICON icon = nullptr;
  UINT id = 0;
  if (::PrivateExtractIconsW(file.c_str(), index, size, size, &icon, &id, 1, 0) != 1) return nullptr;
  return icon;
}

}  // namespace

void CTabLite::RepaintTab(int index, bool alone) {
  if (index < 0 || index > LastTabIndex) return;
  if (alone) PaintTabAlone(index, 0, index == HighlightedTab ? 1 : -1);
  else PaintTabBar(false, false);
}

void CTabLite::SetTabColorHex(int index, bool background, const std::wstring& hex) {
  (background ? At(index).TabBackColorHex : At(index).TabTextColorHex) = hex;
}

std::wstring CTabLite::GetTabColorHex(int index, bool background) const {
  return background ? At(index).TabBackColorHex : At(index).TabTextColorHex;
}

void CTabLite::SetTabCaptionTemplate(int index, const std::wstring& text) {
  TabEntry& t = At(index);
  if (t.CaptionTemplate == text) return;
  t.CaptionTemplate = text;
  PaintTabBar(true, false);
}

std::wstring CTabLite::GetTabCaptionTemplate(int index) const {
  if (index < 0 || index > LastTabIndex) return L"";
  return Tabs[static_cast<size_t>(index)].CaptionTemplate;
}

void CTabLite::SetTabLocation(int index, const std::wstring& location) {
  TabEntry& t = At(ActiveOr(index));
  if (t.Location == location) return;
  t.Location = location;
  const std::wstring& caption = t.CaptionTemplate;
  bool followsLocation = caption.empty() || HasVariables(caption) || caption.front() == L'|';
  if (followsLocation) PaintTabBar(true, !BarShown);
}

std::wstring CTabLite::GetTabLocation(int index) const {
  index = ActiveOr(index);
  if (index < 0 || index > LastTabIndex) return L"";
  return Tabs[static_cast<size_t>(index)].Location;
}

void CTabLite::StoreTabLocation(int index, const std::wstring& location) { At(index).Location = location; }

void CTabLite::SetTabValue(int number, int index, const std::wstring& text) {
  index = ActiveOr(index);
  if (index < 0 || index > LastTabIndex) return;
  Tabs[static_cast<size_t>(index)].Values.at(static_cast<size_t>(number)) = text;
}

std::wstring CTabLite::GetTabValue(int number, int index) const {
  if (number < 0 || number >= kTabValueCount) throw std::out_of_range("tab value number");
  index = ActiveOr(index);
  if (index < 0 || index > LastTabIndex) return L"";
  return Tabs[static_cast<size_t>(index)].Values[static_cast<size_t>(number)];
}

void CTabLite::SetTabValues(int index, const std::wstring& separator, int first, int last, const std::wstring& text) {
  if (text.empty()) return;
  TabEntry& t = At(index);
  for (int k = first; k <= last; ++k) t.Values.at(static_cast<size_t>(k)) = GetTokenAt(text, k + 1, separator);
}

std::wstring CTabLite::GetTabValues(int index, const std::wstring& separator, int first, int last) const {
  const TabEntry& t = At(index);
  std::wstring out;
  for (int k = first; k <= last; ++k) {
    if (k > first) out += separator;
    out += t.Values.at(static_cast<size_t>(k));
  }
  return out;
}

void CTabLite::SetTabSettings(int index, const TabSettingsBlock& block) { At(index).Settings = block; }
TabSettingsBlock CTabLite::GetTabSettings(int index) const { return At(index).Settings; }

void CTabLite::SetTabFilter(int index, const std::wstring& filterSpec, bool redraw) {
  TabEntry& t = At(index);
  t.FilterSpec = filterSpec;
  t.FilterPattern = SplitFilterSwitches(filterSpec, 0);
  if (redraw) PaintTabBar(true, false);
}

std::wstring CTabLite::GetTabFilter(int index) const { return At(index).FilterSpec; }

void CTabLite::SetTabCaptionParts(int index, const std::wstring& captionLocation, const std::wstring& suffix,
                                  bool redraw) {
  TabEntry& t = At(index);
  if (t.CaptionLocation == captionLocation && t.CaptionSuffix == suffix) return;
  t.CaptionLocation = captionLocation;
  t.CaptionSuffix = suffix;
  if (redraw) PaintTabBar(true, false);
}

bool CTabLite::HasCaptionSeparator(int index) const {
  const std::wstring& c = At(index).CaptionTemplate;
  size_t dbl = c.find(L"||");
  if (dbl == std::wstring::npos) return false;
  std::wstring s = c.substr(0, dbl);
  size_t bar = s.find(L'|');
  return bar != std::wstring::npos && bar + 1 < s.size();
}

void CTabLite::SetTabIconOnly(int index, bool redraw, bool value) {
  At(index).IconOnly = value;
  if (redraw) PaintTabBar(true, false);
}

bool CTabLite::IsTabIconOnly(int index) const { return At(index).IconOnly; }

void CTabLite::SetTabDottedUnderline(int index, bool redraw, bool value) {
  At(index).DottedUnderline = value;
  if (redraw) RepaintTab(index, false);
}

void CTabLite::SetTabUnderline(int index, bool redraw, bool value) {
  At(index).CaptionUnderline = value;
  if (redraw) RepaintTab(index, true);
}

void CTabLite::SetTabFilterBadge(int index, bool value, bool redraw) {
  TabEntry& t = At(index);
  if (t.FilterBadge == value) return;
  t.FilterBadge = value;
  if (redraw) RepaintTab(index, false);
}

bool CTabLite::GetTabFilterBadge(int index) const { return At(index).FilterBadge; }

void CTabLite::ReleaseIcon(int index) {
  HICON icon = Tabs[static_cast<size_t>(index)].IconHandle;
  if (!icon) return;
  for (int i = 0; i <= LastTabIndex; ++i)
    if (i != index && Tabs[static_cast<size_t>(i)].IconHandle == icon) return;
  if (ClosedTab.IconHandle == icon) ClosedTab.IconHandle = nullptr;
  ::DestroyIcon(icon);
  Tabs[static_cast<size_t>(index)].IconHandle = nullptr;
}

void CTabLite::SetTabIcon(int index, bool redraw, bool ownIcon, const std::wstring& spec) {
  TabEntry& t = At(index);
  bool changed = spec != t.IconSpec;
  if (changed) {
    t.IconSpec = spec;
    ReleaseIcon(index);
    t.IconHandle = spec.find(L" /") != std::wstring::npos ? LoadSpecIcon(spec, IconSize) : nullptr;
  }
  if (ownIcon) t.IconIndex = -5;
  if (redraw && changed) PaintTabBar(false, false);
}

std::wstring CTabLite::GetTabIconSpec(int index) const { return At(index).IconSpec; }

void CTabLite::SetTabIconIndex(int index, bool redraw, std::int32_t iconIndex) {
  TabEntry& t = At(index);
  bool changed = iconIndex != t.IconIndex || iconIndex == 0;
  t.IconIndex = iconIndex;
  if (redraw && changed) PaintTabBar(false, false);
}

std::int32_t CTabLite::GetTabIconIndex(int index) const { return At(index).IconIndex; }

void CTabLite::DrawTabIcon(HWND picture, int index) {
  const TabEntry& t = At(ActiveOr(index));
  if (!picture) return;
  ::InvalidateRect(picture, nullptr, TRUE);
  ::UpdateWindow(picture);
  HDC dc = ::GetDC(picture);
  if (t.IconIndex > 0 && ImageList)
    ::ImageList_DrawEx(ImageList, t.IconIndex, dc, 0, 0, IconSize, IconSize, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
  else if (t.IconHandle)
    ::DrawIconEx(dc, 0, 0, t.IconHandle, IconSize, IconSize, 0, nullptr, DI_NORMAL);
  ::ReleaseDC(picture, dc);
}

void CTabLite::SetTabWidthMax(int value) {
  TabWidthMax = value == 0 ? 0 : static_cast<int>(RoundHalfEven(std::max(25, value) * ScreenScale()));
}

int CTabLite::GetTabWidthMax() const { return static_cast<int>(RoundHalfEven(TabWidthMax / ScreenScale())); }

void CTabLite::SetTabWidthMin(int value) {
  TabWidthMin = value == 0 ? 0 : static_cast<int>(RoundHalfEven(std::max(25, value) * ScreenScale()));
  if (TabWidthMin > 0) {
    TabWidthSmall = TabWidthMedium = TabWidthLarge = TabWidthMin;
  } else {
    TabWidthSmall = static_cast<int>(RoundHalfEven(IconSize + 7 * ScreenScale()));
    TabWidthMedium = static_cast<int>(RoundHalfEven(IconSize + 17 * ScreenScale()));
  }
}

int CTabLite::GetTabWidthMin() const { return static_cast<int>(RoundHalfEven(TabWidthMin / ScreenScale())); }

void CTabLite::SetDragHoverEnabled(bool value) {
  DragHoverMargin = value ? Scaled(5) : 0;
  DragHoverEnabled = value;
}

void CTabLite::SetBarShown(bool value) {
  if (value == BarShown) return;
  BarShown = value;
  if (HWND h = hWnd()) ::ShowWindow(h, value ? SW_SHOWNA : SW_HIDE);
}

void CTabLite::SetTabFillColors(Color colour1, Color colour2) {
  if (settings::TabUseCustomColors == 1) {
    ActiveTabColor = ThemeColor(colour1, ColorRole::Back);
    InactiveTabColor = ThemeColor(colour2, ColorRole::Back);
  } else if (TabStyle == 1) {
    ActiveTabColor = InactiveTabColor = static_cast<Color>(::GetSysColor(COLOR_BTNFACE));
  } else {
    CalcTabBarColors(-1);
  }
}

void CTabLite::SetTabTextColors(Color colour1, Color colour2, bool redraw) {
  if (settings::TabUseCustomColors == 1) {
    ActiveTextColor = colour1;
    InactiveTextColor = ThemeColor(colour2, ColorRole::Text);
  } else {
    ActiveTextColor = colour1;
    InactiveTextColor = colour2;
  }
  if (redraw) PaintTabBar(false, false);
}

void CTabLite::ClearHotTab(bool repaint) {
  if (repaint && HotTab != -1) {
    int former = HotTab;
    HotTab = -1;
    HighlightedTab = -1;
    RepaintTab(former, true);
  } else {
    HotTab = -1;
  }
}

void CTabLite::SetHotTab(int index, bool hot) {
  if (TabStyle == 1) return;
  HighlightedTab = hot && HotTrackingEnabled ? index : -1;
  RepaintTab(index, true);
}

void CTabLite::ShowBarTooltip(const std::wstring& text) {
  toolTip_.Text(settings::ShowToolTips == 1 ? text : std::wstring());
}

void CTabLite::FillBarBackground(HDC dc, const RECT& rc) { Ux().FillRectColor(dc, rc, BarBackColor, -1, false); }

namespace {
RECT HostRect(HWND h) {
  RECT rc{};
  if (!h) return rc;
  ::GetWindowRect(h, &rc);
  HWND parent = ::GetParent(h);
  if (parent) ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}
}  // namespace

int CTabLite::BarLeft() const { return HostRect(hWnd()).left; }
int CTabLite::BarTop() const { return HostRect(hWnd()).top; }
int CTabLite::BarWidth() const {
  RECT rc = HostRect(hWnd());
  return rc.right - rc.left;
}
int CTabLite::BarHeight() const {
  RECT rc = HostRect(hWnd());
  return rc.bottom - rc.top;
}

void CTabLite::MoveHost(int left, int top, int width, int height) {
  RECT rc = HostRect(hWnd());
  if (left == -1) left = rc.left;
  if (top == -1) top = rc.top;
  if (width == -1) width = rc.right - rc.left;
  if (height == -1) height = rc.bottom - rc.top;
  width = std::max(46, width);
  height = std::max(20, height);
  if (host_) host_->Move(left, top, width, height);
  RefreshTabBar(false);
}

bool CTabLite::SetHostRect(const RECT& r, bool force) {
  RECT rc = HostRect(hWnd());
  if (!force && rc.left == r.left && rc.top == r.top && rc.right == r.right && rc.bottom == r.bottom) return false;
  MoveHost(r.left, r.top, r.right - r.left, r.bottom - r.top);
  return true;
}

std::wstring CTabLite::GetTabPathAtX(int x, int /*y*/, bool mapSpecialFolders, int& index, int& number) const {
  int i = TabFromX(x, false, 0, 0);
  number = -1;
  index = i;
  if (i == -1) return L"";
  std::wstring path = Tabs[static_cast<size_t>(i)].Location;
  if (mapSpecialFolders) path = MapSpecialRootPath(path);
  number = i + 1;
  return StripTrailing(path, L'\\');
}

}  // namespace nv
