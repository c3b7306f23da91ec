#include "util/text/Operators.h"
#include "app/util/MsgBox.h"
#include "util/text/Like.h"
#include "util/text/TextCore.h"
#include "util/text/TextEnv.h"
#include <cmath>
#include <cwchar>

namespace nv {

namespace {

std::wstring g_decimalSeparator = L".";

constexpr std::wstring_view kIdentifierChars =
    L"abcdefghijklmnopqrstuvwxyz_ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";

bool IsIdentifierChar(wchar_t c) { return kIdentifierChars.find(c) != std::wstring_view::npos; }

// Quote and parenthesis state of a stretch of text.
struct TopLevelState {
  bool inDouble = false, inSingle = false;
  int depth = 0;
  bool ignoreSingle = false;
  // reverse: scanning right to left, so ")" opens and "(" closes.
  void Feed(wchar_t c, bool reverse = false) {
    if (c == L'"' && !inSingle) inDouble = !inDouble;
    else if (c == L'\'' && !inDouble && !ignoreSingle) inSingle = !inSingle;
    else if (!inDouble && !inSingle) {
      if (c == L'(') depth += reverse ? -1 : 1;
      else if (c == L')') depth += reverse ? 1 : -1;
    }
  }
  bool AtTop() const { return !inDouble && !inSingle && depth == 0; }
};

size_t FindFrom(std::wstring_view text, std::wstring_view sought, size_t from, CompareMode mode) {
  return mode == CompareMode::Text ? FindTextIn(text, sought, from) : text.find(sought, from);
}

size_t FindBackFrom(std::wstring_view text, std::wstring_view sought, size_t lastEnd, CompareMode mode) {
  // Rightmost occurrence that ends at or before the 0-based index lastEnd - 1.
  if (sought.size() > lastEnd) return std::wstring_view::npos;
  for (size_t p = lastEnd - sought.size() + 1; p-- > 0;) {
    auto part = text.substr(p, sought.size());
    if (mode == CompareMode::Text ? EqualsText(part, sought) : part == sought) return p;
  }
  return std::wstring_view::npos;
}

}  // namespace

void SetUserDecimalSeparator(std::wstring sep) { g_decimalSeparator = std::move(sep); }
const std::wstring& UserDecimalSeparator() { return g_decimalSeparator; }

double LeadingNumber(std::wstring_view text, bool& isNumber, bool& hasDecimal) {
  isNumber = false;
  hasDecimal = false;
  std::wstring t = Trim(text);
  if (t.empty()) return 0;
  std::wstring number;
  for (size_t i = 0; i < t.size(); ++i) {
    wchar_t c = t[i];
    if (c >= L'0' && c <= L'9') {
      isNumber = true;
      number.push_back(c);
    } else if (i == 0 && (c == L'+' || c == L'-')) {
      number.push_back(c);
    } else if (EqualsText(std::wstring_view(&t[i], 1), g_decimalSeparator)) {
      if (hasDecimal) {
        isNumber = false;
        break;
      }
      hasDecimal = true;
      number.push_back(L'.');
    } else {
      isNumber = false;
      break;
    }
  }
  bool anyDigit = number.find_first_of(L"0123456789") != std::wstring::npos;
  if (!anyDigit || number.size() > 308) {
    isNumber = false;
    return 0;
  }
  wchar_t* end = nullptr;
  double v = std::wcstod(number.c_str(), &end);
  if (end == nullptr || *end != 0 || !std::isfinite(v)) {
    isNumber = false;
    return 0;
  }
  return v;
}

bool IsTrueText(std::wstring_view text) { return !text.empty() && !EqualsText(text, L"0"); }

bool IsIntegral(double value) { return std::isfinite(value) && value == std::trunc(value); }

std::optional<bool> TextToBool(std::wstring_view text) {
  if (EqualsText(text, L"True")) return true;
  if (EqualsText(text, L"False")) return false;
  bool isNumber, hasDecimal;
  double v = LeadingNumber(text, isNumber, hasDecimal);
  if (!isNumber) return std::nullopt;
  return v != 0;
}

bool EvalComparison(std::wstring_view op, std::wstring_view left, std::wstring_view right,
                    std::wstring& errorText) {
  static constexpr std::wstring_view kPatternOps[] = {L" Like ", L" LikeI ", L" UnLike ", L" UnLikeI "};
  int patternOp = -1;
  for (int i = 0; i < 4; ++i)
    if (EqualsText(op, kPatternOps[i])) patternOp = i;
  auto unknown = [&] {
    MsgBoxApp(Translate(L"Unknown operator: ") + std::wstring(op), MB_OK | MB_ICONEXCLAMATION);
    return false;
  };
  if (patternOp >= 0) {
    std::wstring pattern(right);
    EscapeLikeBrackets(pattern, false);
    bool ignoreCase = patternOp == 1 || patternOp == 3;
    auto r = ignoreCase ? TryLike(LowerText(left), LowerText(pattern)) : TryLike(left, pattern);
    if (!r) {
      errorText = L"Invalid pattern string\n" + std::wstring(left) + L" " + std::wstring(op) + L" " +
                  std::wstring(right);
      return false;
    }
    return patternOp >= 2 ? !*r : *r;
  }
  if (op.empty()) return IsTrueText(left);
  bool ln, rn, ld, rd;
  double a = LeadingNumber(left, ln, ld);
  double b = LeadingNumber(right, rn, rd);
  int cmp;
  if (ln && rn) cmp = a < b ? -1 : (a > b ? 1 : 0);
  else cmp = CompareText(left, right);
  if (op == L"==") return cmp == 0;
  if (op == L"!=") return cmp != 0;
  if (op == L"<=") return cmp <= 0;
  if (op == L">=") return cmp >= 0;
  if (op == L"<") return cmp < 0;
  if (op == L">") return cmp > 0;
  return unknown();
}

bool IsVariableToken(std::wstring_view text) {
  if (text.size() <= 2 || text.front() != L'<' || text.back() != L'>') return false;
  if (text.find(L'>') != text.size() - 1) return false;
  return text.find(L'<', 1) == std::wstring_view::npos;
}

int FirstUnquotedPos(std::wstring_view text, int start) {
  bool inQuotes = false;
  for (size_t i = start > 0 ? start - 1 : 0; i < text.size(); ++i) {
    if (text[i] == L'"') inQuotes = !inQuotes;
    else if (!inQuotes) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool IsWhollyQuoted(std::wstring_view text) {
  if (text.size() < 2 || !IsQuoted(text)) return false;
  if (text.find(L'"', 1) == text.size() - 1) return true;
  return FirstUnquotedPos(text, 1) == 0;
}

int InStrTopLevel(std::wstring_view text, std::wstring_view sought, int start, CompareMode mode,
                  bool backwards, bool ignoreSingleQuotes) {
  if (sought.empty()) return 0;
  if (!backwards) {
    size_t from = start > 0 ? static_cast<size_t>(start - 1) : 0;
    for (size_t p = FindFrom(text, sought, from, mode); p != std::wstring_view::npos;
         p = FindFrom(text, sought, p + 1, mode)) {
      TopLevelState st;
      st.ignoreSingle = ignoreSingleQuotes;
      for (size_t i = 0; i < p; ++i) st.Feed(text[i]);
      if (st.AtTop()) return static_cast<int>(p) + 1;
    }
    return 0;
  }
  int s = start;
  for (;;) {
    if (s == 2) return 0;
    size_t lastEnd = s <= 1 ? text.size() : std::min<size_t>(text.size(), static_cast<size_t>(s - 2));
    size_t p = FindBackFrom(text, sought, lastEnd, mode);
    if (p == std::wstring_view::npos) return 0;
    TopLevelState st;
    st.ignoreSingle = ignoreSingleQuotes;
    for (size_t i = text.size(); i-- > p + 1;) st.Feed(text[i], true);
    if (st.AtTop()) return static_cast<int>(p) + 1;
    s = static_cast<int>(p) + 2;  // the next match must end left of p
  }
}

int SplitAtOperator(std::wstring_view op, std::wstring_view text, std::wstring& left,
                    std::wstring& right, int start, CompareMode mode, bool backwards, bool wholeWord) {
  if (op.empty()) return 0;
  int s = start;
  for (;;) {
    int p = InStrTopLevel(text, op, s, mode, backwards, false);
    if (p == 0) return 0;
    size_t i = static_cast<size_t>(p - 1);
    bool rejected = false;
    if (wholeWord) {
      if (IsIdentifierChar(op.front()) && i > 0 &&
          (IsIdentifierChar(text[i - 1]) || text[i - 1] == L'$'))
        rejected = true;
      size_t after = i + op.size();
      if (IsIdentifierChar(op.back()) && after < text.size() && IsIdentifierChar(text[after]))
        rejected = true;
    }
    if (!rejected) {
      left = Trim(text.substr(0, i));
      right = Trim(text.substr(std::min(text.size(), i + op.size())));
      return p;
    }
    if (backwards) {
      if (p == 1) return 0;
      s = p + 1;
    } else {
      if (i + op.size() >= text.size()) return 0;
      s = p + 1;
    }
  }
}

bool SplitArithmetic(std::wstring_view expr, std::wstring& left, std::wstring& right, std::wstring& op) {
  if (expr.size() < 3 || IsVariableToken(expr) || Unquote(expr, false, false).size() < 3 || IsWhollyQuoted(expr))
    return false;
  int bestPos = 0;
  std::wstring bestLeft, bestRight, bestOp;
  for (std::wstring_view candidate : {std::wstring_view(L"-"), std::wstring_view(L"+")}) {
    int s = 1;
    for (;;) {
      std::wstring l, r;
      int p = SplitAtOperator(candidate, expr, l, r, s, CompareMode::Exact, true, false);
      if (p == 0) break;
      bool reject = l.empty() || r.empty() || r == L"+" || r == L"-" ||
                    (!l.empty() && (l.back() == L'+' || l.back() == L'-'));
      if (!reject) {
        if (p > bestPos) {
          bestPos = p;
          bestLeft = std::move(l);
          bestRight = std::move(r);
          bestOp = std::wstring(candidate);
        }
        break;
      }
      if (p <= 1) break;
      s = p + 1;
    }
  }
  if (bestPos == 0) return false;
  left = std::move(bestLeft);
  right = std::move(bestRight);
  op = std::move(bestOp);
  return !left.empty() && !right.empty();
}

bool IsWrappedInParens(std::wstring_view text) {
  if (text.empty() || !IsEnclosedBy(text, L"(", L")")) return false;
  TopLevelState st;
  for (size_t i = 0; i < text.size(); ++i) {
    st.Feed(text[i]);
    if (text[i] == L')' && !st.inDouble && !st.inSingle && st.depth == 0 && i + 1 < text.size())
      return false;
  }
  return st.depth == 0;
}

std::wstring StripOuterParens(std::wstring_view text, bool& stripped) {
  stripped = false;
  std::wstring t(text);
  while (IsWrappedInParens(t)) {
    stripped = true;
    t = Trim(std::wstring_view(t).substr(1, t.size() - 2));
  }
  return t;
}

bool SplitLogical(std::wstring_view expr, std::wstring& left, std::wstring& right, std::wstring& op) {
  // "or" binds weakest; within a group the rightmost operator splits first,
  // so chains group from the left.
  static constexpr std::wstring_view kGroups[][3] = {{L"or", L"xor", L"||"}, {L"and", L"&&", L""}};
  for (const auto& group : kGroups) {
    int best = 0;
    for (std::wstring_view candidate : group) {
      if (candidate.empty()) continue;
      std::wstring l, r;
      int p = SplitAtOperator(candidate, expr, l, r, 1, CompareMode::Text, true, true);
      if (p > best && !l.empty() && !r.empty()) {
        best = p;
        left = std::move(l);
        right = std::move(r);
        op = std::wstring(candidate);
      }
    }
    if (best > 0) return true;
  }
  return false;
}

bool SplitComparison(std::wstring_view expr, std::wstring& left, std::wstring& right, std::wstring& op) {
  static constexpr std::wstring_view kOps[] = {L"==", L"!=", L"<=", L">=", L"<", L">",
                                               L" LikeI ", L" Like ", L" UnLikeI ", L" UnLike "};
  for (std::wstring_view candidate : kOps) {
    int p = SplitAtOperator(candidate, expr, left, right, 1, CompareMode::Text, false, false);
    if (p > 0) {
      op = std::wstring(candidate);
      return true;
    }
  }
  return false;
}

std::wstring CombineLogical(std::wstring_view op, std::wstring_view left, std::wstring_view right,
                            std::wstring& errorText) {
  auto a = TextToBool(left), b = TextToBool(right);
  if (!a || !b) {
    errorText = L"Type mismatch\n" + std::wstring(left) + L" " + std::wstring(op) + L" " + std::wstring(right);
    return {};
  }
  bool r;
  if (EqualsText(op, L"and") || op == L"&&") r = *a && *b;
  else if (EqualsText(op, L"or") || op == L"||") r = *a || *b;
  else if (EqualsText(op, L"xor")) r = *a != *b;
  else {
    errorText = L"Unknown operator: " + std::wstring(op);
    return {};
  }
  return r ? L"True" : L"False";
}

}  // namespace nv
