#include "panes/list/columns/ValueFormat.h"
#include "panes/list/columns/Durations.h"
#include "panes/list/sort/SortNumber.h"
#include "app/ErrorReport.h"
#include "lang/Translate.h"
#include "settings/keys/SettingVars.h"
#include "util/dates/DateFormat.h"
#include "util/dates/DateParse.h"
#include "util/dates/FileTimes.h"
#include "util/text/NumberFormat.h"
#include "util/text/Templates.h"
#include "util/arrays/NaturalKey.h"
#include "panes/list/model/ItemPaths.h"
#include "util/listing/CustomColumns.h"
#include "util/listing/TimeSpans.h"
#include "util/paths/PathText.h"
#include "util/props/ItemProperty.h"
#include "util/props/ShellProperty.h"
#include <cmath>

namespace nv {
namespace {

// 1980-01-01 12:00:00 UTC as FILETIME ticks.
constexpr std::uint64_t k1980Noon = 119600496000000000ULL + 12ULL * 3600 * 10000000;

bool FoldTextEquals(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && FoldTextKey(a) == FoldTextKey(b);
}

std::wstring Tr(const wchar_t* english) {
  bool done = false;
  return Translate(english, 0, done);
}

std::wstring Replace(std::wstring text, std::wstring_view from, std::wstring_view to) {
  for (std::size_t p = 0; (p = text.find(from, p)) != text.npos; p += to.size())
    text.replace(p, from.size(), to);
  return text;
}

int SlotOfColumnId(int id) {
  switch (id) {
    case kColModified: return kDateModified;
    case kColAccessed: return kDateAccessed;
    case kColDeleted: return kDateDeleted;
    default: return kDateCreated;
  }
}

std::wstring EmptyCellText(const FormatContext& ctx, int column, int item, FormatFlags f) {
  using settings::ListEmptyCellDefaults;
  if (!f.forDisplay || settings::ListUseEmptyCellDefaults == 0 || !ctx.detailsView) return {};
  if (f.plainText && ListEmptyCellDefaults[5].find(L'r') == std::wstring::npos) return {};
  const ListModel& m = *ctx.model;
  const int id = m.Cols.Columns[column].ColumnId;
  if (id == kColExt) return m.Store.Items[item].IsFolder() ? ListEmptyCellDefaults[0] : ListEmptyCellDefaults[1];
  if (id == kColSize) return ListEmptyCellDefaults[2];
  if (id == kColLabel) return ListEmptyCellDefaults[4];
  return ListEmptyCellDefaults[3];
}

std::wstring NameForDisplay(const FormatContext& ctx, int item, std::wstring name) {
  const ListItemRecord& r = ctx.model->Store.Items[item];
  const bool hide = ctx.hideExtensions && r.IsFile() && (settings::ListHideExtInDetailsOnly != 1 || ctx.detailsView);
  if (hide) {
    const std::size_t dot = name.rfind(L'.');
    const std::wstring ext = dot == name.npos ? std::wstring() : FoldTextKey(std::wstring_view(name).substr(dot + 1));
    const bool shortcut = ext == FoldTextKey(L"lnk") || ext == FoldTextKey(L"url") || ext == FoldTextKey(L"pif");
    if (dot != name.npos && dot > 0 && (settings::ListHideExtShortcutsOnly != 1 || shortcut)) name.resize(dot);
  }
  if (settings::DFCProtection) {
    for (wchar_t c : {L'\x200E', L'\x200F', L'\x202A', L'\x202B', L'\x202C', L'\x202D', L'\x202E'})
      name = Replace(std::move(name), std::wstring_view(&c, 1), L"*!*");
  }
  return name;
}

}  // namespace

std::wstring ResolveItemFolder(const ListModel& m, int item) {
  std::wstring folder;
  switch (m.ListType) {
    case kListBrowse: folder = m.BranchView || m.FolderCells ? GetItemFolderPath(m, item) : m.Path; break;
    case kListFind: case kListFindPD: folder = GetItemFolderPath(m, item); break;
    case kListDrives: case kListRapidAccess: return {};
    case kListNetwork: return L"\\\\";
    case kListRecycler: {
      const int c = m.Cols.ColIndexById(kColRecycledName);
      return c < 0 ? std::wstring() : HeadThruLast(m.Store.RawCell(c, item), L"\\");
    }
    default: folder = m.Path; break;
  }
  return folder.empty() ? folder : AddBackslash(folder);
}

std::wstring ComputePropertyCellValue(const ListModel& m, int column, int item) {
  const ListColumnRecord& c = m.Cols.Columns[column];
  std::wstring folder = ResolveItemFolder(m, item);
  const std::wstring name(m.Store.Name(item));
  const bool isFolder = m.Store.Items[item].IsFolder();
  std::int32_t status = 0;
  if (c.ColumnClass == kClassCustom)
    return CustomColumnValue(c.ColumnId - kColCustom1, folder, name, isFolder, 1, false, status, false, false);
  switch (c.PropertyKind) {
    case 1: return GetShellProperty(folder, name, c.PropertyNumber);
    case 2: return GetShellProperty(folder, name, -2, c.PropertyName);
    case 3: {
      std::wstring error;
      bool notApplicable = false;
      return RPS(c.PropertyName, folder, name, error, notApplicable);
    }
    case 4: return CustomColumnValue(c.PropertyNumber, folder, name, isFolder, 1, false, status, false, false);
    default: return {};
  }
}

std::wstring ShortTagsText(const std::wstring& tags, const std::wstring& shortSep) {
  const std::size_t first = tags.find(shortSep);
  if (first == tags.npos || first == 0) return tags;
  const std::wstring tagSep = L",";  // the tags database's separator
  if (tags.find(tagSep) == tags.npos) return tags.substr(0, first);
  std::wstring out;
  std::size_t start = 0;
  while (start <= tags.size()) {
    std::size_t end = tags.find(tagSep, start);
    if (end == tags.npos) end = tags.size();
    std::wstring tag = tags.substr(start, end - start);
    const std::size_t a = tag.find_first_not_of(L' '), b = tag.find_last_not_of(L' ');
    tag = a == tag.npos ? std::wstring() : tag.substr(a, b - a + 1);
    if (tag.size() >= 2 && tag.front() == L'"' && tag.back() == L'"') tag = tag.substr(1, tag.size() - 2);
    if (const std::size_t cut = tag.find(shortSep); cut != tag.npos && cut > 0) tag.resize(cut);
    if (!out.empty()) out += tagSep + L" ";
    out += tag;
    start = end + 1;
  }
  return out;
}

std::wstring FormatByteValue(double bytes, int code, bool sizeOnDisk, std::int32_t clusterSize,
                             bool fixedUnitWords) {
  const double cluster = clusterSize > 0 ? clusterSize : 4096;
  if (sizeOnDisk) bytes = std::ceil(bytes / cluster) * cluster;
  auto unit = [&](int c) { return UnitWord(c, fixedUnitWords); };
  switch (code) {
    case 0: return FormatInvariant(bytes);
    case 1: return FormatNum(bytes);
    case 2: return FormatNum(std::ceil(bytes / 1024)) + unit(391);
    case 3: return FormatUnitAmount(bytes / 1024) + unit(391);
    case 4: return FormatUnitAmount(bytes / 1048576.0) + unit(392);
    case 5: return FormatUnitAmount(bytes / 1073741824.0) + unit(393);
    case 6: return FormatUnitAmount(bytes / 1099511627776.0) + unit(394);
    case 7: return FormatUnitAmount(bytes / 1125899906842624.0) + unit(395);
    case 8: case 9: {
      FileSizeOptions o;
      o.englishUnits = fixedUnitWords;
      return FormatFileSize(bytes, o);
    }
    case 10: return FormatCounts(L"<#> <cluster;~s>", std::ceil(bytes / cluster));
    case 11: return FormatNum(bytes) + L" " + unit(64);
    default: return FormatInvariant(bytes);
  }
}

std::wstring FormatDateTextValue(const DateOptions& d, std::wstring_view text, bool trim, bool withMs) {
  int ticks = -1;
  const std::wstring core = trim ? TrimSecondsFraction(text, ticks) : std::wstring(text);
  const Date date = ParseDateText(core);
  if (date == 0) return std::wstring(text);
  if (!d.ShowTime) return FormatDateEx(date, d.DateFormatText);
  std::wstring out = FormatDateEx(date, d.DateFormatText) + d.DateTimeSeparator + FormatDateEx(date, d.TimeFormatText);
  if (withMs) {
    wchar_t buf[8];
    std::swprintf(buf, 8, L".%03d", ticks < 0 ? 0 : ticks / 10000);
    out += buf;
  }
  return out;
}

std::wstring FormatDateValue(const FormatContext& ctx, int column, int item, bool withMs, bool blankBefore1980) {
  const ListModel& m = *ctx.model;
  const DateOptions& d = ctx.dates;
  const std::uint64_t t = m.Store.Items[item].Times[SlotOfColumnId(m.Cols.Columns[column].ColumnId)];
  if (t == 0 || (blankBefore1980 && t <= k1980Noon)) return {};
  const FILETIME ft{static_cast<DWORD>(t), static_cast<DWORD>(t >> 32)};
  const bool zulu = settings::ZuluFileTimes == 1;
  const Date date = FileTimeToDateEx(ft, !zulu, false);
  const std::wstring suffix = zulu && settings::ZuluNoSuffix != 1 ? L"Z" : L"";
  if (d.AgeMode && d.ReferenceTime != 0) {
    const double minutes = (static_cast<double>(d.ReferenceTime) - static_cast<double>(t)) / 600000000.0;
    if (d.AgeMaxHours == 0 || std::fabs(minutes) <= d.AgeMaxHours * 60) {
      const double a = std::fabs(minutes);
      if (settings::AgeDecimalPlaces <= 0) {
        // Whole units: "2 years  3 months" and the like.
        const double ms = minutes * 60000.0;
        switch (settings::AgeDecimalPlaces) {
          case -1: return FormatTimeSpan(ms, L"  ", 2, false, d.ShowMilliseconds, true);
          case -2: return FormatTimeSpan(ms, L" ", 2, true, d.ShowMilliseconds, true);
          default: return FormatTimeSpan(ms, L" ", 1, false, d.ShowMilliseconds, true);
        }
      }
      const int places = settings::AgeDecimalPlaces;
      struct Unit { double minutes; const wchar_t* text; } units[] = {
          {525949.2, L"<#> <year;~s>"}, {43829.1, L"<#> <month;~s>"}, {1440, L"<#> <day;~s>"},
          {60, L"<#> <hr;~s>"}};
      for (const Unit& u : units)
        if (a >= u.minutes) return PluralizeMulti(Tr(u.text), RoundNum(minutes / u.minutes, places), -1, -1, places);
      if (a < 1) return Pluralize(Tr(L"<#> <sec;~s>"), RoundNum(minutes * 60, places), 1, places);
      return PluralizeMulti(Tr(L"<#> <min;~s>"), RoundNum(minutes, places), -1, -1, places);
    }
  }
  std::wstring text;
  if (d.IsoWeekDates) {
    text = IsoWeekText(date);
  } else if (d.RelativeDayNames && d.ReferenceTime != 0) {
    const double minutes = (static_cast<double>(d.ReferenceTime) - static_cast<double>(t)) / 600000000.0;
    if (minutes >= -1 && minutes < 10080) {
      const FILETIME ref{static_cast<DWORD>(d.ReferenceTime), static_cast<DWORD>(d.ReferenceTime >> 32)};
      const Date now = FileTimeToDateEx(ref, !zulu, false);
      const std::wstring day = FormatDateEx(date, L"dddd");
      if (day == FormatDateEx(now, L"dddd")) {
        if (std::fabs(minutes) < 60) return Tr(L"Now");
        if (std::fabs(minutes) < 1440) return Tr(L"Today");
      } else if (minutes < 2880 && day == FormatDateEx(now - 1, L"dddd")) {
        return Tr(L"Yesterday");
      }
      if (std::fabs(minutes) < 8640 || day != FormatDateEx(now, L"dddd")) text = day;
    }
  }
  if (text.empty() && d.DateFormatText == L"yyy") {
    wchar_t buf[16];  // ordinal date
    std::swprintf(buf, 16, L"%04d-%03d", SplitDate(date).year, DayOfYear(date));
    text = buf;
  } else if (text.empty()) {
    text = FormatDateEx(date, d.DateFormatText);
  }
  if (!d.ShowTime) return text + suffix;
  text += d.DateTimeSeparator + FormatDateEx(date, d.TimeFormatText);
  if (withMs) {
    wchar_t buf[8];
    std::swprintf(buf, 8, L".%03d", static_cast<int>((t / 10000) % 1000));
    text += buf;
  }
  return text + suffix;
}

namespace {
std::wstring FormatCell(const FormatContext& ctx, int column, int item, FormatFlags f);
}  // namespace

std::wstring FormatColumnValue(const FormatContext& ctx, int column, int item, FormatFlags f) {
  try {
    return FormatCell(ctx, column, item, f);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"FormatColumnValue@", 2, L", column=" + std::to_wstring(column) + L", item=" + std::to_wstring(item));
    return {};
  }
}

namespace {
std::wstring FormatCell(const FormatContext& ctx, int column, int item, FormatFlags f) {
  const ListModel& m = *ctx.model;
  if (!m.Cols.IsValidColumn(column) || item < 0 || item >= m.Store.CountAll) {
    ReportError(L"FormatColumnValue@", 1, L", column=" + std::to_wstring(column) + L", item=" + std::to_wstring(item));
    return {};
  }
  const ListColumnRecord& col = m.Cols.Columns[column];
  const ListItemRecord& rec = m.Store.Items[item];
  std::wstring text = m.Store.RawCell(column, item);

  if (col.ColumnClass == kClassCustom || col.ColumnClass == kClassProperty) {
    if (text.empty()) return EmptyCellText(ctx, column, item, f);
    if (IsPendingCell(text)) {
      if (!f.computePending) return EmptyCellText(ctx, column, item, f);
      if (SortNumberValue(std::wstring_view(text).substr(2)) == 1) {  // compute on first use
        text = ComputePropertyCellValue(m, column, item);
        ctx.model->Store.Cells.Set(column, item, text);
        if (text.empty()) return EmptyCellText(ctx, column, item, f);
      }
    }
    const bool ratio = FoldTextEquals(col.PropertyName, L"aspectratio") ||
                       FoldTextEquals(col.PropertyName, L"image.dimensions");
    if (ratio) {
      const std::size_t bar = text.find(L'|');
      return bar == text.npos ? std::wstring() : text.substr(bar + 1);
    }
  }

  switch (col.ValueKind) {
    case kValText: {
      if (m.ListType == kListDrives && col.ColumnId == kColName) return text.empty() ? text : text.substr(1);
      if (m.ListType == kListNetwork) {
        if (f.forDisplay) while (text.starts_with(L"\\\\")) text.erase(0, 2);
        return text;
      }
      if (col.ColumnId == kColName && f.forDisplay) text = NameForDisplay(ctx, item, std::move(text));
      if (col.ColumnId == kColTags && f.forDisplay && !settings::TagsShortSep.empty())
        text = ShortTagsText(text, settings::TagsShortSep);
      if (col.ColumnId == kColDupes && !text.empty()) text = FormatInvariant(SortNumberValue(text)) + L":";
      if (text.empty()) return EmptyCellText(ctx, column, item, f);
      if (f.plainText) text = Replace(std::move(text), L"\x00B6", L"\r\n");
      return text;
    }
    case kValBytes: {
      const bool show = rec.ItemKind == kItemFile || (!text.empty() && (rec.ItemKind == kItemFolder ||
                                                      rec.ItemKind == kItemDrive || rec.ItemKind == kItemFilledSize));
      if (!show || text.empty()) return EmptyCellText(ctx, column, item, f);
      if (text == L"-") return L"[" + Tr(L"Empty") + L"]";
      if (text == L"!") return L"[" + Tr(L"Error") + L"]";
      const double bytes = col.ColumnId == kColSize && !m.Store.Cells.Has(column, item)
                               ? static_cast<double>(rec.ItemSize) : SortNumberValue(text);
      std::wstring out = FormatByteValue(bytes, col.ByteFormat, ctx.sizeOnDisk, ctx.clusterSize, f.fixedUnitWords);
      if (m.FolderSizesShown && settings::ShowItemCount == 1 && rec.IsFolder())
        out = L"[" + FormatNum(static_cast<double>(rec.FolderFiles) + rec.FolderFolders) + L"]  " + out;
      if (m.FolderSizesShown && settings::CacheFolderSizes == 1 && (rec.SizeFlags & 16)) out = L"~" + out;
      return out;
    }
    case kValDate: {
      std::wstring out = FormatDateValue(ctx, column, item, ctx.dates.ShowMilliseconds,
                                         f.forDisplay && settings::BlankDatesBefore1980 == 1);
      return out.empty() ? EmptyCellText(ctx, column, item, f) : out;
    }
    case kValYesNo:
      if (!f.forDisplay) return text;
      if (f.plainText) return text.empty() ? L"" : L"X";
      return Tr(text.empty() ? L"No" : L"Yes");
    case kValRating: {
      if (!f.forDisplay) return text;
      const int stars = static_cast<int>(SortNumberValue(text));
      return std::wstring(stars < 0 ? 0 : stars > 5 ? 5 : stars, f.plainText ? L'*' : L'\x2605');
    }
    case kValNumber:
      if (f.forDisplay && !text.empty()) return FormatNum(static_cast<double>(ExtractNumber(text)));
      return text;
    case kValDateText: return FormatDateTextValue(ctx.dates, text, true, ctx.dates.ShowMilliseconds);
    case kValLocation: {
      const std::size_t mark = text.find(L'\x00B6');
      return mark == text.npos ? text : text.substr(0, mark);
    }
    case kValMixed: {
      if (text.empty()) return EmptyCellText(ctx, column, item, f);
      if (text.size() >= 3 && text[2] == L':') {
        if (FoldTextEquals(col.PropertyName, L"audio.length")) {
          const double ms = ParseDurationText(text);
          const long long s = static_cast<long long>(ms / 1000);
          wchar_t buf[32];
          std::swprintf(buf, 32, L"%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
          return buf;
        }
        return text;
      }
      if (text.find(L' ') == text.npos) return text;
      std::wstring out = FormatDateTextValue(ctx.dates, text, true, ctx.dates.ShowMilliseconds);
      return f.plainText ? Replace(std::move(out), L"\x00B6", L"\r\n") : out;
    }
    case kValAge: {
      int ticks = -1;
      const Date date = ParseDateText(TrimSecondsFraction(text, ticks));
      return date == 0 ? text : FormatAge(date);
    }
    case kValImage: {
      const std::size_t tab = text.find(L'\t');
      return tab == text.npos ? text : text.substr(0, tab);
    }
    case kValIcon: case kValRatio: case kValHash: return text;
    default: return {};
  }
}

}  // namespace

const std::wstring& DisplayCache::Get(const FormatContext& ctx, int column, int item) {
  if (column >= static_cast<int>(index_.size())) index_.resize(column + 1);
  std::vector<std::uint32_t>& index = index_[column];
  if (index.size() < static_cast<std::size_t>(ctx.model->Store.CountAll)) index.resize(ctx.model->Store.CountAll);
  if (const std::uint32_t s = index[item]; s != 0) return slots_[s - 1].text;
  std::size_t slot;
  if (slots_.size() < kMaxTexts) {
    slot = slots_.size();
    slots_.emplace_back();
  } else {
    slot = next_;
    next_ = (next_ + 1) % kMaxTexts;
    Slot& old = slots_[slot];  // the text formatted longest ago
    if (old.column >= 0 && old.column < static_cast<int>(index_.size()) &&
        old.item < static_cast<int>(index_[old.column].size()) && index_[old.column][old.item] == slot + 1)
      index_[old.column][old.item] = 0;
  }
  FormatFlags painting;
  painting.computePending = true;
  painting.allowObfuscation = true;
  Slot& s = slots_[slot];
  s.column = column;
  s.item = item;
  s.text = FormatColumnValue(ctx, column, item, painting);
  index[item] = static_cast<std::uint32_t>(slot + 1);
  return s.text;
}

void DisplayCache::InvalidateItem(int item) {
  for (auto& index : index_)
    if (item >= 0 && item < static_cast<int>(index.size())) index[item] = 0;
}

void DisplayCache::InvalidateColumn(int column) {
  if (column >= 0 && column < static_cast<int>(index_.size())) index_[column].clear();
}

void DisplayCache::Clear() {
  index_.clear();
  slots_.clear();
  next_ = 0;
}

std::size_t DisplayCache::Size() const {
  std::size_t n = 0;
  for (const auto& index : index_)
    for (std::uint32_t s : index) n += s != 0;
  return n;
}

}  // namespace nv
