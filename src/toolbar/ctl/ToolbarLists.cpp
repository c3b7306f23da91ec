// The buttons read back as lists (for customising, saving a layout and the
// overflow menu), hiding buttons by key, and events raised for the owner.
#include "lang/Translate.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/imgpool/CImgPool.h"

namespace nv {

namespace {

bool SameName(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringW(0, NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH, a.c_str(),
                          static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

std::wstring PoolName(int32_t index) {
  CImgPool* pool = ImgPool();
  return pool ? pool->KeyAt(index) : L"";
}

}  // namespace

std::wstring CToolbar2::LayoutText(bool expanded) const {
  if (KeyLists[0].empty()) return DefaultLayout;
  return expanded ? KeyLists[1] : KeyLists[0];
}

ButtonLists CToolbar2::GetButtonLists(bool placedOrder, bool useDarkImages) const {
  ButtonLists out;
  auto fill = [&](size_t n, const ButtonRecord& b) {
    out.keys[n] = b.Key;
    out.imageNames[n] = PoolName(useDarkImages && b.ImageIndexDark > 0 ? b.ImageIndexDark : b.ImageIndexNormal);
    out.captions[n] = b.Caption;
  };
  auto size = [&](size_t n) {
    out.keys.resize(n);
    out.imageNames.resize(n);
    out.captions.resize(n);
  };
  if (placedOrder) {
    if (PlacedCount <= 0) return out;
    size(static_cast<size_t>(PlacedCount));
    for (int32_t i = 0; i < PlacedCount && i < static_cast<int32_t>(Slots.size()); ++i)
      fill(static_cast<size_t>(i), Buttons[static_cast<size_t>(Slots[static_cast<size_t>(i)].Index)]);
    out.count = PlacedCount;
    return out;
  }
  if (Buttons.empty()) return out;
  size(Buttons.size());
  size_t n = 0;
  for (const ButtonRecord& b : Buttons)
    if (!b.Hidden) fill(n++, b);
  out.count = static_cast<int32_t>(n);
  return out;
}

std::wstring CToolbar2::ButtonKeysText(const std::wstring& separator) const {
  ButtonLists lists = GetButtonLists(false, false);
  if (lists.count <= 0) return L"";
  std::wstring text;
  for (size_t i = 0; i < lists.keys.size(); ++i) text += (i ? separator : L"") + lists.keys[i];
  return text;
}

std::vector<OverflowItem> CToolbar2::GetOverflowItems(bool withShortcuts) {
  std::vector<OverflowItem> items;
  if (OverflowSlot == -1) return items;
  const bool partial = OverflowX > OverflowLeft;
  const int32_t start = partial ? OverflowSlot : OverflowSlot + 1;
  for (int32_t i = start; i <= start + PlacedCount - 1; ++i) {
    int32_t p = WrapPosition(i);
    if (p == FirstVisible && !partial) break;
    if (p < 0 || p >= static_cast<int32_t>(Slots.size())) break;
    const SlotRecord& s = Slots[static_cast<size_t>(p)];
    if (s.Right <= OverflowLeft) continue;
    const ButtonRecord& b = Buttons[static_cast<size_t>(s.Index)];
    OverflowItem item{b.Key, PoolName(b.ImageIndex), b.Caption, b.Enabled, b.State};
    if (b.HasMenu) item.caption += L"...";
    if (b.Enabled && b.State != 0) item.caption += L" [" + Translate(L"On") + L"]";
    if (withShortcuts && !b.ShortcutText.empty()) item.caption += L"\t" + b.ShortcutText;
    items.push_back(std::move(item));
  }
  while (!items.empty() && items.back().key == L"-") items.pop_back();
  return items;
}

bool CToolbar2::KeyInUse(const std::wstring& name) const {
  if (name.empty()) return false;
  for (const wchar_t* reserved : {L"live", L"noiconw", L"script"})
    if (SameName(name, reserved)) return true;
  return FindButton(name) != -1;
}

void CToolbar2::RaiseButtonDown(const std::wstring& key, int16_t button, int16_t shift) {
  std::wstring k = key;
  int16_t b = button, s = shift;
  int32_t x = -1, y = -1;
  bool split = false, cancel = false;  // the answer is not used: nothing was pressed
  Raise([&](CToolbar2Events& e) { e.ButtonDown(k, b, s, x, y, split, cancel); });
}

void CToolbar2::SetHidden(const std::wstring& keys, bool value) {
  size_t start = 0;
  for (;;) {
    size_t end = keys.find(L',', start);
    int32_t i = FindButton(keys.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    if (i >= 0) Buttons[static_cast<size_t>(i)].Hidden = value;
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
}

bool CToolbar2::GetHidden(const std::wstring& key) const {
  const ButtonRecord* b = ByKey(key);
  return b && b->Hidden;
}

}  // namespace nv
