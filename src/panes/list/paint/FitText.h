#pragma once
// Fitting texts into cells by measuring them in a device context: cut at the
// start, in the middle, or wrapped onto a few lines.
#include "platform/Win.h"
#include <string>

namespace nv {

int MeasureTextWidth(HDC dc, std::wstring_view text);
// "..." followed by as much of the end of t as fits; t itself when it fits.
std::wstring TruncateStartToWidth(HDC dc, std::wstring t, int width, const std::wstring& ellipsis);
// The start and the end of t with the ellipsis between, as wide as fits
// (the start gets the extra character); t itself when it fits.
std::wstring FitTextWidth(HDC dc, const std::wstring& t, int width, const std::wstring& ellipsis);
// t broken into at most maxLines lines (CR LF between them) of at most
// `width` pixels, at blanks where possible, inside over-long words where
// not. When t does not fit, `cut` is set and the last line ends in "...".
// middle: an over-long single word is cut in the middle rather than at its end.
std::wstring WrapCaption(HDC dc, const std::wstring& t, int width, int maxLines, bool middle, bool& cut);

}  // namespace nv
