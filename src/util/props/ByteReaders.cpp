#include "util/props/ByteReaders.h"

#include "util/text/TextFile.h"

#include <stdexcept>
#include <vector>

namespace nv {

void BytesToWord(int16_t& result, std::span<const uint8_t> bytes, size_t offset, bool bigEndian) {
  if (bytes.size() < 2) { result = 0; return; }
  if (offset + 1 >= bytes.size()) throw std::out_of_range("BytesToWord: offset outside the array");
  const uint8_t lo = bigEndian ? bytes[offset + 1] : bytes[offset];
  const uint8_t hi = bigEndian ? bytes[offset] : bytes[offset + 1];
  result = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

void BytesToLong(int32_t& result, std::span<const uint8_t> bytes, size_t offset, bool bigEndian) {
  if (offset + 3 >= bytes.size() || offset + 3 < offset) { result = 0; return; }
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    const uint8_t b = bigEndian ? bytes[offset + i] : bytes[offset + 3 - i];
    v = (v << 8) | b;
  }
  result = static_cast<int32_t>(v);
}

int16_t SwapWordBytes(int16_t value) {
  const uint16_t v = static_cast<uint16_t>(value);
  return static_cast<int16_t>(static_cast<uint16_t>((v >> 8) | (v << 8)));
}

int32_t SwapLongBytes(int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  return static_cast<int32_t>((v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24));
}

int16_t ReadWordAt(HANDLE file, uint64_t position) {
  uint8_t b[2];
  DWORD read = 2, err = 0;
  if (!ReadAtOffset(file, static_cast<long long>(position), read, b, err) || read != 2) return 0;
  int16_t v;
  BytesToWord(v, b, 0, false);
  return v;
}

int32_t ReadLongAt(HANDLE file, uint64_t position) {
  uint8_t b[4];
  DWORD read = 4, err = 0;
  if (!ReadAtOffset(file, static_cast<long long>(position), read, b, err) || read != 4) return 0;
  int32_t v;
  BytesToLong(v, b, 0, false);
  return v;
}

bool ReadBytesAt(HANDLE file, uint64_t position, std::wstring& text, bool oneCharPerByte, DWORD& lastError) {
  if (text.empty()) return false;
  std::vector<uint8_t> buf(text.size(), 0);
  DWORD read = static_cast<DWORD>(buf.size());
  const bool ok = ReadAtOffset(file, static_cast<long long>(position), read, buf.data(), lastError);
  if (oneCharPerByte) {
    text.assign(buf.begin(), buf.end());
  } else {
    std::wstring out(buf.size(), L'\0');
    const int n = ::MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<const char*>(buf.data()),
                                        static_cast<int>(buf.size()), out.data(), static_cast<int>(out.size()));
    out.resize(n > 0 ? n : 0);
    text = out;
  }
  return ok;
}

}  // namespace nv
