#include "app/util/MsgBox.h"
#include "util/text/Like.h"
#include "util/text/Operators.h"
#include "util/text/TextEnv.h"
#include <gtest/gtest.h>

namespace {

TEST(Like, PatternTable) {
  struct Case {
    const wchar_t* text;
    const wchar_t* pattern;
    bool expected;
  };
  const Case cases[] = {
      {L"Report", L"R*", true},       {L"Report", L"r*", false},     {L"", L"*", true},
      {L"abc", L"a?c", true},         {L"ac", L"a?c", false},        {L"a1", L"a#", true},
      {L"a\xFF11", L"a#", true},      {L"ax", L"a#", false},         {L"b", L"[a-c]", true},
      {L"d", L"[a-c]", false},        {L"d", L"[!a-c]", true},       {L"-", L"[a-]", true},
      {L"abcabd", L"*ab?", true},     {L"abc", L"a\xFF0A", true},    {L"x.txt", L"*.*", true},
      {L"mississippi", L"*ss*ss*", true}, {L"abc", L"abc*?", false},
  };
  for (const auto& c : cases) EXPECT_EQ(nv::Like(c.text, c.pattern), c.expected) << c.text << " " << c.pattern;
  EXPECT_FALSE(nv::TryLike(L"a", L"a[b").has_value()) << "an unclosed list is an invalid pattern";
  EXPECT_FALSE(nv::TryLike(L"a", L"[z-a]").has_value());
  for (const wchar_t* bad : {L"a[b", L"[z-a]", L"x\xFF3Bq"}) EXPECT_FALSE(nv::IsValidLikePattern(bad)) << bad;
  for (const wchar_t* good : {L"c:\\temp\\*", L"[!a-c]#?", L"a]b", L""}) EXPECT_TRUE(nv::IsValidLikePattern(good)) << good;
  EXPECT_TRUE(nv::LikeI(L"Report", L"r*"));
}

TEST(Like, EscapeBrackets) {
  std::wstring t = L"a[b";
  nv::EscapeLikeBrackets(t);
  EXPECT_EQ(t, L"a[[]b");
  EXPECT_TRUE(nv::Like(L"a[b", t));
  t = L"[ab]x[";
  nv::EscapeLikeBrackets(t);
  EXPECT_EQ(t, L"[ab]x[[]");
  t = L"[ab]";
  nv::EscapeLikeBrackets(t, true);
  EXPECT_EQ(t, L"[[]ab]");
  EXPECT_TRUE(nv::HasWildcards(L"a?"));
  EXPECT_FALSE(nv::HasWildcards(L"a[b]"));
}

TEST(EvalComparison, NumbersTextsAndPatterns) {
  std::wstring err;
  EXPECT_FALSE(nv::EvalComparison(L"<", L"10", L"9", err));
  EXPECT_TRUE(nv::EvalComparison(L"<", L"abc", L"ABD", err));
  EXPECT_TRUE(nv::EvalComparison(L"<", L"10", L"9x", err)) << "9x is no number: texts compare";
  EXPECT_TRUE(nv::EvalComparison(L"==", L"ABC", L"abc", err));
  EXPECT_TRUE(nv::EvalComparison(L"==", L"1.0", L"1", err));
  EXPECT_TRUE(nv::EvalComparison(L" Like ", L"Report", L"R*", err));
  EXPECT_FALSE(nv::EvalComparison(L" Like ", L"Report", L"r*", err));
  EXPECT_TRUE(nv::EvalComparison(L" LikeI ", L"Report", L"r*", err));
  EXPECT_TRUE(nv::EvalComparison(L" unlike ", L"Report", L"r*", err)) << "operators ignore case";
  EXPECT_TRUE(nv::EvalComparison(L" Like ", L"a[b", L"a[b", err)) << "a lone [ is literal";
  EXPECT_TRUE(err.empty());
  EXPECT_FALSE(nv::EvalComparison(L"", L"", L"", err));
  EXPECT_FALSE(nv::EvalComparison(L"", L"0", L"", err));
  EXPECT_TRUE(nv::EvalComparison(L"", L"x", L"", err));
  EXPECT_FALSE(nv::EvalComparison(L" Like ", L"a", L"[z-a]", err));
  EXPECT_EQ(err.substr(err.find(L'\n')), L"\na  Like  [z-a]");
}

TEST(EvalComparison, UnknownOperatorWarns) {
  std::wstring shown;
  UINT style = 0;
  nv::SetMessageBoxHook([&](const nv::MessageBoxCall& call) {
    shown = call.prompt;
    style = call.style;
    return std::optional<int>(IDOK);
  });
  std::wstring err;
  EXPECT_FALSE(nv::EvalComparison(L"=", L"1", L"1", err));
  EXPECT_EQ(shown, L"Unknown operator: =");
  EXPECT_EQ(style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  nv::SetMessageBoxHook([](const nv::MessageBoxCall&) { return std::optional<int>(IDOK); });
}

TEST(LeadingNumber, Table) {
  struct Case {
    const wchar_t* text;
    double value;
    bool isNumber, hasDecimal;
  };
  const Case cases[] = {
      {L"12abc", 12, false, false}, {L"-3.5", -3.5, true, true}, {L"1.2.3", 1.2, false, true},
      {L"5-", 5, false, false},     {L"  42 ", 42, true, false}, {L"-", 0, false, false},
      {L"", 0, false, false},       {L"+7", 7, true, false},
  };
  for (const auto& c : cases) {
    bool n, d;
    EXPECT_EQ(nv::LeadingNumber(c.text, n, d), c.value) << c.text;
    EXPECT_EQ(n, c.isNumber) << c.text;
    EXPECT_EQ(d, c.hasDecimal) << c.text;
  }
}

TEST(ExpressionScanning, TokensQuotesAndParens) {
  EXPECT_TRUE(nv::IsVariableToken(L"<curitem>"));
  EXPECT_FALSE(nv::IsVariableToken(L"<a><b>"));
  EXPECT_FALSE(nv::IsVariableToken(L"<>"));
  EXPECT_TRUE(nv::IsWhollyQuoted(L"\"say \"\"hi\"\"\""));
  EXPECT_FALSE(nv::IsWhollyQuoted(L"\"a\" & \"b\""));
  EXPECT_TRUE(nv::IsWrappedInParens(L"((a))"));
  EXPECT_FALSE(nv::IsWrappedInParens(L"(a)(b)"));
  EXPECT_FALSE(nv::IsWrappedInParens(L"(a"));
  EXPECT_TRUE(nv::IsWrappedInParens(L"(\")\")"));
  bool stripped;
  EXPECT_EQ(nv::StripOuterParens(L"(( a ))", stripped), L"a");
  EXPECT_TRUE(stripped);
  EXPECT_EQ(nv::StripOuterParens(L"(a)(b)", stripped), L"(a)(b)");
  EXPECT_FALSE(stripped);
}

TEST(ExpressionScanning, TopLevelSearch) {
  EXPECT_EQ(nv::InStrTopLevel(L"\"a,b\",c", L",", 1), 6);
  EXPECT_EQ(nv::InStrTopLevel(L"'a,b',c", L",", 1), 6);
  EXPECT_EQ(nv::InStrTopLevel(L"'a,b',c", L",", 1, nv::CompareMode::Exact, false, true), 3);
  EXPECT_EQ(nv::InStrTopLevel(L"(a,b),c", L",", 1), 6);
  EXPECT_EQ(nv::InStrTopLevel(L"a,(b,c)", L",", 1, nv::CompareMode::Exact, true), 2);
  EXPECT_EQ(nv::InStrTopLevel(L"a,b,c", L",", 4, nv::CompareMode::Exact, true), 2);
  EXPECT_EQ(nv::InStrTopLevel(L"a,b", L",", 2, nv::CompareMode::Exact, true), 0);
  std::wstring l, r;
  EXPECT_EQ(nv::SplitAtOperator(L"and", L"band x", l, r, 1, nv::CompareMode::Text, false, true), 0);
  EXPECT_EQ(nv::SplitAtOperator(L"and", L"band and x", l, r, 1, nv::CompareMode::Text, false, true), 6);
  EXPECT_EQ(l, L"band");
  EXPECT_EQ(r, L"x");
}

TEST(ExpressionScanning, SplitArithmetic) {
  struct Case {
    const wchar_t* expr;
    bool ok;
    const wchar_t *left, *op, *right;
  };
  const Case cases[] = {
      {L"a - b + c", true, L"a - b", L"+", L"c"},
      {L"x + -y", true, L"x", L"+", L"-y"},
      {L"x - +y", true, L"x", L"-", L"+y"},
      {L"-x", false, L"", L"", L""},
      {L"\"a - b\"", false, L"", L"", L""},
      {L"(a - b) * c", false, L"", L"", L""},
  };
  for (const auto& c : cases) {
    std::wstring l, r, op;
    EXPECT_EQ(nv::SplitArithmetic(c.expr, l, r, op), c.ok) << c.expr;
    if (!c.ok) continue;
    EXPECT_EQ(l, c.left) << c.expr;
    EXPECT_EQ(op, c.op) << c.expr;
    EXPECT_EQ(r, c.right) << c.expr;
  }
}

}  // namespace
