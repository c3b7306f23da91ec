#include "panes/list/columns/Durations.h"
#include "panes/list/sort/ListSorter.h"
#include "panes/list/sort/SortRun.h"
#include "settings/keys/SettingVars.h"
#include "util/arrays/NaturalKey.h"
#include "util/dates/DateCore.h"
#include "util/dates/DateParse.h"
#include "util/listing/TimeSpans.h"
#include <cwchar>
#include <string>
#include <vector>

namespace nv {
namespace {

constexpr wchar_t kLastText = 0x7FFF;

std::wstring_view BaseName(std::wstring_view name) {
  const std::size_t dot = name.rfind(L'.');
  return dot == name.npos ? name : name.substr(0, dot);
}

// "a;an;the" by default; words not ending in "'", "." or "_" get a trailing
// blank so that they match whole words only.
std::vector<std::wstring> LeadingWordList() {
  std::wstring source = settings::SortLeadingWordsToIgnore;
  if (source.empty()) source = L"a;an;the";
  std::vector<std::wstring> words;
  std::size_t start = 0;
  while (start <= source.size()) {
    std::size_t end = source.find(L';', start);
    if (end == source.npos) end = source.size();
    std::wstring w = source.substr(start, end - start);
    const std::size_t a = w.find_first_not_of(L' '), b = w.find_last_not_of(L' ');
    w = a == w.npos ? std::wstring() : w.substr(a, b - a + 1);
    if (!w.empty()) {
      const wchar_t last = w.back();
      if (last != L'\'' && last != L'.' && last != L'_') w += L' ';
      words.push_back(FoldTextKey(w));
    }
    start = end + 1;
  }
  return words;
}

// Removes at most one listed leading word (compared ignoring case).
void StripLeadingWord(std::wstring& text, const std::vector<std::wstring>& words) {
  const std::wstring folded = FoldTextKey(text);
  for (const auto& w : words) {
    if (folded.size() >= w.size() && folded.compare(0, w.size(), w) == 0) {
      text = text.substr(w.size()) + L' ';
      return;
    }
  }
}

void StripLeadingWordsInPath(std::wstring& path, const std::vector<std::wstring>& words) {
  std::wstring out;
  std::size_t start = 0;
  bool firstSegment = true;
  while (true) {
    const std::size_t end = path.find(L'\\', start);
    std::wstring segment = path.substr(start, end == path.npos ? path.npos : end - start);
    if (!firstSegment) StripLeadingWord(segment, words);
    out += segment;
    if (end == path.npos) break;
    out += L'\\';
    start = end + 1;
    firstSegment = false;
  }
  path = std::move(out);
}

std::wstring EnNumber(double v) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.17g", v);
  return buf;
}

bool IsClockText(std::wstring_view t) {  // "??:??:??"
  return t.size() == 8 && t[2] == L':' && t[5] == L':';
}

std::wstring IsoDateTime(Date d) {
  const DateParts p = SplitDate(d);
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                p.second);
  return buf;
}

}  // namespace

void ListSorter::SortMain(int first, int last, int column, int direction, int secondary,
                          int secondaryDir) {
  m_.Sort.ManualOrderInProgress = m_.Sort.ManualOrderChanged = false;
  if (!m_.Cols.IsValidColumn(column) || first >= last + 1) return;
  SortRun run(m_);
  const ColumnSet& cols = m_.Cols;
  const int nameCol = cols.ColIndexById(kColName);
  const int extCol = cols.ColIndexById(kColExt);
  const ListColumnRecord& col = cols.Columns[column];
  const int n = m_.Store.CountAll;
  std::wstring scratch;

  // Base names: files with one base name share one key.
  bool baseNames = false;
  if (settings::SortByBase == 1 && nameCol >= 0 && (column == nameCol || secondary == nameCol)) {
    baseNames = true;
    for (int i = 0; i < n; ++i) {
      if (!m_.Store.Items[i].IsFile()) continue;
      std::wstring key(BaseName(m_.Store.Name(i)));
      key += L'\x0001';
      run.Override(nameCol, i, std::move(key));
    }
  }

  // Marked values of custom and date-property columns sort last.
  bool valuesChanged = false;
  const bool customOrProperty = col.ColumnClass == kClassCustom || col.ColumnClass == kClassProperty;
  if (col.ColumnClass == kClassCustom || (col.ColumnClass == kClassProperty && col.PropertyPrefix == 4)) {
    for (int i = 0; i < n; ++i) {
      if (IsPendingCell(run.Cell(column, i, scratch))) {
        run.Override(column, i, std::wstring(1, kLastText));
        valuesChanged = true;
      }
    }
  }

  // Leading words ("The Garden" sorts as "Garden").
  const std::vector<std::wstring> words =
      m_.Options.IgnoreArticles ? LeadingWordList() : std::vector<std::wstring>{};
  if (!words.empty()) {
    auto strip = [&](int c) {
      for (int i = 0; i < n; ++i) {
        std::wstring text(run.Cell(c, i, scratch));
        if (text.empty()) continue;
        StripLeadingWord(text, words);
        run.Override(c, i, std::move(text));
      }
    };
    if (!valuesChanged && customOrProperty) {
      strip(column);
      valuesChanged = true;
    } else if (nameCol >= 0 && (column == nameCol || secondary == nameCol)) {
      strip(nameCol);
    }
  }

  // Labels sort by their display names.
  if (col.ColumnId == kColLabel && labelCaption_) {
    for (int i = 0; i < n; ++i)
      if (const int record = m_.Store.Items[i].TagIndex; record >= 0) run.Override(column, i, labelCaption_(record));
  }

  // Value conversions into sortable texts.
  if (!valuesChanged) {
    const bool durationProperty = col.ColumnClass == kClassProperty &&
                                  (col.PropertyPrefix == 3 || col.PropertyPrefix == 4) &&
                                  FoldTextKey(col.PropertyName) == FoldTextKey(L"audio.length");
    if (col.ValueKind == kValDateText || col.ValueKind == kValAge) {
      for (int i = 0; i < n; ++i) {
        const std::wstring text(run.Cell(column, i, scratch));
        if (text.empty()) continue;
        if (const Date d = ParseDateText(text); d != 0) run.Override(column, i, EnNumber(d * 1e10));
      }
    } else if (col.ColumnClass == kClassProperty && (col.PropertyPrefix == 3 || col.PropertyPrefix == 4)) {
      if (durationProperty) {
        for (int i = 0; i < n; ++i) {
          const std::wstring text(run.Cell(column, i, scratch));
          if (!text.empty()) run.Override(column, i, PadLeft(EnNumber(ParseDurationText(text)), 12));
        }
      }
    } else if (col.ValueKind == kValMixed) {
      for (int i = 0; i < n; ++i) {
        const std::wstring text(run.Cell(column, i, scratch));
        if (text.empty()) continue;
        if (IsClockText(text)) run.Override(column, i, PadLeft(EnNumber(ParseDurationText(text)), 12));
        else if (const Date d = ParseDateText(text); d != 0) run.Override(column, i, IsoDateTime(d));
      }
    } else if (col.ColumnId == kColType) {
      // Without an Ext column the extension comes from the name.
      for (int i = 0; i < n; ++i) {
        std::wstring text(run.Cell(column, i, scratch));
        if (text.empty()) continue;
        text += L' ';
        if (extCol >= 0) text += m_.Store.RawCell(extCol, i);
        else if (m_.Store.Items[i].IsFile()) text += GetNameExtension(m_.Store.Name(i), false);
        run.Override(column, i, std::move(text));
      }
      valuesChanged = true;
    }
  }

  // Path keys: a folder's contents right after the folder, files first.
  const bool pathColumn = col.ColumnId == kColPath || col.ColumnId == kColOriginalLocation;
  const bool pathMode = pathColumn && (settings::SortMixedOnOptions[2] == 1 || !m_.Options.FoldersApart);
  if (pathMode) {
    for (int i = 0; i < n; ++i) {
      std::wstring key;
      if (col.ColumnId == kColOriginalLocation) {
        key = std::wstring(run.Cell(column, i, scratch));
        if (!key.empty() && key.back() != L'\\') key += L'\\';
      } else {
        key = m_.Store.RawCell(column, i);
        if (m_.RelativePaths) key = m_.Path + (m_.Path.empty() || m_.Path.back() == L'\\' ? L"" : L"\\") + key;
        if (!key.empty() && key.back() != L'\\') key += L'\\';
      }
      key += m_.Store.Name(i);
      if (!words.empty()) StripLeadingWordsInPath(key, words);
      std::wstring out;
      out.reserve(key.size() + 8);
      for (wchar_t c : key) {
        if (c == L' ') out += L'!';
        else if (c == L'\\') out += L" \x0008";
        else out += c;
      }
      if (m_.Store.Items[i].IsFile()) {
        const std::size_t sep = out.rfind(L" \x0008");
        if (sep != out.npos) out[sep + 1] = L'\x0007';
      }
      run.Override(column, i, std::move(out));
    }
  }

  // Primary pass.
  run.sortColumn = column;
  run.dirSign = direction == 1 ? -1 : 1;
  run.compareMode = run.GetColumnCompareMode(column);
  bool apart = false;
  run.SortDispatch(first, last, apart, -1, false);
  if (pathMode) run.Restore(column);

  std::int32_t* order = m_.Store.ItemOrder.data();
  const bool explicitSecondary = m_.Sort.ExplicitSecondary;
  // Runs of neighbours for which same(a, b) holds, each sorted by the
  // current sort column.
  auto runSearch = [&](auto same, bool endBeforeFolder, int tie, bool stable) {
    auto extends = [&](int i) {
      if (endBeforeFolder && m_.Store.Items[order[i + 1]].IsFolder()) return false;
      return same(order[i], order[i + 1]);
    };
    for (int i = first; i < last; ++i) {
      if (!extends(i)) continue;
      const int start = i;
      while (i < last && extends(i)) ++i;
      bool scratchApart = false;
      run.SortDispatch(start, i, scratchApart, tie, stable);
    }
  };

  auto sameBaseName = [&](int a, int b) {
    if (!m_.Store.Items[a].IsFile() || !m_.Store.Items[b].IsFile()) return false;
    if (pathMode && !run.SameName(column, a, b)) return false;
    return run.SameName(nameCol, a, b);
  };

  // Equal base names in extension order.
  if (baseNames && !explicitSecondary && (column == nameCol || pathMode) && extCol >= 0) {
    run.sortColumn = extCol;
    runSearch(sameBaseName, false, -1, false);
  }

  const int tertiary = column != nameCol && secondary != nameCol && column != -1 && secondary != -1 ? nameCol : -1;

  const bool skipSecondary = secondary == -1 || secondary == column ||
                             (pathMode && baseNames && secondary == nameCol && !explicitSecondary);
  if (!skipSecondary && m_.Cols.IsValidColumn(secondary)) {
    run.sortColumn = secondary;
    run.dirSign = secondaryDir == 1 ? -1 : 1;
    run.compareMode = run.GetColumnCompareMode(secondary);
    if (col.ValueKind == kValDate) {
      const bool dayCompare = explicitSecondary && settings::SortSecondaryByExactDate == 0;
      const int slot = run.DateSlotOf(column);
      auto sameDate = [&](int a, int b) {
        return dayCompare ? run.ItemDay(a, slot) == run.ItemDay(b, slot)
                          : run.ItemTime(a, slot) == run.ItemTime(b, slot);
      };
      runSearch(sameDate, false, tertiary, settings::SortSecondaryByExactDate == 0);
    } else {
      runSearch([&](int a, int b) { return run.SameFolded(column, a, b); }, pathMode, tertiary, false);
    }
  }

  if (baseNames && !explicitSecondary && secondary == nameCol && extCol >= 0) {
    run.sortColumn = extCol;
    const int slot = run.DateSlotOf(column);
    auto sameBaseAndValue = [&](int a, int b) {
      if (!run.SameName(nameCol, a, b)) return false;
      if (col.ValueKind == kValDate) return run.ItemTime(a, slot) == run.ItemTime(b, slot);
      return run.SameName(column, a, b);
    };
    runSearch(sameBaseAndValue, false, tertiary, false);
  }

  // Back to the displayed texts; folders then go in name order.
  if (nameCol >= 0) run.Restore(nameCol);
  run.Restore(column);
  if (apart && m_.Options.FoldersAscending && nameCol >= 0 &&
      !(m_.FolderSizesShown && col.ColumnId == kColSize)) {
    run.sortColumn = nameCol;
    run.compareMode = run.GetColumnCompareMode(nameCol);
    run.dirSign = -1;
    int p = first;
    while (p <= last && !m_.Store.Items[order[p]].IsFolder()) ++p;
    if (p <= last) {
      int q = p;
      while (q < last && m_.Store.Items[order[q + 1]].IsFolder()) ++q;
      bool scratchApart = false;
      run.SortDispatch(p, q, scratchApart, -1, false);
    }
  }
}

}  // namespace nv
