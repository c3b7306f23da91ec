#include "mainwindow/menubar/MainMenuBar.h"
#include "app/access/AccessChecks.h"
#include "controls/dialogs/Tr.h"
#include "controls/dropdown/CDropDown.h"
#include "settings/keys/SettingVars.h"
#include "util/look/ColorChip.h"
#include <cmath>
#include <string_view>

namespace nv {

namespace {
constexpr const wchar_t* kMenuCaptions[kMainMenuCount] = {
    L"&File", L"&Edit", L"&View", L"&Go", L"F&avorites", L"&Tags", L"&User",
    L"&Scripting", L"&Panes", L"Tab&sets", L"T&ools", L"&Window", L"&Help"};

// Menus that belong to a feature the administrator can switch off.
struct FeatureMenu {
  int menu;
  long feature;
};
constexpr FeatureMenu kFeatureMenus[] = {
    {kMenuTags, 16}, {kMenuUser, 2}, {kMenuScripting, 1}, {kMenuPanes, 8}, {kMenuTabsets, 64}};

constexpr std::wstring_view kLabelKey = L":label";
constexpr int kLabelMenuPath0 = kMenuTags;
}  // namespace

std::wstring MainMenuCaption(int index) {
  if (index < 0 || index >= kMainMenuCount) return {};
  return Tr(kMenuCaptions[index]);
}

int LabelNumberOfKey(const std::wstring& key) {
  if (key.compare(0, kLabelKey.size(), kLabelKey) != 0) return 0;
  std::string number;
  bool dot = false;
  for (size_t i = kLabelKey.size(); i < key.size(); ++i) {
    const wchar_t c = key[i];
    if (c == L' ' || c == L'\t') continue;
    if ((c == L'-' || c == L'+') && number.empty()) number += static_cast<char>(c);
    else if (c >= L'0' && c <= L'9') number += static_cast<char>(c);
    else if (c == L'.' && !dot) {
      dot = true;
      number += '.';
    } else break;
  }
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  return static_cast<int>(std::nearbyint(value));  // halves to the even neighbour
}

SwatchGeometry LabelSwatchGeometry(int s, int menuIconSize) {
  if (s <= 13) return {{0, 1, s, s - 2}, s};
  if (s >= 24) return {{1, 4, 23, 20}, 24};
  return {{1, 2, 15, 14}, menuIconSize};
}

MainMenuBar::MainMenuBar(HWND window, MenuBarServices services)
    : window_(window), services_(std::move(services)) {
  icons_.Init(window);
  if (!services_.isFeatureDisabled) services_.isFeatureDisabled = [](long f) { return IsFeatureDisabled(f); };
  if (!services_.drawPoolImage)
    services_.drawPoolImage = [](HDC dc, const std::wstring& key, int x, int y, bool large) {
      if (CDropDown::DrawPoolImage) CDropDown::DrawPoolImage(dc, key, x, y, large ? 24 : 16, 1.0);
    };
  bar_.reset(::CreateMenu());
  for (auto& m : menus_) m.reset(::CreatePopupMenu());
  labelMenu_ = ::CreatePopupMenu();
  ::AppendMenuW(menus_[kMenuTags].get(), MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(labelMenu_),
                Tr(L"&Labels").c_str());
  for (int i = 0; i < kLabelEntries; ++i) labelCaptions_[static_cast<size_t>(i)] = L"[Label #" + std::to_wstring(i) + L"]";
  labelVisible_[0] = true;
  RebuildLabelMenu();
}

MainMenuBar::~MainMenuBar() {
  if (attached_ && window_ && !::IsWindow(window_)) {
    // The window destroyed the bar and the menus it showed; their handles may
    // already belong to new menus. Only the menus kept out of the bar are ours.
    bar_.release();
    for (int i = 0; i < kMainMenuCount; ++i)
      if (visible_[static_cast<size_t>(i)]) menus_[static_cast<size_t>(i)].release();
    return;
  }
  if (window_ && ::IsWindow(window_) && ::GetMenu(window_) == bar_.get()) ::SetMenu(window_, nullptr);
  // The bar owns the top-level menus it shows; take them out so each is destroyed once.
  while (::GetMenuItemCount(bar_.get()) > 0) ::RemoveMenu(bar_.get(), 0, MF_BYPOSITION);
}

void MainMenuBar::RebuildBar() {
  while (::GetMenuItemCount(bar_.get()) > 0) ::RemoveMenu(bar_.get(), 0, MF_BYPOSITION);
  bool any = false;
  for (int i = 0; i < kMainMenuCount; ++i) {
    if (!visible_[static_cast<size_t>(i)]) continue;
    const UINT flags = MF_POPUP | MF_STRING | (enabled_[static_cast<size_t>(i)] ? 0 : MF_GRAYED);
    ::AppendMenuW(bar_.get(), flags, reinterpret_cast<UINT_PTR>(menus_[static_cast<size_t>(i)].get()),
                  Tr(kMenuCaptions[i]).c_str());
    any = true;
  }
  if (!window_) return;
  ::SetMenu(window_, any ? bar_.get() : nullptr);
  attached_ = any;
  if (any) ::DrawMenuBar(window_);
}

void MainMenuBar::RebuildLabelMenu() {
  // Hidden entries follow the shown ones, so an entry keeps its position.
  while (::GetMenuItemCount(labelMenu_) > 0) ::DeleteMenu(labelMenu_, 0, MF_BYPOSITION);
  for (int i = 0; i < kLabelEntries; ++i) {
    if (!labelVisible_[static_cast<size_t>(i)]) continue;
    ::AppendMenuW(labelMenu_, MF_STRING, static_cast<UINT_PTR>(kFirstLabelCommand + i),
                  labelCaptions_[static_cast<size_t>(i)].c_str());
  }
}

bool MainMenuBar::ShowMainMenuBar(int mode, bool skipLabelMenu) {
  bool result = false;
  if (mode == 0) {
    if (visible_[0]) {
      mode = 2;
      result = true;
    } else {
      mode = 1;
    }
  }
  if (mode == 1) {
    for (int i = 0; i < kMainMenuCount; ++i) visible_[static_cast<size_t>(i)] = true;
    for (const auto& f : kFeatureMenus) visible_[static_cast<size_t>(f.menu)] = !services_.isFeatureDisabled(f.feature);
    enabled_.fill(true);
    RebuildBar();
    if (!skipLabelMenu && visible_[kMenuTags]) UpdateLabelMenu(false);
    if (visible_[kMenuUser] && services_.userMenuShown) services_.userMenuShown();
  } else {
    visible_.fill(false);
    enabled_.fill(false);
    RebuildBar();
  }
  return result;
}

void MainMenuBar::UpdateLabelMenu(bool force) {
  HMENU menu = nullptr;
  const std::vector<int> path{kLabelMenuPath0, 0};
  const std::vector<TagLabel> labels = services_.labels ? services_.labels() : std::vector<TagLabel>{};
  const int count = static_cast<int>(labels.size());
  for (int i = 0; i < kLabelEntries; ++i) {
    const size_t at = static_cast<size_t>(i);
    if (i <= count - 1) {
      std::wstring suffix;
      if (services_.commandLabel) suffix = services_.commandLabel(kFirstLabelCommand + i, settings::KSInMenu == 1);
      labelCaptions_[at] = labels[at].Name + suffix;
      labelVisible_[at] = true;
      if (services_.setCommandCaption) services_.setCommandCaption(kFirstLabelCommand + i, labels[at].Name);
    } else {
      if (services_.setCommandCaption)
        services_.setCommandCaption(kFirstLabelCommand + i, L"[Label #" + std::to_wstring(i) + L"]");
      if (i > 0) labelVisible_[at] = false;
    }
  }
  RebuildLabelMenu();
  for (int i = 0; i < kLabelEntries && i <= count - 1; ++i)
    setIconToMenuByKey(std::wstring(kLabelKey) + std::to_wstring(i), menu, i, path, 0, 0, force);
}

HMENU MainMenuBar::LookUp(const std::vector<int>& path) {
  ++lookups_;
  if (path.empty()) return nullptr;
  // The first position names a top-level menu; the bar shows only the visible ones.
  const int index = path[0];
  if (index < 0 || index >= kMainMenuCount || !visible_[static_cast<size_t>(index)]) return nullptr;
  int shown = 0;
  for (int i = 0; i < index; ++i) shown += visible_[static_cast<size_t>(i)] ? 1 : 0;
  std::vector<int> native = path;
  native[0] = shown;
  return GetMenuHandle(window_, native);
}

void MainMenuBar::setIconToMenuByKey(const std::wstring& key, HMENU& menu, int position,
                                     const std::vector<int>& menuPath, int x, int y, bool force) {
  const bool showMenu = services_.showMainMenu ? *services_.showMainMenu : true;
  bool shownHere = false;
  if (!menu) menu = LookUp(menuPath);
  if (!menu && !showMenu) {
    ShowMainMenuBar(1, true);
    shownHere = true;
    menu = LookUp(menuPath);
  }
  const UINT pos = static_cast<UINT>(position);
  if (!menu) {
    if (showMenu && services_.traceLog) services_.traceLog(L"setIconToMenuByKey: menu not found! Key=" + key);
  } else if (key.empty()) {
    icons_.ClearItemBitmap(menu, pos);
  } else {
    if (force || !icons_.HasKey(key)) {
      int stored = services_.menuIconSize;
      const bool large = services_.menuIconSize >= 24;
      if (key.compare(0, kLabelKey.size(), kLabelKey) == 0) {
        const int n = LabelNumberOfKey(key);
        if (n >= 1) {
          const std::vector<TagLabel> labels = services_.labels ? services_.labels() : std::vector<TagLabel>{};
          if (static_cast<size_t>(n) >= labels.size()) throw std::out_of_range("label number");
          SwatchGeometry g = LabelSwatchGeometry(icons_.BitmapSize(), services_.menuIconSize);
          stored = g.storedSize;
          Color colour = labels[static_cast<size_t>(n)].Color2;
          if (colour == static_cast<Color>(services_.windowColor)) {
            ::InflateRect(&g.rect, -3, -1);
            colour = labels[static_cast<size_t>(n)].Color1;
          }
          DrawColorChip(icons_.GetDrawDC(true), g.rect, colour, false);
        } else {
          stored = large ? 24 : 16;
          services_.drawPoolImage(icons_.GetDrawDC(true), L"labels", x, y, large);
        }
      } else if (key == L":script") {
        stored = 16;
        services_.drawPoolImage(icons_.GetDrawDC(true), L"script", x, y, false);
      } else {
        services_.drawPoolImage(icons_.GetDrawDC(true), key.substr(1), x, y, large);
      }
      icons_.AddIcon(key, nullptr, 0, stored, force, false);
    }
    icons_.ApplyIcon(key, menu, pos);
  }
  if (shownHere) ShowMainMenuBar(2, false);
}

}  // namespace nv
