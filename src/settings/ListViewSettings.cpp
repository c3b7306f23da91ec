#include "settings/ListViewSettings.h"
#include "settings/StoreServices.h"
#include "settings/ValueText.h"
#include <limits>
#include <vector>

namespace nv {

PaneViewSettingsSet PaneViewSettings[2];

namespace {

constexpr int kDateWidth = 137;

const wchar_t kCustomAndExtra[] =
    L"Custom 1.79,Custom 2.79,Custom 3.79,Custom 4.79,Custom 5.79,Custom 6.79,Custom 7.79,"
    L"Custom 8.79,Custom 9.79,Custom 10.79,"
    L"Extra 1.64,Extra 2.64,Extra 3.64,Extra 4.64,Extra 5.64,";
const wchar_t kDeviceColumns[] =
    L"#5.80,#6.86,#7.97,#8.169,#9.73,#10.64,#11.49,#12.59,#13.59,#14.126,#15.98";

std::wstring N(int v) { return std::to_wstring(v); }

std::wstring DefaultColumns(int type, bool large) {
  const std::wstring D = N(kDateWidth);
  const std::wstring w1 = N(large ? 300 : 175), w2 = N(large ? 150 : 80);
  const std::wstring P = (type == 1 || type == 7) ? L"+" : L"";
  switch (type) {
    case 0:
    case 1:
      return L"Index.56," + P + L"Path.150,+Name." + w1 + L",+Ext.46,+Size.77,+Type." + w2 +
             L",+Modified." + D + L",+Created." + D + L",Accessed." + D +
             L",Attr.48,Status.64,Len.47,Label.64,Tags.53,Comment.82," + kCustomAndExtra;
    case 2:
      return L"Index.56,+Name." + N(large ? 200 : 175) +
             L",+Type.105,+Total Size.79,+Used Space.121,+Free Space.79,+Full %.63,Free %.63,"
             L"+Per Cluster.70,+Vol Serial.68,+File System.78";
    case 3:
      return L"56,+.200,+.200";
    case 4:
      return L"Index.56,+Name.175,Ext.46,+Original Location.200,+Deleted." + D +
             L",+Size.77,+Type.50,+Modified." + D + L",Created." + D + L",Accessed." + D +
             L",Attr.48,Len.47,+Recycled Name.150";
    case 5:
      return L"Index.56,+Name.200,+Real Path.400";
    case 6:
    case 7:
      return L"Index.56," + P + L"Path.150,+Name." + w1 + L",+Ext.46,+Size.77,+Type." + w2 +
             L",+Modified." + D + L",+Created." + D + L",Attr.48,Len.47," + kDeviceColumns;
    case 8:
      return L"Index.56,+Name." + N(large ? 230 : 129) +
             L",+Type.105,+Total Size.79,+Free Space.79,+Full %.63,Free %.63";
    default:
      return {};
  }
}

std::vector<std::wstring> Split(const std::wstring& s, wchar_t sep) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (;;) {
    size_t i = s.find(sep, start);
    parts.push_back(s.substr(start, i == std::wstring::npos ? std::wstring::npos : i - start));
    if (i == std::wstring::npos) break;
    start = i + 1;
  }
  return parts;
}

// Every item's width times the scale, halves rounded to even.
std::wstring ScaleColumns(const std::wstring& columns, double scale) {
  std::wstring out;
  bool first = true;
  for (const std::wstring& item : Split(columns, L',')) {
    size_t point = item.find(L'.');
    double width = point == std::wstring::npos ? 0 : LeadingNumber(item.substr(point + 1));
    std::wstring name = point == std::wstring::npos ? item : item.substr(0, point);
    auto scaled = RoundToRange(width * scale, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max());
    if (!first) out += L',';
    out += name + L"." + N(scaled.value_or(0));
    first = false;
  }
  return out;
}

}  // namespace

ListViewSettings DefaultListViewSettings(int listType) {
  ListViewSettings r;
  const StoreServices& store = Store();
  if (listType >= 0 && listType < kListTypeCount) {
    r.Sort = L"Name";
    r.Style = 1079;
    static constexpr int kNum[kListTypeCount] = {2, 2, 5, 0, 2, 0, 2, 2, 2};
    r.Num = kNum[listType];
    if (listType == 2) {
      r.NumGrph = 2;
      r.View = 8;
    }
    r.Columns = DefaultColumns(listType, store.largeScreen);
  }
  if (store.displayScale > 1.0) r.Columns = ScaleColumns(r.Columns, store.displayScale);
  return r;
}

void ResetPaneViewSettings() {
  for (int t = 0; t < kListTypeCount; ++t) {
    PaneViewSettings[0][t] = DefaultListViewSettings(t);
    PaneViewSettings[1][t] = PaneViewSettings[0][t];
  }
}

bool ViewSettingsText(ListViewSettings& r, std::wstring& text, bool toRecord) {
  if (!toRecord) {
    auto b = [](bool v) { return std::wstring(v ? L"1" : L"0"); };
    const std::wstring tab = L"\t";
    text = N(r.First) + tab + N(r.Num) + tab + N(r.Style) + tab + N(r.View) + tab + N(r.Date) +
           tab + N(r.Time) + tab + b(r.Age) + tab + b(r.Day) + tab + r.Columns + tab + r.Sort +
           tab + N(r.NumGrph) + tab + N(r.AgeGrph);
    return true;
  }
  if (text.empty()) return true;
  const std::vector<std::wstring> fields = Split(text, L'\t');
  auto at = [&](size_t k) { return k - 1 < fields.size() ? fields[k - 1] : std::wstring(); };
  auto number = [&](size_t k, double lo, double hi) {
    return RoundToRange(LeadingNumber(at(k)), lo, hi);
  };
  auto truth = [&](size_t k) -> std::optional<bool> {
    std::wstring p = at(k);
    if (!IsNumericText(p)) return std::nullopt;
    auto v = RoundToRange(ParseUserNumber(p), -32768, 32767);
    if (!v) return std::nullopt;
    return *v == 1;
  };
  constexpr double kMin32 = std::numeric_limits<int32_t>::min();
  constexpr double kMax32 = std::numeric_limits<int32_t>::max();
  auto set32 = [&](size_t k, int32_t& field) {
    auto v = number(k, kMin32, kMax32);
    if (v) field = *v;
    return v.has_value();
  };
  auto set16 = [&](size_t k, int16_t& field) {
    auto v = number(k, -32768, 32767);
    if (v) field = static_cast<int16_t>(*v);
    return v.has_value();
  };
  auto setTruth = [&](size_t k, bool& field) {
    auto v = truth(k);
    if (v) field = *v;
    return v.has_value();
  };
  if (!set32(1, r.First) || !set32(2, r.Num) || !set32(3, r.Style) || !set32(4, r.View) ||
      !set16(5, r.Date) || !set16(6, r.Time) || !setTruth(7, r.Age) || !setTruth(8, r.Day))
    return false;
  r.Columns = at(9);
  r.Sort = at(10);
  return set32(11, r.NumGrph) && set32(12, r.AgeGrph);
}

}  // namespace nv
