// Every test in this program runs with English (United States) dates,
// Monday as the first day of the week and the Central European time zone.
#include "util/dates/DateLocale.h"
#include "util/dates/FileTimes.h"
#include "util/text/NumberFormat.h"
#include "app/startup/WinVersion.h"
#include <gtest/gtest.h>

namespace {
class PinnedLocale : public ::testing::Environment {
public:
  void SetUp() override {
    nv::OsIsVistaOrLater = true;
    nv::SetDateLocale(nv::DateLocale::EnglishUS());
    nv::SetNumberLocale(nv::NumberLocale::EnglishUS());
    TIME_ZONE_INFORMATION cet{};
    cet.Bias = -60;
    cet.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};  // last Sunday of October, 03:00
    cet.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};   // last Sunday of March, 02:00
    cet.DaylightBias = -60;
    nv::SetTimeZoneInfo(cet);
  }
};
const auto* const kPinned = ::testing::AddGlobalTestEnvironment(new PinnedLocale);
}  // namespace
