#pragma once
// The [Font] section. Sizes are kept in points in memory and in
// thousandths of a point in the file; the keys are bound to working copies
// that are filled from the fonts before a save and applied after a load.
#include "settings/keys/SettingRow.h"
#include <cstdint>
#include <span>
#include <string>

namespace nv {

// Fonts besides the main and interface fonts (app/startup/AppGlobals.h).
inline bool MainFontBold = false, MainFontItalic = false;
inline std::wstring MonospaceFontName, EditorFontName;
inline float MonospaceFontSize = 0, EditorFontSize = 0;
inline std::wstring ToolbarFonts[2];     // 0 the toolbar, 1 its buttons
inline float ToolbarFontSizes[2] = {0, 0};
inline std::int32_t StatusBarFontMilliSize = 0;
inline std::int32_t StatusBarSectionWidthAdd[2] = {0, 0};
inline std::int32_t FontPercents[2] = {0, 0};  // 0 thumbnails, 1 line numbers

// Size in points -> thousandths of a point, rounded to the nearest.
std::int32_t PointsToMilli(double points);

std::span<const SettingRow> FontRows();
// Before a save: the working copies take the fonts' current values.
void FillFontCopies();
// After a load (and after the start-up defaults filled empty keys): the
// fonts take the file values; an empty main font name or a 0 size gives the
// default font (DefaultFontName, DefaultFontSize), as does a 0 interface size.
void ApplyFontCopies();

}  // namespace nv
