#include "panes/list/paint/FitText.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace nv {

int MeasureTextWidth(HDC dc, std::wstring_view text) {
  SIZE size{};
  if (!text.empty()) ::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

std::wstring TruncateStartToWidth(HDC dc, std::wstring t, int width, const std::wstring& ellipsis) {
  int m = MeasureTextWidth(dc, t);
  if (m <= width) return t;
  do {
    // Drop a share of the text estimated from the overshoot, at least one character.
    const double cut = t.size() * (1.0 - static_cast<double>(width) / m) * 0.9;
    const std::size_t k = std::max<std::size_t>(2, static_cast<std::size_t>(std::nearbyint(cut)));
    t = k - 1 < t.size() ? t.substr(k - 1) : std::wstring();
    m = MeasureTextWidth(dc, ellipsis + t);
  } while (m > width && !t.empty());
  return ellipsis + t;
}

std::wstring FitTextWidth(HDC dc, const std::wstring& t, int width, const std::wstring& ellipsis) {
  if (MeasureTextWidth(dc, t) <= width) return t;
  auto keep = [&](std::size_t n) {
    const std::size_t head = (n + 1) / 2, tail = n / 2;
    return t.substr(0, head) + ellipsis + t.substr(t.size() - tail);
  };
  // The most characters that fit: widths grow with n, so search.
  std::size_t lo = 0, hi = t.size() - 1;
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    if (MeasureTextWidth(dc, keep(mid)) <= width) lo = mid;
    else hi = mid - 1;
  }
  return keep(lo);
}

namespace {
// Characters of t from `from` that fit into width, at least one.
std::size_t FitCount(HDC dc, const std::wstring& t, std::size_t from, int width) {
  int fit = 0;
  SIZE size{};
  ::GetTextExtentExPointW(dc, t.c_str() + from, static_cast<int>(t.size() - from), width, &fit, nullptr, &size);
  return std::max<std::size_t>(1, static_cast<std::size_t>(fit));
}
}  // namespace

std::wstring WrapCaption(HDC dc, const std::wstring& t, int width, int maxLines, bool middle, bool& cut) {
  cut = false;
  if (maxLines < 1) maxLines = 1;
  std::vector<std::wstring> lines;
  std::size_t pos = 0;
  while (pos < t.size() && static_cast<int>(lines.size()) < maxLines) {
    if (static_cast<int>(lines.size()) == maxLines - 1) break;  // the last line takes the rest
    std::size_t n = FitCount(dc, t, pos, width);
    if (pos + n < t.size()) {
      // Break after the last blank that fits; an over-long word breaks inside.
      const std::size_t blank = t.find_last_of(L' ', pos + n);
      if (blank != std::wstring::npos && blank > pos) n = blank - pos + 1;
    }
    std::wstring line = t.substr(pos, n);
    while (!line.empty() && line.back() == L' ') line.pop_back();
    lines.push_back(line);
    pos += n;
    while (pos < t.size() && t[pos] == L' ') ++pos;
  }
  if (pos < t.size()) {
    std::wstring rest = t.substr(pos);
    if (MeasureTextWidth(dc, rest) > width) {
      cut = true;
      const bool singleWord = lines.empty() && rest.find(L' ') == std::wstring::npos;
      if (middle && singleWord) {
        rest = FitTextWidth(dc, rest, width, L"...");
      } else {
        std::size_t n = FitCount(dc, rest + L"...", 0, width);
        n = n > 3 ? n - 3 : 0;
        while (n > 0 && MeasureTextWidth(dc, rest.substr(0, n) + L"...") > width) --n;
        rest = rest.substr(0, n) + L"...";
      }
    }
    lines.push_back(rest);
  }
  std::wstring out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += L"\r\n";
    out += lines[i];
  }
  return out;
}

}  // namespace nv
