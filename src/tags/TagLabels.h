#pragma once
// The label list of the tags database: label 0 is "None" (no label), labels
// 1.. carry a name and two colours (text, then background; -1 = none).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

struct TagLabel {
  std::int32_t Color1 = -1;  // text colour, red in the low byte
  std::int32_t Color2 = -1;  // background colour
  std::wstring Name;
};

inline constexpr int kMaxLabels = 32;

// Program-wide: indices 0 .. LabelCount-1.
inline std::vector<TagLabel> Labels;
inline std::int32_t LabelCount = 0;

// The built-in list (translated names), as a label list text.
std::wstring DefaultLabelListText();

// Fills `labels` from a label list text ("name|RRGGBB|RRGGBB; ..."); a blank
// text gives the built-in list. Label 0 is always "None"; at most 32 labels.
// Returns the label count.
int ParseLabelList(std::wstring_view text, std::vector<TagLabel>& labels);

// Labels and LabelCount from a label list text.
void SetLabelList(std::wstring_view text);

// "Labels:" CR LF and labels 1 .. LabelCount-1 as "name|RRGGBB|RRGGBB" joined by ";".
std::wstring BuildLabelsSection();

}  // namespace nv
