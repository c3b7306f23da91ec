#pragma once
// Popup menus built from arrays of item records: captions, separators,
// submenus (flat ranges, nested levels or indented captions), check and
// radio marks, default and disabled entries, icons.
#include "platform/Win.h"
#include <functional>
#include <string>
#include <vector>

namespace nv {

struct PopupItem {
  bool fDefault = false, fDisabled = false, fChecked = false, fHidden = false, fRadio = false;
  bool fRawCaption = false, fIconFromName = false;
  int lID = 0;
  int lIconIndex = 0;
  std::wstring sIconSource, sIconKey;
  bool fHasChildren = false;
  short iSpare = 0;
  HMENU hSubMenu = nullptr;  // nested mode: a submenu built by the caller (destroyed with the menu)
  int lLevel = 0;            // nested mode: depth, 0 = top level
  int lFirstChild = 0, lChildCount = 0;  // flat mode: the submenu's range in the array
  std::wstring sCaption;     // "" or "-": separator; a tab separates the shortcut text
  std::wstring sData, sHint;
};

// Fills a record from an English interface text (translated in the
// "menuitem" context; a tab-separated shortcut and an " - #" id suffix stay).
void AddMenuItem(PopupItem& item, std::wstring caption, int id, bool disabled = false,
                 bool checked = false, bool isDefault = false, bool hidden = false,
                 bool radio = false, bool rawCaption = false, const std::wstring& data = {},
                 const std::wstring& hint = {});
// Fills a record as given; maxLength > 0 shortens the caption (a path with pathMode).
void SetMenuItem(PopupItem& item, const std::wstring& caption, int id, bool disabled = false,
                 bool checked = false, bool isDefault = false, bool hidden = false,
                 bool radio = false, bool rawCaption = false, const std::wstring& data = {},
                 const std::wstring& hint = {}, int maxLength = 0, bool pathMode = false);

// Builds, tracks and destroys the menu; returns the chosen command number
// (0: none) and the chosen record's sData in `data`.
// lastIndex -1: the whole array is the top level (flat mode). x, y both -1:
// at the cursor. helpMode 1 or 2: the main window shows the items' hints.
int ShowPopupMenu(HWND owner, std::vector<PopupItem>& items, int lastIndex = -1,
                  UINT trackFlags = 0, int x = -1, int y = -1, HIMAGELIST iconList = nullptr,
                  bool escapeAmpersands = false, std::wstring* data = nullptr,
                  bool nested = false, bool parseIndent = false, int helpMode = 0);

// A menu described by one text (the markers of PopupMenuFromText), translated
// as a whole in the "menu" context; `menuText` receives the translation.
// Returns the chosen id (entries count from 1), 0 for none.
int ShowTextMenu(HWND owner, std::wstring& menuText, const std::wstring& separator,
                 UINT trackFlags = 0, int x = -1, int y = -1);

void RememberMenuItems(const std::vector<PopupItem>& items, bool active);
bool IsLButtonDown();

// Module state read by other code.
extern bool fTrackPopUp;                   // a popup menu is being tracked
extern unsigned gPopupShift;               // modifier keys held when the last menu closed
extern std::vector<PopupItem> gPopupItems; // the items of the menu tracked in menu-help mode
extern int gPopupItemCount;

// Hooks to other parts of the program.
struct PopupMenuHooks {
  int idInMenu = 0;  // the "IDinMenu" setting
  // Menu icons: attaches an icon to the entry at (menu, position).
  std::function<void(const PopupItem&, const std::wstring& caption, HMENU, UINT position,
                     HIMAGELIST)> setItemIcon;
  std::function<void(int mode)> setMenuHelpMode;
  // Called with the finished menu just before tracking (tests look at it).
  std::function<void(HMENU)> beforeTrack;
};
PopupMenuHooks& PopupHooks();

}  // namespace nv
