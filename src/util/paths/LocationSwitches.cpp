#include "util/paths/LocationSwitches.h"

#include "util/paths/PathText.h"

#include <vector>

namespace nv {

size_t FindNotQuoted(std::wstring_view s, std::wstring_view what, size_t from) {
  wchar_t quote = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    wchar_t c = s[i];
    if (quote) { if (c == quote) quote = 0; continue; }
    if (c == L'"' || c == L'\'') { quote = c; continue; }
    if (i >= from && s.substr(i, what.size()) == what) return i;
  }
  return std::wstring_view::npos;
}

namespace {
// Splits at sep, colons inside quotes not counting.
std::vector<std::wstring> SplitNotQuoted(std::wstring_view s, std::wstring_view sep) {
  std::vector<std::wstring> parts;
  size_t pos = 0;
  for (;;) {
    size_t hit = FindNotQuoted(s, sep, pos);
    if (hit == std::wstring_view::npos) { parts.emplace_back(s.substr(pos)); break; }
    parts.emplace_back(s.substr(pos, hit - pos));
    pos = hit + sep.size();
  }
  return parts;
}

bool HasBracePart(std::wstring_view s) {
  size_t open = s.find(L"{:");
  return open != std::wstring_view::npos && s.find(L'}', open + 2) != std::wstring_view::npos;
}

bool HasColonBackslash(std::wstring_view s) { return Contains(s, L":\\"); }
}  // namespace

bool ParseLocationSwitches(std::wstring& location, std::wstring& switches, std::wstring& switchValue,
                           std::wstring& comment, bool handleComment) {
  switches.clear();
  switchValue.clear();
  comment.clear();
  if (handleComment) {
    size_t p = location.find(L"//");
    if (p != std::wstring::npos) {
      comment = L" " + location.substr(p);
      location.erase(p);
      while (!location.empty() && location.back() == L' ') location.pop_back();
    }
  }
  if (StartsWith(location, L"/")) location.insert(0, L" ");
  size_t p = location.find(L" /");
  if (p == std::wstring::npos) return false;
  switches = location.substr(p + 2);
  location.erase(p);
  if (FindNotQuoted(switches, L":") == std::wstring::npos || HasColonBackslash(switches) || HasBracePart(switches))
    return true;
  auto byColon = SplitNotQuoted(switches, L":");
  switchValue = byColon.size() > 1 ? byColon[1] : L"";
  size_t sw = switches.find(L" /:");
  std::wstring first = sw == std::wstring::npos ? switches : switches.substr(0, sw);
  size_t colon = first.find(L':');
  switches = colon == std::wstring::npos ? first : first.substr(0, colon);
  return true;
}

FlatViewMode FlatModeFromSwitches(std::wstring_view sw, bool) {
  if (sw.empty()) return kFlatNone;
  std::wstring lower = LowerText(sw);
  static const struct { const wchar_t* word; FlatViewMode mode; } kWords[] = {
      {L"flatnoempty", kFlatNoEmpty}, {L"flatfiles", kFlatFiles}, {L"flatdirs", kFlatDirs}, {L"flat", kFlat}};
  size_t pos = 0;
  for (;;) {
    size_t hit = lower.find(L" /", pos);
    std::wstring part = Unquote(Trim(lower.substr(pos, hit == std::wstring::npos ? std::wstring::npos : hit - pos)));
    for (const auto& w : kWords)
      if (StartsWith(part, w.word)) return w.mode;
    if (hit == std::wstring::npos) return kFlatNone;
    pos = hit + 2;
  }
}

bool GetLocationFlatMode(std::wstring location, FlatViewMode& mode) {
  std::wstring sw, value, comment;
  if (!ParseLocationSwitches(location, sw, value, comment, true)) return false;
  mode = FlatModeFromSwitches(value.empty() ? sw : value);
  return mode != kFlatNone;
}

}  // namespace nv
