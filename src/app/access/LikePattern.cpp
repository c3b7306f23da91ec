#include "app/access/LikePattern.h"
#include <vector>

namespace nv {

namespace {
// One pattern element.
struct Element {
  enum Kind { Literal, AnyOne, AnyRun, Digit, Set } kind;
  wchar_t ch = 0;
  bool negate = false;
  std::vector<std::pair<wchar_t, wchar_t>> ranges;
  bool Matches(wchar_t c) const {
    switch (kind) {
      case Literal: return c == ch;
      case AnyOne: return true;
      case Digit: return c >= L'0' && c <= L'9';
      case Set: {
        bool in = false;
        for (auto [lo, hi] : ranges) in = in || (c >= lo && c <= hi);
        return in != negate;
      }
      default: return false;
    }
  }
};

std::optional<std::vector<Element>> Compile(std::wstring_view p) {
  std::vector<Element> out;
  for (size_t i = 0; i < p.size(); ++i) {
    wchar_t c = p[i];
    if (c == L'?') out.push_back({Element::AnyOne});
    else if (c == L'*') { if (out.empty() || out.back().kind != Element::AnyRun) out.push_back({Element::AnyRun}); }
    else if (c == L'#') out.push_back({Element::Digit});
    else if (c == L'[') {
      size_t close = p.find(L']', i + 1);
      if (close == std::wstring_view::npos) return std::nullopt;
      Element e{Element::Set};
      size_t j = i + 1;
      if (j < close && p[j] == L'!') { e.negate = true; ++j; }
      for (; j < close; ++j) {
        if (j + 2 < close && p[j + 1] == L'-') {
          if (p[j] > p[j + 2]) return std::nullopt;
          e.ranges.push_back({p[j], p[j + 2]});
          j += 2;
        } else {
          e.ranges.push_back({p[j], p[j]});
        }
      }
      out.push_back(std::move(e));
      i = close;
    } else {
      Element e{Element::Literal};
      e.ch = c;
      out.push_back(e);
    }
  }
  return out;
}
}  // namespace

std::optional<bool> MatchLikePattern(std::wstring_view text, std::wstring_view pattern) {
  auto elements = Compile(pattern);
  if (!elements) return std::nullopt;
  const auto& el = *elements;
  // Greedy match with one back-track point per "*".
  size_t t = 0, e = 0, starE = std::wstring_view::npos, starT = 0;
  while (t < text.size()) {
    if (e < el.size() && el[e].kind == Element::AnyRun) {
      starE = e++;
      starT = t;
    } else if (e < el.size() && el[e].Matches(text[t])) {
      ++e;
      ++t;
    } else if (starE != std::wstring_view::npos) {
      e = starE + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (e < el.size() && el[e].kind == Element::AnyRun) ++e;
  return e == el.size();
}

bool IsValidLikePattern(std::wstring_view pattern) { return Compile(pattern).has_value(); }

}  // namespace nv
