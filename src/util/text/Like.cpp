#include "util/text/Like.h"
#include "util/text/TextCore.h"
#include <string>
#include <vector>

namespace nv {

namespace {

// Full-width forms of the special characters act as the ASCII ones.
wchar_t Special(wchar_t c) {
  switch (c) {
    case 0xFF1F: return L'?';
    case 0xFF0A: return L'*';
    case 0xFF03: return L'#';
    case 0xFF3B: return L'[';
    case 0xFF3D: return L']';
    case 0xFF01: return L'!';
    case 0xFF0D: return L'-';
    default: return c;
  }
}

bool IsDigitChar(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= 0xFF10 && c <= 0xFF19); }

// One compiled pattern element.
struct Element {
  enum Kind { Literal, AnyOne, AnyRun, Digit, List } kind;
  wchar_t ch = 0;
  bool negate = false;
  std::vector<std::pair<wchar_t, wchar_t>> ranges;
};

bool Compile(std::wstring_view p, std::vector<Element>& out) {
  for (size_t i = 0; i < p.size(); ++i) {
    wchar_t c = Special(p[i]);
    if (c == L'?') out.push_back({Element::AnyOne});
    else if (c == L'*') {
      if (out.empty() || out.back().kind != Element::AnyRun) out.push_back({Element::AnyRun});
    } else if (c == L'#') out.push_back({Element::Digit});
    else if (c == L'[') {
      size_t j = i + 1;
      Element e{Element::List};
      if (j < p.size() && Special(p[j]) == L'!') {
        e.negate = true;
        ++j;
      }
      bool closed = false;
      std::wstring chars;
      for (; j < p.size(); ++j) {
        if (Special(p[j]) == L']') {
          closed = true;
          break;
        }
        chars.push_back(p[j]);
      }
      if (!closed) return false;
      for (size_t k = 0; k < chars.size(); ++k) {
        if (k + 2 < chars.size() && Special(chars[k + 1]) == L'-') {
          if (chars[k] > chars[k + 2]) return false;
          e.ranges.emplace_back(chars[k], chars[k + 2]);
          k += 2;
        } else {
          e.ranges.emplace_back(chars[k], chars[k]);
        }
      }
      out.push_back(std::move(e));
      i = j;
    } else {
      Element e{Element::Literal};
      e.ch = p[i];
      out.push_back(e);
    }
  }
  return true;
}

bool MatchOne(const Element& e, wchar_t c) {
  switch (e.kind) {
    case Element::Literal: return e.ch == c;
    case Element::AnyOne: return true;
    case Element::Digit: return IsDigitChar(c);
    case Element::List: {
      bool in = false;
      for (auto [lo, hi] : e.ranges)
        if (c >= lo && c <= hi) {
          in = true;
          break;
        }
      return in != e.negate;
    }
    default: return false;
  }
}

// Iterative matcher with backtracking to the last "*".
bool Match(std::wstring_view s, const std::vector<Element>& pat) {
  size_t si = 0, pi = 0;
  size_t starP = std::wstring_view::npos, starS = 0;
  while (si < s.size()) {
    if (pi < pat.size() && pat[pi].kind == Element::AnyRun) {
      starP = pi++;
      starS = si;
    } else if (pi < pat.size() && MatchOne(pat[pi], s[si])) {
      ++pi;
      ++si;
    } else if (starP != std::wstring_view::npos) {
      pi = starP + 1;
      si = ++starS;
    } else {
      return false;
    }
  }
  while (pi < pat.size() && pat[pi].kind == Element::AnyRun) ++pi;
  return pi == pat.size();
}

}  // namespace

std::optional<bool> TryLike(std::wstring_view text, std::wstring_view pattern) {
  std::vector<Element> compiled;
  if (!Compile(pattern, compiled)) return std::nullopt;
  return Match(text, compiled);
}

bool IsValidLikePattern(std::wstring_view pattern) {
  std::vector<Element> compiled;
  return Compile(pattern, compiled);
}

bool Like(std::wstring_view text, std::wstring_view pattern) {
  return TryLike(text, pattern).value_or(false);
}

bool LikeI(std::wstring_view text, std::wstring_view pattern) {
  return Like(LowerText(text), LowerText(pattern));
}

void EscapeLikeBrackets(std::wstring& text, bool allBrackets) {
  if (text.find(L'[') == std::wstring::npos) return;
  if (allBrackets) {
    text = ReplaceAll(text, L"[", L"[[]");
    return;
  }
  size_t p = text.find(L'[');
  while (p != std::wstring::npos) {
    size_t close = text.find(L']', p + 2);
    if (close == std::wstring::npos) {
      text.replace(p, 1, L"[[]");
      p = text.find(L'[', p + 3);
    } else {
      p = text.find(L'[', close + 1);
    }
  }
}

bool HasWildcards(std::wstring_view text) {
  return text.find_first_of(L"*?") != std::wstring_view::npos;
}

}  // namespace nv
