#include "controls/listex/ListExPoolImages.h"

#include "toolbar/imgpool/CImgPool.h"

#include <cmath>

namespace nv {
namespace {
long Round(double v) { return std::lrint(v); }
}  // namespace

bool DrawListKeyedImage(HDC dc, const std::wstring& key, long sizeClass, long iconSize, double iconScale, long x,
                        long y) {
  CImgPool* pool = ImgPool();
  if (!pool || key.empty()) return false;
  const double poolScale = ImgPoolDisplaySettings().smallIconScale;
  const long poolIconSize = Round(16 * poolScale);
  long offset = 0;
  double scale = 1.0;
  if (sizeClass == 0 && iconSize != 16) {
    offset = Round((iconSize - 16 * poolScale) / 2);
  } else if (sizeClass == 1 && iconSize != 24) {
    if (iconScale > 0) scale = iconScale;
    else if (poolScale >= 2) scale = poolIconSize / 24.0;
    else offset = Round((iconSize - 24 * poolScale) / 2);
  } else if (sizeClass == 2) {
    scale = iconScale > 0 ? 2 * iconScale : 2.0;
  }
  if (sizeClass > 0) {
    pool->DrawEntry(pool->FindKey(key), dc, x + offset, y + offset, scale, iconSize, true);
  } else {
    pool->DrawIconSpec(key, dc, x + offset, y, 16);
  }
  return true;
}

bool DrawListBadge(HDC dc, const std::wstring& key, long iconSize, long x, long y) {
  CImgPool* pool = ImgPool();
  if (!pool || key.empty()) return false;
  const long s = ::GetSystemMetrics(SM_CXSMICON);
  pool->DrawImage(key, dc, x + 4 + iconSize - s, y + 4 + iconSize - s, 0, 1.0, 0, false);
  return true;
}

}  // namespace nv
