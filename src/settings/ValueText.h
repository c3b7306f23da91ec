#pragma once
// Conversions between INI value texts and numbers, the way the settings
// files have always been read: a leading number with "." as the decimal
// point whatever the locale, &H/&O prefixes, halves rounded to even.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

// The user's number format as far as value texts need it. Start-up reads it
// from the system; tests set it.
struct NumberFormat {
  wchar_t decimal = L'.';
  wchar_t group = L',';
};
NumberFormat& UserNumberFormat();

// The leading number of a text: blanks anywhere are ignored, "." is the
// decimal point, "&H"/"&O" read hexadecimal/octal; 0 when there is none.
double LeadingNumber(std::wstring_view text);

// True when the whole text is a number in the user's format (group
// separators allowed, optional sign and exponent, blanks at the ends).
bool IsNumericText(std::wstring_view text);
// Converts a text that IsNumericText accepted; 0 otherwise.
double ParseUserNumber(std::wstring_view text);

// Rounds to the nearest integer, halves to even; nullopt outside [lo, hi].
std::optional<int32_t> RoundToRange(double v, double lo, double hi);

// Texts of values as the INI writer writes them.
std::wstring FormatDouble(double v, int significantDigits = 15);

}  // namespace nv
