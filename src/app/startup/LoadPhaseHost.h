#pragma once
// What load phases 1 and 2 need of the main window and of subsystems that
// own its menus, toolbars, tabs and tags. The main window fills what it
// has; a member left empty is a part that does not exist yet, and its step
// is passed over. Tests install recorders.
#include "platform/Win.h"
#include <functional>
#include <string>
#include <vector>

namespace nv {

struct LoadPhaseHost {
  HWND mainWindow = nullptr;

  // Phase 1.
  std::function<void(int pane)> ensurePaneTabs;         // stored tabs into the bar, events connected again
  std::function<void()> placeStatusMargin;              // the control beside the breadcrumb bar
  std::function<void(const std::wstring& file)> loadPermanentVars;
  std::function<void()> initPanels;                     // raw view panel layout and the panel controls
  std::function<void()> initMenuCaptions;
  std::function<void()> fillLabelList;                  // tag labels; the tag controls cleared
  std::function<void()> initUserButtons;                // list "CustomButtons" onto the toolbar
  std::function<void()> applyFeatureMenus;              // menus of disabled features hidden

  // Phase 2.
  std::function<void()> baseFormStep;
  std::function<std::wstring(const std::wstring& tags, const std::wstring& allowed)> validateTagList;
  std::function<void()> applyProfileMenus;
  std::function<void()> initMruMenus;
  std::function<void(bool files)> buildFavoritesMenu;
  std::function<void()> updateTabsetCaptions;
  std::function<void(int pane)> recordCurrentTabset;    // into "mruTabset1" / "mruTabset2"
  std::function<void()> updateLabelMenuCaptions;
  std::function<void(int entry, bool checked)> checkTreeStyleMenu;
  std::function<void(const wchar_t* key, bool pressed)> setToolbarPressed;
  std::function<void(const wchar_t* key, bool enabled)> setToolbarEnabled;
  std::function<void()> showFontSample;                 // the size limited to the control's range
  std::function<void(int dropDown, const std::vector<std::wstring>& items)> setDropDownList;
  std::function<void()> stripMenuAccelerators;
  std::function<bool(bool off)> setWow64Redirection;    // default: the system's switch
  std::function<void()> updateTitleBar;
  std::function<void()> initArchiveTools;
  std::function<bool()> fileIconsNeedTags;              // custom icons of the tag kind and tagged items
  std::function<void(int parts)> refreshWindowParts;
  std::function<void()> initCopyHandler;
  std::function<bool()> isCopyHandlerAvailable;
  std::function<void(const wchar_t* key, const wchar_t* image, const std::wstring& tooltip)> setStatusIcon;
  std::function<void(const std::wstring& colours)> setCustomColors;  // the colour dialog's 16 colours
  std::function<void()> redrawCheckedBox;
  std::function<void()> layoutCrumbs;
  std::function<void()> initKeyUpCommands;
  std::function<void()> updateGlobalFilterButton;
  std::function<void(int entry, const std::wstring& text)> setAttributeEntry;
  std::function<void()> paintStatusBar;
  std::function<void()> storeClipboard;

  // Opening a start location (OpenStartLocation), in the active pane.
  std::function<std::wstring()> activeTabLocation;
  std::function<void(const std::wstring& location, bool secondPaneLocation)> openLocationInTab;
  std::function<void(const std::wstring& location, int options)> goLocation;
  std::function<int(const std::wstring& location)> findTabWithLocation;  // -1: none
  std::function<void(int tab)> activateTab;
  std::function<void(const std::wstring& location)> treeGoAndExpand;
};
LoadPhaseHost& PhaseHost();

// Start values phase 2 gives to state other parts read.
inline int MainWindowMonitor = 0;
inline bool UndoStartFlag = false;
inline bool SimpleDragOff = false;

// The file attribute values the attribute entries show, in entry order.
inline constexpr DWORD kAttributeValues[] = {
    0x1, 0x2, 0x4, 0x10, 0x20, 0x80, 0x100, 0x400, 0x800, 0x1000, 0x2000, 0x4000, 0x80000, 0x100000,
    0x400000, 0x8000, 0x10000, 0x20000, 0x40000};
// "0x00000020 (32)".
std::wstring AttributeEntryText(DWORD value);

// Opens a location given on the command line in the active pane: in a new
// tab when "OpenStartPathInNewTab" asks for it (and recent lists keep the
// tabs), else in a tab that already shows it, else in the current tab
// (options 0x60), the tree following and expanding it when `expand`.
// Nothing happens while the active tab has no location.
void OpenStartLocation(const std::wstring& location, bool expand, bool secondPaneLocation);

// Switches file-system redirection of this 32-bit process off (or on).
bool SetWow64Redirection(bool off);

}  // namespace nv
