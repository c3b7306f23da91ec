#pragma once
// The typed comparisons of filter terms: numbers, sizes with units, dates
// with and without a time of day, clock texts, tag lists, patterns, shell
// and special properties, list and custom columns.
#include "platform/Win.h"
#include "util/dates/DateCore.h"
#include "util/filters/FilterTypes.h"

#include <string>

namespace nv {

// The operator table; operator 0 counts as equality.
bool NumberMatches(const FilterCondition& c, double value);
// Bytes, or the numbers as they show in the condition's units.
bool SizeMatches(const FilterCondition& c, double size);
// An empty text matches "" and "*"; otherwise the prepared text against the
// (prepared) pattern.
bool TextMatches(const std::wstring& text, const std::wstring& pattern, bool foldDiacritics, bool ignoreCase);
// Every comma-separated pattern tag is among the item's tags.
bool TagsMatch(const std::wstring& itemTags, const std::wstring& pattern, bool patternHasWildcards);
bool ValueMatchesCondition(std::wstring value, const FilterCondition& c, const std::wstring& pattern,
                           bool ignoreDiacritics, bool matchCase);
// Clock-like texts ("3:45", "00:03:40", "1920 x 1080") compared as texts.
bool ClockTextMatches(int32_t op, std::wstring value, std::wstring boundA, std::wstring boundB);
bool HasTimePart(Date date);
Date DateOnly(Date date);

bool PropertyMatches(const FilterCondition& c, const std::wstring& fullPath, const std::wstring& pattern,
                     bool ignoreDiacritics, bool matchCase);
bool CustomColumnMatches(const FilterCondition& c, const std::wstring& folder, const std::wstring& name,
                         const WIN32_FIND_DATAW& entry, const std::wstring& pattern, bool ignoreDiacritics,
                         bool matchCase);
bool CustomColumnCaptionMatches(const FilterCondition& c, const std::wstring& folder, const std::wstring& name,
                                const WIN32_FIND_DATAW& entry, const std::wstring& pattern, bool ignoreDiacritics,
                                bool matchCase);
bool ListColumnMatches(const FilterCondition& c, const std::wstring& folder, const std::wstring& name,
                       const WIN32_FIND_DATAW& entry, const std::wstring& pattern, bool ignoreDiacritics,
                       bool matchCase);
bool ShellPropertyMatches(const FilterCondition& c, const std::wstring& folder, const std::wstring& name,
                          const std::wstring& pattern, bool ignoreDiacritics, bool matchCase);
bool SpecialPropertyMatches(const FilterCondition& c, const std::wstring& folder, const std::wstring& name,
                            const std::wstring& pattern, bool ignoreDiacritics, bool matchCase);

// A size in a unit ("KB" .. "EB") with decimals (-1: the unit's own; KB 0,
// larger units 2); kbRoundUp rounds kilobytes up as the size column does.
double SizeInUnit(double bytes, const std::wstring& unit, int32_t decimals, bool kbRoundUp);

}  // namespace nv
