#pragma once
// Message templates with up to three counts:
//   "<#> <item;~s> <is;are> hidden."  "<#> <file;~s> in <2:#> <2:folder;~s>"
// Named placeholders ("<$file>") are left for the caller.
#include <string>
#include <string_view>

namespace nv {

// Translates the template and fills counts 1..3 (-1 = not given; a third
// count is ignored when the second is not given).
std::wstring FormatCounts(std::wstring_view tmpl, double count1, double count2 = -1,
                          double count3 = -1);
// The same passes without translation, with `decimals` for fractional counts.
std::wstring PluralizeMulti(std::wstring_view tmpl, double count1, double count2 = -1,
                            double count3 = -1, int decimals = 0);
// Fills every placeholder of index countIndex with n.
std::wstring Pluralize(std::wstring_view tmpl, double n, int countIndex = 1, int decimals = 0,
                       bool tokenMode = false);

}  // namespace nv
