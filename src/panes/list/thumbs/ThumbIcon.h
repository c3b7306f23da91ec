#pragma once
// Which system icon stands in for a missing thumbnail, and how large: the
// image list kind and drawn size for an image box of a given size.
#include "platform/Win.h"

namespace nv {

// System image list kinds.
enum ThumbIconKind : int { kIconsLarge = 0, kIconsSmall = 1, kIconsExtraLarge = 2, kIconsJumbo = 4 };

struct ThumbIconInputs {
  int imageWidth = 96, imageHeight = 96;
  int shellIconSize = 32, shellSmallIconSize = 16;  // "Shell Icon Size", "Shell Small Icon Size"
  int systemIconWidth = 32;                         // SM_CXICON
  int tileImageSize = 48;
  double iconScale = 1.0;
  bool windowsXp = false, vistaOrLater = true;
  bool iconsSameSize = false;                       // ThumbsIconsSameSize
  bool overlay512 = false;                          // the item's overlay bits hold 512
};

struct ThumbIconChoice {
  int kind = kIconsLarge;
  int size = 32;
};

ThumbIconChoice ChooseThumbIcon(const ThumbIconInputs& in);

// The system image list of a kind (its icons share the indexes of the
// small list); null when the system has none. Owned by the system: never
// destroyed here.
HIMAGELIST SystemImageList(int kind);

}  // namespace nv
