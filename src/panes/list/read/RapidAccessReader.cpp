#include "panes/list/read/RapidAccessReader.h"
#include "util/filters/GlobalFilter.h"
#include "util/locations/LongPaths.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

namespace nv {

void ListRapidAccess(ItemStore& store, std::int32_t& ghosted, std::int32_t& filtered,
                     const FolderReadOptions& options) {
  const std::vector<SpecialFolderEntry>& table = SpecialFolders();
  for (int i = kSfFirstExtraRoot; i < SpecialFolderCount() && i < static_cast<int>(table.size()); ++i) {
    const SpecialFolderEntry& entry = table[static_cast<std::size_t>(i)];
    const std::wstring& path = entry.fsPath;
    // Only plain folders and files are read from disk: roots, servers and
    // shares are shown without touching the network.
    WIN32_FIND_DATAW data{};
    if (IsDriveOrUNC(path) && !IsDriveRoot(path) && !IsUncServer(path) && !IsUncShare(path)) {
      std::uint32_t error = 0;
      if (!GetItemFindData(path, data, error)) data = WIN32_FIND_DATAW{};
    }
    const std::wstring parent = HeadThruLast(path, L"\\"), name = TailAfterLast(path, L"\\");
    if (data.cFileName[0] == 0) name.copy(data.cFileName, std::min<std::size_t>(name.size(), MAX_PATH - 1));
    if (!MatchGlobalFilter(parent, name, data.dwFileAttributes, ghosted, false, false)) continue;
    if (options.visualFilter && !options.visualFilter(parent, data)) {
      ++filtered;
      continue;
    }
    ListItemRecord rec = ItemFromFindData(data);
    rec.ItemKind = IsPaperPath(path) || IsViPath(path) ? kItemPaperOrVirtual
                   : IsDriveRoot(path)                 ? kItemDrive
                                                       : kItemFolder;
    rec.IconIndex = entry.iconIndex;
    const int item = store.Add(rec, entry.caption);
    store.Cells.Set(kColIndex, item, std::to_wstring(i - kSfFirstExtraRoot));
    store.Cells.Set(kColRealPath, item, path);
  }
}

}  // namespace nv
