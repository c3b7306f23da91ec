#pragma once
// Integers from byte arrays in either byte order, byte swapping, and small
// reads from an open file at a 1-based position (0: the current pointer).
#include "platform/Win.h"

#include <cstdint>
#include <span>
#include <string>

namespace nv {

// Two bytes at offset as a signed value; 0 when the array has fewer than two
// bytes. Throws std::out_of_range when the two bytes are not in the array.
void BytesToWord(int16_t& result, std::span<const uint8_t> bytes, size_t offset, bool bigEndian);
// Four bytes at offset as a signed value; 0 when they are not all in the array.
void BytesToLong(int32_t& result, std::span<const uint8_t> bytes, size_t offset, bool bigEndian);

int16_t SwapWordBytes(int16_t value);
int32_t SwapLongBytes(int32_t value);

// Little-endian values at a position; 0 for a short or failed read.
int16_t ReadWordAt(HANDLE file, uint64_t position);
int32_t ReadLongAt(HANDLE file, uint64_t position);

// Reads text.size() bytes at position into text, one character per byte
// (oneCharPerByte) or through the ANSI code page. Bytes not read are NULs.
// False for an empty text or a failed read (lastError set).
bool ReadBytesAt(HANDLE file, uint64_t position, std::wstring& text, bool oneCharPerByte, DWORD& lastError);

}  // namespace nv
