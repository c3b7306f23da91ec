// Icons given as a pool key, an icon file, a picture file or any location.
#include "toolbar/imgpool/CImgPool.h"

#include "util/locations/LongPaths.h"
#include "util/locations/ResolveLocation.h"
#include "util/locations/Shortcuts.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/PathText.h"
#include "util/text/NumberFormat.h"
#include "util/vars/ExpandLocation.h"

#include <cmath>

namespace nv {
namespace {
int32_t Round(double v) { return static_cast<int32_t>(RoundHalfEven(v)); }

bool DrawIconFile(const std::wstring& path, HDC dc, int32_t x, int32_t y, int32_t px) {
  std::wstring full = path;
  AddLongPathPrefix(full, false);
  UniqueIcon icon(static_cast<HICON>(::LoadImageW(nullptr, full.c_str(), IMAGE_ICON, px, px, LR_LOADFROMFILE)));
  if (!icon) {
    HICON extracted = nullptr;
    if (::ExtractIconExW(path.c_str(), 0, px >= 32 ? &extracted : nullptr, px >= 32 ? nullptr : &extracted, 1) == 0 ||
        !extracted)
      return false;
    icon.reset(extracted);
  }
  return ::DrawIconEx(dc, x, y, icon.get(), px, px, 0, nullptr, DI_NORMAL) != FALSE;
}

// A picture file fitted and centred into the px x px box.
bool DrawPictureFile(const std::wstring& path, HDC dc, int32_t x, int32_t y, int32_t px) {
  GdipBitmap image;
  int32_t w = 0, h = 0;
  if (!LoadImageFile(path, image, w, h) || w <= 0 || h <= 0) return false;
  const double f = std::min(static_cast<double>(px) / w, static_cast<double>(px) / h);
  const int32_t dw = std::max(1, Round(w * f)), dh = std::max(1, Round(h * f));
  return DrawImageScaled(dc, image.get(), x + (px - dw) / 2, y + (px - dh) / 2, dw, dh, 0, 0, w, h, 255, 2);
}

bool DrawShellIcon(const std::wstring& location, HDC dc, int32_t x, int32_t y, int32_t px, bool large) {
  SHFILEINFOW info{};
  auto list = reinterpret_cast<HIMAGELIST>(::SHGetFileInfoW(
      location.c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX | (large ? SHGFI_LARGEICON : SHGFI_SMALLICON)));
  if (!list || info.iIcon == 0) return false;
  return ::ImageList_DrawEx(list, info.iIcon, dc, x, y, px, px, CLR_NONE, CLR_NONE, ILD_TRANSPARENT) != FALSE;
}
}  // namespace

void CImgPool::DrawIconKey(const std::wstring& key, HDC dc, int32_t x, int32_t y, int32_t size) {
  std::wstring k = key;
  if (k.size() > 1 && k[0] == L':' && k[1] != L':') k.erase(0, 1);
  const int32_t index = FindKey(k);
  if (!IsValidIndex(index)) return;
  const int32_t mode = size == 24 && Entry(index).HiRes ? 1 : 0;
  DrawImage(k, dc, x, y, mode, ImgPoolDisplaySettings().smallIconScale, 0, false);
}

void CImgPool::DrawIconSpec(const std::wstring& spec, HDC dc, int32_t x, int32_t y, int32_t size) {
  const ImgPoolDisplay& display = ImgPoolDisplaySettings();
  const int32_t px = Round(size * display.smallIconScale);
  std::wstring location = ExpandLocation(spec, true);
  if (location.find(L'\\') == std::wstring::npos && location.find(L'.') == std::wstring::npos &&
      !IsSpecialRoot(location)) {
    DrawIconKey(location, dc, x, y, size);
    return;
  }
  const bool special = !IsDriveOrUNC(location) && IsSpecialFolderPath(location);
  if (!IsDriveOrUNC(location) && !special) location = ResolveLocation(location);
  if (IsExtInList(location, L"ico")) {
    DrawIconFile(location, dc, x, y, px);
    return;
  }
  if (IsExtInList(location, display.pictureExtensions)) {
    DrawPictureFile(location, dc, x, y, px);
    return;
  }
  DrawShellIcon(location, dc, x, y, px, size >= display.largeIconSize);
}

}  // namespace nv
