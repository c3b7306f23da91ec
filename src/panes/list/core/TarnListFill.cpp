// bBM's reading step: one reader per list type, and what the pane keeps of
// searches, cache texts and folder sizes.
#include "panes/list/core/CTarnList.h"
#include "lang/Translate.h"
#include "panes/list/core/FolderReader.h"
#include "panes/list/read/DriveListReader.h"
#include "panes/list/read/FolderSizeStart.h"
#include "panes/list/read/ListCacheText.h"
#include "panes/list/read/NetworkListReader.h"
#include "panes/list/read/RapidAccessReader.h"
#include "panes/list/read/RecycleBinReader.h"
#include "settings/keys/SettingVars.h"
#include "util/listing/LocationItems.h"
#include "util/paths/LocationTables.h"
#include "util/text/TextEnv.h"
#include "util/values/ValueHelpers.h"

namespace nv {

void CTarnList::ClearSearch() {
  Search = SearchRecord{};
  SearchMultiLocation = false;
}

std::wstring CTarnList::GetListAsText(std::int32_t mode, std::wstring_view separator) const {
  // The lines carry the duplicate groups while the Dupes column is shown.
  const int dupes = Model.Cols.ColIndexById(kColDupes);
  return nv::GetListAsText(Model, mode, separator, CountHidden, CountFiltered,
                           dupes >= 0 && Model.Cols.Columns[static_cast<std::size_t>(dupes)].Visible);
}

void CTarnList::SetupDupesColumns() {
  // Built-in columns are always in the layout: the Dupes column is shown,
  // moved first and sorted by for a duplicate search, and hidden otherwise.
  const int index = Model.Cols.ColIndexById(kColDupes);
  if (!Model.Cols.IsValidColumn(index)) return;
  if (Search.SearchDupesMode == 0 || Search.SearchHideDupesColumn) {
    SetColumnVisible(index, false);
    return;
  }
  Model.Cols.Columns[static_cast<std::size_t>(index)].Caption = Translate(L"Dupes");
  SetColumnVisible(index, true);
  const std::int32_t pos = GetColumnDisplayPos(index);
  if (pos > 0) MoveColumn(pos, 0, true);
  SetSortKey(static_cast<std::int32_t>(0xFFFF0000u | static_cast<std::uint32_t>(index)));
}

bool CTarnList::AllowAutoFolderSizes() const {
  FolderSizeRules rules;
  rules.foldersOn = FolderSizesOn;
  rules.everywhere = FolderSizesEverywhere;
  rules.forced = (PaneOptions & 0x10000) != 0;
  return AllowAutoFolderSizesFor(rules, Path);
}

LPCITEMIDLIST CTarnList::GetItemIDList(std::int32_t pos) const {
  if (!IsValidPos(pos)) return nullptr;
  const auto item = static_cast<std::size_t>(Model.Store.ItemAt(pos));
  return item < ItemIdLists.size() && ItemIdLists[item] ? ItemIdLists[item]->get() : nullptr;
}

bool CTarnList::ReadListItems(std::int32_t listType, const std::wstring& path, const std::wstring& displayPath,
                              bool network, std::uint32_t& error, std::wstring& errorText, bool& failed) {
  FolderReadOptions options = FolderReadOptionsFromSettings();
  options.visualFilter = VisualFilter;
  options.progress = [this] { ProgressRepaint(); };
  FolderReadCounters counters;
  bool found = false;
  const auto keepCounters = [&] {
    CountHidden = counters.hidden;
    CountGhosted = counters.ghosted;
    CountFiltered = counters.filtered;
  };
  switch (listType) {
    case kListBrowse:
      if (Model.IsPaperFolder || Model.IsVirtualFolder) {
        std::vector<std::wstring> lines;
        if (!ExplicitItems.empty()) SplitEx(ExplicitItems, L"\r\n", lines);
        else if (Model.IsPaperFolder) lines = LocationListSeams().paperFolderItems(path);
        else SplitEx(LocationListSeams().virtualFolderContent(path), L"\r\n", lines);
        std::erase_if(lines, [](const std::wstring& l) { return l.empty(); });
        ReadExplicitItems(lines, Model.Store, counters, options);
        found = Count() > 0;
        keepCounters();
        if (Model.IsPaperFolder && settings::PFExplicitSaveOnly == 1 && !SkipPaperCapture) {
          ExplicitItems = nv::GetListAsText(Model, 3, L"\r\n", 0, 0, false);
          if (!ExplicitItems.empty()) ExplicitItems += L"\r\n";
        }
      } else {
        found = ReadFolderItems(path, Model.Store, counters, error, options);
        keepCounters();
      }
      break;
    case kListFind:
    case kListFindPD: {
      SearchCounters sc;
      SearchCacheState = 0;
      if (listType == kListFind && !SearchSpecText.empty()) {
        ev_.ShowProgressMessage(0, Translate(L"reading cache..."), L"");
        SearchCacheState = ReadListCache(SearchSpecText, Model.Store, CountHidden, CountFiltered,
                                         options.stopRequested);
        Search.SearchCompleted = SearchCacheState != 0;
        SearchSpecText.clear();
        found = Count() > 0;
      }
      if (SearchCacheState == 0) {
        ev_.ShowProgressMessage(0, L"", L"");
        if (!FindEngineSeams().findFiles) {
          error = ERROR_NOT_SUPPORTED;  // no find engine in this build
        } else {
          found = FindEngineSeams().findFiles(Search, Model.Store, sc, error);
        }
        Search.SearchCompleted = error == 0;
        CountHidden = sc.hidden;
        CountGhosted = sc.ghosted;
        CountFiltered = sc.filtered;
        CountScannedFiles = sc.scannedFiles;
        CountScannedFolders = sc.scannedFolders;
        CountFailed = sc.failed;
        lastSearchCounts_ = sc;
      }
      break;
    }
    case kListDrives:
      Drives(Model.Store, CountFiltered, DrivesTotalBytes, DrivesFreeBytes, options);
      found = Count() > 0;
      break;
    case kListRapidAccess:
      CountHidden = 0;
      ListRapidAccess(Model.Store, CountGhosted, CountFiltered, options);
      found = Count() > 0;
      break;
    case kListNetwork:
      if (path == SpecialNs(kSfNetwork)) {
        ListNetwork(Model.Store, CountGhosted, CountFiltered, L"", options);
      } else if (!ListNetwork(Model.Store, CountGhosted, CountFiltered, path, options)) {
        failed = true;
      }
      found = Count() > 0;
      break;
    case kListRecycler: {
      ev_.ShowProgressMessageIcon(5, Translate(L"scanning recycle bin..."), L"", L"progress");
      const int len = Model.Cols.ColIndexById(kColLen);
      found = ReadRecycleBin(Model.Store, CountHidden, CountGhosted, CountFiltered, options,
                             len >= 0 && Model.Cols.Columns[static_cast<std::size_t>(len)].Visible, &ItemIdLists);
      break;
    }
    case kListBrowsePD:
    case kListDrivesPD:
      if (!FindEngineSeams().readDetails) {
        error = ERROR_NOT_SUPPORTED;  // no shell-namespace reader in this build
      } else {
        found = FindEngineSeams().readDetails(displayPath, listType, Model.Store, counters,
                                              listType == kListDrivesPD ? DrivesTotalBytes : detailsTotal_,
                                              listType == kListDrivesPD ? DrivesFreeBytes : detailsFree_, errorText);
        keepCounters();
      }
      break;
    default: error = ERROR_INVALID_PARAMETER; break;
  }
  (void)network;
  return found;
}

// A long read shows the items it has so far: first after
// kFirstProgressPaintMs, then every kProgressPaintEveryMs.
void CTarnList::ProgressRepaint() {
  if (!progressPaintsOn_ || !wnd_ || !::IsWindowVisible(wnd_.get())) return;
  const std::uint32_t now = Now();
  if (now - ProgressPaintTime < kFirstProgressPaintMs) return;
  if (ProgressPaints > 0 && now - lastProgressPaint_ < kProgressPaintEveryMs) return;
  lastProgressPaint_ = now;
  ++ProgressPaints;
  pList(kPaintRelayout | kPaintRefresh | kPaintNoCountEvent);
}

}  // namespace nv
