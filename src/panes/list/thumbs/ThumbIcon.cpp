#include "panes/list/thumbs/ThumbIcon.h"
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

}  // namespace nv
