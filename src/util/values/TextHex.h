#pragma once
// Text, hexadecimal and chunk helpers: exact equality, fixed-width chunks,
// fixed-width hex numbers, byte arrays as hex, and making the Unicode
// directional controls in names visible.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace nv {

// Exact, code unit by code unit ("abc" and "ABC" differ); texts of different
// length are never the same.
bool SameText(const std::wstring& a, const std::wstring& b);

// Splits text into chunks of chunkLength units, each starting
// chunkLength - overlap after the one before (the last may be shorter).
// Returns the upper bound of parts (count - 1); -1 or less means no chunks.
int SplitFixedWidth(const std::wstring& text, std::vector<std::wstring>& parts, int chunkLength, int overlap);

// Upper-case hex of value. Plain form: exactly `digits` characters, zero-padded
// on the left, leading digits cut. Byte-group form: padded to at least
// `digits` (never cut) and to an even width, every "00" pair but the last
// shown as two blanks, pairs joined with a blank when `spaced`.
// Throws std::invalid_argument when digits < 1.
std::wstring DecToHex(int digits, int32_t value, bool byteGroups = false, bool spaced = false);

// Each byte as two upper-case hex digits, joined with separator; count
// receives the number of bytes (left unchanged for an empty array).
std::wstring ByteArrayToHex(std::span<const uint8_t> bytes, const std::wstring& separator, int& count);

// Replaces each directional formatting character (U+200E, U+200F,
// U+202A..U+202E) by marker and appends suffix when any was found. The
// display form passes L"*!*" and no suffix; an empty marker deletes them.
std::wstring MarkBidiControls(std::wstring text, const std::wstring& marker, const std::wstring& suffix,
                              bool& found);

// The marker that display code puts in place of a directional control.
inline constexpr wchar_t kBidiMarker[] = L"*!*";

}  // namespace nv
