#pragma once
// Reading one folder of the file system into a list of names: one pass over
// the directory, the tests run on the find record before any string is
// built, optional sorting, capping, counters and a one-line summary. Never
// recurses.
#include "platform/Win.h"
#include "util/arrays/StringArrays.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nv {

// Name forms of listed items.
enum ListNameForm : int32_t {
  kFormName = 1,           // name
  kFormNameSlash = 2,      // name, folders with a trailing "\"
  kFormPath = 4,           // folder + name
  kFormPathSlash = 8,      // folder + name, folders with a trailing "\"
  kFormNoCaptions = 16,    // (location listing) drive roots without captions
};

// What to list.
enum ListWhat : int32_t {
  kListFiles = 1,
  kListFolders = 2,
  kListFoldersFirst = 4,   // with files and folders and no date sort
};

// Orders.
enum ListSort : int32_t {
  kSortNone = -1,
  kSortByName = 0,
  kSortByWriteTime = 1,
  kSortByCreationTime = 2,
  kSortByAccessTime = 3,
};

struct FolderListOptions {
  int32_t nameForm = kFormName;
  int32_t what = kListFiles | kListFolders;
  int32_t maximum = 0;                  // 0 no limit; 1 the first accepted item; n: first n after sorting
  int32_t sort = kSortNone;
  uint32_t attributeMask = 0xFFFFFFFF;  // all bits: any; else every bit an item has must be in the mask
  bool skipProtected = false;           // skip items both hidden and system
  bool useGlobalFilter = false;
  bool wantSummary = false;
};

// Outputs; the counters are incremented, never reset.
struct FolderListResult {
  uint32_t error = 0;            // system error when the folder cannot be opened
  int32_t filtered = 0;          // items the global filter removed
  int32_t filteredUncounted = 0; // ... whose filter counter stayed 0
  std::wstring summary;          // "folders|files|bytes|skipped" when asked
};

// Lists folder (a trailing backslash is added) with the name pattern
// (case-insensitive Like operator). items is replaced only when something
// is found. Returns the number of names.
int32_t ListFolderItems(std::wstring folder, std::wstring_view pattern, StringArray& items,
                        const FolderListOptions& options, FolderListResult& result);

// Sorts items[lo..hi] (-1: the array's bound) in place. byBase: a base name
// sorts before the same base followed by more text; fullPaths: the items
// directly inside a folder sort before the contents of its subfolders.
// mode as SortStrings (0 binary, 1 text, 2 natural).
void SortItemNames(StringArray& items, bool byBase, int32_t mode, int32_t lo, int32_t hi, bool fullPaths);

// Reorders names by the time at the same index, newest first (stable).
void SortNamesByDate(StringArray& names, const std::vector<FILETIME>& times);

}  // namespace nv
