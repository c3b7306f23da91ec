#pragma once
// Makes a pool the program's one image pool and hands it to every part that
// draws from it (tree pane, drop-down fields, tab and status bars, location
// nodes). Null takes it away again: those parts then draw their own fallbacks.
#include "toolbar/imgpool/CImgPool.h"

namespace nv {

void InstallImgPool(CImgPool* pool);

// The picture of a key at `size` pixels (the large art from 24 pixels on,
// taller pictures shrunk to fit); false when the pool lacks the key.
bool DrawPoolKey(CImgPool& pool, const std::wstring& key, HDC dc, int32_t x, int32_t y, int32_t size,
                 double scale = 1.0);

}  // namespace nv
