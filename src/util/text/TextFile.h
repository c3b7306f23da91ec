#pragma once
// Reading a file as text, bounded in size, with its encoding detected, and
// the byte-level helpers of the detection.
#include "platform/Win.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

using ByteBuffer = std::vector<uint8_t>;

// Text type codes reported by ReadTextFile.
enum TextType : int {
  kTextSingleByte = 1,
  kTextHighBytes = 2,
  kTextUtf8 = 3,
  kTextUtf8Bom = 4,
  kTextUtf16LeNoBom = 5,
  kTextUtf16LeBom = 6,
  kTextUtf16BeBom = 7,
  kTextBinary = 8,
};

constexpr long long kDefaultReadLimit = 104857600;  // 100 MB

struct ReadTextOptions {
  int maxBytes = -1;              // <= 0: no limit of the caller's own
  long long start = 1;            // 1-based; negative counts back from the end; 0 = current position
  bool noDetection = false;       // decode in the ANSI code page, no detection
  bool checkBomlessUtf8 = true;
  bool detectBinary = false;
  bool detectHighBytes = false;
  bool byteMode = false;          // deliver bytes (byte-string form) instead of decoded text
  unsigned codePage = 0;          // 0 = detect
  bool shareReadWrite = true;
  int openTimeoutMs = 0;          // keep trying a locked file this long; 0 = one attempt
  HANDLE handle = nullptr;        // used instead of opening the path, and left open
  bool forceBomlessCheck = false;
  const std::wstring* presetText = nullptr;  // when set, only copied into the result
};

struct ReadTextResult {
  std::wstring text;
  int textType = 0;               // unchanged (0) where no type is decided
  std::wstring errorText;
  DWORD lastError = 0;
};

// False when the file cannot be opened, or a seek or read fails (errorText and
// lastError then tell why and the text is empty).
bool ReadTextFile(std::wstring_view path, ReadTextResult& out, const ReadTextOptions& opt = {});

// Reads up to `count` bytes at the 1-based position (0 = current position)
// into buffer[0..]; count becomes the bytes read. False when the seek or the
// read fails (lastError set, count 0).
bool ReadAtOffset(HANDLE file, long long position, DWORD& count, uint8_t* buffer, DWORD& lastError);

// Decodes bytes[start .. start+count-1] (-1: from the first / to the end).
std::wstring BytesToText(const ByteBuffer& bytes, unsigned codePage, int start = -1, int count = -1);
void StripBOM(std::wstring& text, bool& stripped);
std::wstring BytesToLatin1Text(const ByteBuffer& bytes);
// Bytes two to a unit, first byte low; an odd last byte becomes a final unit
// of its own when keepOddByte, else it is dropped.
std::wstring BytesToByteString(const ByteBuffer& bytes, bool keepOddByte = true, size_t from = 0);
void SwapBytePairs(ByteBuffer& bytes, int upperIndex);
bool HasUtf8Bom(const ByteBuffer& bytes, bool& found);
bool IsUtf8Bytes(const ByteBuffer& bytes, int maxLength, bool allowTruncatedEnd);
bool DetectUtf8(const ByteBuffer& bytes, bool allowTruncatedEnd, bool checkBomless, bool force,
                bool& bomFound);
bool LooksLikeUtf16Le(std::wstring_view name, const ByteBuffer& bytes, bool enabled);
bool HasLowControlBytes(const ByteBuffer& bytes, bool enabled);
bool IsMostlyHighBytes(const ByteBuffer& bytes, bool enabled);

}  // namespace nv
