#pragma once
// The system's message font, the base of the program's own interface fonts.
#include "platform/Win.h"

namespace nv {

// The message font's description (zeroed when the system does not answer).
LOGFONTW MessageLogFont();
// The description of `font`, or the message font's when there is none.
LOGFONTW LogFontOr(HFONT font);

}  // namespace nv
