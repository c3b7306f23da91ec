#include "tags/TagLabels.h"
#include "lang/Translate.h"
#include "mainwindow/tabbar/BarColors.h"
#include "settings/HiliteLists.h"
#include "util/text/Split.h"
#include <algorithm>

namespace nv {

namespace {
struct BuiltInLabel {
  const wchar_t* name;
  const wchar_t* first;
  const wchar_t* second;
};
constexpr BuiltInLabel kBuiltIn[] = {
    {L"Red", L"FFFF00", L"FC7268"},   {L"Orange", L"", L"F6AB46"},      {L"Yellow", L"", L"EFDC4A"},
    {L"Green", L"", L"B5D74A"},       {L"Blue", L"FFFFFF", L"5DA4FE"},  {L"Purple", L"FFFF80", L"E29CDC"},
    {L"Sky Blue", L"0969DA", L"DDF4FF"}};

std::wstring_view TrimBlanks(std::wstring_view t) {
  const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == 0x3000; };
  while (!t.empty() && blank(t.front())) t.remove_prefix(1);
  while (!t.empty() && blank(t.back())) t.remove_suffix(1);
  return t;
}

std::wstring ColourText(std::int32_t c) { return c == -1 ? std::wstring() : ColorToHex(static_cast<std::uint32_t>(c)); }
}  // namespace

std::wstring DefaultLabelListText() {
  std::wstring t;
  for (const auto& l : kBuiltIn) {
    if (!t.empty()) t += L"; ";
    t += Translate(std::wstring_view(l.name)) + L"|" + l.first + L"|" + l.second;
  }
  return t;
}

int ParseLabelList(std::wstring_view text, std::vector<TagLabel>& labels) {
  std::wstring t(TrimBlanks(text));
  if (t.empty()) t = DefaultLabelListText();
  t = Translate(std::wstring_view(L"None")) + L";" + t;
  ItemArray parts;
  SplitOptions byLabel;
  byLabel.trim = true;
  byLabel.skipEmpty = true;
  const int count = std::min(SplitParse(t, L";", parts, byLabel), kMaxLabels);
  labels.assign(static_cast<size_t>(count), TagLabel{});
  SplitOptions byField;
  byField.trim = true;
  for (int i = 0; i < count; ++i) {
    ItemArray pieces;
    const int n = SplitParse(parts[static_cast<size_t>(i)], L"|", pieces, byField);
    TagLabel& label = labels[static_cast<size_t>(i)];
    if (n >= 1) label.Name = pieces[0];
    if (n >= 2 && !pieces[1].empty()) label.Color1 = HexToColor(pieces[1]);
    if (n >= 3 && !pieces[2].empty()) label.Color2 = HexToColor(pieces[2]);
  }
  return count;
}

void SetLabelList(std::wstring_view text) { LabelCount = ParseLabelList(text, Labels); }

std::wstring BuildLabelsSection() {
  std::wstring s = L"Labels:\r\n";
  for (int i = 1; i < LabelCount && i < static_cast<int>(Labels.size()); ++i) {
    const TagLabel& l = Labels[static_cast<size_t>(i)];
    if (i > 1) s += L";";
    s += l.Name + L"|" + ColourText(l.Color1) + L"|" + ColourText(l.Color2);
  }
  return s;
}

}  // namespace nv
