#include "panes/list/read/ListCacheText.h"
#include "panes/list/model/ItemPaths.h"
#include "util/locations/LongPaths.h"
#include "util/shell/MessagePump.h"
#include <cwctype>
#include <vector>

namespace nv {

namespace {

constexpr wchar_t kNul = L'\0';

std::vector<std::wstring_view> SplitAt(std::wstring_view text, wchar_t sep) {
  std::vector<std::wstring_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(sep, start);
    parts.push_back(text.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
    if (end == std::wstring_view::npos) break;
    start = end + 1;
  }
  return parts;
}

// Lenient number reading: blanks dropped, a leading minus, digits; anything
// else ends the number; nothing gives 0.
std::int64_t NumberOf(std::wstring_view text) {
  std::int64_t value = 0;
  bool negative = false, any = false;
  for (wchar_t c : text) {
    if (c == L' ' || c == L'\t' || c == 0xA0) continue;
    if (c == L'-' && !any && !negative) {
      negative = true;
      continue;
    }
    if (c < L'0' || c > L'9') break;
    any = true;
    value = value * 10 + (c - L'0');
  }
  return negative ? -value : value;
}

std::wstring_view FieldAt(const std::vector<std::wstring_view>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::wstring_view{};
}

void AppendHalves(std::wstring& line, std::uint64_t ticks, std::wstring_view sep) {
  line += sep;
  line += std::to_wstring(static_cast<std::int32_t>(ticks >> 32));
  line += sep;
  line += std::to_wstring(static_cast<std::int32_t>(ticks & 0xFFFFFFFF));
}

std::uint64_t FromHalves(std::wstring_view high, std::wstring_view low) {
  const auto h = static_cast<std::uint32_t>(static_cast<std::int32_t>(NumberOf(high)));
  const auto l = static_cast<std::uint32_t>(static_cast<std::int32_t>(NumberOf(low)));
  return (static_cast<std::uint64_t>(h) << 32) | l;
}

std::wstring NowText() {
  SYSTEMTIME st;
  ::GetLocalTime(&st);
  wchar_t date[64] = {}, time[64] = {};
  ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, date, 64);
  ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, nullptr, time, 64);
  return std::wstring(date) + L" " + time;
}

int PositionOfItem(const ListModel& m, int item) {
  for (int pos = 0; pos < m.Store.Count; ++pos)
    if (m.Store.ItemAt(pos) == item) return pos;
  return -1;
}

}  // namespace

namespace {

// The mode-2 line of the item shown at `pos` (-1: not shown; its name only).
std::wstring CacheLineAt(const ListModel& m, int item, int pos, std::wstring_view sep) {
  const ListItemRecord& r = m.Store.Items[static_cast<std::size_t>(item)];
  std::wstring line = pos >= 0 ? GetItemPath(m, pos) : std::wstring(m.Store.Name(item));
  line += sep;
  std::wstring size = m.Store.RawCell(kColSize, item);
  while (!size.empty() && size.back() == L' ') size.pop_back();
  while (!size.empty() && size.front() == L' ') size.erase(0, 1);
  line += size.empty() && r.IsFile() ? std::to_wstring(r.ItemSize) : size;
  AppendHalves(line, r.Times[kDateCreated], sep);
  AppendHalves(line, r.Times[kDateModified], sep);
  AppendHalves(line, r.Times[kDateAccessed], sep);
  line += sep;
  line += std::to_wstring(r.Attributes);
  return line;
}

}  // namespace

std::wstring GetItemCacheLine(const ListModel& m, int item, std::wstring_view sep) {
  if (item < 0 || item >= static_cast<int>(m.Store.Items.size())) return {};
  return CacheLineAt(m, item, PositionOfItem(m, item), sep);
}

std::wstring GetListAsText(const ListModel& m, int mode, std::wstring_view separator, std::int32_t hidden,
                           std::int32_t filtered, bool dupes) {
  if (m.ListType != kListBrowse && m.ListType != kListFind) return {};
  if (mode == 3) {
    std::wstring text;
    for (int pos = 0; pos < m.Store.Count; ++pos) {
      if (pos > 0) text += separator;
      text += GetItemPath(m, pos);
    }
    return text;
  }
  if (mode != 1 && mode != 2) return {};
  std::wstring text = std::to_wstring(mode);
  for (const std::wstring& f : {NowText(), std::to_wstring(hidden), std::to_wstring(filtered),
                                std::wstring(dupes ? L"1" : L"0"), std::wstring()}) {
    text += kNul;
    text += f;
  }
  text += kNul;  // the empty line 0: items start at field 8
  for (int pos = 0; pos < m.Store.Count; ++pos) {
    const int item = m.Store.ItemAt(pos);
    text += kNul;
    text += mode == 1 ? GetItemPath(m, pos) : CacheLineAt(m, item, pos, L"\t");
    if (dupes) {
      text += L'\t';
      text += m.Store.RawCell(kColDupes, item);
    }
  }
  return text;
}

int ReadListCache(const std::wstring& text, ItemStore& store, std::int32_t& hidden, std::int32_t& filtered,
                  const std::function<bool()>& stop) {
  const std::vector<std::wstring_view> fields = SplitAt(text, kNul);
  const auto mode = NumberOf(FieldAt(fields, 0));
  if (mode != 1 && mode != 2) return 0;
  const bool dupes = (NumberOf(FieldAt(fields, 4)) & 1) != 0;
  hidden = static_cast<std::int32_t>(NumberOf(FieldAt(fields, 2)));
  filtered = static_cast<std::int32_t>(NumberOf(FieldAt(fields, 3)));
  for (std::size_t i = 7; i < fields.size(); ++i) {
    const std::wstring_view line = fields[i];
    if (line.empty()) continue;
    const std::vector<std::wstring_view> parts = SplitAt(line, L'\t');
    const std::wstring path(parts[0]);
    const std::size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos || slash + 1 >= path.size()) continue;
    WIN32_FIND_DATAW data{};
    if (mode == 1) {
      DoEventsThrottled(200);
      if (stop && stop()) break;
      std::uint32_t error = 0;
      if (!GetItemFindData(path, data, error)) continue;  // gone since it was stored
    } else {
      const std::uint64_t size = static_cast<std::uint64_t>(NumberOf(FieldAt(parts, 1)));
      data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
      data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFF);
      const std::uint64_t times[3] = {FromHalves(FieldAt(parts, 2), FieldAt(parts, 3)),
                                      FromHalves(FieldAt(parts, 4), FieldAt(parts, 5)),
                                      FromHalves(FieldAt(parts, 6), FieldAt(parts, 7))};
      FILETIME* targets[3] = {&data.ftCreationTime, &data.ftLastWriteTime, &data.ftLastAccessTime};
      for (int t = 0; t < 3; ++t) {
        targets[t]->dwHighDateTime = static_cast<DWORD>(times[t] >> 32);
        targets[t]->dwLowDateTime = static_cast<DWORD>(times[t] & 0xFFFFFFFF);
      }
      data.dwFileAttributes = static_cast<DWORD>(NumberOf(FieldAt(parts, 8)));
    }
    const int item = store.Add(ItemFromFindData(data), std::wstring_view(path).substr(slash + 1),
                               std::wstring_view(path).substr(0, slash + 1));
    if (dupes && parts.size() > 1) store.Cells.Set(kColDupes, item, std::wstring(parts.back()));
  }
  return static_cast<int>(mode);
}

}  // namespace nv
