#pragma once
// Numbers read from and written to property texts, independent of the
// user's locale ("." as decimal point, no grouping).
#include <string>

namespace nv::props {

// x rounded to `decimals` places, halves to even.
double RoundDecimals(double x, int decimals);

// Up to 15 significant digits, "." as decimal point, no trailing zeros.
std::wstring NumberToText(double x);

// The number at the start of the trimmed text (sign, digits, one decimal
// point); 0 when the text does not start with one.
double LeadingNumber(const std::wstring& text);

// Like LeadingNumber, but blanks anywhere are skipped ("1 920" is 1920).
double ValNumber(const std::wstring& text);

}  // namespace nv::props
