#include "util/look/ColorTokens.h"

#include "mainwindow/tabbar/BarColors.h"
#include "util/text/Tokens.h"

namespace nv {

void SetColorFromToken(std::int32_t& colour, std::wstring_view text, int n, std::wstring_view separator) {
  const std::wstring token = GetTokenAt(text, n, separator);
  if (!token.empty()) colour = HexToColor(token);
}

void ParseColorList8(std::wstring_view text, std::int32_t a[2], std::int32_t b[2], std::int32_t c[2],
                     std::int32_t d[2]) {
  std::int32_t* targets[] = {a, b, c, d};
  for (int bar = 0; bar < 2; ++bar)
    for (int k = 0; k < 4; ++k) SetColorFromToken(targets[k][bar], text, bar * 4 + k + 1, L",");
}

}  // namespace nv
