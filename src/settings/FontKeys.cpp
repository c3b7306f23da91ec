#include "settings/FontKeys.h"
#include "app/startup/AppGlobals.h"
#include "settings/LayoutKeys.h"
#include <cmath>

namespace nv {
namespace {

// The file form of the fonts for one load or save.
struct FontCopies {
  std::wstring name;
  std::int32_t milliSize = 0;
  bool bold = false, italic = false;
  std::int32_t interfaceMilli = 0, monospaceMilli = 0, editorMilli = 0;
  std::int32_t toolbarMilli[2] = {0, 0};
};
FontCopies copies;

constexpr wchar_t kF[] = L"Font";
const SettingRow kRows[] = {
    {kF, L"Name", copies.name},
    {kF, L"MilliSize", copies.milliSize},
    {kF, L"Bold", copies.bold},
    {kF, L"Italic", copies.italic},
    {kF, L"InterfaceFont", InterfaceFontName},
    {kF, L"InterfaceFontMilliSize", copies.interfaceMilli},
    {kF, L"MonospaceFont", MonospaceFontName},
    {kF, L"MonospaceFontMilliSize", copies.monospaceMilli},
    {kF, L"EditorFont", EditorFontName},
    {kF, L"EditorFontMilliSize", copies.editorMilli},
    {kF, L"ToolbarFont", ToolbarFonts[0]},
    {kF, L"ToolbarFontMilliSize", copies.toolbarMilli[0]},
    {kF, L"ToolbarFontBtn", ToolbarFonts[1]},
    {kF, L"ToolbarFontBtnMilliSize", copies.toolbarMilli[1]},
    {kF, L"StatusBarFontMilliSize", StatusBarFontMilliSize},
    {kF, L"StatusBarSection1WidthAdd", StatusBarSectionWidthAdd[0]},
    {kF, L"StatusBarSection2WidthAdd", StatusBarSectionWidthAdd[1]},
    {kF, L"ThumbsFontPercent", FontPercents[0]},
    {kF, L"LineNumFontPercent", FontPercents[1]},
    {kF, L"ApplyFontMain", LayoutKeys.ApplyFontMain},
};

float MilliToPoints(std::int32_t milli) { return static_cast<float>(milli / 1000.0); }

}  // namespace

std::int32_t PointsToMilli(double points) {
  return static_cast<std::int32_t>(std::lround(points * 1000.0));
}

std::span<const SettingRow> FontRows() { return kRows; }

void FillFontCopies() {
  copies.name = MainFontName;
  copies.milliSize = PointsToMilli(MainFontSize);
  copies.bold = MainFontBold;
  copies.italic = MainFontItalic;
  copies.interfaceMilli = PointsToMilli(InterfaceFontSize);
  copies.monospaceMilli = PointsToMilli(MonospaceFontSize);
  copies.editorMilli = PointsToMilli(EditorFontSize);
  for (int i = 0; i < 2; ++i) copies.toolbarMilli[i] = PointsToMilli(ToolbarFontSizes[i]);
}

void ApplyFontCopies() {
  if (copies.name.empty()) copies.name = DefaultFontName;
  if (copies.milliSize == 0) copies.milliSize = PointsToMilli(DefaultFontSize);
  MainFontName = copies.name;
  MainFontSize = MilliToPoints(copies.milliSize);
  MainFontBold = copies.bold;
  MainFontItalic = copies.italic;
  // These sizes have no default here: a missing key gives 0 (the start-up
  // defaults fill them). The interface size alone falls back to the default
  // size at once: every dialog scales its buttons by it, and 0 would give
  // buttons without width.
  MonospaceFontSize = MilliToPoints(copies.monospaceMilli);
  EditorFontSize = MilliToPoints(copies.editorMilli);
  InterfaceFontSize = copies.interfaceMilli > 0 ? MilliToPoints(copies.interfaceMilli) : DefaultFontSize;
  for (int i = 0; i < 2; ++i) ToolbarFontSizes[i] = MilliToPoints(copies.toolbarMilli[i]);
}

}  // namespace nv
