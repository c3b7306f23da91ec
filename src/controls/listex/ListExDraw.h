#pragma once
// Selection colours and boxes shared by every list of the program.
#include "controls/ux/Colors.h"
#include "platform/Win.h"

namespace nv {

// Settings that shape how selections look; read by every list.
struct SelectionSettings {
  int selectionStyle = 1;       // 0 visual style, 1 flat, 2 rounded
  bool useSelFocusColors = false;
  Color selFocusText = 0, selFocusBack = 0;
  bool darkAdaptive = true;
  int selectionRoundness = 0;
  bool focusRectClassic = false;  // "FocusRect" = 1
};
SelectionSettings& GetSelectionSettings();

// "LineNumFontPercent": 1..99 draws line numbers in a font of that percent
// of the list's; any other value keeps the list font.
int LineNumFontPercent();

// The style in effect: a visual-style selection needs visual styles.
int EffectiveSelectionStyle();

Color SelectionTextColor(bool noVisualStyle, bool usedAsGiven);
Color SelectionBackColor(bool noVisualStyle, bool usedAsGiven);
void DrawSelectionBox(HDC dc, const RECT& rc, Color c, bool fill, bool frame, bool inner, bool underline);
// Perceived brightness 0..100.
long ColorBrightness(Color c);
Color GrayscaleColor(Color c);
// Draws one of the program's icon groups ("AAA" unless a name is given).
void DrawAppIcon(HDC dc, int x, int y, int size, const wchar_t* iconName = nullptr);

}  // namespace nv
