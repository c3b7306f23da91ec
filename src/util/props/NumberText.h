#pragma once
// Numbers read from and written to property texts, independent of the
// user's locale ("." as decimal point, no grouping).
#include <string>

namespace nv::props {

// Up to 15 significant digits, "." as decimal point, no trailing zeros.
std::wstring NumberToText(double x);

// The number at the start of a text, "." as decimal point, blanks anywhere
// skipped ("1 920" is 1920); 0 when the text does not start with one.
double ValNumber(const std::wstring& text);

}  // namespace nv::props
