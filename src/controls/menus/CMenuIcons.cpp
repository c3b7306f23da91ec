#include "controls/menus/CMenuIcons.h"
#include "app/access/AccessChecks.h"
#include "app/config/StartupDefaults.h"
#include "platform/Scoped.h"
#include "util/props/NumberText.h"
#include <algorithm>
#include <cmath>
#include <cwctype>

namespace nv {

namespace {
constexpr COLORREF kDarkMenuBack = 0x2B2B2B;

bool IsDarkMenuMode() { return Darkmode == 1 && AppsUseDarkTheme(); }

bool IsIdentifier(const std::wstring& key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
  });
}
}  // namespace

void CMenuIcons::Surface::Create(HDC like, int size) {
  if (dc && old) ::SelectObject(dc.get(), old);
  dc.reset(::CreateCompatibleDC(like));
  bitmap.reset(::CreateCompatibleBitmap(like, size, size));
  side = size;
  old = dc && bitmap ? ::SelectObject(dc.get(), bitmap.get()) : nullptr;
}

void CMenuIcons::Surface::Clear(COLORREF colour) const {
  if (!dc) return;
  RECT rc{0, 0, side, side};
  UniqueBrush brush(::CreateSolidBrush(colour));
  ::FillRect(dc.get(), &rc, brush.get());
}

CMenuIcons::Surface::~Surface() {
  if (dc && old) ::SelectObject(dc.get(), old);
}

CMenuIcons::~CMenuIcons() = default;

void CMenuIcons::Init(HWND host, int smallIconSize, int maxSmallIconSize) {
  background_ = IsDarkMenuMode() ? kDarkMenuBack : ::GetSysColor(COLOR_MENU);
  maxSmallIconSize_ = std::max(1, maxSmallIconSize);
  bitmapSize_ = std::max(std::min(::GetSystemMetrics(SM_CYMENUCHECK), maxSmallIconSize_), smallIconSize);
  WindowDC like(host);
  source_.Create(like.get(), std::max(32, maxSmallIconSize_));
  target_.Create(like.get(), bitmapSize_);
  source_.Clear(background_);
  target_.Clear(background_);
}

HDC CMenuIcons::GetDrawDC(bool clear) {
  if (!source_.dc) Init(nullptr);
  if (clear) source_.Clear(background_);
  return source_.dc.get();
}

void CMenuIcons::AddIcon(const std::wstring& key, HIMAGELIST imageList, int index, int sourceSize, bool reuse,
                         bool centre) {
  int i = reuse ? FindKey(key) : -1;
  if (i < 0) {
    entries_.emplace_back();
    i = Count() - 1;
  }
  Entry& e = entries_[static_cast<size_t>(i)];
  e.index = index;
  e.sourceSize = sourceSize;
  e.centre = centre;
  e.imageList = imageList;
  e.key = key;
  MakeItemBitmap(i);
}

void CMenuIcons::MakeItemBitmap(int i) {
  if (!source_.dc) Init(nullptr);
  Entry& e = entries_.at(static_cast<size_t>(i));
  HDC src = source_.dc.get(), dst = target_.dc.get();
  if (e.imageList) {
    source_.Clear(background_);
    if (e.index >= 0)
      ::ImageList_DrawEx(e.imageList, e.index, src, 0, 0, e.sourceSize, e.sourceSize, CLR_NONE, CLR_NONE, ILD_NORMAL);
  }
  target_.Clear(background_);
  ::SetStretchBltMode(dst, HALFTONE);
  ::SetBrushOrgEx(dst, 0, 0, nullptr);
  if (e.centre && (e.index < 0 || IsIdentifier(e.key))) {
    const int l = maxSmallIconSize_;
    if (e.sourceSize < l) {
      const int o = static_cast<int>(std::nearbyint((l - e.sourceSize) / 2.0));
      ::StretchBlt(dst, o, o, e.sourceSize, e.sourceSize, src, 0, 0, e.sourceSize, e.sourceSize, SRCCOPY);
    } else {
      ::StretchBlt(dst, 0, 0, l, l, src, 0, 0, e.sourceSize, e.sourceSize, SRCCOPY);
    }
  } else {
    ::StretchBlt(dst, 0, 0, bitmapSize_, bitmapSize_, src, 0, 0, e.sourceSize, e.sourceSize, SRCCOPY);
  }
  // The finished bitmap: a copy of the target surface, owned by the entry.
  UniqueBitmap picture(::CreateCompatibleBitmap(dst, bitmapSize_, bitmapSize_));
  UniqueDC copy(::CreateCompatibleDC(dst));
  if (picture && copy) {
    SelectGuard select(copy.get(), picture.get());
    ::BitBlt(copy.get(), 0, 0, bitmapSize_, bitmapSize_, dst, 0, 0, SRCCOPY);
  }
  e.picture = std::move(picture);
}

std::wstring CMenuIcons::MakeIconKey(const std::wstring& file, int number, bool ownIcon) {
  const size_t slash = file.find_last_of(L"\\/");
  const size_t dot = file.rfind(L'.');
  std::wstring ext;
  if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) ext = file.substr(dot + 1);
  for (auto& c : ext) c = static_cast<wchar_t>(std::towlower(c));
  if (!ext.empty() && OwnIconTypes.find(ext) == std::wstring::npos && !ownIcon)
    return props::ValNumber(ext) > 0 ? L"." + ext : ext;
  return std::to_wstring(number);
}

bool CMenuIcons::ApplyIcon(const std::wstring& key, HMENU menu, UINT position) const {
  const int i = FindKey(key);
  if (i < 0) return false;
  return SetItemBitmap(menu, position, entries_[static_cast<size_t>(i)].picture.get());
}

void CMenuIcons::ApplyDarkBackground() {
  background_ = IsDarkMenuMode() ? kDarkMenuBack : ::GetSysColor(COLOR_MENU);
  source_.Clear(background_);
  target_.Clear(background_);
}

bool CMenuIcons::SetItemBitmap(HMENU menu, UINT position, HBITMAP bitmap) {
  return menu && ::SetMenuItemBitmaps(menu, position, MF_BYPOSITION, bitmap, bitmap) == TRUE;
}

int CMenuIcons::FindKey(const std::wstring& key) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].key == key) return static_cast<int>(i);
  return -1;
}

void CMenuIcons::ReleasePictures() {
  for (auto& e : entries_) e.picture.reset();
}

int CMenuIcons::SourceSize(const std::wstring& key) const {
  const int i = FindKey(key);
  return i < 0 ? 0 : entries_[static_cast<size_t>(i)].sourceSize;
}

HBITMAP CMenuIcons::BitmapOf(const std::wstring& key) const {
  const int i = FindKey(key);
  return i < 0 ? nullptr : entries_[static_cast<size_t>(i)].picture.get();
}

HMENU GetMenuHandle(HWND window, const std::vector<int>& path) {
  if (path.empty()) return nullptr;
  HMENU menu = window ? ::GetMenu(window) : nullptr;
  for (int pos : path) {
    if (!menu) return nullptr;
    menu = ::GetSubMenu(menu, pos);
  }
  return menu;
}

}  // namespace nv
