#include "controls/textmenu/PopupMenuFromText.h"
#include "settings/ValueText.h"
#include "settings/keys/SettingVars.h"
#include "util/text/Split.h"
#include <limits>

namespace nv {

int MenuShiftState = 0;

namespace {

TrackPopupFn g_track = nullptr;

int ReadMenuNumber(std::wstring_view text) {
  const auto n = RoundToRange(LeadingNumber(text), std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max());
  return n ? *n : 0;
}

bool TakePrefix(std::wstring& caption, wchar_t mark) {
  if (caption.empty() || caption.front() != mark) return false;
  caption.erase(0, 1);
  return true;
}

int ShiftStateNow() {
  int state = 0;
  if (::GetKeyState(VK_SHIFT) & 0x8000) state |= 1;
  if (::GetKeyState(VK_CONTROL) & 0x8000) state |= 2;
  if (::GetKeyState(VK_MENU) & 0x8000) state |= 4;
  return state;
}

}  // namespace

TextMenuIcons& MenuIconService() {
  static TextMenuIcons service;
  return service;
}

std::vector<TextMenuItem> ParseMenuText(std::wstring_view text, std::wstring_view separator,
                                        bool withIcons, bool escapeAmpersands) {
  ItemArray pieces;
  SplitToArray(text, pieces, separator, false);
  std::vector<TextMenuItem> items;
  int base = 1, offset = 0;
  bool inSubmenu = false;
  for (std::wstring& piece : pieces) {
    TextMenuItem item;
    if (const size_t deg = piece.find(L'\u00B0'); deg != piece.npos) {
      base = ReadMenuNumber(std::wstring_view(piece).substr(deg + 1));
      offset = 0;
      piece.resize(deg);
    }
    if (!inSubmenu && piece.starts_with(L"<<")) {
      item.kind = TextMenuItem::Kind::SubmenuEntry;
      item.caption = piece.substr(2);
      items.push_back(std::move(item));
      inSubmenu = true;
      continue;
    }
    item.inSubmenu = inSubmenu;
    if (inSubmenu && piece.find(L">>") != piece.npos) {
      piece.resize(piece.size() - 2);
      inSubmenu = false;
    }
    if (escapeAmpersands) {
      for (size_t at = piece.find(L'&'); at != piece.npos; at = piece.find(L'&', at + 2))
        piece.insert(at, 1, L'&');
    }
    item.checked = TakePrefix(piece, L'+');
    item.disabled = TakePrefix(piece, L'~');
    item.isDefault = TakePrefix(piece, L'!');
    if (withIcons) {
      if (const size_t brace = piece.find(L'{'); brace != piece.npos) {
        item.icon = ReadMenuNumber(std::wstring_view(piece).substr(brace + 1));
        piece.resize(brace);
      }
    }
    item.caption = std::move(piece);
    item.id = static_cast<UINT>(base + offset);
    ++offset;
    items.push_back(std::move(item));
  }
  return items;
}

UniqueMenu BuildMenuFromText(std::wstring_view text, std::wstring_view separator, int iconSource,
                             bool escapeAmpersands) {
  UniqueMenu root(::CreatePopupMenu());
  if (!root) return root;
  HMENU submenu = nullptr;
  UINT rootCount = 0, subCount = 0;
  const TextMenuIcons& icons = MenuIconService();
  for (const TextMenuItem& item : ParseMenuText(text, separator, iconSource != 0, escapeAmpersands)) {
    if (item.kind == TextMenuItem::Kind::SubmenuEntry) {
      submenu = ::CreatePopupMenu();
      InsertMenuText(root.get(), rootCount++, MF_BYPOSITION | MF_POPUP,
                     reinterpret_cast<UINT_PTR>(submenu), item.caption);
      subCount = 0;
      continue;
    }
    const bool intoSub = item.inSubmenu && submenu;
    HMENU target = intoSub ? submenu : root.get();
    const UINT position = intoSub ? subCount++ : rootCount++;
    InsertMenuItemAt(target, position, item.caption, item.id, item.checked, item.disabled,
                     item.isDefault, false);
    if (iconSource != 0 && item.icon != 0 && icons.MenuIconKey && icons.SetMenuItemIcon) {
      const std::wstring key =
          icons.MenuIconKey(item.caption, item.icon, settings::EnableCustomFileIcons == 1);
      if (icons.HasMenuIcon && !icons.HasMenuIcon(key) && icons.AddMenuIconFromSource)
        icons.AddMenuIconFromSource(key, iconSource, item.icon);
      icons.SetMenuItemIcon(key, target, position);
    }
  }
  return root;
}

int PopupMenuFromText(HWND owner, std::wstring_view text, std::wstring_view separator, UINT flags,
                      int x, int y, int iconSource, bool escapeAmpersands) {
  UniqueMenu menu = BuildMenuFromText(text, separator, iconSource, escapeAmpersands);
  if (!menu) return 0;
  if (x == -1 && y == -1) {
    POINT pt{};
    ::GetCursorPos(&pt);
    x = pt.x + 2;
    y = pt.y + 2;
  }
  const UINT trackFlags = flags | TPM_RETURNCMD;
  const int chosen = g_track ? g_track(menu.get(), trackFlags, x, y, owner)
                             : static_cast<int>(::TrackPopupMenuEx(menu.get(), trackFlags, x, y,
                                                                   owner, nullptr));
  menu.reset();
  // The owner gets its focus back once the menu is gone.
  if (owner && ::IsWindow(owner)) ::SetFocus(owner);
  MenuShiftState = ShiftStateNow();
  return chosen;
}

void SetTrackPopupForTests(TrackPopupFn fn) { g_track = fn; }

}  // namespace nv
