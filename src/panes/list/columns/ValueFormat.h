#pragma once
// Turning a stored cell value into the text shown, copied or exported: one
// operation for every reader, so a cell never reads differently in two
// places. Display texts of painted rows are cached in DisplayCache.
#include "panes/list/model/ListModel.h"
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

// Date options of a list (FormatDateValue).
struct DateOptions {
  std::wstring DateFormatText = L"yyyy-mm-dd";
  std::wstring TimeFormatText = L"hh:nn";
  bool ShowTime = true;
  bool ShowMilliseconds = false;
  bool IsoWeekDates = false;
  bool AgeMode = false;
  bool RelativeDayNames = false;
  std::uint64_t ReferenceTime = 0;  // "now" for ages and day names, UTC ticks
  double AgeMaxHours = 0;
  std::wstring DateTimeSeparator = L" ";
};

// Options of a pane that the formats read.
struct FormatContext {
  ListModel* model = nullptr;  // pending values computed on first use are stored back
  DateOptions dates;
  bool hideExtensions = false;    // list option "Hide Extensions"
  bool detailsView = true;        // layout view 0 or 1
  bool sizeOnDisk = false;        // SizeOnDiskMode
  std::int32_t clusterSize = 0;
};

struct FormatFlags {
  bool forDisplay = true;
  bool plainText = false;
  bool computePending = false;
  bool allowObfuscation = false;
  bool fixedUnitWords = false;
};

std::wstring FormatColumnValue(const FormatContext& ctx, int column, int item, FormatFlags flags = {});
// The item's file time of a date column by the list's date options.
std::wstring FormatDateValue(const FormatContext& ctx, int column, int item, bool withMilliseconds,
                             bool blankBefore1980);
// The folder of an item by list type, ending in "\" ("" where items have none).
std::wstring ResolveItemFolder(const ListModel& m, int item);
// The value of a property or custom column for one item.
std::wstring ComputePropertyCellValue(const ListModel& m, int column, int item);

// The Tags cell in short form: each tag cut before the short separator
// ("a/b/c" with "/" gives "a").
std::wstring ShortTagsText(const std::wstring& tags, const std::wstring& shortSep);

// A byte count in a byte format code 0 .. 11.
std::wstring FormatByteValue(double bytes, int code, bool sizeOnDisk, std::int32_t clusterSize,
                             bool fixedUnitWords);
// A date text (kind 7) in the list's date format; unparsable texts unchanged.
std::wstring FormatDateTextValue(const DateOptions& dates, std::wstring_view text, bool trim,
                                 bool withMilliseconds);

// Display texts of the rows that were painted; everything else is formatted
// only when it is painted. Bounded: a list of a million items keeps only
// the texts of what was recently on screen.
class DisplayCache {
 public:
  static constexpr std::size_t kMaxTexts = 16384;
  // The cached text, formatting it on first use. The reference stays valid
  // until kMaxTexts further texts were formatted.
  const std::wstring& Get(const FormatContext& ctx, int column, int item);
  void InvalidateItem(int item);
  void InvalidateColumn(int column);
  void Clear();
  std::size_t Size() const;

 private:
  struct Slot {
    int column = -1, item = -1;
    std::wstring text;
  };
  // Per column and item the slot number + 1 (0: none); texts live in a
  // ring of slots that reuse their memory.
  std::vector<std::vector<std::uint32_t>> index_;
  std::vector<Slot> slots_;
  std::size_t next_ = 0;
};

}  // namespace nv
