#include "controls/textmenu/MenuItems.h"

namespace nv {

BOOL InsertMenuText(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu,
                    std::wstring caption) {
  return ::InsertMenuW(menu, position, flags, idOrSubmenu, caption.c_str());
}

MENUITEMINFOW BuildMenuItemInfo(const std::wstring& caption, UINT id, bool checked,
                                bool disabled, bool isDefault, bool radio) {
  MENUITEMINFOW mi{};
  mi.cbSize = sizeof mi;
  mi.fMask = MIIM_ID | MIIM_TYPE;
  if (caption.empty()) {
    mi.fType = MFT_SEPARATOR;
    return mi;
  }
  mi.fType = MFT_STRING | (radio ? MFT_RADIOCHECK : 0);
  if (checked) mi.fState |= MFS_CHECKED;
  if (disabled) mi.fState |= MFS_GRAYED;
  if (isDefault) mi.fState |= MFS_DEFAULT;
  if (checked || disabled || isDefault) mi.fMask |= MIIM_STATE;
  mi.wID = id;
  mi.dwTypeData = const_cast<wchar_t*>(caption.c_str());
  mi.cch = static_cast<UINT>(caption.size());
  return mi;
}

void InsertMenuItemAt(HMENU menu, UINT position, const std::wstring& caption, UINT id,
                      bool checked, bool disabled, bool isDefault, bool radio) {
  MENUITEMINFOW mi = BuildMenuItemInfo(caption, id, checked, disabled, isDefault, radio);
  if (::InsertMenuItemW(menu, position, TRUE, &mi) || !isDefault) return;
  mi = BuildMenuItemInfo(caption, id, checked, disabled, false, radio);
  ::InsertMenuItemW(menu, position, TRUE, &mi);
}

}  // namespace nv
