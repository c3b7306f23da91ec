#pragma once
// The keys of the [General] section that open the main INI file, as rows of
// a settings table (settings/keys/SettingRow.h), in file order.
#include "settings/keys/SettingRow.h"
#include <span>

namespace nv {

// "LastVer" alone: the driver tests the file right after it.
std::span<const SettingRow> GeneralVersionRow();
// "WinW" ... "CatalogPerm".
std::span<const SettingRow> GeneralWindowRows();
// "Pane" ... "NoAutoScaling", the rest of [General].
std::span<const SettingRow> GeneralMoreRows();
// The [Layout] section.
std::span<const SettingRow> LayoutRows();

// The save gates of remembered input: a load always passes; a save passes
// when "SaveMRULists" is 1 and the group's bit is set in "SavedMRULists".
bool SaveRememberedInput(bool loading, std::int32_t bit);

}  // namespace nv
