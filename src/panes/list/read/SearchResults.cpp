#include "panes/list/read/SearchResults.h"
#include "lang/Translate.h"
#include "util/text/Templates.h"

namespace nv {

FindEngineServices& FindEngineSeams() {
  static FindEngineServices services;
  return services;
}

bool IsQuickSearch(const SearchRecord& s) {
  return !s.SearchSuppressInfo && !s.QuickSearchTerm.empty() && !s.SearchPattern.empty();
}

bool IsBranchView(const SearchRecord& s, bool isSearchList) {
  return isSearchList && s.SearchBranchField != -1 && !s.QuickSearchTerm.empty();
}

namespace {
std::wstring WithType(const wchar_t* english, const std::wstring& type) {
  std::wstring text = Translate(english);
  const std::wstring key = L"<$searchtype>";
  for (std::size_t at = text.find(key); at != std::wstring::npos; at = text.find(key, at + type.size()))
    text.replace(at, key.size(), type);
  return text;
}
}  // namespace

SearchSummary MakeSearchSummary(const SearchRecord& s, bool isSearchList, std::int32_t cacheState, bool failed,
                                bool stopped, const SearchCounters& c) {
  std::wstring type = s.SearchSingleFile ? Translate(L"single file search")
                      : IsQuickSearch(s) ? Translate(L"quick search")
                                         : Translate(L"search");
  if (IsBranchView(s, isSearchList)) type = Translate(L"branch view");
  SearchSummary r;
  if (failed) {
    r.section = 5;
    r.text = WithType(L"<$searchtype> failed", type);
    r.iconKey = L"stop";
    return r;
  }
  if (cacheState == 1 || cacheState == 2) {
    r.second = WithType(stopped ? L"cached <$searchtype> stopped after " : L"cached <$searchtype> done in ", type);
    r.iconKey = L"csr";
    return r;
  }
  if (c.searchedTags) {
    r.text = FormatCounts(L" (scanned <#> <item;~s> in tags database)", c.tagRecords);
  } else if (c.failed > 0) {
    r.text = c.scannedFolders == 0
                 ? FormatCounts(L" (<#> <file;~s> scanned, <2:#> failed)", c.scannedFiles, c.failed)
                 : FormatCounts(L" (<#> <file;~s> in <2:#> <2:folder;~s> scanned, <3:#> failed)", c.scannedFiles,
                                c.scannedFolders, c.failed);
  } else {
    r.text = c.scannedFolders == 0
                 ? FormatCounts(L" (<#> <file;~s> scanned)", c.scannedFiles)
                 : FormatCounts(L" (<#> <file;~s> in <2:#> <2:folder;~s> scanned)", c.scannedFiles, c.scannedFolders);
  }
  r.second = WithType(stopped ? L"<$searchtype> stopped after " : L"<$searchtype> done in ", type);
  return r;
}

}  // namespace nv
