#include "settings/HiliteLists.h"
#include "mainwindow/tabbar/BarColors.h"
#include <cwchar>

namespace nv {

std::wstring ColorToHex(std::uint32_t color) {
  wchar_t text[8];
  std::swprintf(text, 8, L"%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return text;
}

std::wstring HiliteLine(const HiliteEntry& entry) {
  return entry.text + L">" + ColorToHex(entry.second) + L"," + ColorToHex(entry.first);
}

HiliteEntry ParseHiliteLine(const std::wstring& line) {
  HiliteEntry entry;
  const size_t gt = line.find(L'>');
  entry.text = line.substr(0, gt);
  if (gt == std::wstring::npos) return entry;
  const std::wstring rest = line.substr(gt + 1);
  const size_t comma = rest.find(L',');
  if (comma == std::wstring::npos) {
    entry.first = HexToColor(rest);
  } else {
    entry.second = HexToColor(std::wstring_view(rest).substr(0, comma));
    entry.first = HexToColor(std::wstring_view(rest).substr(comma + 1));
  }
  return entry;
}

std::vector<std::wstring> HiliteLines(const std::vector<HiliteEntry>& list) {
  std::vector<std::wstring> lines(list.empty() ? 1 : list.size());
  for (size_t i = 1; i < list.size(); ++i) lines[i] = HiliteLine(list[i]);
  return lines;
}

void ParseHiliteList(const std::vector<std::wstring>& lines, std::vector<HiliteEntry>& list) {
  list.assign(lines.empty() ? 1 : lines.size(), HiliteEntry{});
  for (size_t i = 1; i < lines.size(); ++i) list[i] = ParseHiliteLine(lines[i]);
}

}  // namespace nv
