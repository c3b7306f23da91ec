#include "mainwindow/addressbar/AddressBar.h"
#include "app/util/MsgBox.h"
#include "controls/dialogs/DialogHelpers.h"
#include "mainwindow/addressbar/CommandText.h"
#include "mainwindow/navigate/Navigation.h"
#include "mainwindow/title/LookInText.h"
#include "panes/tree/LocationMenu.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/ResolveLocation.h"
#include "util/paths/ExistTests.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/text/Like.h"
#include "util/text/TextCore.h"
#include "util/vars/ExpandLocation.h"
#include "app/ErrorReport.h"
#include <utility>

namespace nv {

namespace {
constexpr int kCeaAbRightClickIcon = 16;

// Clears the flag on every way out of a go request.
struct FlagGuard {
  bool& flag;
  explicit FlagGuard(bool& f) : flag(f) { flag = true; }
  ~FlagGuard() { flag = false; }
};

bool StartsWithDriveRoot(const std::wstring& t) {
  return t.size() >= 3 && iswalpha(t[0]) && t[1] == L':' && t[2] == L'\\';
}

// Blanks trimmed and one pair of enclosing quotes removed.
std::wstring Unquoted(const std::wstring& text) {
  std::wstring t = Trim(text);
  if (t.size() >= 2 && t.front() == L'"' && t.back() == L'"') t = t.substr(1, t.size() - 2);
  return t;
}

bool ShellOpen(const std::wstring& path, const wchar_t* verb) {
  const auto r = reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, verb, path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (r > 32) return true;
  MsgBoxApp(L"Could not open " + path + L"\n\n" + GetErrorText(::GetLastError()), MB_ICONSTOP);
  return false;
}
}  // namespace

bool IsWindows64Bit() {
  BOOL wow = FALSE;
  return ::IsWow64Process(::GetCurrentProcess(), &wow) && wow;
}

void UseNavigation(AddressBarServices& services, Navigation& nav) {
  services.goLocation = [&nav](const std::wstring& text, int, std::wstring& goneTo, bool& otherForm) {
    if (!nav.doGoLocation(text)) return false;
    goneTo = nav.listPath ? nav.listPath(nav.ActivePane()) : text;
    // Typed relative, with variables or quotes: the bar shows where it went.
    otherForm = !goneTo.empty() && !IsSamePath(Trim(text), goneTo);
    return true;
  };
  services.baseLocation = [&nav] {
    return nav.listPath ? nav.listPath(nav.ActivePane()) : std::wstring();
  };
}

std::vector<PopupItem> BuildAddressIconMenu(const std::wstring& path, const std::wstring& realPath, bool is64BitWindows) {
  const bool openFiles = settings::ABOpenFiles == 1;
  std::vector<PopupItem> items(12);
  AddMenuItem(items[0], L"Go To", kAbGoTo, false, false, !openFiles);
  AddMenuItem(items[1], L"Open", kAbOpen, false, false, openFiles);
  AddMenuItem(items[2], L"Open With...", kAbOpenWith);
  AddMenuItem(items[4], L"Copy Path", kAbCopyPath);
  AddMenuItem(items[5], L"Copy Real Path", kAbCopyRealPath, false, false, false, IsSamePath(realPath, path));
  AddMenuItem(items[6], L"Copy Item", kAbCopyItem);
  AddMenuItem(items[8], L"Open Files from Address Bar", kAbOpenFilesToggle, false, openFiles);
  AddMenuItem(items[10], L"Shell Context Menu (32-bit)...", kAbShellMenu32);
  AddMenuItem(items[11], L"Shell Context Menu (64-bit)...", kAbShellMenu64, false, false, false, !is64BitWindows);
  return items;
}

AddressBar::AddressBar(CDropDown& field, AddressBarServices services) : services_(std::move(services)), field_(field) {
  if (!services_.openFile) services_.openFile = [](const std::wstring& path) { return ShellOpen(path, L"open"); };
  // Until the program's own Open With menu exists: the system's chooser.
  if (!services_.openWithMenu) services_.openWithMenu = [](const std::wstring& path) { ShellOpen(path, L"openas"); };
  // The location's icon at the left end, marked for a filter location and,
  // while files open from the bar, for an existing file.
  field_.SetIconOptions(false, true, false, true, false, settings::NoIconsInDropDowns == 0);
  if (!services_.contextMenu) {
    // Until the address bar's own menu exists: the shared location menu.
    services_.contextMenu = [this](const std::wstring& location) {
      if (location.empty()) return;
      int32_t flags = 0;
      if (!ShowLocationMenu(location, true, flags, MenuOwner())) return;
      if (flags & 2) services_.openFile(location);
      else if (services_.goLocation) {
        std::wstring goneTo;
        bool other = false;
        services_.goLocation(location, 0, goneTo, other);
      }
    };
  }
  field_.events.Confirming = [this](bool& cancel, std::wstring& text, int& shift) { cancel = !Go(shift, text); };
  // An entry picked from the open list goes there; stepping through the
  // entries with the arrow keys in the closed field only changes the text.
  field_.events.OpenChanged = [this](bool& isOpen) { pickedFromList_ = !isOpen; };
  field_.events.KeyDown = [this](int&, int&, bool&) { pickedFromList_ = false; };
  field_.events.Click = [this] {
    if (std::exchange(pickedFromList_, false)) ItemChosen(field_.Text(), false);
  };
  field_.events.HoverChanged = [this](long& part, float&, float&) { field_.SetToolTipText(0, PartTip(part)); };
  // The field reports presses only: the right button's menus open on the press.
  field_.events.OwnerMouseDown = [this](long& part, int& button, int& shift, float&, float&) {
    PartMouseUp(part, button, shift);
  };
}

AddressBar::~AddressBar() {
  field_.events.Confirming = nullptr;
  field_.events.Click = nullptr;
  field_.events.OpenChanged = nullptr;
  field_.events.KeyDown = nullptr;
  field_.events.HoverChanged = nullptr;
  field_.events.OwnerMouseDown = nullptr;
}

HWND AddressBar::MenuOwner() const {
  if (menuOwner_) return menuOwner_;
  return field_.hWnd() ? ::GetAncestor(field_.hWnd(), GA_ROOT) : nullptr;
}

void AddressBar::ShowLocation(const std::wstring& location) {
  field_.SetText(location);
  field_.SetRestoreText(location);
}

bool AddressBar::Go(int shift, std::wstring& text) {
  FlagGuard guard(navigating_);
  const bool empty = field_.Text().empty() && text.empty();
  if (services_.cancelDelayedActions) services_.cancelDelayedActions();
  const bool ctrl = shift == 2;
  if (!empty && ((settings::ABOpenFiles == 1) != ctrl)) {
    const std::wstring typed = Trim(text);
    if (!IsCommandText(typed) && !HasWildcards(typed)) {
      const std::wstring expanded = ExpandLocation(typed, true);
      std::wstring base = services_.baseLocation ? services_.baseLocation() : L"";
      if (!base.empty() && base.back() != L'\\') base += L'\\';  // joined as a folder
      const std::wstring full = StartsWithDriveRoot(expanded) ? ResolvePath(expanded) : ResolvePath(expanded, base);
      const std::wstring mapped = MapSpecialRootPath(full);
      if (!mapped.empty() && FileExists(mapped)) {
        services_.openFile(mapped);
        text = mapped;
        return true;
      }
    }
  }
  if (!services_.goLocation) return false;
  const int flags = 4 | (settings::ABRelativeToAppPath == 0 ? 2 : 0);
  std::wstring goneTo;
  bool otherForm = false;
  if (!services_.goLocation(text, flags, goneTo, otherForm)) return false;
  bool handled = false;
  if (!empty) {
    handled = true;
    if (otherForm) {
      text = goneTo;
      ShowLocation(ResolveShellLocation(goneTo));
    }
  }
  if ((settings::SetFocusTo & 4) != 0 && !goneTo.empty() && services_.focusActiveList) services_.focusActiveList();
  return handled;
}

void AddressBar::ItemChosen(const std::wstring& location, bool open) {
  if (open) {
    services_.openFile(MapSpecialRootPath(location));
    return;
  }
  if (!services_.goLocation) return;
  std::wstring goneTo;
  bool otherForm = false;
  if (services_.goLocation(location, 0, goneTo, otherForm)) field_.AddToHistory(location, true);
}

std::wstring AddressBar::PartTip(long part) const { return part == 2 ? field_.Text() : std::wstring(); }

int AddressBar::OneItemMenu(const std::wstring& caption, bool checked) {
  std::vector<PopupItem> items(1);
  AddMenuItem(items[0], caption, 1, false, checked);
  return ShowPopupMenu(MenuOwner(), items);
}

void AddressBar::PartMouseUp(long part, int button, int shift) {
  if (button != 2) return;
  const std::wstring text = field_.Text();
  if (part == 2) {
    if (IsCommandText(text)) {
      const bool script = IsScriptText(Trim(text));
      if (OneItemMenu(script ? L"Run Script" : L"Go Now", false) == 1) field_.Confirm(0);
      return;
    }
    const std::wstring location = ResolveLocation(Unquoted(text));
    switch (settings::CEAActions[kCeaAbRightClickIcon]) {
      case 0: {
        const std::wstring mapped = MapSpecialRootPath(location);
        if (FileExists(mapped)) IconMenu(mapped);
        else services_.contextMenu(location);
        break;
      }
      case 1:
        if (services_.shellContextMenu) services_.shellContextMenu(MapSpecialRootPath(location), false);
        break;
      case 2:
        if (services_.runIconScript) services_.runIconScript();
        break;
      default: break;
    }
  } else if (part == 4) {
    if (shift == 2) {
      if (OneItemMenu(L"Dropdown Button on the Left", settings::ABButtonLeft == 1) == 1) {
        ToggleSetting(settings::ABButtonLeft);
        field_.SetButtonOnLeft(settings::ABButtonLeft == 1);
      }
      return;
    }
    services_.contextMenu(LocationExists(text) ? text : std::wstring());
  }
}

int AddressBar::IconMenu(const std::wstring& location) {
  const std::wstring real = MapSpecialRootPath(location);
  std::vector<PopupItem> items = BuildAddressIconMenu(location, real, IsWindows64Bit());
  const int id = ShowPopupMenu(MenuOwner(), items);
  switch (id) {
    case kAbGoTo:
      if (services_.goLocation) {
        std::wstring goneTo;
        bool other = false;
        services_.goLocation(location, 0, goneTo, other);
      }
      break;
    case kAbOpen: services_.openFile(location); break;
    case kAbOpenWith:
      if (services_.openWithMenu) services_.openWithMenu(location);
      break;
    case kAbCopyPath: CopyToClipboard(location); break;
    case kAbCopyRealPath: CopyToClipboard(real); break;
    case kAbCopyItem: ClipboardSetFiles({location}, DROPEFFECT_COPY | DROPEFFECT_LINK); break;
    case kAbShellMenu32:
    case kAbShellMenu64:
      if (services_.shellContextMenu) services_.shellContextMenu(location, id == kAbShellMenu64);
      break;
    case kAbOpenFilesToggle:
      ToggleSetting(settings::ABOpenFiles);
      if (field_.hWnd()) field_.RefreshIcon();  // the mark of an existing file follows the setting
      break;
    default: break;
  }
  return id;
}

}  // namespace nv
