#pragma once
// The definitions of the 16 extra tags (caption, type and type options) and
// the quick-choice values offered per type.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

enum ExtraTagType : std::int32_t {
  kExtraText = 0, kExtraNumber = 1, kExtraDate = 2, kExtraCheckbox = 3, kExtraRating = 4,
  kExtraPopupList = 5, kExtraLocation = 6, kExtraIcon = 7, kExtraImage = 8, kExtraScript = 9
};

struct ExtraTagDef {
  std::int32_t Type = 0;
  std::int32_t Number1 = 0;
  std::int32_t Number2 = 0;
  std::wstring Caption, Text1, Text2, Text3, Text4, Text5;
  std::wstring DefaultName;  // "Extra 1" .. "Extra 16"; not kept in the database file
};

inline constexpr int kExtraTagCount = 16;
inline std::array<ExtraTagDef, kExtraTagCount> ExtraTagDefs;
// Quick-choice values by type, ";"-separated (an empty item: no value).
inline std::array<std::wstring, 10> ExtraTagPresets;

// Takes one definition line "Caption|Type|Number1|Number2|Text1|Text2|...":
// one piece sets the caption only; six or more set caption, type, numbers and
// two texts; two to five pieces are refused (false) and change nothing.
bool ParseExtraTagDef(std::wstring_view line, ExtraTagDef& def);
// Line i goes to definition i, for every line given (at most 16 are used).
void ParseExtraTagDefs(const std::vector<std::wstring>& lines, std::array<ExtraTagDef, kExtraTagCount>& defs);
void InitExtraTagPresets();

// "Extra Tags:" CR LF and the 16 definition lines joined by CR LF.
std::wstring BuildExtraTagsSection();
std::wstring BuildExtraTagDefLine(int i);

}  // namespace nv
