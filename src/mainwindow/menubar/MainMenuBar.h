#pragma once
// The main window's menu bar: thirteen top-level menus that can all be
// hidden (the window then has no menu), menus of features the administrator
// disabled, the label submenu of the tags menu, and menu icons by key.
#include "controls/menus/CMenuIcons.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include "tags/TagLabels.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace nv {

enum MainMenuIndex {
  kMenuFile, kMenuEdit, kMenuView, kMenuGo, kMenuFavorites, kMenuTags, kMenuUser, kMenuScripting,
  kMenuPanes, kMenuTabsets, kMenuTools, kMenuWindow, kMenuHelp, kMainMenuCount
};

// The caption of top-level menu `index` in the interface language, ampersands included.
std::wstring MainMenuCaption(int index);

// Label number i (0..15) is bound to the catalogue command 861 + i.
inline constexpr int kFirstLabelCommand = 861;
inline constexpr int kLabelEntries = 16;

struct MenuBarServices {
  std::function<bool(long feature)> isFeatureDisabled;   // default: the administrator's switches
  bool* showMainMenu = nullptr;                           // the "ShowMainMenu" layout value
  std::function<void()> userMenuShown;                    // the user menu needs its items (update flags 2, 4)
  std::function<std::vector<TagLabel>()> labels;          // the labels table
  // Caption suffix of a catalogue command: " - #id" with "IDinMenu", a tab and its shortcut when asked.
  std::function<std::wstring(int command, bool withShortcut)> commandLabel;
  std::function<void(int command, const std::wstring& caption)> setCommandCaption;
  // Draws an image of the image pool on the canvas (large: the 24-pixel form).
  std::function<void(HDC dc, const std::wstring& key, int x, int y, bool large)> drawPoolImage;
  std::function<void(const std::wstring& line)> traceLog;
  COLORREF windowColor = ::GetSysColor(COLOR_WINDOW);
  int menuIconSize = ::GetSystemMetrics(SM_CXSMICON);
};

class MainMenuBar {
public:
  MainMenuBar(HWND window, MenuBarServices services);
  // Best destroyed while the window still exists (in its WM_DESTROY).
  ~MainMenuBar();
  MainMenuBar(const MainMenuBar&) = delete;
  MainMenuBar& operator=(const MainMenuBar&) = delete;

  // Mode 0 toggles, 1 shows, 2 hides; true only when a toggle hid the bar.
  bool ShowMainMenuBar(int mode, bool skipLabelMenu);
  void UpdateLabelMenu(bool force);
  // Draws (once per key, or again with force), stores and applies the icon of
  // the item at `position`; menu 0 is looked up by `menuPath` and written back.
  void setIconToMenuByKey(const std::wstring& key, HMENU& menu, int position, const std::vector<int>& menuPath,
                          int x, int y, bool force);

  bool MenuVisible(int index) const { return visible_[static_cast<size_t>(index)]; }
  bool MenuEnabled(int index) const { return enabled_[static_cast<size_t>(index)]; }
  bool LabelEntryVisible(int i) const { return labelVisible_[static_cast<size_t>(i)]; }
  HMENU TopMenu(int index) const { return menus_[static_cast<size_t>(index)].get(); }
  HMENU LabelMenu() const { return labelMenu_; }
  CMenuIcons& Icons() { return icons_; }
  // The number of label submenu lookups (the submenu is looked up once per refresh).
  int MenuLookups() const { return lookups_; }

private:
  HMENU LookUp(const std::vector<int>& path);
  void RebuildBar();
  void RebuildLabelMenu();
  HWND window_;
  MenuBarServices services_;
  UniqueMenu bar_;
  std::array<UniqueMenu, kMainMenuCount> menus_;
  HMENU labelMenu_ = nullptr;   // owned by the tags menu
  std::array<bool, kMainMenuCount> visible_{}, enabled_{};
  std::array<bool, kLabelEntries> labelVisible_{};
  std::array<std::wstring, kLabelEntries> labelCaptions_;
  CMenuIcons icons_;
  int lookups_ = 0;
  bool attached_ = false;   // the window holds the bar (and destroys it with itself)
};

// The label number of a ":label" icon key: the decimal number after the
// prefix, blanks ignored, rounded half to even; 0 when there is none.
int LabelNumberOfKey(const std::wstring& key);

// The swatch rectangle and stored size of a label icon for a store icon size.
struct SwatchGeometry {
  RECT rect;
  int storedSize;
};
SwatchGeometry LabelSwatchGeometry(int iconSize, int menuIconSize);

}  // namespace nv
