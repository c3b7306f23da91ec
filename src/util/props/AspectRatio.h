#pragma once
// Aspect ratios of images and videos: the ratio number, its nominal name
// ("16:9", "3:2", "1:√2") and sort keys that order as plain text.
#include <string>

namespace nv {

// width / height rounded to 4 decimals; 1 when height is not above 0.
double AspectRatioValue(double width, double height);

// ratio x 10000 as at least six zero-padded digits ("017778").
std::wstring AspectRatioSortKey(double ratio);

// The nominal name of a ratio, the smaller side first up to 1 and the
// larger side first above 1; "" for 0; "1:<n.nn>" when no name fits.
std::wstring AspectRatioText(double ratio);

// A key made of a zero-padded number, "|" and a text. With bDimensions the
// text is "<w> x <h>" and the number is the pixel count (ten digits, 64-bit);
// otherwise the text is a ratio "a:b" and the number its AspectRatioSortKey,
// followed by the text itself (bKeepText) or the ratio's nominal name.
std::wstring MakeSortKey(const std::wstring& text, bool bDimensions, bool bKeepText);

// The pixel-count key of a width and height: ten zero-padded digits and "|".
std::wstring PixelCountKey(long long width, long long height);

}  // namespace nv
