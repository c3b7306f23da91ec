#include "panes/list/sort/FileTimeCompare.h"
#include "platform/Win.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

std::uint64_t Local(int day, int hour, int minute) {
  SYSTEMTIME local{2024, 3, 0, static_cast<WORD>(day), static_cast<WORD>(hour), static_cast<WORD>(minute), 0, 0};
  SYSTEMTIME utc{};
  ::TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc);
  FILETIME ft{};
  ::SystemTimeToFileTime(&utc, &ft);
  return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

TEST(FileTimeCompare, SameDayComparesLocalCalendarDays) {
  EXPECT_EQ(CompareFileTimes(Local(5, 23, 59), Local(6, 0, 1), true), -1);
  EXPECT_EQ(CompareFileTimes(Local(6, 0, 1), Local(6, 23, 59), true), 0);
  EXPECT_EQ(CompareFileTimes(Local(6, 0, 1), Local(6, 23, 59), false), -1);
  EXPECT_EQ(CompareFileTimes(0, Local(6, 0, 1), true), -1);
}

}  // namespace
}  // namespace nv
