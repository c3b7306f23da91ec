// [General]: version, window, start and last-used keys, in file order.
#include "settings/GeneralKeys.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"

namespace nv {

bool SaveRememberedInput(bool loading, std::int32_t bit) {
  return loading || (settings::SaveMRULists == 1 && (settings::SavedMRULists & bit) != 0);
}

namespace {

using namespace general;
constexpr wchar_t kG[] = L"General";
constexpr std::uint8_t kQ = kSettingQuoted;

bool LastTargets(bool loading) { return SaveRememberedInput(loading, 4); }
bool LastLabels(bool loading) { return SaveRememberedInput(loading, 1024); }
bool LastFilters(bool loading) { return SaveRememberedInput(loading, 8); }

const SettingRow kVersion[] = {
    {kG, L"LastVer", LastVer},
};

// Columns: section, key, variable, comment, flags, value when missing, gate.
const SettingRow kRows[] = {
    {kG, L"WinW", WinW},
    {kG, L"WinH", WinH},
    {kG, L"WinX", WinX},
    {kG, L"WinY", WinY},
    {kG, L"WinState", WinState},
    {kG, L"WinStatePrev", WinStatePrev},
    {kG, L"WinOnTray", WinOnTray},
    {kG, L"DPI", DPI},
    {kG, L"Monitor", Monitor},
    {kG, L"StartPath", StartPath},
    {kG, L"StartPathExpanded", StartPathExpanded},
    {kG, L"Tabset1", Tabsets[0]},
    {kG, L"Tabset2", Tabsets[1]},
    {kG, L"Goto", Goto},
    {kG, L"NewPath", NewPath},
    {kG, L"PathBackupSettings", PathBackupSettings},
    {kG, L"LastFocus", LastFocus},
    {kG, L"LastTab", LastTabs[0]},
    {kG, L"LastTabFind", LastTabs[1]},
    {kG, L"LastTabRep", LastTabs[2]},
    {kG, L"LastTargetReal", LastTargetReal, nullptr, 0, 0, LastTargets},
    {kG, L"LastTargetDisplay", LastTargetDisplay, nullptr, 0, 0, LastTargets},
    {kG, L"LastLabel", LastLabel, nullptr, 0, 0, LastLabels},
    {kG, L"LastFindLabel", LastFindLabel, nullptr, 0, 0, LastLabels},
    {kG, L"LastTags", LastTags, nullptr, 0, 0, LastLabels},
    {kG, L"LastComment", LastComment, nullptr, 0, 0, LastLabels},
    {kG, L"LastView", LastView},
    {kG, L"LastVisualFilter", LastVisualFilter, nullptr, kQ, 0, LastFilters},
    {kG, L"InstantColorFilter", InstantColorFilter, nullptr, kQ, 0, LastFilters},
    {kG, L"InstantColorFilterLast", InstantColorFilterLast, nullptr, kQ, 0, LastFilters},
    {kG, L"LockTree", LockTree},
    {kG, L"ModulesOff", ModulesOff},
    {kG, L"ACMessageStatusBar", ACMessageStatusBar},
    {kG, L"LogToFile", LogToFile},
    {kG, L"HideMainMenuToggleByAlt", HideMainMenuToggleByAlt},
    {kG, L"StripAccelerators", StripAccelerators},
    {kG, L"CatalogPerm", CatalogPerm},
};

}  // namespace

std::span<const SettingRow> GeneralVersionRow() { return kVersion; }
std::span<const SettingRow> GeneralWindowRows() { return kRows; }

}  // namespace nv
