#pragma once
// The tab context menu: a right click on a tab opens the small menu (the most
// used tab commands) or the large one (the whole Tab menu) for the current tab
// of the active pane and runs the chosen command through TabCommand.
#include "controls/menus/PopupMenu.h"
#include "mainwindow/tabmenu/TabMenuStates.h"
#include "mainwindow/tabs/TabCommand.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nv {

struct TabMenuServices {
  HWND owner = nullptr;              // the main window
  TabMenuInputs inputs;              // list and bar state for the Tab menu states
  bool shortcutsInMenu = false;      // "KSInMenu" = 1
  // The keyboard shortcut of a catalogue command ("" when none or unknown).
  std::function<std::wstring(int command)> commandShortcut;
  std::function<void()> cancelHover;
  // The images the menu's icons ("newtab", "closetab") are drawn from by
  // PopupHooks().setItemIcon; without it the menu shows no icons.
  HIMAGELIST iconList = nullptr;
  // Screen position of the menu; both -1: at the mouse.
  int x = -1, y = -1;
};

// Which menu a right click on a tab opens for the "CEA_RightClickOnTab" mode
// (1 small, 2 large by default; Ctrl alone or a held left button swap them).
// No value: the mode opens no menu.
std::optional<bool> TabMenuForRightClick(int ceaMode, int shift, bool leftButtonDown);

// The records of the two menus (ids are the tab command code + 1).
std::vector<PopupItem> BuildSmallTabMenu(const std::vector<TabMenuEntry>& tabMenu, bool shortcutsInMenu,
                                         const std::function<std::wstring(int)>& commandShortcut = {});
std::vector<PopupItem> BuildLargeTabMenu(const std::vector<TabMenuEntry>& tabMenu);

// Shows the menu and runs the chosen command; returns the code run (-1: none).
int TabContextMenu(TabCommandHost& host, bool smallMenu, const TabMenuServices& services);

}  // namespace nv
