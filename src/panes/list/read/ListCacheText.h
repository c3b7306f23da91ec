#pragma once
// A listing as one text and back: a search stores its results this way and
// shows them again without searching. Fields are separated by NUL: the mode
// ("1" paths, "2" paths with item data), the time written, the hidden and
// filtered counts, the duplicates switch, two empty fields, then one line
// per item in display order. Mode 3 is a plain path list with the caller's
// separator (no header), used to capture a paper folder's items.
#include "panes/list/model/ListModel.h"
#include "panes/list/read/ReadTarget.h"
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

// The mode-2 line of one item (index into the item table): full path, size,
// the three file times as signed high/low halves, attributes.
std::wstring GetItemCacheLine(const ListModel& m, int item, std::wstring_view separator);

// Modes 1 and 2 (header and lines) and 3 (paths joined by separator); ""
// for other list types than folders and search results or another mode.
// dupes: the lines carry the Dupes cell.
std::wstring GetListAsText(const ListModel& m, int mode, std::wstring_view separator, std::int32_t hidden,
                           std::int32_t filtered, bool dupes);

// Adds the items of a cache text to `store` (each with its own folder) and
// restores the counters. Returns the mode read (1 or 2), 0 when the text is
// no cache. Mode 1 reads every path from disk again and leaves out what is
// gone (letting input through; stop ends it); mode 2 touches no disk.
int ReadListCache(const std::wstring& text, ItemStore& store, std::int32_t& hidden, std::int32_t& filtered,
                  const std::function<bool()>& stop);

}  // namespace nv
