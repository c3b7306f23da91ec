#include "util/text/TextFile.h"
#include "app/ErrorReport.h"
#include "app/startup/WinVersion.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include "util/text/ExtList.h"
#include "util/text/TextEnv.h"
#include "util/text/Tokens.h"
#include <algorithm>

namespace nv {

bool ReadAtOffset(HANDLE file, long long position, DWORD& count, uint8_t* buffer, DWORD& lastError) {
  if (position != 0) {
    LARGE_INTEGER to;
    to.QuadPart = position - 1;
    // A failed seek must not turn into a read at the wrong place.
    if (position < 1 || !::SetFilePointerEx(file, to, nullptr, FILE_BEGIN)) {
      lastError = position < 1 ? ERROR_NEGATIVE_SEEK : ::GetLastError();
      count = 0;
      return false;
    }
  }
  DWORD got = 0;
  if (!::ReadFile(file, buffer, count, &got, nullptr)) {
    lastError = ::GetLastError();
    count = 0;
    return false;
  }
  lastError = 0;
  count = got;
  return true;
}

std::wstring BytesToText(const ByteBuffer& bytes, unsigned codePage, int start, int count) {
  const bool fromLowerBound = start == -1;
  if (start < 0) start = 0;
  if (count == -1) count = static_cast<int>(bytes.size()) - start;
  if (count <= 0 || start + static_cast<size_t>(count) > bytes.size()) return {};
  const char* src = reinterpret_cast<const char*>(bytes.data()) + start;
  int n = ::MultiByteToWideChar(codePage, 0, src, count, nullptr, 0);
  if (n <= 0) return {};
  std::wstring text(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(codePage, 0, src, count, text.data(), n);
  bool found = false;
  if (OsIsVistaOrLater && codePage == CP_UTF8 && fromLowerBound && HasUtf8Bom(bytes, found)) {
    bool stripped = false;
    StripBOM(text, stripped);
  }
  return text;
}

void StripBOM(std::wstring& text, bool& stripped) {
  if (!text.empty() && text[0] == 0xFEFF) {
    text.erase(0, 1);
    stripped = true;
  }
}

std::wstring BytesToLatin1Text(const ByteBuffer& bytes) {
  return std::wstring(bytes.begin(), bytes.end());
}

std::wstring BytesToByteString(const ByteBuffer& bytes, bool keepOddByte, size_t from) {
  std::wstring out;
  if (from >= bytes.size()) return out;
  size_t n = bytes.size() - from;
  out.reserve(n / 2 + 1);
  for (size_t i = from; i + 1 < bytes.size(); i += 2)
    out.push_back(static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8)));
  if (keepOddByte && n % 2) out.push_back(static_cast<wchar_t>(bytes.back()));
  return out;
}

void SwapBytePairs(ByteBuffer& bytes, int upperIndex) {
  for (int i = 0; i + 1 <= upperIndex && static_cast<size_t>(i + 1) < bytes.size(); i += 2)
    std::swap(bytes[i], bytes[i + 1]);
}

bool HasUtf8Bom(const ByteBuffer& bytes, bool& found) {
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    found = true;
    return true;
  }
  return false;
}

bool IsUtf8Bytes(const ByteBuffer& bytes, int maxLength, bool allowTruncatedEnd) {
  const size_t total = bytes.size();
  const size_t limit = maxLength == 0 ? total : std::min<size_t>(maxLength, total);
  size_t sequences = 0;
  for (size_t i = 0; i < limit; ++i) {
    uint8_t b = bytes[i];
    if (b <= 0x7F) continue;
    if (b <= 0xBF || b >= 0xFE) return false;
    size_t len = b >= 0xFC ? 6 : b >= 0xF8 ? 5 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    ++sequences;
    if (i + len > total) return allowTruncatedEnd;
    for (size_t k = 1; k < len; ++k)
      if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) return false;
    i += len - 1;
  }
  return sequences > 0;
}

bool DetectUtf8(const ByteBuffer& bytes, bool allowTruncatedEnd, bool checkBomless, bool force,
                bool& bomFound) {
  bool result = HasUtf8Bom(bytes, bomFound);
  if (!checkBomless) return result;
  if (!result && (force || settings::CheckForBOMlessUTF8 == 1)) {
    int kb = std::clamp<int>(settings::CheckForBOMlessUTF8SizeKB, 0, 4096);
    result = IsUtf8Bytes(bytes, kb * 1024, allowTruncatedEnd);
  }
  return result;
}

bool LooksLikeUtf16Le(std::wstring_view name, const ByteBuffer& bytes, bool enabled) {
  if (!enabled || !ExtInList(GetTextEnv().textTypeExtensions, name, true, false, false)) return false;
  int even = 0, odd = 0;
  const size_t last = std::min<size_t>(1023, bytes.empty() ? 0 : bytes.size() - 1);
  for (size_t i = 0; i <= last && i < bytes.size(); ++i) {
    if (bytes[i] != 0) continue;
    if (i % 2 == 0) {
      if (++even == 3) break;
    } else {
      ++odd;
      if (bytes[i - 1] == 0) break;
    }
  }
  return odd > 10.24;
}

bool HasLowControlBytes(const ByteBuffer& bytes, bool enabled) {
  if (!enabled) return false;
  const size_t n = std::min<size_t>(1024, bytes.size());
  return std::any_of(bytes.begin(), bytes.begin() + n, [](uint8_t b) { return b < 9; });
}

bool IsMostlyHighBytes(const ByteBuffer& bytes, bool enabled) {
  if (!enabled || bytes.empty()) return false;
  const size_t n = std::min<size_t>(1024, bytes.size());
  size_t high = std::count_if(bytes.begin(), bytes.begin() + n, [](uint8_t b) { return b >= 0x80; });
  return static_cast<double>(high) / n > 0.5;
}

namespace {

std::wstring AnsiText(const ByteBuffer& bytes) {
  unsigned cp = GetTextEnv().fallbackCodePage;
  return BytesToText(bytes, cp != 0 ? cp : CP_ACP);
}

void MakeText(std::wstring_view path, ByteBuffer& buf, const uint8_t head[2], const ReadTextOptions& opt,
              bool allowTruncatedEnd, ReadTextResult& out) {
  const bool fromFirstByte = opt.start == 1;
  const bool fromLater = opt.start > 1;
  if (buf.empty()) {
    out.text.clear();
    return;
  }
  if (opt.noDetection || buf.size() < 2) {
    out.text = opt.byteMode ? BytesToLatin1Text(buf) : BytesToText(buf, CP_ACP);
    return;
  }
  if (opt.byteMode) {
    out.text = BytesToByteString(buf, true);
    out.textType = HasLowControlBytes(buf, opt.detectBinary)  ? kTextBinary
                   : IsMostlyHighBytes(buf, opt.detectHighBytes) ? kTextHighBytes
                                                                  : kTextSingleByte;
    return;
  }
  if (opt.codePage == 1200 || opt.codePage == 1201) {
    if (opt.codePage == 1201) SwapBytePairs(buf, static_cast<int>(buf.size()) - 1);
    bool marked = (buf[0] == 0xFF && buf[1] == 0xFE) || (buf[0] == 0xFE && buf[1] == 0xFF);
    out.text = BytesToByteString(buf, false, marked ? 2 : 0);
    return;
  }
  if (opt.codePage != 0) {
    out.text = BytesToText(buf, opt.codePage);
    return;
  }
  auto marks = [&](uint8_t a, uint8_t b) {
    return (fromFirstByte && buf[0] == a && buf[1] == b) || (fromLater && head[0] == a && head[1] == b);
  };
  if (marks(0xFF, 0xFE)) {
    out.textType = kTextUtf16LeBom;
    out.text = BytesToByteString(buf, false, fromFirstByte ? 2 : 0);
    return;
  }
  if (marks(0xFE, 0xFF)) {
    SwapBytePairs(buf, static_cast<int>(buf.size()) - 1);
    out.textType = kTextUtf16BeBom;
    out.text = BytesToByteString(buf, false, fromFirstByte ? 2 : 0);
    return;
  }
  bool bomFound = false;
  if (DetectUtf8(buf, allowTruncatedEnd, opt.checkBomlessUtf8, opt.forceBomlessCheck, bomFound)) {
    out.text = BytesToText(buf, CP_UTF8);
    out.textType = bomFound ? kTextUtf8Bom : kTextUtf8;
    return;
  }
  if (LooksLikeUtf16Le(path, buf, true)) {
    out.textType = kTextUtf16LeNoBom;
    out.text = BytesToByteString(buf, false);
    return;
  }
  if (HasLowControlBytes(buf, opt.detectBinary)) {
    out.textType = kTextBinary;
    out.text = BytesToByteString(buf, true);
    return;
  }
  out.textType = IsMostlyHighBytes(buf, opt.detectHighBytes) ? kTextHighBytes : kTextSingleByte;
  out.text = AnsiText(buf);
}

}  // namespace

bool ReadTextFile(std::wstring_view path, ReadTextResult& out, const ReadTextOptions& opt) {
  if (opt.presetText) {
    out.text = *opt.presetText;
    return true;
  }
  out.errorText.clear();
  out.lastError = 0;
  UniqueFile opened;
  HANDLE file = opt.handle;
  if (file == nullptr || file == INVALID_HANDLE_VALUE) {
    std::wstring p(path);
    DWORD share = FILE_SHARE_READ | (opt.shareReadWrite ? FILE_SHARE_WRITE : 0);
    const ULONGLONG until = ::GetTickCount64() + static_cast<ULONGLONG>(std::max(0, opt.openTimeoutMs));
    for (;;) {
      opened.reset(::CreateFileW(p.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
      if (opened) break;
      DWORD err = ::GetLastError();
      // Only a file that another program holds is worth waiting for.
      if ((err != ERROR_SHARING_VIOLATION && err != ERROR_LOCK_VIOLATION) || ::GetTickCount64() >= until) {
        ::SetLastError(err);
        break;
      }
      ::Sleep(50);
    }
    if (!opened) {
      out.lastError = ::GetLastError();
      out.errorText = GetErrorText(out.lastError, true);
      return false;
    }
    file = opened.get();
  }
  const long long size = static_cast<long long>(GetFileSizeByHandle(file));
  long long count = 0;
  long long start = opt.start;
  if (size > 0) {
    count = std::min<long long>(size, opt.maxBytes > 0 ? opt.maxBytes : kDefaultReadLimit);
    if (start < 0) start = std::max<long long>(1, size + start);
    if (start > 1) count = std::min(count, size - start + 1);
    const int setting = settings::MaxBytesFileRead;
    if (setting == 0) count = std::min(count, kDefaultReadLimit);
    else if (setting > 0) count = std::min<long long>(count, setting);
  }
  ByteBuffer buf;
  uint8_t head[2] = {0, 0};
  if (count > 0) {
    buf.resize(static_cast<size_t>(count));
    DWORD got = static_cast<DWORD>(count);
    if (!ReadAtOffset(file, start, got, buf.data(), out.lastError)) {
      // A failed seek or read is reported, never decoded as an empty file.
      out.errorText = GetErrorText(out.lastError, true);
      return false;
    }
    buf.resize(got);  // decode only the bytes that arrived
    if (start > 1) {
      DWORD two = 2, err = 0;
      if (!ReadAtOffset(file, 1, two, head, err) || two < 2) head[0] = head[1] = 0;
    }
  }
  const long long remaining = size - (start > 1 ? start - 1 : 0);
  const bool allowTruncatedEnd = static_cast<long long>(buf.size()) < remaining;
  MakeText(path, buf, head, opt, allowTruncatedEnd, out);
  return true;
}

}  // namespace nv
