#include "controls/menus/PopupMenu.h"
#include "controls/textmenu/PopupMenuFromText.h"
#include "controls/dialogs/CaptionText.h"
#include "controls/dialogs/Tr.h"
#include "controls/edit/EditSupport.h"
#include "controls/edit/TextSearch.h"
#include "controls/forms/HostWindow.h"
#include "platform/Unique.h"
#include <algorithm>
#include <array>
#include <cstdlib>

namespace nv {

bool fTrackPopUp = false;
unsigned gPopupShift = 0;
std::vector<PopupItem> gPopupItems(1);
int gPopupItemCount = 0;

PopupMenuHooks& PopupHooks() {
  static PopupMenuHooks h;
  return h;
}

void SetMenuItem(PopupItem& item, const std::wstring& caption, int id, bool disabled,
                 bool checked, bool isDefault, bool hidden, bool radio, bool rawCaption,
                 const std::wstring& data, const std::wstring& hint, int maxLength,
                 bool pathMode) {
  if (maxLength > 0)
    item.sCaption = pathMode ? ShortenPath(caption, maxLength, false)
                             : TruncateWithSuffix(caption, maxLength);
  else
    item.sCaption = caption;
  item.sData = data;
  item.sHint = disabled ? std::wstring{} : hint;
  item.lID = id;
  item.fDisabled = disabled;
  item.fChecked = checked;
  item.fDefault = isDefault;
  item.fHidden = hidden;
  item.fRadio = radio;
  item.fRawCaption = rawCaption;
}

void AddMenuItem(PopupItem& item, std::wstring caption, int id, bool disabled, bool checked,
                 bool isDefault, bool hidden, bool radio, bool rawCaption,
                 const std::wstring& data, const std::wstring& hint) {
  std::wstring shortcut, suffix;
  bool hasShortcut = false, hasSuffix = false;
  if (size_t tab = caption.find(L'\t'); tab != std::wstring::npos) {
    shortcut = caption.substr(tab + 1);
    caption.resize(tab);
    hasShortcut = true;
  }
  if (PopupHooks().idInMenu == 1) {
    if (size_t p = caption.find(L" - #"); p != std::wstring::npos) {
      suffix = caption.substr(p + 4);
      caption.resize(p);
      hasSuffix = true;
    }
  }
  caption = TranslateInContext(L"menuitem", caption);
  if (hasSuffix) caption += L" - #" + suffix;
  if (hasShortcut) caption += L"\t" + shortcut;
  SetMenuItem(item, caption, id, disabled, checked, isDefault, hidden, radio, rawCaption, data,
              hint);
}

bool IsLButtonDown() {
  BYTE keys[256];
  if (!::GetKeyboardState(keys)) return false;
  return (keys[VK_LBUTTON] & 0x80) != 0;
}

namespace {
// Command numbers of flat mode: a running base reset by every positive ID.
std::vector<int> FlatNumbers(const std::vector<PopupItem>& items, int lastIndex) {
  std::vector<int> ids(items.size(), 0);
  int base = 1, offset = 0;
  auto visit = [&](int i, bool parent) {
    if (items[i].lID > 0) base = items[i].lID, offset = 0;
    ids[i] = base + offset;
    if (!parent) ++offset;
  };
  for (int i = 0; i <= lastIndex && i < static_cast<int>(items.size()); ++i) {
    const auto& it = items[i];
    bool parent = it.fHasChildren && !it.fHidden;
    visit(i, parent);
    if (parent)
      for (int c = it.lFirstChild; c < it.lFirstChild + it.lChildCount && c < static_cast<int>(items.size()); ++c)
        visit(c, false);
  }
  return ids;
}

// Inserts an item at the end of `menu` with check, radio and default states.
void InsertItem(HMENU menu, UINT pos, const std::wstring& caption, int id, const PopupItem& it) {
  MENUITEMINFOW mi{};
  mi.cbSize = sizeof mi;
  mi.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_FTYPE;
  mi.fType = MFT_STRING | (it.fRadio ? MFT_RADIOCHECK : 0);
  mi.fState = (it.fChecked ? MFS_CHECKED : 0) | (it.fDisabled ? MFS_DISABLED : 0) |
              (it.fDefault ? MFS_DEFAULT : 0);
  mi.wID = static_cast<UINT>(id);
  std::wstring text = caption;
  mi.dwTypeData = text.data();
  if (!::InsertMenuItemW(menu, pos, TRUE, &mi) && it.fDefault) {
    mi.fState &= ~MFS_DEFAULT;  // retry once without the default state
    ::InsertMenuItemW(menu, pos, TRUE, &mi);
  }
}

void InsertSeparator(HMENU menu, UINT pos) {
  ::InsertMenuW(menu, pos, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

void InsertPopup(HMENU menu, UINT pos, HMENU sub, const std::wstring& caption, UINT flags) {
  ::InsertMenuW(menu, pos, MF_BYPOSITION | MF_POPUP | flags, reinterpret_cast<UINT_PTR>(sub),
                caption.c_str());
}

void SetIcon(const PopupItem& it, const std::wstring& caption, HMENU menu, UINT pos,
             HIMAGELIST list, bool separator) {
  if (!list || separator || !PopupHooks().setItemIcon) return;
  PopupHooks().setItemIcon(it, caption, menu, pos, list);
}

// Derives levels from leading blanks; returns whether any caption was indented.
bool ParseIndent(std::vector<PopupItem>& items) {
  int step = 0, parent = -1, childLevel = 0, count = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    auto& cap = items[i].sCaption;
    size_t lead = cap.find_first_not_of(L" \u3000");
    int indent = static_cast<int>(lead == std::wstring::npos ? cap.size() : lead);
    if (indent > 0) {
      if (step == 0) step = indent;
      cap.erase(0, static_cast<size_t>(indent));
    }
    if (step == 0) continue;
    items[i].lLevel = indent / step;
    if (i > 0) {
      auto& prev = items[i - 1];
      prev.fHasChildren = items[i].lLevel > prev.lLevel;
      if (parent > -1 && items[i].lLevel < childLevel && count == 0) items[parent].fHidden = true;
      if (prev.fHasChildren) {
        parent = static_cast<int>(i) - 1;
        childLevel = items[i].lLevel;
      } else {
        parent = -1;
      }
    }
    if (items[i].lLevel == childLevel) {
      if (count == 0 && cap == L"-") items[i].fHidden = true;
      else ++count;
    } else {
      count = 0;
    }
  }
  return step > 0;
}
}  // namespace

void RememberMenuItems(const std::vector<PopupItem>& items, bool active) {
  if (!active) {
    gPopupItems.assign(1, PopupItem{});
    gPopupItemCount = 0;
    return;
  }
  gPopupItems = items;
  gPopupItemCount = static_cast<int>(items.size());
  int base = 1, offset = 0;
  for (auto& it : gPopupItems) {
    if (it.lID > 0) base = it.lID, offset = 0;
    if (!it.sCaption.empty()) it.lID = base + offset;
    ++offset;
  }
}

int ShowPopupMenu(HWND owner, std::vector<PopupItem>& items, int lastIndex, UINT trackFlags,
                  int x, int y, HIMAGELIST iconList, bool escapeAmpersands, std::wstring* data,
                  bool nested, bool parseIndent, int helpMode) {
  UniqueMenu top(::CreatePopupMenu());
  if (!top) return 0;
  if (parseIndent) nested = ParseIndent(items);
  if (helpMode != 0) {
    if (PopupHooks().setMenuHelpMode) PopupHooks().setMenuHelpMode(helpMode);
    RememberMenuItems(items, true);
  }
  const int upper = static_cast<int>(items.size()) - 1;
  if (lastIndex == -1) lastIndex = upper;

  std::vector<std::wstring> shown(items.size());
  const bool obfuscateMenus = (EditOptions().obfuscationMode & 2) != 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& c = items[i].sCaption;
    shown[i] = (!items[i].fRawCaption && escapeAmpersands && c.find(L'&') != std::wstring::npos)
                   ? ReplaceAll(c, L"&", L"&&")
                   : c;
    if (obfuscateMenus) shown[i] = ObfuscateText(shown[i]);
  }

  std::vector<UniqueMenu> owned;  // submenus not yet attached to a parent
  if (nested) {
    std::array<HMENU, 65> level{};
    std::array<UINT, 65> pos{};
    level[0] = top.get();
    for (int i = 0; i <= upper; ++i) {
      auto& it = items[i];
      if (it.fHidden) continue;
      if (it.lID == 0) it.lID = i + 1;
      int lv = std::clamp(it.lLevel, 0, 64);
      HMENU menu = level[lv] ? level[lv] : top.get();
      if (it.fHasChildren && lv < 64) {
        HMENU sub = it.hSubMenu ? it.hSubMenu : ::CreatePopupMenu();
        it.hSubMenu = nullptr;  // the menu owns it from here on
        UINT f = (it.fDefault ? MF_DEFAULT : 0) | (it.fChecked ? MF_CHECKED : 0) |
                 (it.fDisabled ? MF_GRAYED | MF_DISABLED : 0);
        InsertPopup(menu, pos[lv], sub, shown[i], f);
        SetIcon(it, shown[i], menu, pos[lv], iconList, false);
        ++pos[lv];
        level[lv + 1] = sub;
        pos[lv + 1] = 0;
      } else if (shown[i].empty() || shown[i] == L"-") {
        InsertSeparator(menu, pos[lv]);
        ++pos[lv];
      } else {
        InsertItem(menu, pos[lv], shown[i], it.lID, it);
        SetIcon(it, shown[i], menu, pos[lv], iconList, false);
        ++pos[lv];
      }
    }
  } else {
    const auto ids = FlatNumbers(items, lastIndex);
    UINT topPos = 0;
    auto insert = [&](HMENU menu, UINT& p, int i) {
      const auto& it = items[i];
      if (it.fHidden) return;
      bool sep = shown[i].empty() || shown[i] == L"-";
      if (sep) InsertSeparator(menu, p);
      else InsertItem(menu, p, shown[i], ids[i], it);
      SetIcon(it, shown[i], menu, p, iconList, sep);
      ++p;
    };
    for (int i = 0; i <= lastIndex && i <= upper; ++i) {
      const auto& it = items[i];
      if (it.fHasChildren && !it.fHidden) {
        HMENU sub = ::CreatePopupMenu();
        UINT subPos = 0;
        for (int c = it.lFirstChild; c < it.lFirstChild + it.lChildCount && c <= upper; ++c)
          insert(sub, subPos, c);
        InsertPopup(top.get(), topPos, sub, shown[i], it.fDisabled ? MF_GRAYED | MF_DISABLED : 0);
        SetIcon(it, shown[i], top.get(), topPos, iconList, false);
        ++topPos;
      } else {
        insert(top.get(), topPos, i);
      }
    }
  }

  POINT at{x, y};
  if (x == -1 && y == -1) {
    ::GetCursorPos(&at);
    at.x += 2, at.y += 2;
  }
  POINT downAt{};
  const bool guard = IsLButtonDown();
  if (guard) ::GetCursorPos(&downAt);
  if (PopupHooks().beforeTrack) PopupHooks().beforeTrack(top.get());
  fTrackPopUp = true;
  int choice = static_cast<int>(::TrackPopupMenuEx(top.get(), trackFlags | TPM_RETURNCMD, at.x,
                                                   at.y, owner, nullptr));
  fTrackPopUp = false;
  if (guard && choice != 0) {
    POINT now{};
    ::GetCursorPos(&now);
    if (std::abs(now.x - downAt.x) < 3 && std::abs(now.y - downAt.y) < 3) choice = 0;
  }
  gPopupShift = ShiftState();
  if (data) {
    data->clear();
    if (choice > 0)
      for (const auto& it : items)
        if (it.lID == choice) {
          *data = it.sData;
          break;
        }
  }
  top.reset();  // destroys the submenus with it
  if (helpMode != 0) {
    if (PopupHooks().setMenuHelpMode) PopupHooks().setMenuHelpMode(0);
    RememberMenuItems(items, false);
  }
  if (owner) ::UpdateWindow(owner);
  return choice;
}

int ShowTextMenu(HWND owner, std::wstring& menuText, const std::wstring& separator,
                 UINT trackFlags, int x, int y) {
  menuText = TranslateInContext(L"menu", menuText);
  return PopupMenuFromText(owner, menuText, separator, trackFlags, x, y);
}

}  // namespace nv
