#pragma once
// Files or slices of them as bytes, and texts as bytes.
#include "util/text/TextFile.h"
#include <string>
#include <string_view>

namespace nv {

// Reads `count` bytes (<= 0: the rest, at most 100 MB) from the 1-based start.
// A short read or a failed seek is reported (false, errorText) with the
// buffer trimmed to what was read.
bool ReadFileBytes(std::wstring_view path, ByteBuffer& bytes, int count, long long start,
                   bool allowEmpty, int& bytesRead, std::wstring& errorText);

bool HasWideChars(std::wstring_view text, int& flags, bool classify, bool& quoteMark, int& width);
int UIntFromInt(short value);
// UTF-8 of the text: asText gives one character per byte, else the bytes in
// byte-string form; withBom puts the mark in front.
std::wstring EncodeText(std::wstring_view text, bool asText, bool withBom, bool oneCharPerByte);
ByteBuffer TextToBytes(std::wstring_view text, bool asUtf16);

}  // namespace nv
