#include "util/dates/DateFormat.h"
#include "util/dates/FileTimes.h"
#include <gtest/gtest.h>

namespace {

FILETIME Utc(int y, int m, int d, int h, int n, int s, int ticks = 0) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(y);
  st.wMonth = static_cast<WORD>(m);
  st.wDay = static_cast<WORD>(d);
  st.wHour = static_cast<WORD>(h);
  st.wMinute = static_cast<WORD>(n);
  st.wSecond = static_cast<WORD>(s);
  FILETIME ft{};
  ::SystemTimeToFileTime(&st, &ft);
  nv::SetFileTimeSubTicks(ft, ticks);
  return ft;
}

TEST(FileTimes, LocalTimeUsesTheRuleOfTheFilesOwnDate) {
  // The pinned zone is UTC+1 in winter and UTC+2 in summer, whatever today is.
  EXPECT_EQ(nv::FormatDateEx(nv::FileTimeToDate(Utc(2024, 7, 15, 12, 0, 0), true), L"hh:nn"), L"14:00");
  EXPECT_EQ(nv::FormatDateEx(nv::FileTimeToDate(Utc(2024, 1, 15, 12, 0, 0), true), L"hh:nn"), L"13:00");
  EXPECT_EQ(nv::FormatDateEx(nv::FileTimeToDate(Utc(2024, 1, 15, 12, 0, 0), false), L"hh:nn"), L"12:00");
  EXPECT_EQ(nv::FormatDateEx(nv::UtcDateToLocal(nv::MakeDate(2024, 7, 15, 12, 0, 0.4)), L"hh:nn:ss"),
            L"14:00:00");
}

TEST(FileTimes, SubSecondTicks) {
  FILETIME ft = Utc(2024, 7, 15, 12, 0, 0, 1234567);
  EXPECT_EQ(nv::FileTimeSubSecondTicks(ft), 1234567);
  FILETIME local{};
  ASSERT_TRUE(nv::FileTimeToLocalTime(ft, local, true));
  EXPECT_EQ(nv::FileTimeSubSecondTicks(local), 1234567);
  ASSERT_TRUE(nv::FileTimeToLocalTime(ft, local, false));
  EXPECT_EQ(nv::FileTimeSubSecondTicks(local), 1230000) << "the calendar form keeps milliseconds only";
  FILETIME same = ft;
  ASSERT_TRUE(nv::FileTimeToLocalTime(same, same, true));
  EXPECT_EQ(nv::FileTimeSubSecondTicks(same), 1234567);
  nv::Date whole = nv::FileTimeToDateEx(ft, false, false);
  nv::Date withMs = nv::FileTimeToDateEx(ft, false, true);
  EXPECT_EQ(whole, nv::MakeDate(2024, 7, 15, 12, 0, 0));
  EXPECT_GT(withMs, whole);
  EXPECT_LT(withMs - whole, 0.2 / 86400);
}

}  // namespace
