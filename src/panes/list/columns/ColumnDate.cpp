#include "panes/list/columns/ColumnDate.h"
#include "settings/keys/SettingVars.h"
#include <stdexcept>

namespace nv {

double FileTimeDiffMs(std::uint64_t a, std::uint64_t b) {
  const auto sa = static_cast<std::int64_t>(a), sb = static_cast<std::int64_t>(b);
  if (sa < 0 || sb < 0) throw std::overflow_error("file time out of range");
  return static_cast<double>(sa - sb) / 10000.0;
}

std::wstring FormatColumnDate(const FormatContext& ctx, int column, int item, int focusItem,
                              const ColumnDateRequest& r, std::uint64_t now) {
  if (column == -1 || !ctx.model->Cols.IsValidColumn(column)) return {};
  if (item == -1) item = focusItem;
  if (item < 0 || item >= ctx.model->Store.CountAll) return {};
  FormatContext local = ctx;  // the list's own options are not touched
  const std::int16_t savedZulu = settings::ZuluFileTimes;
  if (!r.keepOptions) {
    local.dates.AgeMode = r.age;
    local.dates.RelativeDayNames = r.relativeDays;
    local.dates.IsoWeekDates = r.isoWeek;
    local.dates.ShowMilliseconds = r.milliseconds;
    local.dates.AgeMaxHours = 0;
    if (!r.dateFormat.empty() && r.dateFormat != std::wstring(1, L'\0')) local.dates.DateFormatText = r.dateFormat;
    if (!r.timeFormat.empty() && r.timeFormat != std::wstring(1, L'\0')) local.dates.TimeFormatText = r.timeFormat;
    settings::ZuluFileTimes = r.utc ? 1 : 0;
  }
  local.dates.ReferenceTime = now;
  FormatFlags f;
  f.forDisplay = false;
  f.allowObfuscation = true;
  std::wstring text;
  try {
    text = FormatColumnValue(local, column, item, f);
  } catch (...) {
    settings::ZuluFileTimes = savedZulu;
    throw;
  }
  settings::ZuluFileTimes = savedZulu;
  if (r.caption) text = ctx.model->Cols.Columns[column].Caption + L": " + text;
  return text;
}

}  // namespace nv
