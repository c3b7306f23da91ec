#pragma once
// The main window's address bar: the location field (a CDropDown) above the
// panes. Going to (or opening) what was typed, entries picked from its
// history, the icon's tip, and the right-click menus of the icon and of the
// drop button.
#include "controls/dropdown/CDropDown.h"
#include "controls/menus/PopupMenu.h"
#include <functional>
#include <string>
#include <vector>

namespace nv {

struct Navigation;

struct AddressBarServices {
  // Goes to a typed location (flags 4, plus 2 for locations relative to the
  // active pane). goneTo: the location gone to; otherForm: it was given in
  // another form than the one now shown. Reports its own errors.
  std::function<bool(const std::wstring& text, int flags, std::wstring& goneTo, bool& otherForm)> goLocation;
  // Opens a file with its associated program (default: the shell's "open").
  std::function<bool(const std::wstring& path)> openFile;
  // The location relative texts are resolved against (the active pane's).
  std::function<std::wstring()> baseLocation;
  std::function<void()> cancelDelayedActions;
  std::function<void()> focusActiveList;
  // The address bar context menu for a location ("" : without a location).
  std::function<void(const std::wstring& location)> contextMenu;
  std::function<void(const std::wstring& location, bool use64Bit)> shellContextMenu;
  std::function<void(const std::wstring& location)> openWithMenu;
  std::function<void()> runIconScript;     // the script of "CEA_ABRightClickIcon"
};

// Sets goLocation and baseLocation over the window's navigation.
void UseNavigation(AddressBarServices& services, Navigation& nav);

// Ids of the icon's location menu.
enum AddressIconMenuId {
  kAbGoTo = 1, kAbOpen = 2, kAbOpenWith = 3, kAbCopyPath = 4, kAbCopyRealPath = 5, kAbCopyItem = 6,
  kAbShellMenu32 = 7, kAbShellMenu64 = 8, kAbOpenFilesToggle = 3005,
};
// The icon's location menu for a path and its real form.
std::vector<PopupItem> BuildAddressIconMenu(const std::wstring& path, const std::wstring& realPath, bool is64BitWindows);

class AddressBar {
public:
  // Takes over the field's events; the field must outlive this object.
  AddressBar(CDropDown& field, AddressBarServices services);
  ~AddressBar();
  AddressBar(const AddressBar&) = delete;
  AddressBar& operator=(const AddressBar&) = delete;

  CDropDown& Field() { return field_; }
  // Shows the pane's current location; Esc brings it back while editing.
  void ShowLocation(const std::wstring& location);

  // A go request (Enter, or a menu's go action): true when handled; `text`
  // may be replaced by what was gone to or opened.
  bool Go(int shift, std::wstring& text);
  // An entry handed over by the field: opened (open) or gone to.
  void ItemChosen(const std::wstring& location, bool open);
  // A mouse-up on a part of the field (2 icon, 4 drop button).
  void PartMouseUp(long part, int button, int shift);
  std::wstring PartTip(long part) const;
  // The icon's location menu; returns the chosen id (0: none).
  int IconMenu(const std::wstring& location);

  // True only while a go request runs (the browsing code reads it).
  bool NavigatingFromAddressBar() const { return navigating_; }
  // Owner window of the menus (default: the field's top-level window).
  void SetMenuOwner(HWND owner) { menuOwner_ = owner; }

private:
  HWND MenuOwner() const;
  int OneItemMenu(const std::wstring& caption, bool checked);
  AddressBarServices services_;
  CDropDown& field_;
  HWND menuOwner_ = nullptr;
  bool navigating_ = false;
  bool pickedFromList_ = false;   // the list closed just now by a pick
};

// Whether this Windows is 64-bit (our 32-bit process runs under WOW64).
bool IsWindows64Bit();

}  // namespace nv
