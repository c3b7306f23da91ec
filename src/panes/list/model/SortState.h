#pragma once
// The sort state of a list pane. Sort codes are 16-bit: a column index in
// bits 0..14 with bit 15 set for descending, -1 unsorted (reading order),
// -2 random order; as a secondary code -1 means none.
#include <cstdint>

namespace nv {

inline constexpr std::int16_t kUnsorted = -1;
inline constexpr std::int16_t kRandomOrder = -2;

inline int SortCodeColumn(std::int16_t code) { return code & 0x7FFF; }
inline bool SortCodeDescending(std::int16_t code) { return (code & 0x8000) != 0; }
// Direction 1 ascending, 2 descending; column -1 gives -1.
inline std::int16_t MakeSortCode(int column, int direction) {
  if (column < 0) return -1;
  return static_cast<std::int16_t>(column | (direction == 1 ? 0 : 0x8000));
}

struct SortState {
  std::int16_t SortColumn = kUnsorted;   // primary sort code
  std::int16_t SortColumn2 = kUnsorted;  // explicit secondary code chosen by the user
  std::int16_t SortColumn3 = kUnsorted;  // implicit secondary shown in the header
  std::int16_t PrevSortColumn = 0;       // remembered by SwapPreviousSort
  std::int16_t PrevSortColumn2 = 0;
  bool Restoring = false;
  bool ExplicitSecondary = false;
  std::int32_t OutOfDateSortColumn = -1;
  bool ManualOrderInProgress = false;
  bool ManualOrderChanged = false;
  std::int32_t LastRequestedColumn = -1;
};

// Copies of the folder placement and natural-order settings, made when the
// configuration is applied.
struct SortOptions {
  bool FoldersApart = true;
  bool FoldersOnTop = false;
  bool FoldersAscending = false;
  std::int32_t NaturalMode = 2;       // SortNatural
  std::int32_t DefaultDescMask = 0;   // DefaultSortDesc: 1 text, 2 number, 4 date
  bool IgnoreArticles = false;        // list style "Ignore Articles When Sorting"
};

}  // namespace nv
