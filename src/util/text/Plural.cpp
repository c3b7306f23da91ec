#include "util/text/Plural.h"
#include "util/text/NumberFormat.h"
#include "util/text/Operators.h"
#include "util/text/TextCore.h"
#include "util/text/Tokens.h"
#include <charconv>
#include <cmath>
#include <map>

namespace nv {

namespace {

const std::vector<std::wstring> kRules[8] = {
    {L""},
    {L"n == 1", L""},
    {L"n == 0 || n == 1", L""},
    {L"n == 0", L"n == 1", L""},
    {L"(n % 10 == 1) && (n % 100 != 11)",
     L"(n % 10 >= 2) && (n % 10 <= 4) && ((n % 100 < 12) || (n % 100 > 14))",
     L"(n % 10 == 0) || (n % 10 >= 5) || (n % 10 <= 9) || (n % 100 >= 11) || (n % 100 <= 14)", L""},
    {L"n == 0", L"n == 1", L"n == 2", L"(n % 100 >= 3) && (n % 100 <= 10)",
     L"(n % 100 >= 11) && (n % 100 <= 99)", L""},
    {L"n == 1", L"(n % 10 >= 2) && (n % 10 <= 4) && ((n % 100 < 12) || (n % 100 > 14))",
     L"(n % 10 == 0) || (n % 10 == 1) || ((n >= 5) && (n <= 21)) || (n % 10 >= 5) || (n % 10 <= 9)", L""},
    {L"n == 1", L"n >= 2 && n <= 4", L""},
};

// A Double as decimal text without exponent, 15 significant digits.
std::wstring DecimalText(double v) {
  char buf[512];
  double r = v;
  if (r != 0) {
    char sci[64];
    auto e = std::to_chars(sci, sci + sizeof sci, r, std::chars_format::scientific, 14);
    *e.ptr = 0;
    r = std::strtod(sci, nullptr);
  }
  auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed);
  return std::wstring(buf, res.ptr);
}

}  // namespace

const std::vector<std::wstring>& PluralRuleConditions(int rule) {
  static const std::vector<std::wstring> kNone;
  return rule >= 1 && rule <= 8 ? kRules[rule - 1] : kNone;
}

std::wstring EvalArithmetic(std::wstring_view op, std::wstring_view left, std::wstring_view right,
                            std::wstring& errorText) {
  bool isNum, hasDec;
  double a = LeadingNumber(left, isNum, hasDec);
  if (!isNum) a = 0;
  double b = LeadingNumber(right, isNum, hasDec);
  if (!isNum) b = 0;
  double r = 0;
  std::wstring failure;
  if (op == L"^") r = std::pow(a, b);
  else if (op == L"*") r = a * b;
  else if (op == L"/") {
    if (b == 0) failure = a == 0 ? L"Overflow" : L"Division by zero";
    else r = a / b;
  } else if (op == L"+") r = a + b;
  else if (op == L"-") r = a - b;
  else if (op == L"\\" || op == L"%") {
    double ia = RoundNum(a, 0), ib = RoundNum(b, 0);
    if (op == L"\\") {
      if (ib == 0) failure = L"Division by zero";
      else r = std::trunc(ia / ib);
    } else if (ia > 2147483647.0 || ib > 2147483647.0) {
      r = ib == 0 ? 0 : ia - ib * std::trunc(ia / ib);
    } else if (ib != 0) {
      r = std::fmod(ia, ib);
    }
  }
  if (failure.empty() && (!std::isfinite(r) || std::fabs(r) > 7.9228162514264337593543950335e28))
    failure = L"Overflow";
  if (!failure.empty()) {
    errorText = failure + L"\n" + FormatInvariant(a) + L" " + std::wstring(op) + L" " + FormatInvariant(b);
    return {};
  }
  return DecimalText(r);
}

std::wstring EvalExpression(std::wstring_view expr, std::wstring& errorText) {
  bool stripped;
  std::wstring e = StripOuterParens(expr, stripped);
  if (stripped) {
    std::wstring own;
    return EvalExpression(e, own);
  }
  std::wstring left, right, op;
  if (SplitLogical(e, left, right, op)) {
    std::wstring errL, errR;
    std::wstring combined =
        CombineLogical(op, EvalExpression(left, errL), EvalExpression(right, errR), errorText);
    auto b = TextToBool(combined);
    return b.value_or(false) ? L"1" : L"0";
  }
  left.clear();
  right.clear();
  op.clear();
  if (SplitComparison(e, left, right, op)) {
    std::wstring errL, errR;
    return EvalComparison(op, EvalExpression(left, errL), EvalExpression(right, errR), errorText) ? L"1"
                                                                                                    : L"0";
  }
  left.clear();
  right.clear();
  op.clear();
  if (SplitArithmetic(e, left, right, op)) {
    std::wstring errL, errR;
    return EvalArithmetic(op, EvalExpression(left, errL), EvalExpression(right, errR), errorText);
  }
  if (SplitAtOperator(L"%", e, left, right, 1, CompareMode::Exact, true, false) > 0 && !left.empty() &&
      !right.empty()) {
    std::wstring errL, errR;
    return EvalArithmetic(L"%", EvalExpression(left, errL), EvalExpression(right, errR), errorText);
  }
  return e;
}

bool EvalCondition(std::wstring_view condition) {
  std::wstring error;
  return EqualsText(EvalExpression(condition, error), L"1");
}

namespace {

// The 1-based form that `rule` chooses for the count, 0 for an unknown rule.
// The rules never change, so the answers for recent counts are kept.
int ChooseForm(int rule, double count) {
  const auto& conditions = PluralRuleConditions(rule);
  if (conditions.empty()) return 0;
  // A fractional count is written with the user's decimal separator, which
  // is the one LeadingNumber reads.
  const std::wstring magnitude = ReplaceAll(FormatInvariant(std::fabs(count)), L".", UserDecimalSeparator());
  static std::map<std::pair<int, std::wstring>, int> recent;
  auto key = std::make_pair(rule, magnitude);
  if (auto hit = recent.find(key); hit != recent.end()) return hit->second;
  int chosen = 0;
  for (size_t i = 0; i < conditions.size(); ++i) {
    if (conditions[i].empty() || EvalCondition(ReplaceAll(conditions[i], L"n", magnitude))) {
      chosen = static_cast<int>(i) + 1;
      break;
    }
  }
  if (recent.size() >= 512) recent.clear();
  recent.emplace(std::move(key), chosen);
  return chosen;
}

}  // namespace

std::wstring RenderPlaceholder(double count, std::wstring_view body, int rule, int decimals) {
  if (EqualsText(body, L"#")) {
    if (decimals > 0) return FormatNumber(count, IsIntegral(count) ? 0 : decimals);
    return FormatNum(count, true);
  }
  if (EqualsText(body, L"#b")) return FormatFileSize(count, FileSizeOptions{false, false, 0, false});
  const int chosen = ChooseForm(rule, count);
  if (chosen == 0) return std::wstring(body);
  std::wstring form = TokenAt(body, chosen, L";");
  if (form.find(L'#') != std::wstring::npos) return ReplaceAll(form, L"#", FormatNum(count, true));
  if (form.find(L'%') != std::wstring::npos) return ReplaceAll(form, L"%", FormatInvariant(count));
  if (form.find(L'~') != std::wstring::npos) {
    std::wstring stem;
    size_t bar = body.find(L'|');
    if (bar != std::wstring_view::npos && bar > 0) {
      stem = std::wstring(body.substr(0, bar));
      if (chosen == 1) form = form.size() > bar + 1 ? form.substr(bar + 1) : std::wstring();
    } else {
      stem = TokenAt(body, 1, L";");
    }
    return ReplaceAll(form, L"~", stem);
  }
  return form;
}

}  // namespace nv
