#pragma once
// Counts, sizes and percentages as text; rounding and clamping.
#include <string>
#include <string_view>

namespace nv {

// The user's number format (taken from the locale at first use; tests set it).
struct NumberLocale {
  std::wstring decimalSep = L".";
  std::wstring thousandSep = L",";
  std::wstring grouping = L"3;0";   // the locale's grouping text
  int negativeOrder = 1;            // LOCALE_INEGNUMBER: 0 "(1.1)", 1 "-1.1", 2 "- 1.1", 3 "1.1-", 4 "1.1 -"
  static NumberLocale EnglishUS();
  static NumberLocale FromUser();
};
const NumberLocale& GetNumberLocale();
void SetNumberLocale(const NumberLocale& loc);

// The value with `decimals` decimals in the user's format (rounded half away from zero).
std::wstring FormatNumber(double value, int decimals);
// userFormat: the user's format with 0 decimals; else the en-US form ("0.1").
std::wstring FormatNum(double value, bool userFormat = true);
std::wstring FormatNum2Dec(double value);
std::wstring FormatUnitAmount(double value);   // cut to two decimals, toward zero
// The en-US form: "." as decimal point, no grouping, up to 15 significant digits.
std::wstring FormatInvariant(double value);

int CeilLong(double value);
// 64 bytes, 65 clusters, 391..396 " KB" .. " EB"; other codes give "".
std::wstring UnitWord(int code, bool english = false);

struct FileSizeOptions {
  bool wholeUnits = false;
  bool showBytes = true;
  double showBytesMax = 0;
  bool englishUnits = false;
};
std::wstring FormatFileSize(double size, const FileSizeOptions& opt = {});

double RoundNum(double value, int decimals);
int PercentDone(double part, double total);
double ClampToStep(double minimum, double value, double maximum, double step);
int ParseLong(std::wstring_view text);
// The number at the start of the text (sign, digits, "." or "," decimals,
// trailing "%"), rounded to a whole number; `rest` gets what follows.
long ExtractNumber(std::wstring_view text, std::wstring* rest = nullptr);

// Rounds to a whole number, halves to even (the runtime's conversion to an integer).
double RoundHalfEven(double v);

}  // namespace nv
