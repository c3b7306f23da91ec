#include "tags/ExtraTagDefs.h"
#include "lang/Translate.h"
#include "util/props/NumberText.h"
#include "util/text/Split.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {
// The leading number of a text, blanks skipped, rounded half to even; 0 when none.
std::int32_t LeadingWhole(const std::wstring& text) {
  const double v = std::nearbyint(props::ValNumber(text));
  if (!(v >= -2147483648.0 && v <= 2147483647.0)) return 0;
  return static_cast<std::int32_t>(v);
}
}  // namespace

bool ParseExtraTagDef(std::wstring_view line, ExtraTagDef& def) {
  ItemArray pieces;
  SplitOptions opt;
  opt.trim = true;
  int n = SplitParse(line, L"|", pieces, opt);
  if (n == 0) {  // an empty line is one empty piece
    pieces.assign(1, std::wstring());
    n = 1;
  }
  if (n == 1) {
    def.Caption = pieces[0];
    return true;
  }
  if (n < 6) return false;
  def.Caption = pieces[0];
  def.Type = LeadingWhole(pieces[1]);
  def.Number1 = LeadingWhole(pieces[2]);
  def.Number2 = LeadingWhole(pieces[3]);
  def.Text1 = pieces[4];
  def.Text2 = pieces[5];
  if (def.Type == kExtraPopupList) {
    ItemArray items;
    const int count = std::max(1, SplitToArray(def.Text1, items, L";") + 1);
    def.Number2 = std::min(def.Number2, count);
  }
  return true;
}

void ParseExtraTagDefs(const std::vector<std::wstring>& lines, std::array<ExtraTagDef, kExtraTagCount>& defs) {
  for (size_t i = 0; i < lines.size() && i < defs.size(); ++i) ParseExtraTagDef(lines[i], defs[i]);
}

void InitExtraTagPresets() {
  ExtraTagPresets[kExtraDate] = Translate(std::wstring_view(L"Current Date;;Created Date;Modified Date;Accessed Date"));
  ExtraTagPresets[kExtraCheckbox] = L"1;";
  ExtraTagPresets[kExtraRating] = L"5;4;3;2;1";
}

std::wstring BuildExtraTagDefLine(int i) {
  const ExtraTagDef& d = ExtraTagDefs.at(static_cast<size_t>(i));
  return d.Caption + L"|" + std::to_wstring(d.Type) + L"|" + std::to_wstring(d.Number1) + L"|" +
         std::to_wstring(d.Number2) + L"|" + d.Text1 + L"|" + d.Text2 + L"|" + d.Text3 + L"|" + d.Text4 + L"|" +
         d.Text5;
}

std::wstring BuildExtraTagsSection() {
  std::wstring s = L"Extra Tags:\r\n";
  for (int i = 0; i < kExtraTagCount; ++i) {
    if (i > 0) s += L"\r\n";
    s += BuildExtraTagDefLine(i);
  }
  return s;
}

}  // namespace nv
