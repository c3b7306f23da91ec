#pragma once
// Hue, saturation and lightness changes of a colour in four passes.
#include "platform/Win.h"

namespace nv {

// Neutral values: kKeepHsl for a set argument, 0 for an add argument,
// -1 for a percent or max argument.
constexpr int kKeepHsl = -999;

struct HslChange {
  int set[3]{kKeepHsl, kKeepHsl, kKeepHsl};  // hue, saturation, lightness
  int add[3]{0, 0, 0};
  int percent[3]{-1, -1, -1};
  int max[3]{-1, -1, -1};
};

// The colour's rounded hue (degrees), saturation and lightness (0..100)
// changed by each pass over hue, saturation and lightness in turn: set
// (values above kKeepHsl, at least 0), add (non-zero), scale to percent
// (above -1), limit to max (above -1).
COLORREF ModifyHSL(COLORREF color, const HslChange& change);

// The same with the twelve values in their order: set h s l, add h s l,
// percent h s l, max h s l.
COLORREF ModifyHSL(COLORREF color, int sh, int ss, int sl, int dh, int ds, int dl, int ph, int ps, int pl,
                   int mh, int ms, int ml);

}  // namespace nv
