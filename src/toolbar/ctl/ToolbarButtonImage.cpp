// A button's image drawn anywhere: in menus, dialogs and other owner-drawn
// places, with the same choice of image source as the bar itself.
#include "app/startup/WinVersion.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "toolbar/ctl/CToolbar2.h"
#include "toolbar/imgpool/CImgPool.h"

namespace nv {

bool SupportsDarkMenus() { return OsIsWin10OrLater && !(OsIsWin10 && OsBuildNumber < 18362); }

namespace {

constexpr IID kImageListIid = {0x46EB5926, 0x582E, 0x4017, {0x9F, 0xDF, 0xE8, 0x99, 0x8D, 0xAA, 0x09, 0x50}};

HIMAGELIST ExtraLargeList() {
  HIMAGELIST list = nullptr;
  ::SHGetImageList(SHIL_EXTRALARGE, kImageListIid, reinterpret_cast<void**>(&list));
  return list;
}

}  // namespace

void CToolbar2::DrawButtonImage(const std::wstring& key, HDC dc, int32_t x, int32_t y, int32_t sizeMode, double zoom,
                                bool forMenu, bool normalImage, int32_t backColor) {
  int32_t index = -1;
  if (!ResolveButtonKey(key, index)) return;
  const int32_t size = sizeMode == 2 ? 48 : sizeMode == 1 ? 24 : 16;
  DrawDecoration(dc, x, y, RoundToInt(size * zoom), Buttons[static_cast<size_t>(index)].DecorationSpec);
  const ButtonRecord& b = Buttons[static_cast<size_t>(index)];
  CImgPool* pool = ImgPool();
  if (b.FileIcon && (sizeMode > 0 || b.FileIconOwned)) {
    DrawFileIcon(index, dc, x, y, size);
  } else if (b.SysImageIndex != 0) {
    if (b.SysImageIndex == -1) {
      if (pool) pool->DrawImage(L"noiconw", dc, x, y, sizeMode, zoom, size, false);
    } else {
      HIMAGELIST list = sizeMode == 0 ? SysImageList : ExtraLargeList();
      int32_t edge = RoundToInt(size * zoom);
      if (list)
        ::ImageList_DrawEx(list, b.SysImageIndex, dc, x, y, edge, edge, CLR_NONE, CLR_NONE,
                           ILD_SCALE | ILD_TRANSPARENT);
    }
  } else if (!b.ImageSpec.empty()) {
    // Images given as data URIs wait for the image service.
  } else if (!b.GlyphText.empty()) {
    DrawGlyph(dc, sizeMode, index, x, y, LabelMetric, zoom);
  } else if (b.ImageIndex != -1 && pool) {
    if (b.OwnerDraw) {
      std::wstring k = b.Key, name;
      HDC d = dc;
      int32_t ex = x, ey = y, back = backColor == -1 ? BackColor : backColor;
      double z = zoom;
      bool usePool = false;
      Raise([&](CToolbar2Events& e) { e.OwnerDrawImage(k, d, ex, ey, z, name, usePool, back); });
      if (!usePool) return;
    }
    const ButtonRecord& c = Buttons[static_cast<size_t>(index)];
    int32_t idx = normalImage ? c.ImageIndexNormal : c.ImageIndex;
    if (c.ImageIndexDark > 0 && IsDarkModeOn() && (!forMenu || SupportsDarkMenus())) idx = c.ImageIndexDark;
    if (IconAreaWidth > c.IconWidth && zoom_ != 0)
      x += RoundToInt((IconAreaWidth - c.IconWidth) / zoom_ * size / 24.0) / 2;
    if (sizeMode >= 1) {
      pool->DrawEntryLarge(idx, dc, x, y, zoom, 24, false, false);
    } else if (zoom > 1.0) {
      if (pool->FindKey(c.Key) >= 0) pool->DrawImage(c.Key, dc, x, y, 0, zoom, 0, false);
      else pool->DrawEntry(idx, dc, x, y, zoom, 16, false);
    } else {
      pool->DrawEntry(idx, dc, x, y, 1.0, 16, false);
    }
  }
}

}  // namespace nv
