#pragma once
// One tab of a pane's tab bar, and the per-tab settings block the main
// window stores with it.
#include "platform/Win.h"
#include <array>
#include <cstdint>
#include <string>

namespace nv {

// Read and written only as a whole (SetTabSettings / GetTabSettings).
struct TabSettingsBlock {
  std::array<std::int32_t, 6> Numbers{};
  std::array<std::int16_t, 4> Flags{};
  std::array<std::wstring, 3> Texts;
  bool operator==(const TabSettingsBlock&) const = default;
};

inline constexpr int kTabValueCount = 23;  // Values(0) .. Values(22)

struct TabEntry {
  std::int32_t ID = 0;         // unique, positive; survives moves
  std::int32_t IconIndex = 0;  // system image list index; 0 none; -5 own icon (IconHandle)
  HICON IconHandle = nullptr;  // shared with duplicates: destroyed when no tab holds it
  RECT TabRect{};              // layout rectangle
  RECT HitRect{};              // painted rectangle, used by the hit tests
  bool CaptionUnderline = false;
  bool DottedUnderline = false;
  bool IconOnly = false;
  bool FilterBadge = false;
  std::wstring TabBackColorHex;  // "RRGGBB" or empty
  std::wstring TabTextColorHex;
  std::wstring CaptionTemplate;  // own caption; may hold "<drive>" etc. and "|"
  std::wstring Location;
  std::wstring FilterPattern;
  std::wstring FilterSpec;
  std::wstring CaptionLocation;  // used instead of Location for captions made from it
  std::wstring CaptionSuffix;
  std::wstring IconSpec;
  std::array<std::wstring, kTabValueCount> Values;
  TabSettingsBlock Settings;
};

}  // namespace nv
