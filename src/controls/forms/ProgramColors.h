#pragma once
// Two colours of the program's current look that several painters build on:
// the glyph colour (marks such as the toolbar's overflow arrows) and the
// themed face colour (toolbar backgrounds). Both follow dark mode.
#include "platform/Win.h"

namespace nv {

COLORREF GlyphColor();
COLORREF ThemedFaceColor();

}  // namespace nv
