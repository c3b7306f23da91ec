#include "util/values/TextHex.h"

#include <stdexcept>

namespace nv {
namespace {

std::wstring HexDigits(uint32_t v) {
  static const wchar_t kDigits[] = L"0123456789ABCDEF";
  std::wstring s;
  do {
    s.insert(s.begin(), kDigits[v & 0xF]);
    v >>= 4;
  } while (v);
  return s;
}

bool IsBidiControl(wchar_t c) { return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E); }

}  // namespace

bool SameText(const std::wstring& a, const std::wstring& b) { return a.size() == b.size() && a == b; }

int SplitFixedWidth(const std::wstring& text, std::vector<std::wstring>& parts, int chunkLength, int overlap) {
  parts.clear();
  const int step = chunkLength - overlap;
  if (step < 1) return -1;
  const int len = static_cast<int>(text.size());
  int count;
  if (len > 0 && chunkLength >= len) {
    count = 1;
  } else {
    const int rest = len - chunkLength;
    count = 1 + rest / step + ((rest % step) > 0 ? 1 : 0);
  }
  if (count <= 0) return count - 1;
  parts.reserve(count);
  for (int i = 0; i < count; ++i) {
    const long long start = static_cast<long long>(i) * step;
    parts.push_back(start < len ? text.substr(static_cast<size_t>(start), static_cast<size_t>(chunkLength))
                                : std::wstring());
  }
  if (parts.back().empty()) parts.pop_back();  // only with gaps between chunks
  return static_cast<int>(parts.size()) - 1;
}

std::wstring DecToHex(int digits, int32_t value, bool byteGroups, bool spaced) {
  if (digits < 1) throw std::invalid_argument("DecToHex: digits must be at least 1");
  std::wstring hex = HexDigits(static_cast<uint32_t>(value));
  if (!byteGroups) {
    std::wstring padded = std::wstring(static_cast<size_t>(digits - 1), L'0') + hex;
    return padded.substr(padded.size() - static_cast<size_t>(digits));
  }
  if (hex.size() < static_cast<size_t>(digits)) hex.insert(0, static_cast<size_t>(digits) - hex.size(), L'0');
  if (hex.size() % 2) hex.insert(hex.begin(), L'0');
  std::vector<std::wstring> pairs;
  SplitFixedWidth(hex, pairs, 2, 0);
  std::wstring out;
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (i && spaced) out += L' ';
    out += (pairs[i] == L"00" && i + 1 < pairs.size()) ? std::wstring(L"  ") : pairs[i];
  }
  return out;
}

std::wstring ByteArrayToHex(std::span<const uint8_t> bytes, const std::wstring& separator, int& count) {
  if (bytes.empty()) return {};
  std::wstring out;
  out.reserve(bytes.size() * (2 + separator.size()));
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += separator;
    out += DecToHex(2, bytes[i]);
  }
  count = static_cast<int>(bytes.size());
  return out;
}

std::wstring MarkBidiControls(std::wstring text, const std::wstring& marker, const std::wstring& suffix,
                              bool& found) {
  found = false;
  for (wchar_t c : text) {
    if (IsBidiControl(c)) { found = true; break; }
  }
  if (!found) return text;
  std::wstring out;
  out.reserve(text.size() + suffix.size());
  for (wchar_t c : text) {
    if (IsBidiControl(c)) out += marker;
    else out += c;
  }
  return out + suffix;
}

}  // namespace nv
