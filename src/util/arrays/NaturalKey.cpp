#include "util/arrays/NaturalKey.h"
#include "platform/Win.h"
#include <array>
#include <memory>

namespace nv {
namespace {

// Token markers; text code units are shifted above them.
constexpr wchar_t kDigitRun = 1;
constexpr wchar_t kTextRun = 2;
constexpr wchar_t kShift = 3;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Upper case by the system's mapping, full-width forms to their ASCII
// forms and hiragana to katakana; built once, then a table lookup.
const wchar_t* FoldTable() {
  static const std::unique_ptr<wchar_t[]> table = [] {
    auto t = std::make_unique<wchar_t[]>(0x10000);
    for (unsigned c = 0; c < 0x10000; ++c) t[c] = static_cast<wchar_t>(c);
    // Surrogates are left alone so that pairs stay intact.
    ::CharUpperBuffW(t.get(), 0xD800);
    ::CharUpperBuffW(t.get() + 0xE000, 0x2000);
    for (unsigned c = 0xFF01; c <= 0xFF5E; ++c) {
      wchar_t narrow = static_cast<wchar_t>(c - 0xFF01 + 0x21);
      ::CharUpperBuffW(&narrow, 1);
      t[c] = narrow;
    }
    for (unsigned c = 0x3041; c <= 0x3096; ++c) t[c] = static_cast<wchar_t>(c + 0x60);
    return t;
  }();
  return table.get();
}

wchar_t Shifted(wchar_t c) { return c < 0xFFFF - kShift ? static_cast<wchar_t>(c + kShift) : 0xFFFF; }

void AppendCount(std::size_t n, std::wstring& out) {
  out.push_back(static_cast<wchar_t>((n >> 16) & 0xFFFF));
  out.push_back(static_cast<wchar_t>(n & 0xFFFF));
}

}  // namespace

std::wstring FoldTextKey(std::wstring_view text) {
  const wchar_t* fold = FoldTable();
  std::wstring key(text.size(), L'\0');
  for (std::size_t i = 0; i < text.size(); ++i) key[i] = fold[text[i]];
  return key;
}

void AppendNaturalKey(std::wstring_view text, std::wstring& out) {
  const wchar_t* fold = FoldTable();
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsDigit(text[i])) {
      std::size_t start = i;
      while (i < text.size() && text[i] == L'0') ++i;
      const std::size_t zeros = i - start;
      const std::size_t digitsFrom = i;
      while (i < text.size() && IsDigit(text[i])) ++i;
      out.push_back(kDigitRun);
      AppendCount(i - digitsFrom, out);  // longer value first decides
      out.append(text.substr(digitsFrom, i - digitsFrom));
      AppendCount(zeros, out);           // then fewer leading zeros first
    } else {
      out.push_back(kTextRun);
      while (i < text.size() && !IsDigit(text[i])) out.push_back(Shifted(fold[text[i++]]));
    }
  }
}

std::wstring NaturalKey(std::wstring_view text) {
  std::wstring key;
  key.reserve(text.size() + 8);
  AppendNaturalKey(text, key);
  return key;
}

int CompareNaturalKeyed(std::wstring_view a, std::wstring_view b) {
  const int c = NaturalKey(a).compare(NaturalKey(b));
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace nv
