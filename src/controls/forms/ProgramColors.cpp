#include "controls/forms/ProgramColors.h"
#include "controls/forms/Theme.h"

namespace nv {

COLORREF GlyphColor() { return CurrentTheme().windowText; }
COLORREF ThemedFaceColor() { return CurrentTheme().buttonFace; }

}  // namespace nv
