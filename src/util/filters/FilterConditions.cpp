#include "util/filters/FilterConditions.h"

#include "util/dates/DateParse.h"
#include "util/filters/FilterServices.h"
#include "util/listing/CustomColumns.h"
#include "util/paths/PathText.h"
#include "util/props/NumberText.h"
#include "util/text/Like.h"
#include "util/text/Operators.h"
#include "util/text/TextCore.h"
#include "util/values/ValueHelpers.h"
#include "util/vars/VarContext.h"

#include <algorithm>
#include <cmath>

namespace nv {
namespace {

bool Compare(int32_t op, double v, double a, double b) {
  switch (op) {
    case kOpNone:
    case kOpEqual: return v == a;
    case kOpRangeClosed: return a <= v && v <= b;
    case kOpRangeLowOpen: return a <= v && v < b;
    case kOpRangeHighOpen: return a < v && v <= b;
    case kOpRangeOpen: return a < v && v < b;
    case kOpGreater: return v > a;
    case kOpGreaterEqual: return v >= a;
    case kOpLess: return v < a;
    case kOpLessEqual: return v <= a;
    default: return false;
  }
}

int UnitPower(const std::wstring& unit) {
  static const wchar_t* kUnits[] = {L"KB", L"MB", L"GB", L"TB", L"PB", L"EB"};
  for (int i = 0; i < 6; ++i)
    if (EqualsText(unit, kUnits[i])) return i + 1;
  return 0;
}

std::wstring Prepare(std::wstring text, bool fold, bool lower) {
  if (fold) text = FilterSeams().foldText(text);
  if (lower) text = LowerText(text);
  return text;
}

bool ParseDate(const std::wstring& text, Date& date) {
  if (text.empty() || !IsDateText(text)) return false;
  date = ParseDateText(text);
  return date != 0;
}

// Splits a tag text at commas, trimmed, without empty tags.
void SplitTags(const std::wstring& text, std::vector<std::wstring>& tags) {
  tags.clear();
  if (text.find(L',') == std::wstring::npos) {
    tags.push_back(text);
    return;
  }
  SplitEx(text, L",", tags, true, true);
  tags.erase(std::remove_if(tags.begin(), tags.end(), [](const std::wstring& t) { return t.empty(); }), tags.end());
}

bool ColumnStopped(int32_t column) {
  const auto& stopped = Filters().columnStopped;
  return column >= 0 && static_cast<size_t>(column) < stopped.size() && stopped[column];
}

void StopColumn(int32_t column) {
  auto& stopped = Filters().columnStopped;
  if (column < 0) return;
  if (stopped.size() <= static_cast<size_t>(column)) stopped.resize(static_cast<size_t>(column) + 1, false);
  stopped[column] = true;
}

// Publishes the item to the column's template or script while its value is computed.
class ColumnItemScope {
public:
  ColumnItemScope(const std::wstring& fullPath, const WIN32_FIND_DATAW& e) {
    CustomColumnContext& c = CustomColumn();
    c.itemTexts[0] = fullPath;
    c.attributes = static_cast<long>(e.dwFileAttributes);
    c.size = (e.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                 ? -1
                 : double(e.nFileSizeHigh) * 4294967296.0 + double(e.nFileSizeLow);
  }
  ~ColumnItemScope() {
    CustomColumnContext& c = CustomColumn();
    c.itemTexts[0].clear();
    c.attributes = 0;
    c.size = -1;
  }
  ColumnItemScope(const ColumnItemScope&) = delete;
  ColumnItemScope& operator=(const ColumnItemScope&) = delete;
};

}  // namespace

double SizeInUnit(double bytes, const std::wstring& unit, int32_t decimals, bool kbRoundUp) {
  const int power = UnitPower(unit);
  if (power == 0) return bytes;
  if (decimals < 0) decimals = power == 1 ? 0 : 2;
  const double value = bytes / std::pow(1024.0, power);
  const double scale = std::pow(10.0, decimals);
  if (power == 1 && kbRoundUp) return std::ceil(value * scale) / scale;
  return std::round(value * scale) / scale;
}

bool NumberMatches(const FilterCondition& c, double value) { return Compare(c.op, value, c.boundA, c.boundB); }

bool SizeMatches(const FilterCondition& c, double size) {
  if (c.unitA.empty()) return c.op != kOpNone && Compare(c.op, size, c.boundA, c.boundB);
  if (c.op == kOpEqual) {
    const bool roundUp = EqualsText(c.unitA, L"KB") && !c.exactKB;
    return SizeInUnit(size, c.unitA, -1, roundUp) == SizeInUnit(c.boundA, c.unitA, -1, roundUp);
  }
  const std::wstring& unitB = c.unitB.empty() ? c.unitA : c.unitB;
  const double v = SizeInUnit(size, c.unitA, 10, false);
  const double a = SizeInUnit(c.boundA, c.unitA, 10, false);
  const double b = SizeInUnit(c.boundB, unitB, 10, false);
  const double vB = SizeInUnit(size, unitB, 10, false);
  switch (c.op) {  // each bound against the size in its own unit
    case kOpRangeClosed: return a <= v && vB <= b;
    case kOpRangeLowOpen: return a <= v && vB < b;
    case kOpRangeHighOpen: return a < v && vB <= b;
    case kOpRangeOpen: return a < v && vB < b;
    default: return Compare(c.op, v, a, b);
  }
}

bool TextMatches(const std::wstring& text, const std::wstring& pattern, bool foldDiacritics, bool ignoreCase) {
  if (text.empty()) return pattern.empty() || pattern == L"*";
  return Like(Prepare(text, foldDiacritics, ignoreCase), pattern);
}

bool TagsMatch(const std::wstring& itemTags, const std::wstring& pattern, bool patternHasWildcards) {
  if (itemTags.empty()) return pattern.empty() || pattern == L"*";
  static std::wstring cachedText;
  static std::vector<std::wstring> cachedTags;
  static bool cached = false;
  if (!cached || itemTags != cachedText) {
    SplitTags(itemTags, cachedTags);
    cachedText = itemTags;
    cached = true;
  }
  std::vector<std::wstring> wanted;
  SplitTags(pattern, wanted);
  for (const auto& want : wanted) {
    bool found = false;
    for (const auto& tag : cachedTags) {
      if (patternHasWildcards ? Like(tag, want) : (tag.size() == want.size() && EqualsText(tag, want))) {
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

bool HasTimePart(Date date) {
  SYSTEMTIME st;
  DateToSystemTime(date, st);
  return st.wHour >= 1 || st.wMinute >= 1 || st.wSecond >= 1 || st.wMilliseconds >= 1;
}

Date DateOnly(Date date) {
  SYSTEMTIME st;
  DateToSystemTime(date, st);
  st.wHour = st.wMinute = st.wSecond = st.wMilliseconds = 0;
  return SystemTimeToDate(st);
}

bool ClockTextMatches(int32_t op, std::wstring value, std::wstring boundA, std::wstring boundB) {
  if (value.size() < boundA.size()) {
    value = L"00:" + value;
  } else {
    if (boundA.size() < value.size()) boundA = L"00:" + boundA;
    if (boundB.size() < value.size()) boundB = L"00:" + boundB;
  }
  const int ca = CompareText(value, boundA);
  const int cb = CompareText(value, boundB);
  switch (op) {
    case kOpEqual: return ca == 0;
    case kOpRangeClosed: return ca >= 0 && cb <= 0;
    case kOpRangeLowOpen: return ca >= 0 && cb < 0;
    case kOpRangeHighOpen: return ca > 0 && cb <= 0;
    case kOpRangeOpen: return ca > 0 && cb < 0;
    case kOpGreater: return ca > 0;
    case kOpGreaterEqual: return ca >= 0;
    case kOpLess: return ca < 0;
    case kOpLessEqual: return ca <= 0;
    default: return false;
  }
}

bool ValueMatchesCondition(std::wstring v, const FilterCondition& c, const std::wstring& pattern,
                           bool ignoreDiacritics, bool matchCase) {
  bool result = false;
  auto patternMatch = [&] {
    if (Like(Prepare(v, ignoreDiacritics, !matchCase), pattern)) result = true;
    return result;
  };
  if (v.empty()) return patternMatch();

  Date d = 0;
  if (ParseDate(v, d)) {
    if (c.kind == kFkCustomColumnCaption) return patternMatch();
    if (c.boundAText.empty() && c.boundBText.empty()) return patternMatch();
    Date a = 0, b = 0;
    if (ParseDate(c.boundAText, a) && !HasTimePart(a)) d = DateOnly(d);
    if (ParseDate(c.boundBText, b) && !HasTimePart(b)) d = DateOnly(d);
    if (c.op >= kOpEqual && c.op <= kOpLessEqual) return Compare(c.op, d, a, b);
    Date p = 0;
    if (ParseDate(pattern, p)) result = (HasTimePart(p) ? d : DateOnly(d)) == p;
    return patternMatch();
  }
  if (c.op == kOpNone) return patternMatch();
  if (c.afterPipe) {
    const size_t bar = v.find(L'|');
    v = bar == std::wstring::npos ? std::wstring() : v.substr(bar + 1);
    return patternMatch();
  }
  if (v[0] >= L'0' && v[0] <= L'9') {
    const bool clock = (v.find(L':', 1) != std::wstring::npos && v.find(L'|') == std::wstring::npos) ||
                       (c.op == kOpEqual && c.boundAText.find(L" x ", 1) != std::wstring::npos);
    if (clock) return ClockTextMatches(c.op, v, c.boundAText, c.boundBText);
    bool isNumber = false, hasDecimal = false;
    const double n = LeadingNumber(v, isNumber, hasDecimal);
    return Compare(c.op, n, props::ValNumber(c.boundAText), props::ValNumber(c.boundBText));
  }
  return patternMatch();
}

bool PropertyMatches(const FilterCondition& c, const std::wstring& fullPath, const std::wstring& pattern,
                     bool ignoreDiacritics, bool matchCase) {
  const std::wstring folder = HeadThruLast(fullPath, L"\\");
  const std::wstring name = TailAfterLast(fullPath, L"\\");
  const std::wstring value = FilterSeams().formatPropertyValue(c.propertyName, folder, name);
  return ValueMatchesCondition(value, c, pattern, ignoreDiacritics, matchCase);
}

bool CustomColumnMatches(const FilterCondition& c, const std::wstring& folder, const std::wstring& name,
                         const WIN32_FIND_DATAW& entry, const std::wstring& pattern, bool ignoreDiacritics,
                         bool matchCase) {
  if (ColumnStopped(c.columnIndex)) return false;
  int32_t status = 0;
  std::wstring value;
  {
    ColumnItemScope item(folder + name, entry);
    value = CustomColumnValue(c.columnIndex, folder, name, (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                              -2, false, status, true, false);
  }
  if (status & 1) {
    StopColumn(c.columnIndex);
    return false;
  }
  return ValueMatchesCondition(value, c, pattern, ignoreDiacritics, matchCase);
}

bool CustomColumnCaptionMatches(const FilterCondition& c, const std::wstring& folder, const std::wstring& name,
                                const WIN32_FIND_DATAW& entry, const std::wstring& pattern, bool ignoreDiacritics,
                                bool matchCase) {
  if (ColumnStopped(c.columnIndex)) return false;
  int32_t status = 0;
  std::wstring value;
  {
    ColumnItemScope item(folder + name, entry);
    value = FilterSeams().fillingListCustomValue(c.columnIndex, folder, name,
                                                 (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, status);
  }
  if (status & 1) {
    FilterSeams().fillingListStopColumn(c.columnIndex);
    StopColumn(c.columnIndex);
    return false;
  }
  return ValueMatchesCondition(value, c, pattern, ignoreDiacritics, matchCase);
}

bool ListColumnMatches(const FilterCondition& c, const std::wstring& folder, const std::wstring& name,
                       const WIN32_FIND_DATAW& entry, const std::wstring& pattern, bool ignoreDiacritics,
                       bool matchCase) {
  const std::wstring value = FilterSeams().listColumnValue(c.columnIndex, folder, name,
                                                           (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
  return ValueMatchesCondition(value, c, pattern, ignoreDiacritics, matchCase);
}

bool ShellPropertyMatches(const FilterCondition& c, const std::wstring& folder, const std::wstring& name,
                          const std::wstring& pattern, bool ignoreDiacritics, bool matchCase) {
  return ValueMatchesCondition(FilterSeams().shellProperty(c.columnIndex, folder, name), c, pattern,
                               ignoreDiacritics, matchCase);
}

bool SpecialPropertyMatches(const FilterCondition& c, const std::wstring& folder, const std::wstring& name,
                            const std::wstring& pattern, bool ignoreDiacritics, bool matchCase) {
  return ValueMatchesCondition(FilterSeams().specialProperty(c.columnIndex, folder, name), c, pattern,
                               ignoreDiacritics, matchCase);
}

}  // namespace nv
