#include "panes/list/columns/ColumnDate.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

constexpr std::uint64_t kTicksPerDay = 864000000000ull;
// 2024-02-05 12:00 UTC.
constexpr std::uint64_t kFeb5Noon = 133515504000000000ull + 12ull * 36000000000ull;

TEST(ColumnDate, OptionsOfOneCallOnly) {
  ListModel m;
  m.Cols.InitBuiltin();
  ListItemRecord r;
  r.ItemKind = kItemFile;
  r.Times[kDateModified] = kFeb5Noon;
  m.Store.Add(r, L"a.txt");
  FormatContext ctx;
  ctx.model = &m;
  ctx.dates.ShowTime = false;
  const std::int16_t zulu = settings::ZuluFileTimes, noSuffix = settings::ZuluNoSuffix;
  const std::int32_t places = settings::AgeDecimalPlaces;

  ColumnDateRequest ordinal;
  ordinal.dateFormat = L"yyy";
  ordinal.utc = true;
  settings::ZuluNoSuffix = 1;
  EXPECT_EQ(FormatColumnDate(ctx, kColModified, -1, 0, ordinal, 0), L"2024-036");
  EXPECT_EQ(settings::ZuluFileTimes, zulu);
  EXPECT_EQ(ctx.dates.DateFormatText, L"yyyy-mm-dd");

  ColumnDateRequest age;
  age.age = age.caption = true;
  settings::AgeDecimalPlaces = 1;
  EXPECT_EQ(FormatColumnDate(ctx, kColModified, 0, 0, age, kFeb5Noon + kTicksPerDay * 3 / 2),
            L"Modified: 1.5 days");
  EXPECT_EQ(FormatColumnDate(ctx, -1, 0, 0, age, 0), L"");
  settings::AgeDecimalPlaces = 0;  // whole units
  EXPECT_EQ(FormatColumnDate(ctx, kColModified, 0, 0, age, kFeb5Noon + kTicksPerDay * 3), L"Modified: 3 days");
  EXPECT_DOUBLE_EQ(FileTimeDiffMs(kFeb5Noon + 10000, kFeb5Noon), 1.0);
  settings::ZuluNoSuffix = noSuffix;
  settings::AgeDecimalPlaces = places;
}

}  // namespace
}  // namespace nv
