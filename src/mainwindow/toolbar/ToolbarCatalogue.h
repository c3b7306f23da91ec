#pragma once
// The catalogue of the main toolbar: every button the bar can show, in the
// order the bar keeps them, with its caption, tooltips, images, first state
// and flags. Which buttons show, and where, is a button set (a list of keys).
#include <array>
#include <string>
#include <vector>

namespace nv {

struct ToolbarButtonDef {
  std::wstring key;
  std::wstring caption;            // also the tooltip when tipText is empty
  std::wstring imageKey;           // empty: the key; "#n": pool image number n
  std::wstring checkedImageKey;
  std::wstring disabledImageKey;
  std::wstring tipText;
  bool enabled = true;
  bool checked = false;
  bool hasArrow = false;           // split button with its own drop-down part
  std::wstring arrowTip;
  bool isMenu = false;             // the whole button opens a menu
  bool unavailable = false;        // its feature is switched off: arrangements skip it
  bool ownerTip = false;           // the owner supplies the tooltip each time
  bool tipAfterClick = false;
  bool ownerImage = false;         // the owner supplies the image key each time
  std::wstring targetText;
  std::wstring darkImageKey;
  bool menuTitle = false;          // a main-menu title: drawn with its caption
  bool isBookmark = false;         // caption reads "caption<TAB>location"
  std::wstring tipLine;            // extra line under the tooltip
};

// What the catalogue reads of the settings and of the window; the defaults
// are those of a fresh configuration.
struct ToolbarCatalogueState {
  bool historyPerTab = true;
  bool showMainMenu = true, autoRefresh = true, showInfoPanel = false, showPreviewPane = false;
  bool colorFilters = true, instantColorFilter = false, customFileIcons = false;
  bool fopInBackground = false, fopAutoQueue = false, useCustomCopy = false;
  bool showNav = true, showTree = true, showCatalog = false, dualPane = false, darkMode = false;
  bool infoPanelWide = false, hoverBox = false, touchScreen = false, miniTree = false;
  bool showHidden = true, showSystem = true, hideOs = false, hideFolders = false;
  bool globalVisualFilter = false, ghostHide = false, stepScripts = false;
  bool undoLog = true, popsActions = true, dpHorizontal = false, favFilesDirectOpen = false;
  bool copierSet = false, customFileAssociations = true;
  int lastLabel = 0;
  int activePane = 0;               // 0 or 1
  long disabledFeatures = 0;        // feature bits switched off
  long profileFlags = 0;
  long fixedMiniTree = 0;
  std::wstring ghostPatterns;       // the Vedaz Udozer pattern list
  std::wstring instantColorFilterTip;
  std::array<std::wstring, 13> menuCaptions;   // the main menus with ampersands; empty: the menu bar's
  std::wstring quickRootCaption = L"Vodav Ezadiz", computerCaption = L"This PC";
  // Bookmark button texts from index 1 ("caption<TAB>location"); index 0 unused.
  std::vector<std::wstring> bookmarkTexts;
};

// The state from the program's settings and tables.
ToolbarCatalogueState ToolbarCatalogueStateFromSettings();

// Every button of the main toolbar in catalogue order (the bar adds its own
// separator and new-row entries before them). Grows bookmarkTexts to hold
// entries 0..64 when it is shorter.
std::vector<ToolbarButtonDef> MainToolbarCatalogue(ToolbarCatalogueState& state);

// The buttons shown when the current button set is empty.
inline constexpr wchar_t kDefaultToolbarButtons[] =
    L"tbs,menu,back,fore,up,-,myco,mru,goprev,-,copy,cut,paste,newfolder,-,undo,redo,-,openwith,find,qns,"
    L"vfset,visualfilter,-,tpt,dark,cofi,cfi,cols,views,-,dp,panelshow,pp,-,conf";

// The main-menu button of menu i: "men_" and the menu's word.
std::wstring GetMenuKey(int index);

// A replacement image file's name: the key and the size variant it names.
// "back,l.png" gives "back" and "l"; "a,b,c.png" gives "a,b" and "b,c".
struct PatchImageName {
  std::wstring key, variant;
};
PatchImageName ParsePatchImageName(const std::wstring& fileName);

}  // namespace nv
