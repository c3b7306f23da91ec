#include "util/values/ValueHelpers.h"

#include "platform/Win.h"
#include "util/text/TextCore.h"

#include <stdexcept>

namespace nv {
namespace {

void UnquoteInPlace(std::wstring& s) {
  if (s.size() >= 2 && s.front() == L'"' && s.back() == L'"') s = s.substr(1, s.size() - 2);
}

// Position of the next delimiter at or after `from`, or npos.
size_t FindDelimiter(const std::wstring& text, const std::wstring& delim, size_t from, int mode) {
  return mode == kSplitText ? FindTextIn(text, delim, from) : text.find(delim, from);
}

int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

}  // namespace

std::wstring IIfStr(int condition, const std::wstring& whenTrue, const std::wstring& whenFalse) {
  return condition ? whenTrue : whenFalse;
}

std::wstring Quote(const std::wstring& text) { return L"\"" + text + L"\""; }

std::wstring DefaultIfEmpty(const std::wstring& value, const std::wstring& fallback) {
  return value.empty() ? fallback : value;
}

int SplitEx(const std::wstring& text, const std::wstring& delimiter, std::vector<std::wstring>& items,
            bool trimItems, bool skipEmpty, bool unquoteItems, int compareMode) {
  items.clear();
  if (text.empty() || delimiter.empty()) {
    items.push_back(text);
  } else {
    size_t start = 0;
    for (;;) {
      size_t hit = FindDelimiter(text, delimiter, start, compareMode);
      if (hit == std::wstring::npos) break;
      items.push_back(text.substr(start, hit - start));
      start = hit + delimiter.size();
    }
    items.push_back(text.substr(start));
  }
  const int total = static_cast<int>(items.size());
  if (!trimItems && !skipEmpty && !unquoteItems) return total;

  int n = 0;
  for (int i = 0; i < total; ++i) {
    if (n != i) items[n] = items[i];
    if (trimItems) items[n] = Trim(items[n]);
    if (unquoteItems) UnquoteInPlace(items[n]);
    if (!skipEmpty || !items[n].empty()) ++n;
  }
  // With nothing taken the array keeps its size; callers go by the count.
  if (n > 0 && n < total) items.resize(n);
  return n;
}

bool ContainsOnlyChars(const std::wstring& text, const std::wstring& allowed) {
  return text.find_first_not_of(allowed) == std::wstring::npos;
}

bool ParseHexLiteral(const std::wstring& text, int32_t& value) {
  if (text.size() <= 2 || text.size() > 10) return false;
  if (text.compare(0, 2, L"0x") != 0) return false;
  std::wstring rest = text.substr(2);
  for (auto& c : rest) c = static_cast<wchar_t>(::towlower(c));
  if (!ContainsOnlyChars(rest, L"0123456789abcdef")) return false;
  value = HexToLong(rest);
  return true;
}

int32_t HexToLong(const std::wstring& text) {
  std::wstring s = text;
  if (s.size() >= 2) {
    std::wstring head = s.substr(0, 2);
    for (auto& c : head) c = static_cast<wchar_t>(::towupper(c));
    if (head == L"0X" || head == L"&H") s.erase(0, 2);
  }
  uint32_t v = 0;
  for (wchar_t c : s) {
    if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == 0x3000) continue;
    const int d = HexDigit(c);
    if (d < 0) break;
    v = (v << 4) | static_cast<uint32_t>(d);  // beyond eight digits the low 32 bits stay
  }
  return static_cast<int32_t>(v);
}

int16_t WordToInteger(int32_t value) {
  const int32_t v = value >= 32768 ? value - 65536 : value;
  if (v < -32768 || v > 32767) throw std::overflow_error("WordToInteger: value out of range");
  return static_cast<int16_t>(v);
}

}  // namespace nv
