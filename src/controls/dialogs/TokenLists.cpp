#include "controls/dialogs/TokenLists.h"
#include "controls/forms/Scale.h"
#include "platform/Win.h"
#include "util/text/Like.h"
#include <algorithm>
#include <cwctype>
#include <limits>

namespace nv {
namespace {
std::wstring Lower(std::wstring s) {
  if (!s.empty()) ::CharLowerBuffW(s.data(), static_cast<DWORD>(s.size()));
  return s;
}
std::wstring Trim(std::wstring_view s) {
  size_t b = s.find_first_not_of(L" \t"), e = s.find_last_not_of(L" \t");
  return b == std::wstring_view::npos ? std::wstring{} : std::wstring(s.substr(b, e - b + 1));
}
bool TextEqualLoose(std::wstring_view a, std::wstring_view b) {
  return ::CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH,
                          a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}
bool SameStr(std::wstring_view a, std::wstring_view b, int compare) {
  if (compare == 0) return a == b;
  return a.size() == b.size() &&
         ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}
// Position of the next delimiter at or after `from` that is outside every
// open/close pair (bracket mode) or anywhere (plain).
size_t NextDelimiter(std::wstring_view text, std::wstring_view delim, size_t from, bool brackets,
                     wchar_t open, wchar_t close) {
  if (!brackets) return text.find(delim, from);
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == open) ++depth;
    else if (text[i] == close && depth > 0) --depth;
    else if (depth == 0 && i >= from && text.substr(i, delim.size()) == delim) return i;
  }
  return std::wstring_view::npos;
}
}  // namespace

std::vector<std::wstring> SplitText(std::wstring_view text, std::wstring_view sep, bool trim) {
  std::vector<std::wstring> out;
  if (sep.empty()) {
    out.emplace_back(trim ? Trim(text) : std::wstring(text));
    return out;
  }
  size_t from = 0;
  for (;;) {
    size_t p = text.find(sep, from);
    auto part = text.substr(from, p == std::wstring_view::npos ? std::wstring_view::npos : p - from);
    out.emplace_back(trim ? Trim(part) : std::wstring(part));
    if (p == std::wstring_view::npos) break;
    from = p + sep.size();
  }
  return out;
}

int CountTokens(std::wstring_view text, std::wstring_view sep, bool ignoreTrailing,
                bool skipEmpty) {
  if (text.empty() || sep.empty()) return skipEmpty ? 1 : (text.empty() ? 0 : 1);
  auto parts = SplitText(text, sep);
  if (skipEmpty)
    return static_cast<int>(std::count_if(parts.begin(), parts.end(),
                                          [](const std::wstring& p) { return !p.empty(); }));
  int n = static_cast<int>(parts.size());
  if (ignoreTrailing && text.size() >= sep.size() &&
      SameStr(text.substr(text.size() - sep.size()), sep, 1))
    --n;
  return n;
}

int GetTokenIndex(std::wstring_view list, std::wstring token, std::wstring_view sep, bool trim,
                  bool wildcard, bool countAll, int start, bool, int compare) {
  if (list.empty() || token.empty() || sep.empty()) return 0;
  if (compare == 1) token = Lower(std::move(token));
  if (wildcard && token.find_first_of(L"*?") == std::wstring::npos) token = L"*" + token + L"*";
  auto entries = SplitText(list, sep, trim);
  const int n = static_cast<int>(entries.size());
  int count = 0;
  auto visit = [&](int i) -> bool {
    std::wstring e = compare == 1 ? Lower(entries[i]) : entries[i];
    bool match = wildcard ? Like(e, token) : TextEqualLoose(e, token);
    if (match) ++count;
    return match;
  };
  if (start < 0) {
    for (int i = n + start; i >= 0; --i)
      if (visit(i) && !countAll) return i + 1;
  } else {
    for (int i = start; i < n; ++i)
      if (visit(i) && !countAll) return i + 1;
  }
  return countAll ? count : 0;
}

std::wstring GetField(std::wstring_view text, int n, std::wstring_view delim, bool upToField,
                      bool toEnd, std::wstring open, std::wstring close) {
  const bool brackets = open.size() == 1 && close.size() == 1;
  const wchar_t o = brackets ? open[0] : 0, c = brackets ? close[0] : 0;
  if (n == 0 || delim.empty()) return {};
  size_t pos = 0;
  for (int i = 1; i < n; ++i) {
    size_t p = NextDelimiter(text, delim, pos, brackets, o, c);
    if (p == std::wstring_view::npos) return {};
    pos = p + delim.size();
  }
  size_t end = toEnd ? std::wstring_view::npos : NextDelimiter(text, delim, pos, brackets, o, c);
  if (upToField) return std::wstring(end == std::wstring_view::npos ? text : text.substr(0, end));
  return std::wstring(end == std::wstring_view::npos ? text.substr(pos) : text.substr(pos, end - pos));
}

double ReadNumber(std::wstring_view text) {
  std::wstring s;
  for (wchar_t ch : text)
    if (ch != L' ' && ch != L'\t') s += ch;
  if (s.size() >= 2 && s[0] == L'&' && (s[1] == L'H' || s[1] == L'h' || s[1] == L'O' || s[1] == L'o')) {
    int base = (s[1] == L'H' || s[1] == L'h') ? 16 : 8;
    long long v = 0;
    for (size_t i = 2; i < s.size(); ++i) {
      int d = std::iswdigit(s[i]) ? s[i] - L'0'
              : (base == 16 && std::iswxdigit(s[i])) ? (std::towlower(s[i]) - L'a' + 10) : -1;
      if (d < 0 || d >= base) break;
      v = v * base + d;
    }
    return static_cast<double>(v);
  }
  size_t used = 0;
  try {
    return std::stod(s, &used);
  } catch (...) {
    return 0;
  }
}

void CycleValue(int16_t& value, int16_t maxValue, bool wrap, bool backwards, std::wstring steps,
                std::wstring range) {
  std::wstring values;
  if (!steps.empty()) {
    auto parts = SplitText(steps, L"|", true);
    if (parts.size() >= 2) {
      if (parts[1].find(L'r') != std::wstring::npos) backwards = !backwards;
      wrap = parts[1].find(L'o') != std::wstring::npos;
    }
    values = parts[0];
  }
  if (!values.empty()) {
    const int count = CountTokens(values, L",");
    int i = GetTokenIndex(values, std::to_wstring(value), L",", true);
    if (backwards) {
      if (i == 0) i = count;
      else if (--i < 1) {
        if (!wrap) return;
        i = count;
      }
    } else if (++i > count) {
      if (!wrap) return;
      i = 1;
    }
    double v = RoundToInt(ReadNumber(SplitText(values, L",")[static_cast<size_t>(i - 1)]));
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
      return;  // does not fit the setting: keep the old value
    int next = static_cast<int>(v);
    if (!range.empty()) {
      auto lohi = SplitText(range, L",", true);
      if (lohi.size() >= 2)
        next = std::clamp(next, static_cast<int>(ReadNumber(lohi[0])),
                          static_cast<int>(ReadNumber(lohi[1])));
    }
    value = static_cast<int16_t>(next);
    return;
  }
  if (maxValue > 0) {
    if (backwards) {
      if (value > 0) --value;
      else if (wrap) value = maxValue;
    } else {
      if (value < maxValue) ++value;
      else if (wrap) value = 0;
    }
    return;
  }
  value = value == 1 ? 0 : 1;
}

void AddToMruList(std::vector<std::wstring>& list, std::wstring item, int maxCount,
                  bool moveToTop, bool skipEmpty, bool keepPlace, std::wstring anchor,
                  int compare) {
  if (item.empty() && skipEmpty) return;
  if (list.empty()) list.emplace_back();
  int top = 1;
  int last = static_cast<int>(list.size()) - 1;
  auto same = [&](const std::wstring& a, const std::wstring& b) { return SameStr(a, b, compare); };
  if (!anchor.empty() && std::any_of(list.begin(), list.end(), [&](auto& e) { return same(e, anchor); })) {
    for (int i = 0; i <= last; ++i) {
      if (same(list[i], item)) return;
      if (same(list[i], anchor)) {
        top = i + 1;
        break;
      }
    }
  }
  if (moveToTop && top <= last) {
    for (int k = top; k <= last; ++k) {
      if (!same(list[k], item)) continue;
      if (k == top || keepPlace) return;
      for (int j = k; j > top; --j) list[j] = std::move(list[j - 1]);
      list[top] = std::move(item);
      return;
    }
  }
  if (maxCount == -1 || last < maxCount + top - 1) {
    list.emplace_back();
    ++last;
  }
  if (top > last) return;  // nothing below the anchor and no room to grow
  for (int j = last; j > top; --j) list[j] = std::move(list[j - 1]);
  list[top] = std::move(item);
}

}  // namespace nv
