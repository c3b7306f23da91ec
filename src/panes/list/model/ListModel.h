#pragma once
// Everything a list pane shows, without the window: items, columns, sort
// state and the list's kind. The pane (CTarnList) owns one ListModel and
// hands it to the sort and paint code.
#include "panes/list/model/ItemStore.h"
#include "panes/list/model/ListColumn.h"
#include "panes/list/model/SortState.h"
#include <cstdint>
#include <string>

namespace nv {

// List types; also the index into kListTypeNames (settings/ListViewSettings.h).
enum ListType : int {
  kListBrowse = 0, kListFind = 1, kListDrives = 2, kListNetwork = 3, kListRecycler = 4,
  kListRapidAccess = 5, kListBrowsePD = 6, kListFindPD = 7, kListDrivesPD = 8,
};

struct ListModel {
  ItemStore Store;
  ColumnSet Cols;
  SortState Sort;
  SortOptions Options;

  std::int32_t ListType = kListBrowse;
  std::wstring Path;              // location read into the list
  std::wstring DisplayPath;       // the location as the user named it
  bool BranchView = false;        // items of subfolders with relative folders
  bool FolderCells = false;       // Path cells hold complete folders (search results and the like)
  std::wstring PathCellPrefix;    // put before the Path cells, "" none
  bool IsSearchList = false;
  bool IsPaperFolder = false;
  bool IsVirtualFolder = false;
  bool RelativePaths = false;     // search lists keeping paths relative to Path
  bool FolderSizesShown = false;  // folder sizes have been calculated

  // Files and folders (Browse, Find, Recycler, BrowsePD, FindPD).
  bool IsFileList() const {
    return ListType == 0 || ListType == 1 || ListType == 4 || ListType == 6 || ListType == 7;
  }
};

}  // namespace nv
