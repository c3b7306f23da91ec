#pragma once
// The image pool's key catalogue and the main window's set-up of the pool.
#include "toolbar/imgpool/CImgPool.h"

namespace nv {

struct ImgPoolGrid {
  const wchar_t* keys;  // comma-separated; "key|alias"; "**" an empty cell
  int32_t x0, y0, cellWidth, cellHeight, wrapWidth, source;
  bool hiRes;
  int32_t inset;
};
constexpr int32_t kScreenCell = -1;  // round(16 x screen scale)
constexpr int kImgPoolGridCount = 24;
constexpr int kImgPoolGridsBeforeSheet = 8;  // the sheet is prepared after the blit grids
extern const ImgPoolGrid kImgPoolGrids[kImgPoolGridCount];

// Registers grids [first, last) of the catalogue.
void RegisterImgPoolGrids(CImgPool& pool, int first, int last);

// The program's resources holding the art (PNG, type "CUSTOM").
constexpr int32_t kSheetResourceId = 101;
constexpr int32_t kBlitResourceId = 102;
// The pixel of the blit picture that holds its transparent colour.
constexpr int32_t kBlitTransparentX = 138, kBlitTransparentY = 0;

// Loads the sheet and the blit picture from the resources, registers the
// catalogue and prepares drawing, in the order the pool needs.
void SetUpImgPool(CImgPool& pool);

}  // namespace nv
