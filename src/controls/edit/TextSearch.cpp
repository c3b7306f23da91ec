#include "controls/edit/TextSearch.h"
#include "platform/Win.h"

namespace nv {

const std::wstring_view kWordDelimiters = L" ()[]{},.;=+~-_'!\u00a7$%&#@:/\\?*\"|<>";

namespace {
bool SameText(std::wstring_view a, std::wstring_view b, int comparison) {
  if (comparison == 0) return a == b;
  return ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}
// Zero-based start of the next occurrence at or after `from`, or npos.
size_t NextAt(std::wstring_view text, std::wstring_view find, size_t from, int comparison) {
  for (size_t i = from; i + find.size() <= text.size(); ++i)
    if (SameText(text.substr(i, find.size()), find, comparison)) return i;
  return std::wstring_view::npos;
}
// Zero-based start of the last occurrence that starts at or before `from`.
size_t PrevAt(std::wstring_view text, std::wstring_view find, long long from, int comparison) {
  if (find.size() > text.size()) return std::wstring_view::npos;
  long long last = static_cast<long long>(text.size() - find.size());
  for (long long i = std::min(from, last); i >= 0; --i)
    if (SameText(text.substr(static_cast<size_t>(i), find.size()), find, comparison))
      return static_cast<size_t>(i);
  return std::wstring_view::npos;
}
}  // namespace

int FindInText(std::wstring_view text, std::wstring_view find, int start, int comparison,
               std::wstring_view delimiters, bool backwards) {
  if (text.empty() || find.empty()) return 0;
  if (delimiters.empty()) delimiters = kWordDelimiters;
  auto isBoundary = [&](wchar_t c) {
    return c == L' ' || delimiters.find(c) != std::wstring_view::npos;
  };
  auto wholeWord = [&](size_t p) {
    bool before = p == 0 || isBoundary(text[p - 1]);
    size_t after = p + find.size();
    return before && (after >= text.size() || isBoundary(text[after]));
  };
  const size_t n = find.size();
  if (!backwards) {
    size_t p = NextAt(text, find, start > 1 ? static_cast<size_t>(start - 1) : 0, comparison);
    for (; p != std::wstring_view::npos; p = NextAt(text, find, p + 1, comparison))
      if (wholeWord(p)) return static_cast<int>(p + 1);
    return 0;
  }
  // Backwards: occurrences that end at `start` (one-based) or earlier.
  long long from = static_cast<long long>(start) - static_cast<long long>(n);
  for (size_t p = PrevAt(text, find, from, comparison); p != std::wstring_view::npos;) {
    if (wholeWord(p)) return static_cast<int>(p + 1);
    if (p == 0) break;
    p = PrevAt(text, find, static_cast<long long>(p) - 1, comparison);
  }
  return 0;
}

std::wstring DetectLineBreak(std::wstring& text, bool normaliseMixed, int& kind,
                             bool defaultCrLf) {
  const size_t q = text.find(L"\r\n");
  if (q == std::wstring::npos) {
    if (text.find(L'\n') != std::wstring::npos) {
      // CR LF written as bytes into a UTF-16 text: 0D 0A 00 0D 0A 00.
      static const wchar_t packed[] = {0x0A0D, 0x0D00, 0x000A, 0};
      if (text.find(packed) != std::wstring::npos) {
        kind = 1;
        return packed;
      }
      kind = 2;
      return L"\n";
    }
    if (text.find(L'\r') != std::wstring::npos) {
      kind = 3;
      return L"\r";
    }
    kind = defaultCrLf ? 1 : 0;
    return defaultCrLf ? L"\r\n" : L"";
  }
  if (text.find(L'\n') < q) {
    if (normaliseMixed) text = ReplaceAll(std::move(text), L"\r\n", L"\n");
    kind = 4;
    return L"\n";
  }
  if (text.find(L'\r') < q) {
    if (normaliseMixed) text = ReplaceAll(std::move(text), L"\r\n", L"\r");
    kind = 5;
    return L"\r";
  }
  kind = 1;
  return L"\r\n";
}

}  // namespace nv
