#include "controls/forms/SystemFonts.h"

namespace nv {

LOGFONTW MessageLogFont() {
  NONCLIENTMETRICSW ncm{};
  ncm.cbSize = sizeof ncm;
  if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) return LOGFONTW{};
  return ncm.lfMessageFont;
}

LOGFONTW LogFontOr(HFONT font) {
  LOGFONTW lf{};
  if (font && ::GetObjectW(font, sizeof lf, &lf)) return lf;
  return MessageLogFont();
}

}  // namespace nv
