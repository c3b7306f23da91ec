#include "app/ErrorReport.h"
#include "toolbar/imgpool/ImgPoolCatalogue.h"
#include "util/text/NumberFormat.h"

namespace nv {

void RegisterImgPoolGrids(CImgPool& pool, int first, int last) {
  const int32_t screenCell = static_cast<int32_t>(RoundHalfEven(16 * ImgPoolDisplaySettings().screenScale));
  for (int i = std::max(0, first); i < std::min(last, kImgPoolGridCount); ++i) {
    const ImgPoolGrid& g = kImgPoolGrids[i];
    pool.AddGrid(g.keys, g.x0, g.y0, g.cellWidth == kScreenCell ? screenCell : g.cellWidth,
                 g.cellHeight == kScreenCell ? screenCell : g.cellHeight, g.wrapWidth, g.source, g.hiRes, g.inset);
  }
}

void SetUpImgPool(CImgPool& pool) {
  pool.LoadSheetResource(kSheetResourceId, L"CUSTOM");
  HMODULE module = ::GetModuleHandleW(nullptr);
  HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(kBlitResourceId), L"CUSTOM");
  HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
  const void* data = loaded ? ::LockResource(loaded) : nullptr;
  GdipBitmap blit;
  UniqueBitmap bitmap;
  if (data && CreateImageFromBytes(data, ::SizeofResource(module, found), blit))
    bitmap.reset(BitmapFromImage(blit.get()));
  if (bitmap) {
    pool.AttachBlitPool(bitmap.get(), kBlitTransparentX, kBlitTransparentY);
  } else {
    ReportError(L"SetUpImgPool", 3, L"id=" + std::to_wstring(kBlitResourceId));
  }
  RegisterImgPoolGrids(pool, 0, kImgPoolGridsBeforeSheet);
  pool.PrepareDrawing(false);
  RegisterImgPoolGrids(pool, kImgPoolGridsBeforeSheet, kImgPoolGridCount);
}

}  // namespace nv
