#pragma once
// The command catalogue: one entry per command id (0..1215) with its menu
// place, caption, description and shortcut text. Only the entries some part
// of the program registers are filled; the others stay all zero.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

struct CommandEntry {
  std::int32_t group = 0;    // 1..14; 0: no command has this id
  std::int32_t menuNo = 0;   // 1-based menu control array; 0: on no menu
  std::int32_t scope = 0;
  std::int16_t menuIndex = 0;
  std::int16_t level = 0;
  std::int16_t isSubmenu = 0;
  std::int16_t onKeyUp = 0;
  std::array<std::uint8_t, 4> udcBytes{};
  std::int32_t udcValue = 0;
  std::wstring udcText1, udcText2;
  std::wstring caption, description, shortcutText;
};

inline constexpr int kCatalogueSize = 1216;
inline constexpr int kRemoveLabelCommand = 861;  // 862..876 assign labels 1..15
inline constexpr int kMenLabelsOpt = 37;

// The catalogue, indices 0 .. kCatalogueSize-1 (and beyond for user commands).
std::vector<CommandEntry>& CommandCatalogue();

// The label commands of the Tags menu: 861 removes any label, 862..876
// assign labels 1..15; captions "[Label #i]" until the label menu names them.
void RegisterLabelCommands();

// The menu suffix of a command: " - #id" with "IDinMenu" = 1 (id not 0), then
// with withShortcut a tab and the command's shortcut text (the tab alone when
// it has none). Throws std::out_of_range for an id outside the catalogue
// when the catalogue must be read.
std::wstring GetCommandLabel(int id, bool withShortcut);

void SetCommandCaption(int id, const std::wstring& caption);

}  // namespace nv
