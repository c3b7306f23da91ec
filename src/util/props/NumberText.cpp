#include "util/props/NumberText.h"

#include <cstdio>
#include <cstdlib>

namespace nv::props {

std::wstring NumberToText(double x) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.15g", x);
  return buf;
}

double ValNumber(const std::wstring& text) {
  std::string num;
  size_t i = 0;
  auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == 0x3000; };
  while (i < text.size() && blank(text[i])) ++i;
  if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) num += static_cast<char>(text[i++]);
  bool dot = false, digits = false;
  for (; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (blank(c)) continue;
    if (c >= L'0' && c <= L'9') { num += static_cast<char>(c); digits = true; }
    else if (c == L'.' && !dot) { num += '.'; dot = true; }
    else break;
  }
  return digits ? std::strtod(num.c_str(), nullptr) : 0.0;
}

}  // namespace nv::props
