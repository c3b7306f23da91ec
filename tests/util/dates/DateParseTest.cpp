#include "util/dates/DateFormat.h"
#include "util/dates/DateLocale.h"
#include "util/dates/DateParse.h"
#include <gtest/gtest.h>

namespace {

// Records the texts that reach the date-from-text conversion and converts
// them as the system does.
struct ConverterSpy {
  std::vector<std::wstring> seen;
  std::wstring refuse;  // texts holding this are refused, as some locales' conversion does
  explicit ConverterSpy(std::wstring refuseText = L"\x1") : refuse(std::move(refuseText)) {
    nv::SetDateFromTextConverter([this](std::wstring_view t, unsigned long lcid) -> std::optional<nv::Date> {
      seen.emplace_back(t);
      if (t.find(refuse) != std::wstring_view::npos) return std::nullopt;
      std::wstring copy(t);
      DATE d = 0;
      if (FAILED(::VarDateFromStr(copy.data(), lcid, 0, &d))) return std::nullopt;
      return d;
    });
  }
  ~ConverterSpy() { nv::SetDateFromTextConverter(nullptr); }
};

TEST(IsDateText, RejectionsAndSystemForms) {
  struct Case {
    const wchar_t* text;
    bool expected;
  };
  const Case cases[] = {
      {L"12/2024", false},  {L"3/4/2024", true},         {L"12:30:45", false},
      {L"1:30 pm today", false}, {L"3/4/5", false},       {L"2024-03-07 14:05:06", true},
      {L"hello world", false},   {L"07-Mar-2024", true},
  };
  for (const auto& c : cases) EXPECT_EQ(nv::IsDateText(c.text), c.expected) << c.text;
  EXPECT_TRUE(nv::IsDateText(L"2024-03-07 14:05:06Z", true));
  EXPECT_TRUE(nv::IsDateText(L"2024-03-07 14:05:06.25", true));
}

TEST(ParseDateText, ToDateAndCanonicalForm) {
  EXPECT_EQ(nv::ParseDateText(L"2024-03-07 14:05:06"), nv::MakeDate(2024, 3, 7, 14, 5, 6));
  EXPECT_EQ(nv::ParseDateText(L"no date here"), 0);
  EXPECT_EQ(nv::FormatDateEx(nv::ParseDateText(L"no date here"), L"yyyy"), L"");
  std::wstring t = L"3/7/2024 2:05:06 PM";
  nv::NormalizeDateText(t);
  EXPECT_EQ(t, L"2024-03-07 14:05:06");
  t = L"3/7/2024 2:05:06 \x03BC\x03BC";
  nv::NormalizeDateText(t);
  EXPECT_EQ(t, L"2024-03-07 14:05:06") << "the Greek afternoon designator";
  t = L"not a date \x03BC\x03BC";
  nv::NormalizeDateText(t);
  EXPECT_EQ(t, L"not a date pm");
}

TEST(ParseDateText, WeekdayPrefixAndCompactForms) {
  nv::DateLocale loc = nv::DateLocale::EnglishUS();
  loc.shortDate = L"ddd M/d/yyyy";
  nv::SetDateLocale(loc);
  {
    ConverterSpy spy;
    nv::ParseDateText(L"Mo 3/7/2024");
    ASSERT_FALSE(spy.seen.empty());
    EXPECT_EQ(spy.seen.back(), L"3/7/2024");
  }
  loc.shortDate = L"ddMMMyyyy";
  nv::SetDateLocale(loc);
  {
    ConverterSpy spy(L"Mar2024");
    EXPECT_EQ(nv::ParseDateText(L"07Mar2024 14:05"), nv::MakeDate(2024, 3, 7, 14, 5));
    EXPECT_EQ(spy.seen.back(), L"07-Mar-2024 14:05");
    EXPECT_EQ(nv::ExpandCompactDate(L"7Mar2024"), L"7Mar2024");
  }
  loc.shortDate = L"yyyyMMMdd";
  nv::SetDateLocale(loc);
  {
    ConverterSpy spy(L"Mar07");
    EXPECT_EQ(nv::ExpandCompactDate(L"2024Mar07 1:00"), L"2024-Mar-07 1:00");
  }
  nv::SetDateLocale(nv::DateLocale::EnglishUS());
  ConverterSpy spy;
  nv::ParseDateText(L"Mo 3/7/2024");
  EXPECT_EQ(spy.seen.back(), L"Mo 3/7/2024") << "no weekday in the short date: the whole text goes on";
}

TEST(DateZones, OffsetsAndZ) {
  struct Case {
    const wchar_t* text;
    bool found;
    int position, minutes;
  };
  const Case cases[] = {
      {L"2024-03-07 14:05:06+02:00", true, 20, 120},
      {L"2024-03-07 14:05-0530", true, 17, -330},
      {L"2024-03-07 14:05:06-03", true, 20, -180},
      {L"2024-03-07 14:05:06-00:30", true, 20, -30},
      {L"2024-03-07 14:05:06", false, 0, 0},
      {L"07.03.2024 14:05+01:00", false, 0, 0},
  };
  for (const auto& c : cases) {
    int pos = 0, minutes = 99;
    EXPECT_EQ(nv::FindZoneOffset(c.text, pos, minutes), c.found) << c.text;
    if (c.found) {
      EXPECT_EQ(pos, c.position) << c.text;
      EXPECT_EQ(minutes, c.minutes) << c.text;
    }
  }
  bool hasZone;
  int offset;
  std::wstring zone;
  EXPECT_EQ(nv::SplitDateZone(L"2024-03-07 14:05:06Z", hasZone, offset, zone), L"2024-03-07 14:05:06");
  EXPECT_TRUE(hasZone);
  EXPECT_EQ(zone, L"Z");
  EXPECT_EQ(nv::SplitDateZone(L"Zanzibar 2024", hasZone, offset, zone), L"");
  EXPECT_EQ(nv::SplitDateZone(L"2024-03-07 14:05+01:00", hasZone, offset, zone), L"2024-03-07 14:05");
  EXPECT_EQ(offset, 60);
  EXPECT_EQ(zone, L"+01:00");
}

TEST(TrimSecondsFraction, Table) {
  struct Case {
    const wchar_t* text;
    const wchar_t* rest;
    int ticks;
  };
  const Case cases[] = {
      {L"2024-03-07 14:05:06.1234567", L"2024-03-07 14:05:06", 1234567},
      {L"2024-03-07 14:05:06.12345678", L"2024-03-07 14:05:06.12345678", -1},
      {L"2024-03-07 14:05:06.25", L"2024-03-07 14:05:06", 2500000},
      {L"2024-03-07 14:05:06.", L"2024-03-07 14:05:06", 0},
      {L"version 1.25", L"version 1.25", -1},
  };
  for (const auto& c : cases) {
    int ticks = 42;
    EXPECT_EQ(nv::TrimSecondsFraction(c.text, ticks), c.rest) << c.text;
    EXPECT_EQ(ticks, c.ticks) << c.text;
  }
}

}  // namespace
