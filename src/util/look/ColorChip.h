#pragma once
// Label chips: the coloured marker of a label, drawn the same way in the
// panes, the menus and the preview window.
#include "controls/ux/Colors.h"
#include "platform/Win.h"
#include <string>

namespace nv {

// Paints a chip of `colour` (red in the low byte; -1: nothing) into rc, in
// the style the display settings choose: rounded ("LabelRoundRects"), flat in
// dark mode or with "FlatLook", else framed with a vertical gradient.
// `plain` never rounds.
void DrawColorChip(HDC dc, const RECT& rc, Color colour, bool plain);

// Draws label `label` of the labels table: with a caption, a chip at least
// `height` high with the caption centred on it in the label's text colour;
// without, a 14 x 10 chip (times scale) centred in the given box (w, h > 0).
// frameOnly draws the outline only (label 0 allowed). noLabelImage draws the
// "labels" image for label 0 at scale 1 or more.
void DrawLabel(HDC dc, int label, int x, int y, int w, int h, double scale, const std::wstring& caption,
               bool frameOnly, bool noLabelImage = false);

// The pane background colour before theming: a chip of it is drawn without shades.
inline Color (*ChipPaneBackColor)() = [] { return static_cast<Color>(::GetSysColor(COLOR_WINDOW)); };
// The themed frame colour of the window colours: the outline of frame-only chips.
inline Color (*ChipFrameColor)() = [] { return ThemeColor(static_cast<Color>(::GetSysColor(COLOR_BTNSHADOW)), ColorRole::Text); };

}  // namespace nv
