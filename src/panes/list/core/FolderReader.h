#pragma once
// Reading one file-system folder into a list's item store: one pass with
// the find functions, entries the pane must not show are counted and
// dropped, every other entry becomes an item from its find data alone.
#include "panes/list/model/ItemStore.h"
#include "platform/Win.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

struct FolderReadCounters {
  std::int32_t hidden = 0;    // left out by their attributes
  std::int32_t ghosted = 0;   // kept by the global filter's own counter
  std::int32_t filtered = 0;  // left out by the global or the visual filter
};

struct FolderReadOptions {
  // Every attribute bit of a shown entry must be in the mask.
  std::uint32_t attributeMask = 0xFFFFFFFF;
  bool hideProtected = false;  // entries both hidden and system are not shown
  bool useGlobalFilter = false;
  // The visual filter; empty when none is in force. True keeps the entry.
  std::function<bool(const std::wstring& folder, const WIN32_FIND_DATAW& entry)> visualFilter;
  // Asked every 256 entries after input was let through; true ends the walk.
  std::function<bool()> stopRequested;
  // Told every 64 entries, so that a long read can show what it has so far.
  std::function<void()> progress;
};

// The listing's attribute mask and protected switch from the view settings.
FolderReadOptions FolderReadOptionsFromSettings();

// The item record an entry becomes (kind, size, times, attributes).
ListItemRecord ItemFromFindData(const WIN32_FIND_DATAW& entry);

// Reads `folder` (with or without its trailing backslash). False with the
// system's error code when the folder cannot be opened; a stop keeps the
// entries read so far and still returns true.
bool ReadFolderItems(const std::wstring& folder, ItemStore& store, FolderReadCounters& counters,
                     std::uint32_t& error, const FolderReadOptions& options);

// Reads the items of a paper or virtual folder: each line of `paths` is a
// full path; items go in with their own folder. Entries that no longer
// exist are left out and counted as filtered; the attribute and filter
// tests apply as for a folder.
void ReadExplicitItems(const std::vector<std::wstring>& paths, ItemStore& store, FolderReadCounters& counters,
                       const FolderReadOptions& options);

// The folder every path lies in (with "\\"), else their greatest common
// folder when that is a drive or UNC path, else "". oneFolder tells which.
std::wstring CommonItemFolder(const std::vector<std::wstring>& paths, bool& oneFolder);

}  // namespace nv
