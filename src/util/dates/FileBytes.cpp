#include "util/dates/FileBytes.h"
#include "app/ErrorReport.h"
#include "platform/Unique.h"
#include "util/text/Templates.h"
#include "util/text/TextEnv.h"
#include "util/text/Tokens.h"
#include <climits>

namespace nv {

bool ReadFileBytes(std::wstring_view path, ByteBuffer& bytes, int count, long long start,
                   bool allowEmpty, int& bytesRead, std::wstring& errorText) {
  errorText.clear();
  std::wstring p(path);
  UniqueFile file(::CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    errorText = GetErrorText(::GetLastError(), true);
    return false;
  }
  if (start < 1) start = 1;
  const long long size = static_cast<long long>(GetFileSizeByHandle(file.get()));
  if (size == 0) {
    bytesRead = 0;
    if (allowEmpty) {
      bytes.assign(1, 0);
      return true;
    }
    errorText = InterfaceString(277);
    return false;
  }
  if (size < start) {
    bytesRead = 0;
    errorText = Translate(L"Cannot read beyond end of file.");
    return false;
  }
  long long n;
  if (count > 0) {
    n = std::min<long long>(count, size - start + 1);
  } else {
    long long remainder = size - (start - 1);
    if (remainder > INT_MAX) {
      bytesRead = 0;
      errorText = Translate(start == 1 ? L"File too large." : L"Chunk too large.");
      return false;
    }
    n = std::min<long long>(remainder, kDefaultReadLimit);
  }
  bytes.resize(static_cast<size_t>(n));
  DWORD got = static_cast<DWORD>(n), lastError = 0;
  if (!ReadAtOffset(file.get(), start, got, bytes.data(), lastError)) {
    bytes.clear();
    bytesRead = 0;
    errorText = GetErrorText(lastError, true);
    return false;
  }
  // A short read (the file shrank meanwhile) keeps what arrived and says so.
  bytes.resize(got);
  bytesRead = static_cast<int>(got);
  if (got < n) {
    errorText = FormatCounts(L"Only <#> of <2:#> bytes could be read.", got, static_cast<double>(n));
    return false;
  }
  return true;
}

bool HasWideChars(std::wstring_view text, int& flags, bool classify, bool& quoteMark, int& width) {
  bool result = false;
  for (wchar_t c : text) {
    if (c >= 0x80 && c <= 0xFF) {
      flags = 8;
      continue;
    }
    if (c < 0x100) continue;
    if (!classify) return true;
    if (c > 0x1EF9) {
      if (c >= 0x2018 && c <= 0x201F) quoteMark = true;
      else result = true;
      continue;
    }
    if ((c >= 0x03E2 && c <= 0x03EF) || (c >= 0x0B80 && c <= 0x0BFF)) continue;
    width = 16;
    return false;
  }
  return result;
}

int UIntFromInt(short value) { return value >= 0 ? value : value + 65536; }

std::wstring EncodeText(std::wstring_view text, bool asText, bool withBom, bool oneCharPerByte) {
  if (text.empty()) return {};
  int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                nullptr, nullptr);
  ByteBuffer utf8(static_cast<size_t>(n));
  if (n > 0)
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                          reinterpret_cast<char*>(utf8.data()), n, nullptr, nullptr);
  static const ByteBuffer kBom{0xEF, 0xBB, 0xBF};
  if (!asText) {
    ByteBuffer all = withBom ? kBom : ByteBuffer{};
    all.insert(all.end(), utf8.begin(), utf8.end());
    return BytesToByteString(all, true);
  }
  std::wstring out = oneCharPerByte ? BytesToText(utf8, 1252) : BytesToLatin1Text(utf8);
  if (withBom) out = BytesToText(kBom, CP_ACP) + out;
  return out;
}

ByteBuffer TextToBytes(std::wstring_view text, bool asUtf16) {
  ByteBuffer out;
  if (text.empty() || asUtf16) {
    out.reserve(text.size() * 2);
    for (wchar_t c : text) {
      out.push_back(static_cast<uint8_t>(c & 0xFF));
      out.push_back(static_cast<uint8_t>(c >> 8));
    }
    return out;
  }
  out.reserve(text.size());
  for (wchar_t c : text) out.push_back(c <= 0xFF ? static_cast<uint8_t>(c) : uint8_t{'?'});
  return out;
}

}  // namespace nv
