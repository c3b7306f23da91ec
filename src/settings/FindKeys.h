#pragma once
// [Find] of the main configuration: the state of the main window's find
// panel, exchanged with the configuration at the place of [Find] (after the
// list style sections), followed by the excluded folders and, when recently
// used lists are saved, the recent entries of the name and location boxes.
//
// Check boxes and lists are SettingControl: the find panel sets `hwnd` when
// it creates them; until then the loaded state is kept in `value`. Option
// groups and text boxes are kept as values the panel shows and reads back.
#include "settings/CProfile.h"
#include "settings/keys/SettingRow.h"
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace nv {

namespace findpanel {
inline std::int32_t Version = 0;  // format of [Find]; 3 is written
inline SettingControl FindOptionBoxes[11];   // name & location options by index
inline SettingControl FindOptionLists[3];    // 0 name match mode, 1 depth levels, 2 type filter
inline SettingControl FindCriteriaBoxes[29];
inline SettingControl DateLists[2];
inline std::wstring DateTexts[3];            // 0 from, 1 to, 2 number
inline std::int16_t DateRangeOption = 0;     // chosen button of the date range group
inline std::wstring SizeTexts[2];            // 0 minimum, 1 maximum
inline std::int16_t SizeUnitOption = 0;      // chosen button of the size unit group
inline bool FindLeaveEmpty = false;
inline std::int32_t AttrFindCheck = 0, AttrFindNotCheck = 0;  // attribute masks
inline std::wstring FindTagsLabelsText, FindTagsTagsText, FindTagsCommentText, FindContentText;
inline SettingControl ContModeList, ContTypeList, DupeComparisonList, DupeExtensionList, DupeImageToleranceList;
inline SettingControl MindBoxes[8];

// The per-tab find lists; entry 0 of Named and LookIn is the box's text.
inline std::vector<std::wstring> Named{1}, LookIn{1}, ExcludeFolders2{1};
}  // namespace findpanel

// The [Find] rows (for look-up by key).
std::span<const SettingRow> FindRows();

// Exchanges [Find], [ExcludeFolders2] and the recent [Named] and [LookIn]
// lists with the main configuration in the profile's direction. A load of
// an older format moves the switches to their current places.
void ExchangeFindSection(CProfile& profile, bool loading);

}  // namespace nv
