#include "settings/FindKeys.h"
#include "settings/IniList.h"
#include "settings/keys/SettingVars.h"
#include "settings/keys/SettingsWalker.h"

namespace nv {

using namespace findpanel;

namespace {
constexpr wchar_t kF[] = L"Find";
constexpr std::int32_t kFindFormat = 3;

SettingRef Box(SettingControl& c) { return SettingRef::CheckBox(c); }
SettingRef List(SettingControl& c) { return SettingRef::ListIndex(c); }

// Up to "ContTextMetadata"; a file of format 0 has "ContWholeWords" after it
// instead of the two content lists.
const SettingRow kHeadRows[] = {
    {kF, L"Version", Version},
    {kF, L"Mode", List(FindOptionLists[0])},
    {kF, L"FullPath", Box(FindOptionBoxes[1])},
    {kF, L"Case", Box(FindOptionBoxes[2])},
    {kF, L"InclSubs", Box(FindOptionBoxes[3])},
    {kF, L"MaxDepth", Box(FindOptionBoxes[10])},
    {kF, L"MaxDepthLevels", List(FindOptionLists[1])},
    {kF, L"Inverted", Box(FindOptionBoxes[4])},
    {kF, L"FindHidden", Box(FindOptionBoxes[5])},
    {kF, L"FollowFolderLinks", Box(FindOptionBoxes[6])},
    {kF, L"SelectedLocations", Box(FindOptionBoxes[7])},
    {kF, L"WholeWords", Box(FindOptionBoxes[0])},
    {kF, L"AutoSync", Box(FindOptionBoxes[8])},
    {kF, L"IgnoreDiacritics", Box(FindOptionBoxes[9])},
    {kF, L"TypeFilter", List(FindOptionLists[2])},
    {kF, L"RangeNot", Box(FindCriteriaBoxes[0])},
    {kF, L"StartOfUnit", Box(FindCriteriaBoxes[1])},
    {kF, L"SizeFolders", Box(FindCriteriaBoxes[2])},
    {kF, L"Date", List(DateLists[0])},
    {kF, L"DateRange", DateRangeOption},
    {kF, L"DateNum", DateTexts[2]},
    {kF, L"DateUnit", List(DateLists[1])},
    {kF, L"DateFrom", DateTexts[0]},
    {kF, L"DateTo", DateTexts[1]},
    {kF, L"LeaveEmpty", FindLeaveEmpty},
    {kF, L"SizeMin", SizeTexts[0]},
    {kF, L"SizeMax", SizeTexts[1]},
    {kF, L"SizeUnit", SizeUnitOption},
    {kF, L"AttrFindCheck", AttrFindCheck},
    {kF, L"AttrFindNotCheck", AttrFindNotCheck},
    {kF, L"TagsLabelsText", FindTagsLabelsText},
    {kF, L"TagsTagsText", FindTagsTagsText},
    {kF, L"TagsCommentText", FindTagsCommentText},
    {kF, L"TagsLabels", Box(FindCriteriaBoxes[12])},
    {kF, L"TagsTags", Box(FindCriteriaBoxes[14])},
    {kF, L"TagsComment", Box(FindCriteriaBoxes[16])},
    {kF, L"TagsSearchEverywhere", Box(FindCriteriaBoxes[17])},
    {kF, L"ContText", FindContentText},
    {kF, L"CaseSens", Box(FindCriteriaBoxes[8])},
    {kF, L"Hex", Box(FindCriteriaBoxes[10])},
    {kF, L"ContTextInvert", Box(FindCriteriaBoxes[9])},
    {kF, L"ContTextMetadata", Box(FindCriteriaBoxes[28])},
};
const SettingRow kContentRows[] = {
    {kF, L"ContMode", List(ContModeList)},
    {kF, L"ContType", List(ContTypeList)},
};
const SettingRow kTailRows[] = {
    {kF, L"DupesName", Box(FindCriteriaBoxes[18])},
    {kF, L"DupesIgnoreNumbers", Box(FindCriteriaBoxes[27])},
    {kF, L"DupesDate", Box(FindCriteriaBoxes[19])},
    {kF, L"DupesSize", Box(FindCriteriaBoxes[20])},
    {kF, L"DupesContent", Box(FindCriteriaBoxes[21])},
    {kF, L"DupesImage", Box(FindCriteriaBoxes[11])},
    {kF, L"DupesInvert", Box(FindCriteriaBoxes[22])},
    {kF, L"DupeComparison", List(DupeComparisonList)},
    {kF, L"DupeExtension", List(DupeExtensionList)},
    {kF, L"DupeImageTolerance", List(DupeImageToleranceList)},
    {kF, L"Mind0", Box(MindBoxes[0])},
    {kF, L"Mind1", Box(MindBoxes[1])},
    {kF, L"Mind2", Box(MindBoxes[2])},
    {kF, L"Mind3", Box(MindBoxes[3])},
    {kF, L"Mind4", Box(MindBoxes[4])},
    {kF, L"Mind5", Box(MindBoxes[5])},
    {kF, L"Mind6", Box(MindBoxes[6])},
    {kF, L"Mind7", Box(MindBoxes[7])},
};

// All rows, for look-up by key.
const std::vector<SettingRow>& AllRows() {
  static const std::vector<SettingRow> rows = [] {
    std::vector<SettingRow> all(std::begin(kHeadRows), std::end(kHeadRows));
    all.insert(all.end(), std::begin(kContentRows), std::end(kContentRows));
    all.insert(all.end(), std::begin(kTailRows), std::end(kTailRows));
    return all;
  }();
  return rows;
}

void SetMind(int i, std::int16_t v) {
  SettingControl& c = MindBoxes[i];
  c.value = v;
  if (c.hwnd && ::IsWindow(c.hwnd)) ::SendMessageW(c.hwnd, BM_SETCHECK, static_cast<WPARAM>(v), 0);
}

// Older formats kept fewer switches: format 1 lacked the one at 4, format 2
// the one at 6.
void MoveMindSwitches() {
  std::int16_t m[8];
  for (int i = 0; i < 8; ++i) m[i] = MindBoxes[i].value;
  if (Version == 1) {
    m[6] = m[5];
    m[5] = m[4];
    m[4] = 0;
  } else if (Version == 2) {
    m[7] = m[6];
    m[6] = 0;
  }
  for (int i = 0; i < 8; ++i) SetMind(i, m[i]);
}
}  // namespace

std::span<const SettingRow> FindRows() { return AllRows(); }

void ExchangeFindSection(CProfile& profile, bool loading) {
  if (!loading) {
    Version = kFindFormat;
    // Only the first line of the content text is kept.
    if (size_t br = FindContentText.find(L"\r\n"); br != std::wstring::npos) FindContentText.resize(br);
  }
  ExchangeSettingRows(profile, kHeadRows);
  if (loading && Version == 0) {
    // Format 0 kept one switch for whole words (1) and wildcards (2).
    std::int16_t wholeWords = 0;
    profile.ExchangeValue(L"ContWholeWords", wholeWords);
    if (wholeWords == 1 || wholeWords == 2) {
      ContModeList.value = wholeWords;
      if (ContModeList.hwnd && ::IsWindow(ContModeList.hwnd))
        ::SendMessageW(ContModeList.hwnd, CB_SETCURSEL, static_cast<WPARAM>(wholeWords), 0);
    }
  } else {
    ExchangeSettingRows(profile, kContentRows);
  }
  ExchangeSettingRows(profile, kTailRows);
  if (loading) MoveMindSwitches();
  IniListRW(profile, loading, L"ExcludeFolders2", ExcludeFolders2, L"", 1, false, false, L"");
  if (settings::SaveMRULists == 1 && (settings::SavedMRULists & 0x80)) {
    IniListRW(profile, loading, L"Named", Named, L"Named", 0, false, false, L"");
    IniListRW(profile, loading, L"LookIn", LookIn, L"LookIn", 0, false, false, L"");
  }
}

}  // namespace nv
