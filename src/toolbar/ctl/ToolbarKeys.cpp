// Buttons addressed by key: lookup, the checked state with its image switch,
// image keys, captions for menus, drop commands and the small properties.
#include "app/ErrorReport.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "lang/Translate.h"
#include "settings/keys/SettingVars.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/imgpool/CImgPool.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationCaption.h"
#include "util/vars/ExpandLocation.h"

#include <cwchar>
#include <vector>

namespace nv {

namespace {

constexpr DWORD kKeyCompareFlags = NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH;

bool SameKey(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringW(0, kKeyCompareFlags, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

bool StartsWith(const std::wstring& text, std::wstring_view head) { return text.rfind(head, 0) == 0; }

// Occurrences of `key` among the comma-separated keys of `list`.
int CountKey(const std::wstring& list, const std::wstring& key) {
  int n = 0;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(L',', start);
    if (end == std::wstring::npos) end = list.size();
    if (SameKey(list.substr(start, end - start), key)) ++n;
    start = end + 1;
  }
  return n;
}

// Long derived captions keep both ends: at most 12 characters.
std::wstring ShortenMiddle(const std::wstring& text) {
  constexpr size_t kMax = 12;
  if (text.size() <= kMax) return text;
  size_t head = (kMax - 1) / 2, tail = kMax - 1 - head;
  return text.substr(0, head) + L"\u2026" + text.substr(text.size() - tail);
}

// The "FileDescription" of a program's version information; "" when none.
std::wstring ProgramDescription(const std::wstring& path) {
  DWORD handle = 0;
  DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &handle);
  if (size == 0) return L"";
  std::vector<BYTE> block(size);
  if (!::GetFileVersionInfoW(path.c_str(), 0, size, block.data())) return L"";
  struct Translation {
    WORD language, codePage;
  }* tr = nullptr;
  UINT len = 0;
  if (!::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&tr), &len) ||
      len < sizeof(Translation))
    return L"";
  wchar_t query[64];
  swprintf(query, 64, L"\\StringFileInfo\\%04x%04x\\FileDescription", tr->language, tr->codePage);
  wchar_t* text = nullptr;
  if (!::VerQueryValueW(block.data(), query, reinterpret_cast<void**>(&text), &len) || !text) return L"";
  return text;
}

bool IsProgramPath(const std::wstring& path) { return _wcsicmp(::PathFindExtensionW(path.c_str()), L".exe") == 0; }

}  // namespace

int32_t CToolbar2::FindButton(const std::wstring& key) const {
  for (int32_t i = 0; i < ButtonCount(); ++i)
    if (SameKey(Buttons[static_cast<size_t>(i)].Key, key)) return i;
  return -1;
}

bool CToolbar2::ResolveButtonKey(const std::wstring& key, int32_t& index) const {
  if (!key.empty() && key[0] == L'#') {
    index = RoundToInt(_wtof(key.c_str() + 1));  // a non-numeric rest reads as 0
    if (index < 0 || index > ButtonCount() - 1) index = -1;
  } else {
    index = FindButton(key);
  }
  return index != -1;
}

ButtonRecord* CToolbar2::ByKey(const std::wstring& key) {
  int32_t i = -1;
  return ResolveButtonKey(key, i) ? &Buttons[static_cast<size_t>(i)] : nullptr;
}

const ButtonRecord* CToolbar2::ByKey(const std::wstring& key) const {
  int32_t i = -1;
  return ResolveButtonKey(key, i) ? &Buttons[static_cast<size_t>(i)] : nullptr;
}

std::wstring CToolbar2::ButtonKey(int32_t index) const {
  if (index < 0 || index >= ButtonCount()) RaiseError(9, L"Subscript out of range");
  return Buttons[static_cast<size_t>(index)].Key;
}

std::wstring CToolbar2::HotKey() const {
  return HotIndex >= 0 && HotIndex < ButtonCount() ? Buttons[static_cast<size_t>(HotIndex)].Key : L"";
}

int32_t CToolbar2::SlotOfButton(int32_t index) const {
  for (size_t s = 0; s < Slots.size(); ++s)
    if (Slots[s].Index == index) return static_cast<int32_t>(s);
  return -1;
}

void CToolbar2::MeasureButton(int32_t index, bool relayout, bool force) {
  ButtonRecord& b = At(index);
  int32_t a = settings::AirPixels;
  bool changed = false;
  if (b.TextOnly || b.CaptionBeside) {
    ApplyCanvasFont(LabelFontName, LabelFontSize);
    int32_t w = (ShowCaptions && b.CaptionBeside)
                    ? b.IconWidth
                    : RoundToInt(CaptionWidth(b) + 6 + (b.CaptionBeside ? b.IconWidth : 0) + a + 6 * zoom_);
    if (ShowCaptions) ApplyCanvasFont(CaptionFontName, CaptionFontSize);
    if (w != b.ContentWidth) {
      b.ContentWidth = w;
      changed = true;
    }
  } else {
    int32_t p = std::min(100, RoundToInt(PoolSize(b.ImageIndexNormal) / 16.0 * 100));
    if (p != b.IconPercent || force) {
      b.IconPercent = p;
      b.IconWidth = WidthOfIcon(p);
      b.ContentWidth = b.IconWidth;
      changed = true;
    }
  }
  if (changed) {
    b.FullWidth = FullWidthOf(b);
    if (relayout) Rearrange(false, true, false, false, false, false);
  }
}

std::wstring CToolbar2::ButtonAtPoint(int32_t x, int32_t y, int32_t& position, int32_t& index) {
  index = -1;
  if (x >= MarginLeft && x < ContentRight - MarginRight && !(ChevronShown && x >= OverflowLeft))
    index = ButtonFromPoint(WrapX(x - ScrollOffset), y);
  if (index == -1) return L"";
  position = SlotOfButton(index);
  return Buttons[static_cast<size_t>(index)].Caption;
}

void CToolbar2::SetState(const std::wstring& key, int32_t mode, int16_t value) {
  int32_t i = -1;
  if (!ResolveButtonKey(key, i)) return;
  ButtonRecord& b = Buttons[static_cast<size_t>(i)];
  if (b.State == value) return;
  b.State = value;
  int32_t old = b.ImageIndex;
  if (!b.Enabled && b.ImageIndexDisabled > 0) b.ImageIndex = b.ImageIndexDisabled;
  else if (b.State != 0 && b.ImageIndexChecked > 0) b.ImageIndex = b.ImageIndexChecked;
  else b.ImageIndex = b.ImageIndexNormal;
  if (mode != 3 && !b.Hidden && b.Shown) {
    if (CountKey(KeyLists[0], key) > 1) {
      Rearrange(true, true, false, false, false, false);
    } else {
      if (HotIndex != i) HotSlot = -1;
      PaintButton(i, L"", 1, -1);
    }
  }
  if (Buttons[static_cast<size_t>(i)].ImageIndex != old) {
    std::wstring k = key;
    Raise([&](CToolbar2Events& e) { e.ImageChanged(i, k); });
  }
}

int16_t CToolbar2::GetState(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  return b ? b->State : 0;
}

void CToolbar2::SetImageKey(const std::wstring& key, bool noRedraw, const std::wstring& name) {
  int32_t i = -1;
  if (!ResolveButtonKey(key, i)) return;
  ButtonRecord& b = Buttons[static_cast<size_t>(i)];
  b.ImageKey = name;
  b.ImageIndexNormal = PoolIndex(name);
  b.ImageIndexDark = PoolIndex(name + L"dark");
  if (b.ImageIndex == b.ImageIndexNormal) return;
  if (b.Enabled) b.ImageIndex = b.ImageIndexNormal;
  if (b.Hidden || !b.Shown || noRedraw) return;
  MeasureButton(i, false, false);
  if (HotIndex == i) {
    PaintButton(i, L"over", 1, -1);
  } else {
    HotSlot = -1;
    PaintButton(i, L"", 1, -1);
  }
  std::wstring k = key;
  Raise([&](CToolbar2Events& e) { e.ImageChanged(i, k); });
}

void CToolbar2::SetCaptionEx(const std::wstring& key, const std::wstring& caption, bool textOnly) {
  int32_t i = -1;
  if (!ResolveButtonKey(key, i)) return;
  ButtonRecord& b = Buttons[static_cast<size_t>(i)];
  if (SameKey(b.Caption, caption) && b.TextOnly == textOnly) return;
  bool flagChanged = b.TextOnly != textOnly;
  b.Caption = caption;
  b.TextOnly = textOnly;
  if (textOnly || flagChanged) {
    MeasureButton(i, false, true);
    Rearrange(true, true, false, false, false, false);
  }
}

std::wstring CToolbar2::MenuCaption(const std::wstring& key, bool withState) const {
  const ButtonRecord* b = ByKey(key);
  if (!b) return L"";
  std::wstring s = b->Caption;
  if (withState && b->State != 0 && b->Enabled) s += L" [" + Translate(L"On") + L"]";
  if (!b->ShortcutText.empty()) s += L"\t" + b->ShortcutText;
  return s;
}

bool CToolbar2::IsMenuButton(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  if (!b) return false;
  return b->HasMenu || StartsWith(key, L"men_");
}

bool CToolbar2::IsButtonShown(const std::wstring& key, bool ignoreOverflow) const {
  int32_t i = -1;
  if (!ResolveButtonKey(key, i) || !Buttons[static_cast<size_t>(i)].Shown) return false;
  if (ChevronShown && !ignoreOverflow) {
    int32_t s = SlotOfButton(i);
    return s >= 0 && Slots[static_cast<size_t>(s)].VisibleLeft < OverflowLeft;
  }
  return true;
}

bool CToolbar2::GetButtonPosition(const std::wstring& key, bool ownPosition, bool toScreen, int32_t& x,
                                  int32_t& y) const {
  const ButtonRecord* b = ByKey(key);
  if (!b) return false;
  if (b->Shown) {
    int32_t left = b->Left, bottom = b->Bottom;
    if (HotIndex != -1 && !ownPosition && HotSlot >= 0 && HotSlot < static_cast<int32_t>(Slots.size())) {
      left = Slots[static_cast<size_t>(HotSlot)].Left;
      bottom = Slots[static_cast<size_t>(HotSlot)].Bottom;
    }
    x = WrapX(left + ScrollOffset);
    y = bottom;
  } else {
    x = 0;
    y = b->Bottom;
  }
  if (toScreen && host_) {
    // Screen pixels, where a popup menu of the button opens.
    POINT p{x, y};
    ::ClientToScreen(host_.get(), &p);
    x = p.x;
    y = p.y;
  }
  return true;
}

void CToolbar2::SetDropCommand(const std::wstring& key, bool droppable, const std::wstring& value) {
  ButtonRecord* b = ByKey(key);
  if (!b) return;
  b->DropCommand = value;
  b->TooltipNote = (!value.empty() && droppable) ? Translate(L"(Droppable User Button)") : L"";
}

std::wstring CToolbar2::GetDropCommand(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  return b ? b->DropCommand : L"";
}

std::wstring CToolbar2::DropCommandHead(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  if (!b) return L"";
  size_t bar = b->DropCommand.rfind(L'|');
  return bar == std::wstring::npos ? b->DropCommand : b->DropCommand.substr(0, bar);
}

void CToolbar2::RedrawButtonByKey(const std::wstring& key, const std::wstring& state, int32_t backColor) {
  int32_t i = -1;
  if (!ResolveButtonKey(key, i)) return;
  const ButtonRecord& b = Buttons[static_cast<size_t>(i)];
  if (b.Hidden || !b.Shown) return;
  int32_t saved = BackColor;
  if (backColor != -1) BackColor = backColor;
  PaintButton(i, state, 1, -1);
  BackColor = saved;
}

void CToolbar2::RefreshButton(const std::wstring& key) {
  int32_t i = -1;
  if (!ResolveButtonKey(key, i)) return;
  MeasureButton(i, false, true);
  if (Buttons[static_cast<size_t>(i)].Shown) PaintButton(i, L"", 1, -1);
}

void CToolbar2::SetLocationButton(int32_t index, const std::wstring& text, bool isBookmark, bool refreshOnly) {
  ButtonRecord& b = At(index);
  std::wstring location;
  size_t lastTab = text.rfind(L'\t');
  if (lastTab != std::wstring::npos) {
    b.Caption = text.substr(0, lastTab);
    location = text.substr(text.find(L'\t') + 1);
  } else {
    location = text;
    b.Caption.clear();
  }
  b.SysImageIndex = 0;
  if (!location.empty()) {
    std::wstring expanded = ExpandLocation(location, true, true);
    if (b.Caption.empty()) {
      const std::wstring& where = expanded.empty() ? location : expanded;
      std::wstring caption = IsProgramPath(where) ? ProgramDescription(where) : L"";
      if (caption.empty()) caption = MakeLocationCaption(where);
      b.Caption = ShortenMiddle(caption);
    }
    if (!expanded.empty() && !SameKey(expanded, location)) b.TooltipText = location + L"\n" + expanded;
    else b.TooltipText = location;
    b.SysImageIndex = GetItemIconIndex(expanded.empty() ? location : expanded, 0);
    if (b.SysImageIndex == -1 && !expanded.empty()) {
      b.SysImageIndex = 0;
      b.ImageIndexNormal = PoolIndex(L"noiconw");
    }
  } else if (isBookmark) {
    if (b.Caption.empty()) b.Caption = Translate(L"Bookmark #") + (b.Key.size() > 3 ? b.Key.substr(3) : L"") + L"\t";
    b.ImageIndexNormal = PoolIndex(L"bmk");
  }
  b.ImageIndex = b.ImageIndexNormal;
  b.DropCommand = location;
  if (isBookmark) {
    if (refreshOnly) {
      MeasureButton(index, false, true);
      if (Buttons[static_cast<size_t>(index)].Shown) PaintButton(index, L"", 1, -1);
    } else {
      RefreshLayout();
    }
  }
}

// ---- stored properties ----------------------------------------------------------

std::wstring CToolbar2::GetCaption(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  return b ? b->Caption : L"";
}
void CToolbar2::SetCaption(const std::wstring& key, const std::wstring& caption) {
  if (ButtonRecord* b = ByKey(key)) b->Caption = caption;
}

std::wstring CToolbar2::SpecialKey(const std::wstring& code) const {
  if (code.size() != 1) return L"";
  switch (towlower(code[0])) {
    case L'd': return L",";
    case L'n': return NewRowIndex >= 0 ? Buttons[static_cast<size_t>(NewRowIndex)].Key : L"";
    case L'o': return L">>";
    case L's': return SeparatorIndex >= 0 ? Buttons[static_cast<size_t>(SeparatorIndex)].Key : L"";
    default: return L"";
  }
}

std::wstring CToolbar2::ImageName(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  CImgPool* pool = ImgPool();
  if (!b || !pool) return L"";
  int32_t idx = (IsDarkModeOn() && b->ImageIndexDark > 0) ? b->ImageIndexDark : b->ImageIndex;
  return pool->KeyAt(idx);
}

std::wstring CToolbar2::ImageNameOf(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  CImgPool* pool = ImgPool();
  return b && pool ? pool->KeyAt(b->ImageIndexNormal) : L"";
}

int32_t CToolbar2::ContentWidthOf(const std::wstring& key) const {
  int32_t i = FindButton(key);
  return i >= 0 ? Buttons[static_cast<size_t>(i)].ContentWidth : 0;
}

void CToolbar2::SetShortcut(const std::wstring& key, const std::wstring& shortcut, const std::wstring& command) {
  int32_t i = FindButton(key);
  if (i < 0) return;
  Buttons[static_cast<size_t>(i)].ShortcutText = shortcut;
  if (!command.empty()) Buttons[static_cast<size_t>(i)].CommandText = command;
}

std::wstring CToolbar2::TooltipText(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  if (!b) return L"";
  return b->TooltipText.empty() ? b->Caption : b->TooltipText;
}
void CToolbar2::SetTooltipText(const std::wstring& key, const std::wstring& text) {
  if (ButtonRecord* b = ByKey(key)) b->TooltipText = text;
}
void CToolbar2::SetTooltipExtra(const std::wstring& key, const std::wstring& text, bool asHint) {
  if (ButtonRecord* b = ByKey(key)) (asHint ? b->TooltipHint : b->TooltipNote) = text;
}
void CToolbar2::SetTipOnClick(const std::wstring& key, bool value) {
  int32_t i = FindButton(key);
  if (i >= 0) Buttons[static_cast<size_t>(i)].TipOnClick = value;
}
bool CToolbar2::GetHasMenu(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  return b && b->HasMenu;
}
void CToolbar2::SetHasMenu(const std::wstring& key, bool value) {
  if (ButtonRecord* b = ByKey(key)) b->HasMenu = value;
}
void CToolbar2::SetSysImageIndex(const std::wstring& key, int32_t value) {
  if (ButtonRecord* b = ByKey(key)) b->SysImageIndex = value;
}
int32_t CToolbar2::GetSysImageIndex(const std::wstring& key) const {
  int32_t i = FindButton(key);
  return i >= 0 ? Buttons[static_cast<size_t>(i)].SysImageIndex : 0;
}
void CToolbar2::SetFileIcon(const std::wstring& key, HICON icon, bool owned) {
  ButtonRecord* b = ByKey(key);
  if (!b) return;
  // The toolbar destroys its buttons' icons: one replaced here goes too.
  if (b->FileIcon && b->FileIcon != icon) ::DestroyIcon(b->FileIcon);
  b->FileIcon = icon;
  b->FileIconOwned = owned;
}
HICON CToolbar2::GetFileIcon(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  return b ? b->FileIcon : nullptr;
}
void CToolbar2::SetImageSpec(const std::wstring& key, const std::wstring& text) {
  if (ButtonRecord* b = ByKey(key)) b->ImageSpec = text;
}
std::wstring CToolbar2::GetImageSpec(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  return b ? b->ImageSpec : L"";
}
void CToolbar2::SetImageSpecLarge(const std::wstring& key, const std::wstring& text) {
  if (ButtonRecord* b = ByKey(key)) b->ImageSpecLarge = text;
}
void CToolbar2::SetDecorationSpec(const std::wstring& key, const std::wstring& text) {
  if (ButtonRecord* b = ByKey(key)) b->DecorationSpec = text;
}
void CToolbar2::SetGlyph(const std::wstring& key, const std::wstring& text, int32_t fore, int32_t back) {
  ButtonRecord* b = ByKey(key);
  if (!b) return;
  b->GlyphText = text;
  b->GlyphForeColor = fore;
  b->GlyphBackColor = back;
}
std::wstring CToolbar2::GetGlyphText(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  return b ? b->GlyphText : L"";
}
void CToolbar2::SetGlyphText(const std::wstring& key, const std::wstring& text) {
  if (ButtonRecord* b = ByKey(key)) b->GlyphText = text;
}

}  // namespace nv
