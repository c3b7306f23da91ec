#include "lang/Translate.h"
#include "util/text/Plural.h"
#include "util/text/Templates.h"
#include "util/text/TextEnv.h"
#include <gtest/gtest.h>

namespace {

TEST(FormatCounts, FillsThreeCountsInPasses) {
  const wchar_t* hidden = L"<#> <item;~s> <is;are> hidden.";
  EXPECT_EQ(nv::FormatCounts(hidden, 1), L"1 item is hidden.");
  EXPECT_EQ(nv::FormatCounts(hidden, 3), L"3 items are hidden.");
  EXPECT_EQ(nv::FormatCounts(L" (<#> <file;~s> in <2:#> <2:folder;~s> scanned)", 5, 1),
            L" (5 files in 1 folder scanned)");
  EXPECT_EQ(nv::FormatCounts(L"<#> <2:#> <3:#>", 1, -1, 7), L"1 <2:#> <3:#>")
      << "a third count is ignored without a second";
  EXPECT_EQ(nv::FormatCounts(L"<#> <file;~s> in <2:#> <2:folder;~s>, <3:#> failed", 1000, 2, 0),
            L"1,000 files in 2 folders, 0 failed");
}

TEST(FormatCounts, TranslatesFirst) {
  nv::SetLanguageTable({{L"<#> <file;~s>", L"<#> <Datei;~en>"}});
  EXPECT_EQ(nv::FormatCounts(L"<#> <file;~s>", 2), L"2 Dateien");
  nv::SetLanguageTable({});
  EXPECT_EQ(nv::PluralizeMulti(L"<#> <file;~s>", 2.5, -1, -1, 2), L"2.50 files");
}

TEST(Pluralize, LeavesWhatIsNotItsOwn) {
  EXPECT_EQ(nv::Pluralize(L"<$folder> <2:#> <#>", 4, 1), L"<$folder> <2:#> 4");
  EXPECT_EQ(nv::Pluralize(L"a < b <#", 4, 1), L"a < b <#");
  EXPECT_EQ(nv::Pluralize(L"<0:#>", 1, 1), L"0:1") << "index 0 is count 1 with the whole inner text";
  EXPECT_EQ(nv::Pluralize(L"<>x", 4, 1), L"x");
}

TEST(Pluralize, EmptyRenderingCollapsesBlanks) {
  const wchar_t* sel = L"The following <;#> <$control> <is;are> selected for the <$topic> operation:";
  EXPECT_EQ(nv::Pluralize(sel, 1, 1), L"The following <$control> is selected for the <$topic> operation:");
  EXPECT_EQ(nv::Pluralize(sel, 4, 1), L"The following 4 <$control> are selected for the <$topic> operation:");
  EXPECT_EQ(nv::Pluralize(L"<;x><#>", 1, 1), L"1") << "the next placeholder is still expanded";
}

TEST(Pluralize, TokenModeAndRulePrefixes) {
  const wchar_t* ops = L"<t:move;copy;delete>";
  EXPECT_EQ(nv::Pluralize(L"<t:move;copy;delete>", 2, 1), L"copy");
  EXPECT_EQ(nv::Pluralize(ops, 3, 1), L"delete");
  EXPECT_EQ(nv::Pluralize(ops, -1, 1), L"delete");
  EXPECT_EQ(nv::Pluralize(ops, 0, 1), L"");
  EXPECT_EQ(nv::Pluralize(ops, 4, 1), L"");
  EXPECT_EQ(nv::Pluralize(L"<a;b;c> <a;b;c>", 2, 1, 0, true), L"b <a;b;c>") << "token mode stops after a word";
  EXPECT_EQ(nv::Pluralize(L"<n5:a;b;c;d>", 22, 1), L"b");
  EXPECT_EQ(nv::Pluralize(L"<n9:a;b>", 1, 1), L"a;b") << "an unknown rule leaves the body";
  EXPECT_EQ(nv::Pluralize(L"<n:file;~s>", 2, 1), L"files");
}

TEST(RenderPlaceholder, PluralRules) {
  struct Case {
    int rule;
    double count;
    int form;
  };
  const Case cases[] = {
      {1, 5, 1}, {2, 1, 1},  {2, 0, 2},  {2, 2, 2},   {3, 0, 1}, {3, 1, 1}, {3, 2, 2},
      {5, 1, 1}, {5, 21, 1}, {5, 2, 2},  {5, 22, 2},  {5, 5, 3}, {5, 11, 3}, {5, 12, 3},
      {5, 111, 3}, {6, 0, 1}, {6, 1, 2}, {6, 2, 3},   {6, 3, 4}, {6, 11, 5}, {6, 100, 6},
      {8, 1, 1}, {8, 3, 2},  {8, 5, 3},  {4, 0, 1},   {4, 1, 2}, {4, 7, 3},  {7, 1, 1},
      {7, 3, 2}, {7, 5, 3},  {2, -1, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nv::RenderPlaceholder(c.count, L"1;2;3;4;5;6", c.rule, 0), std::to_wstring(c.form))
        << "rule " << c.rule << " count " << c.count;
  EXPECT_EQ(nv::RenderPlaceholder(1, L"x;y", 0, 0), L"x;y");
}

TEST(RenderPlaceholder, FormsAndFilling) {
  EXPECT_EQ(nv::RenderPlaceholder(1234, L"#", 2, 0), L"1,234");
  EXPECT_EQ(nv::RenderPlaceholder(2.5, L"#", 2, 2), L"2.50");
  EXPECT_EQ(nv::RenderPlaceholder(3, L"#", 2, 2), L"3");
  EXPECT_EQ(nv::RenderPlaceholder(1536, L"#B", 2, 0), L"1.50 KB");
  EXPECT_EQ(nv::RenderPlaceholder(1, L";#", 2, 0), L"");
  EXPECT_EQ(nv::RenderPlaceholder(4, L";#", 2, 0), L"4");
  EXPECT_EQ(nv::RenderPlaceholder(2.5, L"one;% items", 2, 0), L"2.5 items");
  EXPECT_EQ(nv::RenderPlaceholder(1, L"Verzeichnis|~;~se", 2, 0), L"Verzeichnis");
  EXPECT_EQ(nv::RenderPlaceholder(2, L"Verzeichnis|~;~se", 2, 0), L"Verzeichnisse");
  EXPECT_EQ(nv::RenderPlaceholder(1, L"a|b;~s", 2, 0), L"a|b") << "form 1 without ~ is used as it is";
  EXPECT_EQ(nv::RenderPlaceholder(2, L"item", 2, 0), L"") << "a missing form renders empty";
}

TEST(Expressions, ConditionsAndArithmetic) {
  std::wstring err;
  EXPECT_EQ(nv::EvalExpression(L"(5 % 10 == 1) && (5 % 100 != 11)", err), L"0");
  EXPECT_EQ(nv::EvalExpression(L"1 == 1", err), L"1");
  EXPECT_EQ(nv::EvalExpression(L"2 + 3 - 1", err), L"4");
  EXPECT_EQ(nv::EvalArithmetic(L"%", L"-7", L"3", err), L"-1");
  EXPECT_EQ(nv::EvalArithmetic(L"\\", L"7", L"2", err), L"3");
  EXPECT_EQ(nv::EvalArithmetic(L"^", L"2", L"10", err), L"1024");
  EXPECT_EQ(nv::EvalArithmetic(L"%", L"7", L"0", err), L"0");
  EXPECT_TRUE(err.empty());
  EXPECT_EQ(nv::EvalArithmetic(L"/", L"1", L"0", err), L"");
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(nv::EvalCondition(L"n == 1")) << "a condition with no number is false";
  EXPECT_FALSE(nv::EvalCondition(L"1 / 0 == 1"));
}

}  // namespace
