#pragma once
// The sections between [Font] and the list sections: new-item name
// templates, the user entries of the date and time format lists, ID3
// patterns ([NewTemplates], [ListDateFormats], [ListTimeFormats],
// [FilenameToID3], [ID3toFilename]), named column layouts, the tree style
// and the colours of the nine list types ([ColumnLayouts], [Styles],
// [List...]), the find settings ([Find]), find template options
// ([FindTemplates]) and the custom columns ([CustomColumns]).
#include "settings/CProfile.h"
#include "settings/keys/SettingRow.h"
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace nv {

namespace templates {
inline std::wstring NewFolderTemplates[5], NewFileTemplates[5];
inline std::wstring DateFormatList[11], TimeFormatList[6];  // entries 2..7 and 2..3 are stored
inline std::wstring FilenameToID3Patterns[4], ID3toFilenamePatterns[4];
// 0 until the built-in entries were filled (by the start-up defaults) or
// entries were loaded from a file that had them.
inline std::int32_t NewTemplatesVersion = 0, DateFormatsVersion = 0, TimeFormatsVersion = 0;
inline std::int32_t NewFolderTemplateIndex = 0;
inline std::wstring NewFolders, NewFiles;
inline std::int16_t NewItemsRememberInput = 0;
}  // namespace templates

// Named column layouts: 0 Standard, 1 Extended, 2 Photo, 3 Audio,
// 4 AudioTags, 5 UserTags.
inline std::wstring ColumnLayoutDefs[6];
inline std::int32_t TreeStyle = 0;

// One list type: its six colours (back, text, grid, sort column, focused
// row, selected row); the name is fixed (settings/ListViewSettings.h).
struct ListTypeColors {
  std::int32_t colors[6] = {};
};
inline ListTypeColors ListTypeTable[9];
// The colours a list type starts with (and goes back to).
inline ListTypeColors ListTypeDefaultColors[9];
void InitListTypeColourDefaults();

namespace findtemplates {
inline std::int32_t LastTemplate = 0;
inline std::int16_t LoadResults = 0, RunAtOnce = 0, Location = 0, ExcludedFolders = 0, SaveResults = 0;
}  // namespace findtemplates

struct CustomColumnDef {
  std::int32_t Type = 0, Format = 0, Trigger = 0, ItemType = 0;
  std::wstring Caption, Definition, ItemFilter;
  friend bool operator==(const CustomColumnDef&, const CustomColumnDef&) = default;
};
inline CustomColumnDef CustomColumnDefs[64];
inline std::int16_t CustomColumnSwitches[2] = {0, 0};  // 0 "Skip", 1 "RefreshCellByClick"
inline std::int32_t CustomColumnsVersion = 0;

// The main window's find settings in [Find] of the same file. Empty: the
// values of settings/FindKeys.h (ExchangeFindSection).
inline std::function<void(CProfile&, bool loading)> FindSettingsExchange;

// The rows of the sections above (for look-up by key).
std::span<const SettingRow> TemplateRows();
std::span<const SettingRow> ListTypeColorRows();
std::span<const SettingRow> FindTemplateRows();

// Runs every section above in file order, in the profile's direction.
void ExchangeTemplateSections(CProfile& profile, bool loading);

}  // namespace nv
