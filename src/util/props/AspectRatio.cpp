#include "util/props/AspectRatio.h"

#include "util/props/NumberText.h"
#include "util/text/NumberFormat.h"
#include "util/text/Operators.h"

#include <cmath>
#include <cstdio>

namespace nv {

using namespace props;
namespace {

constexpr wchar_t kRootTwo[] = L"\u221A2";

struct NamedRatio {
  const wchar_t* name;
  double nominal;
  double tolerance;  // the range runs from nominal / tolerance to nominal * tolerance
};

// Tested in this order; the ranges overlap and the first one that holds wins.
const NamedRatio kNamedRatios[] = {
    {L"1:1", 1.0, 1.03},          {L"2:3", 2.0 / 3, 1.03},  {L"1:2", 1.0 / 2, 1.03},
    {L"9:16", 9.0 / 16, 1.03},    {L"1:\u221A2", 0.70710678118654752, 1.01},
    {L"3:5", 3.0 / 5, 1.03},      {L"3:4", 3.0 / 4, 1.03},  {L"4:5", 4.0 / 5, 1.03},
    {L"2:5", 2.0 / 5, 1.03},      {L"3:7", 3.0 / 7, 1.03},  {L"4:7", 4.0 / 7, 1.03},
    {L"5:8", 5.0 / 8, 1.03},      {L"5:7", 5.0 / 7, 1.03},  {L"7:10", 7.0 / 10, 1.03},
    {L"7:9", 7.0 / 9, 1.03},      {L"5:6", 5.0 / 6, 1.03},  {L"6:7", 6.0 / 7, 1.03},
    {L"9:10", 9.0 / 10, 1.03},
};

std::wstring Padded(long long n, int width) {
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%0*lld", width, n);
  return buf;
}

}  // namespace

double AspectRatioValue(double width, double height) {
  if (height > 0) return RoundNum(width / height, 4);
  return 1;
}

std::wstring AspectRatioSortKey(double ratio) { return Padded(std::llround(ratio * 10000), 6); }

std::wstring AspectRatioText(double ratio) {
  if (ratio == 0) return {};
  const bool turned = ratio > 1;
  if (turned) ratio = 1 / ratio;
  std::wstring name;
  for (const auto& r : kNamedRatios) {
    if (ratio >= r.nominal / r.tolerance && ratio <= r.nominal * r.tolerance) {
      name = r.name;
      break;
    }
  }
  if (name.empty()) name = L"1:" + NumberToText(RoundNum(1 / ratio, 2));
  if (turned) {
    const size_t colon = name.find(L':');
    name = name.substr(colon + 1) + L":" + name.substr(0, colon);
  }
  return name;
}

std::wstring PixelCountKey(long long width, long long height) {
  return Padded(width * height, 10) + L"|";
}

std::wstring MakeSortKey(const std::wstring& text, bool bDimensions, bool bKeepText) {
  if (bDimensions) {
    double number;
    const size_t x = text.find(L'x');
    if (x != std::wstring::npos)
      number = ValNumber(text.substr(x + 1)) * ValNumber(text.substr(0, x));
    else
      number = ValNumber(text);
    // 64-bit: pixel counts of large images overflow 32 bits.
    return Padded(static_cast<long long>(std::nearbyint(number)), 10) + L"|" + text;
  }
  const size_t colon = text.find(L':');
  const std::wstring a = text.substr(0, colon);
  auto side = [](const std::wstring& s) {
    bool isNumber = false, hasDecimal = false;
    return s == kRootTwo ? std::sqrt(2.0) : LeadingNumber(s, isNumber, hasDecimal);
  };
  const double b = colon == std::wstring::npos ? 1.0 : side(text.substr(colon + 1));
  const double ratio = AspectRatioValue(side(a), b);
  return AspectRatioSortKey(ratio) + L"|" + (bKeepText ? text : AspectRatioText(ratio));
}

}  // namespace nv
