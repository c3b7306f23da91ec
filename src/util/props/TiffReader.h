#pragma once
// Reads one tag of a TIFF-structured file (TIFF and camera raw files)
// without decoding the image: IFD0, then the Exif IFD when IFD0 points to
// one, else the chain of following IFDs.
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

inline constexpr uint16_t kTiffExifIfdTag = 0x8769;

// True when the tag was found; text receives its value (numbers in decimal,
// texts without their terminating NUL). errorText is set only when the file
// cannot be opened. Every read stays inside the file, and a chain of
// directories that loops ends the search.
bool ReadTiffTag(const std::wstring& path, uint16_t tag, std::wstring& text, std::wstring& errorText);

// One EXIF value of a TIFF-structured file or of the EXIF block of a JPEG,
// as the image library shows property items: ASCII as its text, integer
// types as their first value, rationals as "n/d" pairs separated by blanks,
// undefined bytes as hex. Reads stay inside the block.
bool ReadExifTagText(const std::wstring& path, uint16_t tag, std::wstring& text);

// The raw value bytes of one EXIF tag (at most 1 MiB), as stored.
bool ReadExifTagBytes(const std::wstring& path, uint16_t tag, std::vector<uint8_t>& bytes);

}  // namespace nv
