#include "toolbar/imgpool/ImgPoolInstall.h"

#include "controls/dropdown/CDropDown.h"
#include "mainwindow/tabbar/BarImages.h"
#include "panes/tree/TreeServices.h"
#include "util/paths/NetworkObject.h"

namespace nv {
namespace {

class PoolTreeImages : public TreeImageSource {
public:
  int32_t IndexOf(const std::wstring& key) override {
    CImgPool* pool = ImgPool();
    return pool ? pool->FindKey(key) : -1;
  }
  bool Draw(HDC dc, const std::wstring& key, int32_t x, int32_t y, int32_t size) override {
    CImgPool* pool = ImgPool();
    return pool && DrawPoolKey(*pool, key, dc, x, y, size);
  }
};
}  // namespace

bool DrawPoolKey(CImgPool& pool, const std::wstring& key, HDC dc, int32_t x, int32_t y, int32_t size, double scale) {
  if (pool.FindKey(key) < 0) return false;
  pool.DrawImage(key, dc, x, y, size >= 24 ? 1 : 0, scale, size, false);
  return true;
}

void InstallImgPool(CImgPool* pool) {
  static PoolTreeImages treeImages;
  SetImgPool(pool);
  TreeImages() = pool ? &treeImages : nullptr;
  if (!pool) {
    CDropDown::DrawPoolImage = nullptr;
    BarImages() = {};
    PathHooks().imagePoolIndex = nullptr;
    return;
  }
  CDropDown::DrawPoolImage = [](HDC dc, const std::wstring& key, int x, int y, int size, double scale) {
    CImgPool* p = ImgPool();
    if (!p || p->FindKey(key) < 0) return false;
    p->DrawImage(key, dc, x, y, size >= 24 ? 1 : 0, scale, 0, false);
    return true;
  };
  BarImages().draw = [](const std::wstring& key, HDC dc, int x, int y, int size) {
    CImgPool* p = ImgPool();
    return p && DrawPoolKey(*p, key, dc, x, y, size);
  };
  BarImages().drawIndex = [](int index, HDC dc, int x, int y, int size) {
    CImgPool* p = ImgPool();
    if (!p || index < 0 || index >= p->Count()) return false;
    p->DrawEntry(index, dc, x, y, 1.0, size, false);
    return true;
  };
  BarImages().indexOf = [](const std::wstring& key) {
    CImgPool* p = ImgPool();
    return p ? p->FindKey(key) : -1;
  };
  PathHooks().imagePoolIndex = [](const std::wstring& key) {
    CImgPool* p = ImgPool();
    return p ? p->FindKey(key) : -1;
  };
}

}  // namespace nv
