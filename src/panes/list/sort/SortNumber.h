#pragma once
// The number a cell text stands for when a column sorts by number: blanks,
// tabs, line breaks and ideographic spaces are dropped wherever they stand,
// then the longest leading number is read ("." decimal point, sign,
// exponent, "&H" hexadecimal and "&O" octal); 0 when there is none.
#include <string_view>

namespace nv {

double SortNumberValue(std::wstring_view text);

}  // namespace nv
