#pragma once
// Folder and branch highlights: a folder with two colours (0x00BBGGRR). In
// the INI file each entry is one line "text>SECOND,FIRST" with the colours
// as RRGGBB.
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

struct HiliteEntry {
  std::wstring text;
  std::uint32_t first = 0, second = 0;
  friend bool operator==(const HiliteEntry&, const HiliteEntry&) = default;
};

// Entries from index 1; index 0 is unused.
inline std::vector<HiliteEntry> HiliteFolderList(1), HiliteBranchList(1);

// A colour as six hexadecimal digits, red first.
std::wstring ColorToHex(std::uint32_t color);
std::wstring HiliteLine(const HiliteEntry& entry);
// "text>SECOND,FIRST"; without ",": the first colour only; without ">":
// the text only.
HiliteEntry ParseHiliteLine(const std::wstring& line);

// Lines of entries 1..n (index 0 stays empty) and back.
std::vector<std::wstring> HiliteLines(const std::vector<HiliteEntry>& list);
void ParseHiliteList(const std::vector<std::wstring>& lines, std::vector<HiliteEntry>& list);

}  // namespace nv
