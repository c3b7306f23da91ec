#include "app/util/StrSearch.h"
#include "app/ErrorReport.h"
#include "platform/Win.h"

namespace nv {

namespace {
constexpr DWORD kTextCompareFlags = NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH;

bool WindowEquals(std::wstring_view text, size_t at, std::wstring_view pattern, int compare) {
  std::wstring_view w = text.substr(at, pattern.size());
  if (compare != kCompareText) return w == pattern;
  if (w == pattern) return true;
  return ::CompareStringW(LOCALE_USER_DEFAULT, kTextCompareFlags, w.data(), static_cast<int>(w.size()),
                          pattern.data(), static_cast<int>(pattern.size())) == CSTR_EQUAL;
}
}  // namespace

bool TextEquals(std::wstring_view a, std::wstring_view b, int compare) {
  if (a.size() != b.size()) return false;
  return WindowEquals(a, 0, b, compare);
}

long FindPos(long start, std::wstring_view text, std::wstring_view pattern, int compare) {
  if (start < 1) RaiseError(5, L"Invalid procedure call or argument");
  if (static_cast<size_t>(start) > text.size()) return 0;
  if (pattern.empty()) return start;
  if (pattern.size() > text.size()) return 0;
  if (compare != kCompareText) {
    size_t p = text.find(pattern, static_cast<size_t>(start - 1));
    return p == std::wstring_view::npos ? 0 : static_cast<long>(p + 1);
  }
  for (size_t p = static_cast<size_t>(start - 1); p + pattern.size() <= text.size(); ++p)
    if (WindowEquals(text, p, pattern, compare)) return static_cast<long>(p + 1);
  return 0;
}

long FindLastPos(std::wstring_view text, std::wstring_view pattern, int compare) {
  if (pattern.empty() || pattern.size() > text.size()) return 0;
  for (size_t p = text.size() - pattern.size() + 1; p-- > 0;)
    if (WindowEquals(text, p, pattern, compare)) return static_cast<long>(p + 1);
  return 0;
}

namespace {
// The shared body of StrReplace and ReplaceNotQuoted: `next(from)` gives the
// next occurrence at or after the 1-based position `from`.
template <typename Next>
std::wstring ReplaceAll(std::wstring_view expression, std::wstring_view find,
                        std::wstring_view replacement, long pos, long count, Next next) {
  if (pos == 0 || count == 0) return std::wstring(expression);
  if (count < 0) count = 2147483647;
  const long flen = static_cast<long>(find.size());
  if (replacement.size() == find.size()) {
    std::wstring result(expression);
    for (long i = 0; i < count && pos != 0; ++i) {
      result.replace(static_cast<size_t>(pos - 1), find.size(), replacement);
      pos = next(pos + flen);
    }
    return result;
  }
  long n = 0;
  for (long p = pos; n < count && p != 0; p = next(p + flen)) ++n;
  std::wstring result;
  result.reserve(expression.size() + (replacement.size() - find.size()) * static_cast<size_t>(n));
  long src = 1;
  for (long i = 0; i < n; ++i) {
    result.append(expression.substr(static_cast<size_t>(src - 1), static_cast<size_t>(pos - src)));
    result.append(replacement);
    src = pos + flen;
    if (i + 1 < n) pos = next(src);
  }
  if (static_cast<size_t>(src - 1) < expression.size()) result.append(expression.substr(static_cast<size_t>(src - 1)));
  return result;
}
}  // namespace

std::wstring StrReplace(std::wstring_view expression, std::wstring_view find,
                        std::wstring_view replacement, long start, long count, int compare) {
  if (compare == kCompareText && TextEquals(find, L"\u00DF", kCompareText)) compare = kCompareBinary;
  if (find.empty()) return std::wstring(expression);
  long pos = FindPos(start, expression, find, compare);
  return ReplaceAll(expression, find, replacement, pos, count,
                    [&](long from) { return FindPos(from, expression, find, compare); });
}

std::wstring ReplaceNotQuoted(std::wstring_view expression, std::wstring_view find,
                              std::wstring_view replacement, long start, long count,
                              int compare, int mode) {
  if (expression.empty()) return {};
  if (find.empty() || start <= 0) return std::wstring(expression);
  auto next = [&](long from) {
    return mode == 2 ? InStrNotDoubleQuoted(expression, find, from, compare)
                     : InStrNotQuoted(expression, find, from, compare, false);
  };
  return ReplaceAll(expression, find, replacement, next(start), count, next);
}

long InStrNotDoubleQuoted(std::wstring_view text, std::wstring_view find, long start, int compare) {
  if (start < 1) return 0;
  long pos = FindPos(start, text, find, compare);
  while (pos != 0) {
    size_t quotes = 0;
    for (long i = 0; i < pos - 1; ++i) quotes += text[static_cast<size_t>(i)] == L'"';
    if (quotes % 2 == 0) return pos;
    pos = FindPos(pos + 1, text, find, compare);
  }
  return 0;
}

long InStrNotQuoted(std::wstring_view text, std::wstring_view find, long start, int compare,
                    bool fromStart) {
  const bool findIsQuote = TextEquals(find, L"\"", compare);
  long pos = FindPos(start, text, find, compare);
  while (pos != 0) {
    if (pos == 1) return 1;
    long from = fromStart ? start : 1;
    long to = fromStart ? pos : pos - 1;
    bool inDouble = false, inSingle = false;
    for (long i = from; i <= to && static_cast<size_t>(i) <= text.size(); ++i) {
      wchar_t c = text[static_cast<size_t>(i - 1)];
      if (c == L'"' && !inSingle) inDouble = !inDouble;
      else if (c == L'\'' && !inDouble) inSingle = !inSingle;
    }
    bool inside = findIsQuote ? (!inDouble || inSingle) : (inDouble || inSingle);
    if (!inside) return pos;
    pos = FindPos(pos + 1, text, find, compare);
  }
  return 0;
}

std::wstring GetTextBefore(std::wstring_view text, std::wstring_view delimiter, bool wholeIfMissing,
                           int compare, bool fromEnd) {
  if (delimiter.empty()) return {};
  long pos = fromEnd ? FindLastPos(text, delimiter, compare) : FindPos(1, text, delimiter, compare);
  if (pos > 0) return std::wstring(text.substr(0, static_cast<size_t>(pos - 1)));
  return wholeIfMissing ? std::wstring(text) : std::wstring();
}

std::wstring GetTextAfter(std::wstring_view text, std::wstring_view delimiter, int compare,
                          bool fromEnd, bool wholeIfMissing) {
  if (delimiter.empty()) return {};
  long pos = fromEnd ? FindLastPos(text, delimiter, compare) : FindPos(1, text, delimiter, compare);
  if (pos > 0) return std::wstring(text.substr(static_cast<size_t>(pos - 1) + delimiter.size()));
  return wholeIfMissing ? std::wstring(text) : std::wstring();
}

std::wstring StripBreaksAndTabs(std::wstring_view text) {
  std::wstring s(text);
  for (std::wstring_view t : {L"\r\n", L"\r", L"\n", L"\t"})
    if (s.find(t) != std::wstring::npos) s = StrReplace(s, t, L"", 1, -1, kCompareBinary);
  return s;
}

}  // namespace nv
