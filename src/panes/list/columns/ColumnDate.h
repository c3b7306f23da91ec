#pragma once
// One date cell with date options given by the caller (scripts and
// commands); the list's own options stay as they are.
#include "panes/list/columns/ValueFormat.h"
#include <cstdint>
#include <string>

namespace nv {

struct ColumnDateRequest {
  std::wstring dateFormat;  // empty: the list's
  std::wstring timeFormat;  // empty: the list's
  bool age = false, relativeDays = false, isoWeek = false, milliseconds = false;
  bool keepOptions = false;  // use the list's options as they are
  bool caption = false;      // "Modified: " before the text
  bool utc = false;
};

// item -1: the focused item (focusItem). now: the reference time (UTC ticks).
std::wstring FormatColumnDate(const FormatContext& ctx, int column, int item, int focusItem,
                              const ColumnDateRequest& request, std::uint64_t now);

// (a - b) in milliseconds; throws std::overflow_error when the difference
// does not fit 64 bits.
double FileTimeDiffMs(std::uint64_t a, std::uint64_t b);

}  // namespace nv
