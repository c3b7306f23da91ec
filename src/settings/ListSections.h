#pragma once
// The text lists of the main INI file, each in a section of its own
// ("Count" and one numbered key per entry): toolbar buttons, recently used
// lists, favourites, associations, filters, highlights and aliases. Every
// list holds its entries from index 1; index 0 is never stored.
#include "settings/CProfile.h"
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

struct SettingLists {
  using List = std::vector<std::wstring>;
  List CustomButtons{1}, BookmarkButtons{1}, RapidAccess{1};
  List mruBrowse{1}, mruFindText{1}, mruGoto{1}, mruQNS{1}, mruSelectionFilter{1};
  List mruVisualFilter{1}, mruVisualFilterPower{1}, mruGlobalVisualFilter{1},
      mruGlobalVisualFilterPower{1}, LiveFilterFavorites{1};
  List mruSetExtension{1}, mruKeepParticularChars{1}, mruSearchReplace{1}, mruRegExpRename{1},
      mruBatchRename{1};
  List mruOpenedItems{1}, mruRecentTagDBs{1}, mruCatalogs{1}, mruCatalogsIncluded{1},
      mruCatalogsIncludedNow{1}, mruTabset1{1}, mruTabset2{1};
  List Favorites{1}, FavFiles{1}, FileAssoc{1}, FileIcons{1}, FileOpTo{1}, ColorFilter{1},
      ColorFilterInstant{1}, Aliases{1};
  std::int32_t Latest = 0;  // newest entry of mruBrowse
  // [RenameSpecial]: the last texts of the rename dialogs.
  std::wstring SetExtension, KeepParticularChars, RemoveParticularChars, RegExpRename, BatchRename;
};
SettingLists& Lists();

// Exchanges every list section in file order, in the profile's direction,
// with the highlight lists turned into lines and back. The recently used
// lists and [RenameSpecial] run only while "SaveMRULists" is 1, each group
// only when its bit of "SavedMRULists" is set; a list that is skipped keeps
// what it holds. catalogsFolder: catalog paths inside it are stored relative.
void ExchangeListSections(CProfile& profile, bool loading, const std::wstring& catalogsFolder);

}  // namespace nv
