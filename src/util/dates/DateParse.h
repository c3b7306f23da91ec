#pragma once
// Recognising and parsing date texts; the canonical form is "yyyy-mm-dd hh:nn:ss".
#include "util/dates/DateCore.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

bool IsDateText(std::wstring_view text, bool normalise = false);
Date ParseDateText(std::wstring_view text);          // 0 when no date
void NormalizeDateText(std::wstring& text);
std::wstring ExpandCompactDate(std::wstring_view text);
std::wstring SplitDateZone(std::wstring_view text, bool& hasZone, int& offsetMinutes,
                           std::wstring& zoneText);
// position is 1-based (the sign's position).
bool FindZoneOffset(std::wstring_view text, int& position, int& offsetMinutes);
std::wstring TrimSecondsFraction(std::wstring_view text, int& ticks);

// The system's date-from-text conversion under the locale's LCID; replaceable.
using DateFromTextFn = std::function<std::optional<Date>(std::wstring_view, unsigned long lcid)>;
void SetDateFromTextConverter(DateFromTextFn fn);   // empty = the system's
std::optional<Date> DateFromText(std::wstring_view text);

}  // namespace nv
