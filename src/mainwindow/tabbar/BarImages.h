#pragma once
// The bars' one seam to the program's image pool: images by text key
// ("tabplus", "tabpluson", "xtab0", "xtabh", "xtabp", "shadleft",
// "shadright", "mplay", "mpause", message icons such as "info"). Until the
// pool exists nothing is registered and the bars draw their own fallbacks.
#include "platform/Win.h"
#include <functional>
#include <string>

namespace nv {

struct BarImageSource {
  // Draws the image of `key` at (x, y), `size` pixels; false: no such image.
  std::function<bool(const std::wstring& key, HDC dc, int x, int y, int size)> draw;
  // Draws the image with this pool index; false: none.
  std::function<bool(int index, HDC dc, int x, int y, int size)> drawIndex;
  // The pool index of a key; -1 when the pool does not hold it.
  std::function<int(const std::wstring& key)> indexOf;
};
BarImageSource& BarImages();

bool DrawBarImage(const std::wstring& key, HDC dc, int x, int y, int size);
bool DrawBarImageIndex(int index, HDC dc, int x, int y, int size);
int BarImageIndex(const std::wstring& key);

}  // namespace nv
