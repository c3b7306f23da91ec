#pragma once
// Small menus written as one line of text, such as
//   "&Today°1,This &Week,,<<More,+Checked,~Greyed,!Default>>,Open{3}"
// Items are split at the separator; an empty item is a separator line.
//   °n      the item gets id n, the following ones n+1, n+2... (default 1, 2, 3...)
//   <<Cap   (item start, outside a submenu) opens a submenu captioned Cap
//   ...>>   (inside a submenu) this item is the submenu's last
//   + ~ !   leading: checked, greyed, default (in this order)
//   {n}     icon number n, when the menu has an icon source
#include "controls/textmenu/MenuItems.h"
#include "platform/Unique.h"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// One item of a description after its markers were read.
struct TextMenuItem {
  enum class Kind { Item, SubmenuEntry };
  Kind kind = Kind::Item;
  std::wstring caption;  // empty for a separator
  UINT id = 0;           // 0 for a submenu entry
  bool checked = false, disabled = false, isDefault = false;
  bool inSubmenu = false;  // goes into the submenu opened last
  int icon = 0;
};

std::vector<TextMenuItem> ParseMenuText(std::wstring_view text, std::wstring_view separator,
                                        bool withIcons, bool escapeAmpersands);

// The menu-icon service the popup uses for items with an icon number. The
// main window installs it; without it items show no icon.
struct TextMenuIcons {
  std::function<std::wstring(const std::wstring& caption, int iconNumber, bool customIcons)>
      MenuIconKey;
  std::function<bool(const std::wstring& key)> HasMenuIcon;
  std::function<void(const std::wstring& key, int iconSource, int iconNumber)> AddMenuIconFromSource;
  std::function<void(const std::wstring& key, HMENU menu, UINT position)> SetMenuItemIcon;
};
TextMenuIcons& MenuIconService();

// Builds the menu of a description (submenus included).
UniqueMenu BuildMenuFromText(std::wstring_view text, std::wstring_view separator, int iconSource,
                             bool escapeAmpersands);

// Modifier keys held when the last text menu closed: Shift 1, Ctrl 2, Alt 4.
extern int MenuShiftState;

// Shows the menu at (x, y) in screen pixels, or just below and right of the
// cursor when both are -1, and returns the chosen id (0: dismissed).
// flags are TrackPopupMenuEx flags; TPM_RETURNCMD is always added.
int PopupMenuFromText(HWND owner, std::wstring_view text, std::wstring_view separator,
                      UINT flags = 0, int x = -1, int y = -1, int iconSource = 0,
                      bool escapeAmpersands = false);

// Where the popup would open, and a stand-in for the tracking call that tests
// use to choose an item without a mouse. nullptr restores the real call.
using TrackPopupFn = int (*)(HMENU menu, UINT flags, int x, int y, HWND owner);
void SetTrackPopupForTests(TrackPopupFn fn);

}  // namespace nv
