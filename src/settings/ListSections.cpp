#include "settings/ListSections.h"
#include "app/util/StrSearch.h"
#include "settings/HiliteLists.h"
#include "settings/IniList.h"
#include "settings/IniVersion.h"
#include "settings/keys/SettingVars.h"
#include "settings/keys/SettingsWalker.h"

namespace nv {
namespace {

using List = SettingLists::List;

// Who may exchange a list: always, only with "SaveMRULists" 1, or with it
// and one bit of "SavedMRULists".
constexpr std::int32_t kAlways = -1, kMru = 0;

// Extra keys or steps tied to one row.
enum class Extra { None, Version, Latest, UpgradeVisualFilterPower, RenameSpecial };

struct ListRow {
  const wchar_t* section;
  List SettingLists::*list;  // nullptr: the highlight working list `working`
  std::int32_t gate = kAlways;
  const wchar_t* prefix = L"";
  bool quote = false, multiLine = false, catalogs = false;
  Extra before = Extra::None, after = Extra::None;
  int working = 0;  // 0 folder highlights, 1 branch highlights
};

using S = SettingLists;
const ListRow kRows[] = {
    {L"CustomButtons", &S::CustomButtons, kAlways, L"", true, true, false, Extra::Version},
    {L"BookmarkButtons", &S::BookmarkButtons, kAlways, L"", true},
    {L"RapidAccess", &S::RapidAccess, kAlways, L"", true},
    {L"mruBrowse", &S::mruBrowse, 1, L"", false, false, false, Extra::Latest},
    {L"mruFindText", &S::mruFindText, 1, L"", true},
    {L"mruGoto", &S::mruGoto, 4, L"", true, true},
    {L"mruQNS", &S::mruQNS, 128, L"", true},
    {L"mruSelectionFilter", &S::mruSelectionFilter, 16, L"", true},
    {L"mruVisualFilter", &S::mruVisualFilter, 8, L"", true},
    {L"mruVisualFilterPower", &S::mruVisualFilterPower, 8, L"", true},
    {L"mruGlobalVisualFilter", &S::mruGlobalVisualFilter, 8, L"", true},
    {L"mruGlobalVisualFilterPower", &S::mruGlobalVisualFilterPower, 8, L"", true, false, false,
     Extra::None, Extra::UpgradeVisualFilterPower},
    {L"LiveFilterFavorites", &S::LiveFilterFavorites, 8, L"", true},
    {L"mruSetExtension", &S::mruSetExtension, 32, L"", true},
    {L"mruKeepParticularChars", &S::mruKeepParticularChars, 32, L"", true},
    {L"mruSearchReplace", &S::mruSearchReplace, 32, L"", true},
    {L"mruRegExpRename", &S::mruRegExpRename, 32, L"", true},
    {L"mruBatchRename", &S::mruBatchRename, 32, L"", true, true, false, Extra::None,
     Extra::RenameSpecial},
    {L"mruOpenedItems", &S::mruOpenedItems, 64},
    {L"mruRecentTagDBs", &S::mruRecentTagDBs, kMru},
    {L"mruCatalogs", &S::mruCatalogs, kMru, L"", false, false, true},
    {L"mruCatalogsIncluded", &S::mruCatalogsIncluded, kMru, L"", false, false, true},
    {L"mruCatalogsIncludedNow", &S::mruCatalogsIncludedNow, kMru, L"", false, false, true},
    {L"mruTabset1", &S::mruTabset1, 512},
    {L"mruTabset2", &S::mruTabset2, 512},
    {L"Favorites", &S::Favorites, kAlways, L"Fav", true},
    {L"FavFiles", &S::FavFiles, kAlways, L"Fav", true},
    {L"FileAssoc", &S::FileAssoc, kAlways, L"", true},
    {L"FileIcons", &S::FileIcons},
    {L"FileOpTo", &S::FileOpTo},
    {L"ColorFilter", &S::ColorFilter},
    {L"ColorFilterInstant", &S::ColorFilterInstant},
    {L"HiliteFolder", nullptr, kAlways, L"", false, false, false, Extra::None, Extra::None, 0},
    {L"HiliteBranch", nullptr, kAlways, L"", false, false, false, Extra::None, Extra::None, 1},
    {L"Aliases", &S::Aliases, kAlways, L"", true},
};

bool MruOn() { return settings::SaveMRULists == 1; }
bool Passes(std::int32_t gate) {
  if (gate == kAlways) return true;
  if (!MruOn()) return false;
  return gate == kMru || (settings::SavedMRULists & gate) != 0;
}

void ExchangeExtra(CProfile& profile, bool loading, Extra extra) {
  SettingLists& lists = Lists();
  switch (extra) {
    case Extra::None:
      return;
    case Extra::Version: {
      // A save always writes 1; a loaded value is not used.
      std::int32_t version = 1;
      profile.SetSection(L"CustomButtons");
      profile.ExchangeValue(L"Version", version);
      return;
    }
    case Extra::Latest:
      profile.SetSection(L"mruBrowse");
      profile.ExchangeValue(L"Latest", lists.Latest);
      return;
    case Extra::UpgradeVisualFilterPower:
      // Older configurations named the document filter "Office".
      if (loading && MruOn() && IsOlderIniVersion(L"24.20.0101", false)) {
        List& l = lists.mruVisualFilterPower;
        for (size_t i = 1; i < l.size(); ++i) l[i] = StrReplace(l[i], L"Office", L"Document");
      }
      return;
    case Extra::RenameSpecial: {
      if (!Passes(32)) return;
      constexpr wchar_t kR[] = L"RenameSpecial";
      const SettingRow rows[] = {
          {kR, L"SetExtension", lists.SetExtension, nullptr, kSettingQuoted},
          {kR, L"KeepParticularChars", lists.KeepParticularChars, nullptr, kSettingQuoted},
          {kR, L"RemoveParticularChars", lists.RemoveParticularChars, nullptr, kSettingQuoted},
          {kR, L"RegExpRename", lists.RegExpRename, nullptr, kSettingQuoted},
          {kR, L"BatchRename", lists.BatchRename, nullptr, kSettingQuoted},
      };
      ExchangeSettingRows(profile, rows);
      return;
    }
  }
}

}  // namespace

SettingLists& Lists() {
  static SettingLists lists;
  return lists;
}

void ExchangeListSections(CProfile& profile, bool loading, const std::wstring& catalogsFolder) {
  SettingLists& lists = Lists();
  // The highlights travel as lines of text for the run.
  List working[2] = {HiliteLines(HiliteFolderList), HiliteLines(HiliteBranchList)};
  for (const ListRow& row : kRows) {
    const bool passes = Passes(row.gate);
    if (passes) {
      ExchangeExtra(profile, loading, row.before);
      List& list = row.list ? lists.*row.list : working[row.working];
      IniListRW(profile, loading, row.section, list, row.prefix, 1, row.quote, row.multiLine,
                row.catalogs ? catalogsFolder : std::wstring());
    }
    // The upgrade checks its own gate: it runs whatever bit 8 says.
    if (passes || row.after == Extra::UpgradeVisualFilterPower) ExchangeExtra(profile, loading, row.after);
  }
  if (loading) {
    ParseHiliteList(working[0], HiliteFolderList);
    ParseHiliteList(working[1], HiliteBranchList);
  }
}

}  // namespace nv
