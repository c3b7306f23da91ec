#include "settings/TemplateSections.h"
#include "settings/FindKeys.h"
#include "settings/GeneralVars.h"
#include "settings/IniVersion.h"
#include "settings/keys/SettingVars.h"
#include "settings/keys/SettingsWalker.h"
#include "platform/Win.h"
#include <algorithm>

namespace nv {
namespace {

using namespace templates;
constexpr wchar_t kN[] = L"NewTemplates";
constexpr wchar_t kD[] = L"ListDateFormats";
constexpr wchar_t kT[] = L"ListTimeFormats";
constexpr wchar_t kF2I[] = L"FilenameToID3";
constexpr wchar_t kI2F[] = L"ID3toFilename";
constexpr std::uint8_t kQ = kSettingQuoted;
constexpr wchar_t kEdit[] = L"Tweak: edit the following as you need";

// The remembered new names follow the setting that keeps recent input.
bool RememberedNames(bool /*loading*/) { return settings::SaveMRULists == 1; }

// Columns: section, key, variable, comment, flags, value when missing, gate.
const SettingRow kTemplateRows[] = {
    {kN, L"Version", NewTemplatesVersion},
    {kN, L"Folder0", NewFolderTemplates[0], L"Tweak: 5 templates for New Folder default names"},
    {kN, L"Folder1", NewFolderTemplates[1]},
    {kN, L"Folder2", NewFolderTemplates[2]},
    {kN, L"Folder3", NewFolderTemplates[3]},
    {kN, L"Folder4", NewFolderTemplates[4]},
    {kN, L"File0", NewFileTemplates[0], L"Tweak: 5 templates for New File default names"},
    {kN, L"File1", NewFileTemplates[1]},
    {kN, L"File2", NewFileTemplates[2]},
    {kN, L"File3", NewFileTemplates[3]},
    {kN, L"File4", NewFileTemplates[4]},
    {kN, L"NewFolderTemplateIndex", NewFolderTemplateIndex},
    {kN, L"NewFolders", NewFolders, nullptr, kSettingMultiLine, 0, RememberedNames},
    {kN, L"NewFiles", NewFiles, nullptr, kSettingMultiLine, 0, RememberedNames},
    {kN, L"NewItemsRememberInput", NewItemsRememberInput},
    {kD, L"Version", DateFormatsVersion},
    {kD, L"3", DateFormatList[2], kEdit, kQ},
    {kD, L"4", DateFormatList[3], nullptr, kQ},
    {kD, L"5", DateFormatList[4], nullptr, kQ},
    {kD, L"6", DateFormatList[5], nullptr, kQ},
    {kD, L"7", DateFormatList[6], nullptr, kQ},
    {kD, L"8", DateFormatList[7], nullptr, kQ},
    {kT, L"Version", TimeFormatsVersion},
    {kT, L"3", TimeFormatList[2], kEdit, kQ},
    {kT, L"4", TimeFormatList[3], nullptr, kQ},
    {kF2I, L"1", FilenameToID3Patterns[0]},
    {kF2I, L"2", FilenameToID3Patterns[1]},
    {kF2I, L"3", FilenameToID3Patterns[2]},
    {kF2I, L"4", FilenameToID3Patterns[3]},
    {kI2F, L"1", ID3toFilenamePatterns[0]},
    {kI2F, L"2", ID3toFilenamePatterns[1]},
    {kI2F, L"3", ID3toFilenamePatterns[2]},
    {kI2F, L"4", ID3toFilenamePatterns[3]},
    {L"ColumnLayouts", L"Standard", ColumnLayoutDefs[0]},
    {L"ColumnLayouts", L"Extended", ColumnLayoutDefs[1]},
    {L"ColumnLayouts", L"Photo", ColumnLayoutDefs[2]},
    {L"ColumnLayouts", L"Audio", ColumnLayoutDefs[3]},
    {L"ColumnLayouts", L"AudioTags", ColumnLayoutDefs[4]},
    {L"ColumnLayouts", L"UserTags", ColumnLayoutDefs[5]},
    {L"Styles", L"TreeStyle", TreeStyle},
};

// The colours of the nine list types, each in its own [List<name>] section.
const SettingRow kListTypeRows[] = {
    {L"ListBrowse", L"ClrBack", ListTypeTable[0].colors[0]},
    {L"ListBrowse", L"ClrText", ListTypeTable[0].colors[1]},
    {L"ListBrowse", L"ClrGrid", ListTypeTable[0].colors[2]},
    {L"ListBrowse", L"ClrSortCol", ListTypeTable[0].colors[3]},
    {L"ListBrowse", L"ClrFocRow", ListTypeTable[0].colors[4]},
    {L"ListBrowse", L"ClrSelRow", ListTypeTable[0].colors[5]},
    {L"ListFind", L"ClrBack", ListTypeTable[1].colors[0]},
    {L"ListFind", L"ClrText", ListTypeTable[1].colors[1]},
    {L"ListFind", L"ClrGrid", ListTypeTable[1].colors[2]},
    {L"ListFind", L"ClrSortCol", ListTypeTable[1].colors[3]},
    {L"ListFind", L"ClrFocRow", ListTypeTable[1].colors[4]},
    {L"ListFind", L"ClrSelRow", ListTypeTable[1].colors[5]},
    {L"ListDrives", L"ClrBack", ListTypeTable[2].colors[0]},
    {L"ListDrives", L"ClrText", ListTypeTable[2].colors[1]},
    {L"ListDrives", L"ClrGrid", ListTypeTable[2].colors[2]},
    {L"ListDrives", L"ClrSortCol", ListTypeTable[2].colors[3]},
    {L"ListDrives", L"ClrFocRow", ListTypeTable[2].colors[4]},
    {L"ListDrives", L"ClrSelRow", ListTypeTable[2].colors[5]},
    {L"ListNetwork", L"ClrBack", ListTypeTable[3].colors[0]},
    {L"ListNetwork", L"ClrText", ListTypeTable[3].colors[1]},
    {L"ListNetwork", L"ClrGrid", ListTypeTable[3].colors[2]},
    {L"ListNetwork", L"ClrSortCol", ListTypeTable[3].colors[3]},
    {L"ListNetwork", L"ClrFocRow", ListTypeTable[3].colors[4]},
    {L"ListNetwork", L"ClrSelRow", ListTypeTable[3].colors[5]},
    {L"ListRecycler", L"ClrBack", ListTypeTable[4].colors[0]},
    {L"ListRecycler", L"ClrText", ListTypeTable[4].colors[1]},
    {L"ListRecycler", L"ClrGrid", ListTypeTable[4].colors[2]},
    {L"ListRecycler", L"ClrSortCol", ListTypeTable[4].colors[3]},
    {L"ListRecycler", L"ClrFocRow", ListTypeTable[4].colors[4]},
    {L"ListRecycler", L"ClrSelRow", ListTypeTable[4].colors[5]},
    {L"ListRapidAccess", L"ClrBack", ListTypeTable[5].colors[0]},
    {L"ListRapidAccess", L"ClrText", ListTypeTable[5].colors[1]},
    {L"ListRapidAccess", L"ClrGrid", ListTypeTable[5].colors[2]},
    {L"ListRapidAccess", L"ClrSortCol", ListTypeTable[5].colors[3]},
    {L"ListRapidAccess", L"ClrFocRow", ListTypeTable[5].colors[4]},
    {L"ListRapidAccess", L"ClrSelRow", ListTypeTable[5].colors[5]},
    {L"ListBrowsePD", L"ClrBack", ListTypeTable[6].colors[0]},
    {L"ListBrowsePD", L"ClrText", ListTypeTable[6].colors[1]},
    {L"ListBrowsePD", L"ClrGrid", ListTypeTable[6].colors[2]},
    {L"ListBrowsePD", L"ClrSortCol", ListTypeTable[6].colors[3]},
    {L"ListBrowsePD", L"ClrFocRow", ListTypeTable[6].colors[4]},
    {L"ListBrowsePD", L"ClrSelRow", ListTypeTable[6].colors[5]},
    {L"ListFindPD", L"ClrBack", ListTypeTable[7].colors[0]},
    {L"ListFindPD", L"ClrText", ListTypeTable[7].colors[1]},
    {L"ListFindPD", L"ClrGrid", ListTypeTable[7].colors[2]},
    {L"ListFindPD", L"ClrSortCol", ListTypeTable[7].colors[3]},
    {L"ListFindPD", L"ClrFocRow", ListTypeTable[7].colors[4]},
    {L"ListFindPD", L"ClrSelRow", ListTypeTable[7].colors[5]},
    {L"ListDrivesPD", L"ClrBack", ListTypeTable[8].colors[0]},
    {L"ListDrivesPD", L"ClrText", ListTypeTable[8].colors[1]},
    {L"ListDrivesPD", L"ClrGrid", ListTypeTable[8].colors[2]},
    {L"ListDrivesPD", L"ClrSortCol", ListTypeTable[8].colors[3]},
    {L"ListDrivesPD", L"ClrFocRow", ListTypeTable[8].colors[4]},
    {L"ListDrivesPD", L"ClrSelRow", ListTypeTable[8].colors[5]},
};

constexpr wchar_t kFT[] = L"FindTemplates";
const SettingRow kFindTemplateRows[] = {
    {kFT, L"LastTemplate", findtemplates::LastTemplate},
    {kFT, L"LoadResults", findtemplates::LoadResults},
    {kFT, L"RunAtOnce", findtemplates::RunAtOnce},
    {kFT, L"Location", findtemplates::Location},
    {kFT, L"ExcludedFolders", findtemplates::ExcludedFolders},
    {kFT, L"SaveResults", findtemplates::SaveResults},
};

// A save always writes format 2 with all 64 definitions; a load reads only
// format 2, and at most 64 definitions whatever "Count" says.
void ExchangeCustomColumns(CProfile& profile, bool loading) {
  profile.SetSection(L"CustomColumns");
  std::int32_t count = 0;
  if (!loading) {
    CustomColumnsVersion = 2;
    count = 64;
  }
  profile.ExchangeValue(L"Version", CustomColumnsVersion);
  profile.ExchangeValue(L"Skip", CustomColumnSwitches[0]);
  profile.ExchangeValue(L"RefreshCellByClick", CustomColumnSwitches[1]);
  if (CustomColumnsVersion != 2) return;
  profile.ExchangeValue(L"Count", count);
  for (int i = 0; i < std::min(64, count); ++i) {
    CustomColumnDef& d = CustomColumnDefs[i];
    const std::wstring n = std::to_wstring(i + 1);
    profile.ExchangeValue(L"Caption" + n, d.Caption);
    profile.ExchangeValue(L"Type" + n, d.Type);
    profile.ExchangeValue(L"Definition" + n, d.Definition, {}, true, true);
    profile.ExchangeValue(L"Format" + n, d.Format);
    profile.ExchangeValue(L"Trigger" + n, d.Trigger);
    profile.ExchangeValue(L"ItemType" + n, d.ItemType);
    profile.ExchangeValue(L"ItemFilter" + n, d.ItemFilter, {}, true);
  }
}

}  // namespace

void InitListTypeColourDefaults() {
  const std::int32_t window = static_cast<std::int32_t>(::GetSysColor(COLOR_WINDOW));
  const std::int32_t text = static_cast<std::int32_t>(::GetSysColor(COLOR_WINDOWTEXT));
  const ListTypeColors browse{{window, text, 0xFEF9F5, 0xFDFDFD, 0xFAF8F5, 0xEAEAEA}};
  const ListTypeColors find{{0xFFFAF4, text, 0xFEF0E2, 0xFFF5EA, 0xE1C4FF, 0xFFDAB0}};
  for (int i = 0; i < 9; ++i) ListTypeDefaultColors[i] = i == 1 || i == 7 ? find : browse;
}

std::span<const SettingRow> TemplateRows() { return kTemplateRows; }
std::span<const SettingRow> ListTypeColorRows() { return kListTypeRows; }
std::span<const SettingRow> FindTemplateRows() { return kFindTemplateRows; }

void ExchangeTemplateSections(CProfile& profile, bool loading) {
  ExchangeSettingRows(profile, kTemplateRows);
  // Older configurations kept the tree locked by another switch.
  if (loading && IsOlderIniVersion(L"23.60.0015", false) && general::LockTree == 1) TreeStyle |= 0x2000;
  ExchangeSettingRows(profile, kListTypeRows);
  if (FindSettingsExchange) FindSettingsExchange(profile, loading);
  else ExchangeFindSection(profile, loading);
  ExchangeSettingRows(profile, kFindTemplateRows);
  ExchangeCustomColumns(profile, loading);
}

}  // namespace nv
