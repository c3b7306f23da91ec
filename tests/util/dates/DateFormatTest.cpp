#include "settings/keys/SettingVars.h"
#include "util/dates/DateFormat.h"
#include "util/dates/DateLocale.h"
#include <gtest/gtest.h>

namespace {

TEST(DateCore, SerialsAndParts) {
  EXPECT_EQ(nv::MakeDate(1899, 12, 30), 0);
  EXPECT_EQ(nv::MakeDate(2024, 3, 6), 45357);
  EXPECT_EQ(nv::MakeDate(1899, 12, 29, 12), -1.5) << "before the epoch the time counts forward";
  nv::DateParts p = nv::SplitDate(-1.5);
  EXPECT_EQ(p.day, 29);
  EXPECT_EQ(p.hour, 12);
  p = nv::SplitDate(nv::MakeDate(2024, 2, 29, 23, 59, 59.6));
  EXPECT_EQ(p.month, 3) << "rounds to the next whole second";
  EXPECT_EQ(p.day, 1);
  EXPECT_EQ(nv::WeekdayOf(nv::MakeDate(2024, 3, 6)), 4);  // Wednesday
  EXPECT_EQ(nv::MakeDate(2024, 14, 1), nv::MakeDate(2025, 2, 1));
  SYSTEMTIME odd{};
  odd.wYear = 30;
  odd.wMonth = 5;
  odd.wDay = 2;
  odd.wHour = 25;
  EXPECT_EQ(nv::SystemTimeToDateClamped(odd), nv::MakeDate(100, 5, 2, 23));
  EXPECT_EQ(odd.wYear, 100) << "the clamped fields are written back";
}

TEST(FormatDateEx, FormatCodes) {
  const nv::Date d = nv::MakeDate(2024, 3, 7, 9, 5, 2);
  const nv::Date pm = nv::MakeDate(2024, 3, 6, 14, 30, 0);
  struct Case {
    nv::Date date;
    const wchar_t* format;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {d, L"yyyy-mm-dd hh:nn:ss", L"2024-03-07 09:05:02"},
      {d, L"d/m/yy h:n:s", L"7/3/24 9:5:2"},
      {d, L"ddd dddd mmm mmmm", L"Thu Thursday Mar March"},
      {d, L"hh:mm", L"09:05"},
      {d, L"ddddd", L"3/7/2024"},
      {d, L"dddddd", L"Thursday, March 7, 2024"},
      {d, L"q y w ww", L"1 67 5 10"},
      {pm, L"h:nn AM/PM", L"2:30 PM"},
      {d, L"hh:nn a/p", L"09:05 a"},
      {pm, L"h AMPM", L"2 PM"},
      {d, L"\"Date:\" \\d yyyy", L"Date: d 2024"},
      {pm, L"ttttt", L"2:30:00 PM"},
      {pm, L"yyyy-mm-dd ISOWeek", L"2024-03-06 2024-W10-3"},
      {pm, L"isoweek", L"i0o4eek"},
      {pm, L"Long Date hh:nn", L"Wednesday, March 6, 2024 14:30"},
      {pm, L"c", L"3/6/2024 2:30:00 PM"},
  };
  for (const auto& c : cases) {
    bool ok = false;
    EXPECT_EQ(nv::FormatDateEx(c.date, c.format, -1, ok), c.expected) << c.format;
    EXPECT_TRUE(ok) << c.format;
  }
}

TEST(FormatDateEx, EmptyFormatAndNoDate) {
  bool ok = false;
  EXPECT_EQ(nv::FormatDateEx(nv::MakeDate(2024, 3, 6, 14, 30), L"", -1, ok), L"3/6/2024 2:30:00 PM");
  EXPECT_EQ(nv::FormatDateEx(nv::MakeDate(2024, 3, 6), L"", -1, ok), L"3/6/2024");
  EXPECT_EQ(nv::FormatDateEx(0.5, L"", -1, ok), L"12:00:00 PM");
  EXPECT_FALSE(ok);
  EXPECT_EQ(nv::FormatDateEx(0, L"yyyy", -1, ok), L"");
  EXPECT_FALSE(ok);
}

TEST(FormatDateEx, SecondFractions) {
  const nv::Date d = nv::MakeDate(2024, 2, 9, 10, 0, 5);
  EXPECT_EQ(nv::FormatDateEx(d, L"ss.fff", -1), L"05.fff");
  EXPECT_EQ(nv::FormatDateEx(d, L"ss.ff", 9999999), L"05.99");
  EXPECT_EQ(nv::FormatDateEx(d, L"ss.fff f", 1234567), L"05.123 f");
  EXPECT_EQ(nv::FormatDateEx(d, L"ss.fffffff", 1234567), L"05.1234567");
  EXPECT_EQ(nv::FormatDateEx(d, L"ss.fff", 50000), L"05.005");
  // An f inside a month name is no fraction digit.
  nv::DateLocale fr = nv::DateLocale::EnglishUS();
  fr.monthNames[1] = L"f\u00E9vrier";
  nv::SetDateLocale(fr);
  EXPECT_EQ(nv::FormatDateEx(d, L"mmmm f", 1234567), L"f\u00E9vrier 1");
  nv::SetDateLocale(nv::DateLocale::EnglishUS());
  EXPECT_EQ(nv::FillSecondsFraction(L"f", 1234567), L"1");
}

TEST(IsoWeekText, WeekDates) {
  struct Case {
    int y, m, d;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {2024, 12, 31, L"2025-W01-2"}, {2021, 1, 1, L"2020-W53-5"}, {2024, 3, 6, L"2024-W10-3"},
      {2007, 12, 31, L"2008-W01-1"}, {2019, 12, 30, L"2020-W01-1"}, {2020, 12, 31, L"2020-W53-4"},
      {2023, 1, 1, L"2022-W52-7"},
  };
  for (const auto& c : cases) EXPECT_EQ(nv::IsoWeekText(nv::MakeDate(c.y, c.m, c.d, 13)), c.expected);
  nv::settings::SundayFirst = 1;
  EXPECT_EQ(nv::IsoWeekText(nv::MakeDate(2024, 3, 3)), L"2024-W10-1");
  nv::settings::SundayFirst = 0;
}

}  // namespace
