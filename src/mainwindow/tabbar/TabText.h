#pragma once
// Small text rules of the tab bar that other code may share.
#include <string>
#include <string_view>

namespace nv {

// The pattern part (part 0) or the switches part (part 1) of a filter
// text, split at the first " /", both trimmed.
std::wstring SplitFilterSwitches(std::wstring_view spec, int part);

// The name part of a tab's own caption: the text before the first "|".
std::wstring CaptionNamePart(std::wstring_view captionTemplate);

}  // namespace nv
