#pragma once
// Reading a folder only the shell can see (the storages and folders of
// portable devices) child by child: names, dates, attributes, sizes and
// display columns into one record per child, optionally recursive and, in
// find mode, checked against the filters and added to the search results.
#include "platform/Unique.h"
#include "platform/Win.h"
#include "util/listing/AddItemToList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nv {

struct ShellItemDetails {
  std::wstring parsingName;   // the form the shell accepts back (">" + name when it gave none)
  std::wstring fullPath;      // location + "\" + name
  std::wstring name;          // with its extension restored
  std::wstring column1;       // read when files are included
  int32_t iconIndex = 0;
  uint32_t attributes = 0;
  bool isStorage = false;
  UniquePidl itemId;          // kept only when asked; never a freed list
  double size = 0;
  double freeSpace = 0;       // storages
  FILETIME creationTime{};
  FILETIME writeTime{};
  std::wstring columns[11];   // display columns 5 to 15
};

// One child as the shell reports it, before the record is made.
struct ShellChild {
  std::wstring displayName;   // column 0, extension restored
  std::wstring column1;
  std::wstring columns[11];
  std::wstring writeTimeText;
  std::wstring creationTimeText;
  double attributes = 0;
  double size = 0;
  double freeSpace = 0;
  bool isStorage = false;
  std::wstring parsingName;   // empty when the shell has none
  UniquePidl itemId;
};

// The children of one shell folder. The system's reader walks IShellFolder2;
// tests install a stand-in (Wine has no portable devices).
class ShellChildReader {
public:
  virtual ~ShellChildReader() = default;
  // withColumns: column 1 and columns 5 to 15 are wanted.
  virtual bool Next(ShellChild& child, bool withColumns) = 0;
};

// The search results list as the reader fills it.
class SearchResultsTarget {
public:
  virtual ~SearchResultsTarget() = default;
  virtual void AddRow(const std::wstring& name, bool isFolder, const std::wstring& ext) = 0;
  virtual void SetField(int32_t field, const std::wstring& text) = 0;
  virtual void SetItem(const std::wstring& fullPath, UniquePidl itemId) = 0;
  virtual void FinishRow() = 0;
  virtual int32_t ItemCount() const = 0;
  virtual void Repaint() = 0;
  virtual void Update() = 0;
  virtual FileListTarget& Items() = 0;   // the list AddItemToList adds to
};
// The list pane sets it while it shows search results; null otherwise.
SearchResultsTarget*& ResultsList();

struct ShellDetailServices {
  // A device path as a parsing name; matched false for any other location.
  std::function<std::wstring(const std::wstring& location, bool& matched)> deviceParsingName;
  std::function<std::unique_ptr<ShellChildReader>(const std::wstring& parsingName, bool foldersOnly)> openFolder;
  std::function<int32_t(const std::wstring& parsingName)> ownIcon;   // system image-list index
  std::function<int32_t(const std::wstring& name)> extensionIcon;
  std::function<int32_t()> folderIcon;
  std::function<bool()> abortRequested;
  std::function<void(const std::wstring& text)> progressText;
  std::function<void()> pumpMessages;
  // The find-files engine's item test while it is switched on (empty: off).
  std::function<bool(const std::wstring& folder, const std::wstring& name, const WIN32_FIND_DATAW& entry)> itemTest;
  std::function<bool()> collectingSearch;
};
ShellDetailServices& ShellDetailSeams();
void ResetShellDetailSeams();

// Counters and state shared by all levels of one run.
struct ShellListCounters {
  int32_t passOn8 = 0;          // handed on unchanged
  int32_t filesMet = 0;
  int32_t resultsFlag = 0;      // handed on, also to AddShellSearchResult
  int32_t globalFiltered = 0;   // the global filter's counter
  int32_t filtersRemoved = 0;   // children the visual filters removed
};

// Lists the children of a device location into records (replacing them).
// message receives "Location currently not available." for other locations.
void EDDI(const std::wstring& location, bool foldersOnly, bool findMode, std::vector<ShellItemDetails>& records,
          bool keepItemIds, bool recursive, bool showProgress, ShellListCounters& counters, std::wstring& message);

// One child of folderLocation offered to the search results; true when accepted.
bool AddShellSearchResult(const std::wstring& folderLocation, bool add, ShellItemDetails& record, int32_t resultsFlag,
                          int32_t& globalFilterCounter, int32_t& filteredCount);

// The running capacity and free-space totals of the storages added.
double& StorageCapacityTotal();
double& StorageFreeTotal();

}  // namespace nv
