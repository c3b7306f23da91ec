#pragma once
// Tiny images written through GDI+ (BMP, PNG, JPEG) and a JPEG with an EXIF
// block spliced in after its start marker.
#include "Fixtures.h"

#include <string>

namespace nvtest {

enum class ImageKind { Bmp, Png, Jpeg };

// A width x height image whose left half is dark and right half light (or
// the other way round with `mirrored`), saved as path. True on success.
bool WriteTestImage(const std::wstring& path, int width, int height, ImageKind kind, bool mirrored = false);

// The JPEG at path with an APP1 "Exif" block holding tiff after SOI.
bool AddExifBlock(const std::wstring& path, const Bytes& tiff);

}  // namespace nvtest
