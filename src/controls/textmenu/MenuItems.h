#pragma once
// A thin layer over the platform's menu items, shared by every menu builder:
// text items and submenu entries, checked, greyed, default and radio states.
#include "platform/Win.h"
#include <string>

namespace nv {

// InsertMenuW with a text caption (flags MF_*); returns its result.
BOOL InsertMenuText(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu,
                    std::wstring caption);

// The item record for a caption; an empty caption makes a separator (its
// states and id are ignored). The caption must outlive the record's use.
MENUITEMINFOW BuildMenuItemInfo(const std::wstring& caption, UINT id, bool checked,
                                bool disabled, bool isDefault, bool radio);

// Inserts one item by position. When the platform refuses a default item it
// is tried once more without the default state; a second refusal is silent.
void InsertMenuItemAt(HMENU menu, UINT position, const std::wstring& caption, UINT id,
                      bool checked, bool disabled, bool isDefault, bool radio);

}  // namespace nv
