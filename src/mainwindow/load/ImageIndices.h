#pragma once
// Indices of image pool pictures that the tree, the catalog and others draw
// by number; looked up once after the pool is filled (-1: not found).
#include "toolbar/imgpool/CImgPool.h"
#include <cstdint>

namespace nv {

// Expand and collapse glyphs, normal and large, and the tree's second set.
inline std::int32_t ImgOvPlus = -1, ImgOvPlusL = -1, ImgOvMinus = -1, ImgOvMinusL = -1;
inline std::int32_t ImgOvPlusM = -1, ImgOvPlusML = -1, ImgOvMinusM = -1, ImgOvMinusML = -1;
inline std::int32_t ImgOks = -1, ImgWarnRed = -1, ImgStop = -1, ImgVisualFilter = -1;
inline std::int32_t ImgProgress[2] = {-1, -1};  // 0 "progress", 1 "progressv"

void LookUpImageIndices(CImgPool& pool);

}  // namespace nv
