#include "settings/FilterPresets.h"
#include "lang/Translate.h"
#include "settings/GeneralMoreVars.h"
#include "util/text/Templates.h"

namespace nv {

namespace {
struct Preset {
  const wchar_t* name;    // interface text; nullptr: a separator "-"
  const wchar_t* filter;  // appended right after the closing quote
  double count = -1;      // filled into the name's "<#>"
};

std::wstring Quoted(const Preset& p) {
  const std::wstring name = p.count < 0 ? Translate(std::wstring_view(p.name)) : FormatCounts(p.name, p.count);
  return L"\"" + name + L"\"" + p.filter;
}

template <size_t N>
std::vector<std::wstring> Build(const Preset (&presets)[N]) {
  std::vector<std::wstring> list(1);
  for (const Preset& p : presets) list.push_back(p.name ? Quoted(p) : L"-");
  return list;
}

constexpr Preset kInstantColorFilters[] = {
    {L"Created or Modified Today", L" ageC: d;ageM: d>FFFFFF,70B926"},
    {L"Created or Modified This Week", L" ageC: w;ageM: w>FFFFFF,B97026"},
    {L"Folders Created Recently",
     L" ageC d: <= 3 h //folders created last 3 hours>FFFF00,0073E6||ageC d: d //folders created today>FFFF80,379BFF||"
     L"ageC d: w //folders created this week>FFFFFF,71B8FF"},
    {L"Files Modified Recently",
     L" ageM f: <= 5 n //files modified last 5 min>FFFF00,4F831B||ageM f: <= 1 h //files modified last hour>FFFF00,"
     L"63A521||ageM f: <= 24 h //files modified last 24 hours>FFFFFF,70B926"},
    {nullptr, nullptr},
    {L"Empty Folders", L"B:prop:#empty:2|fl>A3A4A7,DCE4E9"},
    {L"Empty Files", L" size: 0>4199E0,E0E2ED"},
    {L"Files Shaded By Size",
     L" size: >= 1 GB>000000,7898B8||size: >= 100 MB>003080,8EA4C4||size: >= 10 MB>004080,A9BAD3||size: >= 1 MB>"
     L"0053A6,BCCCDE||size: >= 1 KB>0E80DC,D1DAE9||size: > 0>4F91D2,E2E3EB||size: 0>96ABB8,ECEDF2"},
    {nullptr, nullptr},
    {L"Overlong Filenames", L" len: >= 260>FFFF80,FB4F04"},
    {nullptr, nullptr},
    {L"Read Only Files", L" attr f:readonly>47A905,FFFF80"},
    {L"System Files", L" attr f:system>FF0080,FFFF00"},
    {nullptr, nullptr},
    {L"Common Executables", L" name f:*.exe;*.bat;*.cmd;*.com;*.scr;*.msi>804000,FFFFAA"},
    {L"Common Image Files", L" name f:*.gif;*.jpg;*.png;*.tif>36530F,E6F786"},
    {nullptr, nullptr},
    {L"Image Aspect Ratio 16:9", L" prop:#AspectRatio: 16:9>5A4F36,F7E686"},
    {nullptr, nullptr},
    {L"Black Out", L" name: *>222222,222222"},
};

constexpr Preset kPowerFilters[] = {
    {L"Text Files", L" {:Text}"},
    {L"Image Files", L" {:Image}"},
    {L"Audio Files", L" {:Audio}"},
    {L"Video Files", L" {:Video}"},
    {L"Document Files", L" {:Document}"},
    {nullptr, nullptr},
    {L"Modified In The Last <#> <Min;~s>", L" ageM: <= 30 n", 30},
    {L"Modified In The Last <#> <Hour;~s>", L" ageM: <= 3 h", 3},
    {L"Modified In The Last <#> <Day;~s>", L" ageM: <= 7 d", 7},
    {L"Modified Today", L" ageM: d"},
    {L"Modified This Week", L" ageM: w"},
    {L"Modified This Year", L" ageM: y"},
    {nullptr, nullptr},
    {L"Empty Files", L" size: 0"},
    {L"Files Larger <#> MB", L" size: >= 1 MB", 1},
    {L"Files Larger <#> MB", L" size: >= 10 MB", 10},
    {L"Files Larger <#> MB", L" size: >= 100 MB", 100},
    {L"Files Larger <#> MB", L" size: >= 1000 MB", 1000},
    {nullptr, nullptr},
    {L"Files Only", L" !attr: d"},
    {L"Folders Only", L" attr: d"},
};
}  // namespace

void FillInstantColorFilters(std::vector<std::wstring>& list, bool force) {
  if (list.size() > 1 && !(force && general::ColorFiltersInstantVirgin)) return;
  list = Build(kInstantColorFilters);
  general::ColorFiltersInstantVirgin = true;
}

void FillPowerFilters(std::vector<std::wstring>& list, bool force, bool global) {
  bool& untouched = global ? general::GlobalPowerFiltersVirgin : general::PowerFiltersVirgin;
  if (list.size() > 1 && !(force && untouched)) return;
  list = Build(kPowerFilters);
  untouched = true;
}

}  // namespace nv
