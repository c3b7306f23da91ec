#include "util/text/NumberFormat.h"
#include "util/text/TextEnv.h"
#include <gtest/gtest.h>

namespace {

TEST(FormatFileSize, Table) {
  using O = nv::FileSizeOptions;
  struct Case {
    double size;
    O opt;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {0, {}, L"0 bytes"},
      {0.5, {}, L"1 bytes"},
      {999, {}, L"999 bytes"},
      {1000, {}, L"0.97 KB (1,000 bytes)"},
      {1000, {false, false}, L"0.97 KB"},
      {1536, {false, false}, L"1.50 KB"},
      {1535, {false, false}, L"1.49 KB"},
      {1536, {true, false}, L"2 KB"},
      {1025, {true, false}, L"2 KB"},
      {5000000, {false, true, 1000000}, L"4.76 MB"},
      {5000000, {false, true, 0}, L"4.76 MB (5,000,000 bytes)"},
      {1024000, {false, false}, L"0.97 MB"},
      {1152921504606846976.0, {true, false}, L"1.00 EB"},
  };
  for (const auto& c : cases) EXPECT_EQ(nv::FormatFileSize(c.size, c.opt), c.expected) << c.size;
}

TEST(FormatFileSize, UnitWordsFollowTheLanguageUnlessEnglish) {
  auto& env = nv::GetTextEnv();
  auto saved = env;
  env.interfaceString = [](int i) { return i == 391 ? std::wstring(L" Ko") : std::wstring(L"?"); };
  env.bytesUnitWord = L"octets";
  EXPECT_EQ(nv::FormatFileSize(1536), L"1.50 Ko (1,536 octets)");
  EXPECT_EQ(nv::FormatFileSize(1536, {false, true, 0, true}), L"1.50 KB (1,536 octets)");
  EXPECT_EQ(nv::FormatFileSize(10, {false, true, 0, true}), L"10 bytes");
  EXPECT_EQ(nv::UnitWord(12, false), L"");
  env = saved;
}

TEST(FormatNum, UserAndInvariantForms) {
  EXPECT_EQ(nv::FormatNum(1234567.5), L"1,234,568");
  EXPECT_EQ(nv::FormatNum(-1234.4), L"-1,234");
  EXPECT_EQ(nv::FormatNum(0.1, false), L"0.1");
  EXPECT_EQ(nv::FormatNum(1e20, false), L"1E+20");
  EXPECT_EQ(nv::FormatNum2Dec(0.5), L"0.50");
  nv::NumberLocale de;
  de.decimalSep = L",";
  de.thousandSep = L".";
  nv::SetNumberLocale(de);
  EXPECT_EQ(nv::FormatNum2Dec(1234.5), L"1.234,50");
  EXPECT_EQ(nv::FormatNum(0.1, false), L"0.1") << "the en-US form ignores the locale";
  de.grouping = L"3;2;0";
  de.negativeOrder = 0;
  nv::SetNumberLocale(de);
  EXPECT_EQ(nv::FormatNum(-12345678), L"(1.23.45.678)");
  nv::SetNumberLocale(nv::NumberLocale::EnglishUS());
}

TEST(NumericHelpers, RoundPercentClampParse) {
  EXPECT_EQ(nv::RoundNum(2.5, 0), 3);
  EXPECT_EQ(nv::RoundNum(-2.5, 0), -3);
  EXPECT_EQ(nv::RoundNum(1.005, 2), 1.01);
  EXPECT_EQ(nv::RoundNum(2.675, 2), 2.68);
  EXPECT_EQ(nv::RoundNum(1.23456, 3), 1.235);
  EXPECT_EQ(nv::PercentDone(1, 1000), 1);
  EXPECT_EQ(nv::PercentDone(999, 1000), 99);
  EXPECT_EQ(nv::PercentDone(1000, 1000), 100);
  EXPECT_EQ(nv::PercentDone(0, 0), 100);
  EXPECT_EQ(nv::PercentDone(5, 0), 0);
  EXPECT_EQ(nv::PercentDone(1, 8), 12) << "12.5 rounds half to even";
  EXPECT_EQ(nv::ClampToStep(10, 5, 100, 0), 10);
  EXPECT_EQ(nv::ClampToStep(-100, 57, 100, 5), 55);
  EXPECT_EQ(nv::ClampToStep(-100, -7, 100, 5), -5);
  EXPECT_EQ(nv::ClampToStep(100, 5, 10, 0), 100) << "an inverted range: the minimum wins";
  EXPECT_EQ(nv::ParseLong(L""), 0);
  EXPECT_EQ(nv::ParseLong(L"12"), 12);
  EXPECT_EQ(nv::ParseLong(L"50% done"), 50);
  EXPECT_EQ(nv::ParseLong(L"abc"), 0);
  EXPECT_EQ(nv::ParseLong(L" 2.5 "), 2);
  EXPECT_EQ(nv::ParseLong(L"1,234"), 1234);
  EXPECT_EQ(nv::ParseLong(L"99999999999"), 0);
  EXPECT_EQ(nv::CeilLong(1.0001), 2);
  EXPECT_EQ(nv::CeilLong(-1.5), -1);
  EXPECT_EQ(nv::FormatUnitAmount(1.999), L"1.99");
}

}  // namespace
