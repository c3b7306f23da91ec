#pragma once
// Pixel dimensions and a perceptual hash of image files: our own header
// readers for PNG, GIF, BMP and JPEG, GDI+ for the rest.
#include <string>

namespace nv::props {

// True with the pixel width and height; false with an error text.
bool GetImageDimensions(const std::wstring& path, long long& width, long long& height, std::wstring& errorText);

// A 64-bit difference hash (the image scaled to 9 x 8 grey pixels, each bit
// telling whether a pixel is brighter than its right neighbour) as 16
// lower-case hex digits; "" when the image cannot be read.
std::wstring GetImageHash(const std::wstring& path);

}  // namespace nv::props
