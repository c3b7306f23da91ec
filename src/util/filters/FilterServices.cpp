#include "util/filters/FilterServices.h"

#include "util/dates/DateCore.h"
#include "util/props/ItemProperty.h"
#include "util/props/ShellProperty.h"

#include <cmath>

namespace nv {
namespace {

bool IsCombiningMark(wchar_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// Letters that do not decompose into a base letter and a mark.
wchar_t FoldLetter(wchar_t c) {
  switch (c) {
    case 0x00D8: return L'O';
    case 0x00F8: return L'o';
    case 0x0110: return L'D';
    case 0x0111: return L'd';
    case 0x0141: return L'L';
    case 0x0142: return L'l';
    case 0x0131: return L'i';
    default: return c;
  }
}

double FileTimeToLocalDate(const FILETIME& ft) {
  FILETIME local;
  SYSTEMTIME st;
  if (!::FileTimeToLocalFileTime(&ft, &local) || !::FileTimeToSystemTime(&local, &st)) return 0;
  return SystemTimeToDate(st);
}

// Dates: the bounds are date values; ages: the bounds are days.
bool DefaultDateMatches(const FilterCondition& c, const WIN32_FIND_DATAW& e) {
  const FILETIME* ft = &e.ftLastWriteTime;
  if (c.kind == kFkDateCreated || c.kind == kFkAgeCreated) ft = &e.ftCreationTime;
  if (c.kind == kFkDateAccessed || c.kind == kFkAgeAccessed) ft = &e.ftLastAccessTime;
  const bool age = c.kind >= kFkAgeCreated;
  double v = FileTimeToLocalDate(*ft);
  if (v == 0) return false;
  if (age) {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    v = SystemTimeToDate(now) - v;
  }
  const double a = c.boundA, b = c.boundB;
  switch (c.op) {
    case kOpNone:
    case kOpEqual: return age ? std::floor(v) == a : std::floor(v) == std::floor(a);
    case kOpRangeClosed: return v >= a && v <= b;
    case kOpRangeLowOpen: return v >= a && v < b;
    case kOpRangeHighOpen: return v > a && v <= b;
    case kOpRangeOpen: return v > a && v < b;
    case kOpGreater: return v > a;
    case kOpGreaterEqual: return v >= a;
    case kOpLess: return v < a;
    case kOpLessEqual: return v <= a;
    default: return false;
  }
}

FilterServices Defaults() {
  FilterServices s;
  s.foldText = FoldDiacritics;
  s.tagRecordCount = [] { return 0; };
  s.findTaggedItem = [](const std::wstring&, TaggedItem&) { return false; };
  s.labelCaption = [](int32_t) { return std::wstring(); };
  s.dateMatches = DefaultDateMatches;
  s.formatPropertyValue = [](const std::wstring& property, const std::wstring& folder, const std::wstring& name) {
    std::wstring f = folder;
    return GetShellProperty(f, name, kShellByName, property);
  };
  s.shellPropertyByName = [](const std::wstring& folder, const std::wstring& name, const std::wstring& property) {
    std::wstring f = folder;
    return GetShellProperty(f, name, kShellByName, property);
  };
  s.shellProperty = [](int32_t index, const std::wstring& folder, const std::wstring& name) {
    std::wstring f = folder;
    return GetShellProperty(f, name, index);
  };
  s.specialProperty = [](int32_t index, const std::wstring& folder, const std::wstring& name) {
    const auto& table = SpecialPropertyTable();
    if (index < 0 || index >= static_cast<int32_t>(table.size())) return std::wstring();
    std::wstring error;
    bool notApplicable = false;
    return RPS(table[index].name, folder, name, error, notApplicable);
  };
  s.listColumnValue = [](int32_t, const std::wstring&, const std::wstring&, bool) { return std::wstring(); };
  s.fillingListCount = [] { return 0; };
  s.fillingListCustomValue = [](int32_t, const std::wstring&, const std::wstring&, bool, int32_t&) {
    return std::wstring();
  };
  s.fillingListStopColumn = [](int32_t) {};
  s.progressText = [](const std::wstring&) {};
  return s;
}

}  // namespace

std::wstring FoldDiacritics(const std::wstring& text) {
  if (text.empty()) return text;
  bool plain = true;
  for (wchar_t c : text) plain = plain && c < 0x80;
  if (plain) return text;
  std::wstring decomposed(text.size() * 3 + 8, L'\0');
  int n = ::FoldStringW(MAP_COMPOSITE, text.c_str(), static_cast<int>(text.size()), decomposed.data(),
                        static_cast<int>(decomposed.size()));
  if (n <= 0) decomposed = text;
  else decomposed.resize(static_cast<size_t>(n));
  std::wstring out;
  out.reserve(decomposed.size());
  for (wchar_t c : decomposed)
    if (!IsCombiningMark(c)) out.push_back(FoldLetter(c));
  return out;
}

FilterServices& FilterSeams() {
  static FilterServices s = Defaults();
  return s;
}

void ResetFilterSeams() { FilterSeams() = Defaults(); }

}  // namespace nv
