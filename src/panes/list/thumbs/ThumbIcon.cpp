#include "panes/list/thumbs/ThumbIcon.h"
#include <commoncontrols.h>
#include <algorithm>
#include <cmath>

namespace nv {
namespace {
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }
constexpr int kJumbo = 256, kExtraLarge = 48;
}  // namespace

ThumbIconChoice ChooseThumbIcon(const ThumbIconInputs& in) {
  const int m = std::min(in.imageWidth, in.imageHeight);
  if (m < in.shellIconSize) return {kIconsSmall, in.shellSmallIconSize};
  if (m < kExtraLarge) return {kIconsLarge, in.systemIconWidth};
  if (in.windowsXp) return {kIconsExtraLarge, kExtraLarge};
  if (!in.vistaOrLater) return {kIconsLarge, in.shellIconSize};
  auto jumbo = [&](int size) { return ThumbIconChoice{kIconsJumbo, in.iconsSameSize ? m : size}; };
  if (m < kExtraLarge * in.iconScale) return {kIconsLarge, std::min(m, in.systemIconWidth)};
  if (m <= 128 && m >= 64 && m < 96) return jumbo(64);
  if (m <= 128 && m >= 96) return jumbo(std::min(RoundEven(3.0 * kJumbo / 8), RoundEven(m / 1.5)));
  if (m < 64) {
    if (m > in.tileImageSize || (m == in.tileImageSize && !in.overlay512)) return {kIconsExtraLarge, in.tileImageSize};
    return {kIconsLarge, in.shellIconSize};
  }
  if (m < kJumbo) return jumbo(std::min(RoundEven(kJumbo / 2.0), RoundEven(m / 1.5)));
  return jumbo(std::min(kJumbo, RoundEven(m / 1.5)));
}

HIMAGELIST SystemImageList(int kind) {
  if (kind != kIconsLarge && kind != kIconsSmall && kind != kIconsExtraLarge && kind != kIconsJumbo) return nullptr;
  static HIMAGELIST lists[5] = {};
  static bool asked[5] = {};
  if (!asked[kind]) {
    asked[kind] = true;
    // The kinds are the system's own list numbers. The reference is kept for
    // the life of the process, as the system keeps the lists.
    static const IID kImageList = {0x46EB5926, 0x582E, 0x4017, {0x9F, 0xDF, 0xE8, 0x99, 0x8D, 0xAA, 0x09, 0x50}};
    void* list = nullptr;
    if (SUCCEEDED(::SHGetImageList(kind, kImageList, &list))) lists[kind] = static_cast<HIMAGELIST>(list);
  }
  return lists[kind];
}

}  // namespace nv
