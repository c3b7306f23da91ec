#pragma once
// What a list pane keeps of a search, the find engine's entry points the
// pane fills through, and the summary that ends every search fill. The find
// engine installs itself in FindEngineSeams(); until it does, search and
// shell-namespace lists report that they cannot be read.
#include "panes/list/read/ReadTarget.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

struct SearchRecord {
  bool SearchCompleted = false;
  std::wstring SearchTitle;         // names the search in a read-error notice
  std::wstring SearchLocationText;  // the location as the user gave it
  std::wstring QuickSearchTerm;
  std::int32_t SearchBranchField = -1;  // -1: no branch view
  bool SearchSuppressInfo = false;
  bool SearchSingleFile = false;
  std::wstring SearchPattern;
  std::vector<std::wstring> SearchLocations;
  bool SearchIncludeSubfolders = false;
  bool FiltersFilesOnly = false;
  std::wstring SearchBasePath;
  std::int32_t SearchDupesMode = 0;  // non-zero: a search for duplicate files
  bool SearchHideDupesColumn = false;  // keeps the Dupes column off even then
};

struct SearchCounters {
  std::int32_t hidden = 0, ghosted = 0, filtered = 0;
  std::int32_t scannedFiles = 0, scannedFolders = 0, failed = 0;
  bool searchedTags = false;
  std::int32_t tagRecords = 0;  // records of the tags database when it was searched
};

struct FindEngineServices {
  // Runs a search and adds the found items (each with its folder) to the
  // store; error 0 when it ran through.
  std::function<bool(const SearchRecord& search, ItemStore& store, SearchCounters& counters, std::uint32_t& error)>
      findFiles;
  // Reads a shell-namespace folder (list type 6) or drive-like list (8)
  // with item details.
  std::function<bool(const std::wstring& displayPath, std::int32_t listType, ItemStore& store,
                     FolderReadCounters& counters, double& totalBytes, double& freeBytes, std::wstring& errorText)>
      readDetails;
};
FindEngineServices& FindEngineSeams();

bool IsQuickSearch(const SearchRecord& s);
bool IsBranchView(const SearchRecord& s, bool isSearchList);

// The closing status text of a search fill.
struct SearchSummary {
  std::int32_t section = 3;
  std::wstring text, second;
  std::wstring iconKey;  // image-pool key, "" none
};
// cacheState: the mode read from stored results (0 none); failed: a notice
// replaced the rows; stopped: the user pressed ESC.
SearchSummary MakeSearchSummary(const SearchRecord& s, bool isSearchList, std::int32_t cacheState, bool failed,
                                bool stopped, const SearchCounters& counters);

}  // namespace nv
