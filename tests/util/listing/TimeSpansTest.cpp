#include "platform/Win.h"
#include "util/listing/TimeSpans.h"

#include <gtest/gtest.h>

namespace {

constexpr double kSec = 1000, kMin = 60 * kSec, kHour = 60 * kMin, kDay = 24 * kHour;
constexpr double kYear = 31556952000.0;

TEST(FormatTimeSpan, Cases) {
  const struct {
    double ms;
    const wchar_t* sep;
    int32_t maximum;
    bool compact, withMs, round;
    const wchar_t* expected;
  } cases[] = {
      {0.4, L" ", 0, true, true, true, L"0 secs"},
      {-0.4, L" ", 0, false, true, true, L"0 secs"},
      {250, L" ", 0, true, true, false, L"250ms"},
      {250, L" ", 0, false, true, false, L"250 ms"},
      {250, L" ", 0, true, false, false, L"0s"},
      {250, L" ", 0, false, false, false, L"0 secs"},
      {999.7, L" ", 0, false, false, false, L"0 secs"},
      {90 * kSec, L"  ", 2, false, false, true, L"1 min  30 secs"},
      {90 * kSec, L" ", 2, true, false, true, L"1min 30s"},
      {59 * kMin + 45 * kSec, L" ", 1, false, false, true, L"1 hr"},
      {2 * kMin + 30 * kSec, L" ", 1, false, false, true, L"2 mins"},
      {2 * kMin + 31 * kSec, L" ", 1, false, false, true, L"3 mins"},
      {kYear + 10 * kDay, L"  ", 2, false, false, true, L"1 year  0 months"},
      {-3 * kDay, L" ", 0, false, false, true, L"-3 days"},
      {-3 * kDay, L" ", 1, false, false, true, L"-3 days"},
      {kHour + 5 * kMin + 7 * kSec + 9, L" ", 0, true, true, false, L"1h 05min 07s 9ms"},
      {3 * kDay + 4 * kMin, L" ", 0, false, false, false, L"3 days 4 mins"},  // no limit: zeros skipped
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.expected, nv::FormatTimeSpan(c.ms, c.sep, c.maximum, c.compact, c.withMs, c.round)) << c.ms;
}

TEST(FormatAge, ThirtySixHoursAgo) {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  EXPECT_EQ(L"1 day  12 hrs", nv::FormatAge(nv::SystemTimeToDateMs(now) - 1.5));
}

TEST(ItemTexts, PadLeftAndNameExtension) {
  EXPECT_EQ(L"  abc", nv::PadLeft(L"abc", 5));
  EXPECT_EQ(L"abc", nv::PadLeft(L"abc", 2));
  EXPECT_EQ(L"gz", nv::GetNameExtension(L"archive.tar.GZ", true));
  EXPECT_EQ(L"GZ", nv::GetNameExtension(L"archive.tar.GZ", false));
  EXPECT_EQ(L"", nv::GetNameExtension(L"README", true));
}

}  // namespace
