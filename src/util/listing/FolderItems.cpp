#include "util/listing/FolderItems.h"

#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include "util/filters/GlobalFilter.h"
#include "util/listing/NamePattern.h"
#include "util/locations/LongPaths.h"
#include "util/locations/Primitives.h"
#include "util/paths/PathText.h"

#include <algorithm>
#include <cwchar>
#include <numeric>

namespace nv {
namespace {

constexpr uint32_t kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

const FILETIME& ChosenTime(const WIN32_FIND_DATAW& e, int32_t sort) {
  switch (sort) {
    case kSortByCreationTime: return e.ftCreationTime;
    case kSortByAccessTime: return e.ftLastAccessTime;
    default: return e.ftLastWriteTime;
  }
}

// Appends one listed name in its form, building the string in place.
void AppendName(StringArray& out, const std::wstring& folder, std::wstring_view name, bool isFolder,
                int32_t form) {
  const bool withPath = (form & (kFormPath | kFormPathSlash)) != 0;
  const bool slash = isFolder && (form & (kFormNameSlash | kFormPathSlash)) != 0;
  std::wstring& s = out.emplace_back();
  s.reserve((withPath ? folder.size() : 0) + name.size() + (slash ? 1 : 0));
  if (withPath) s.append(folder);
  s.append(name);
  if (slash) s.push_back(L'\\');
}

std::wstring Summary(uint32_t folders, uint32_t files, uint64_t bytes, uint32_t skipped) {
  std::wstring s = std::to_wstring(folders);
  s += L'|';
  s += std::to_wstring(files);
  s += L'|';
  s += std::to_wstring(bytes);
  s += L'|';
  s += std::to_wstring(skipped);
  return s;
}

// Rewrites that make the plain order of the sort give the listing order;
// each is undone after the sort.
void HideSeparators(std::wstring& s) {
  std::wstring out;
  out.reserve(s.size() + 8);
  for (wchar_t c : s) {
    if (c == L'\\') out.append(L"0\\b");
    else out.push_back(c);
  }
  size_t last = out.rfind(L"\\b");
  if (last != std::wstring::npos) out[last + 1] = L'a';
  s.swap(out);
}

void RestoreSeparators(std::wstring& s) {
  size_t last = s.rfind(L"\\a");
  if (last != std::wstring::npos) s[last + 1] = L'b';
  std::wstring out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 3, L"0\\b") == 0) {
      out.push_back(L'\\');
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  s.swap(out);
}

void HideBase(std::wstring& s) {
  size_t dot = s.rfind(L'.');
  if (dot != std::wstring::npos) s[dot] = wchar_t(12);
  std::replace(s.begin(), s.end(), L' ', wchar_t(13));
}

void RestoreBase(std::wstring& s) {
  std::replace(s.begin(), s.end(), wchar_t(13), L' ');
  std::replace(s.begin(), s.end(), wchar_t(12), L'.');
}

}  // namespace

void SortItemNames(StringArray& items, bool byBase, int32_t mode, int32_t lo, int32_t hi, bool fullPaths) {
  if (items.empty()) return;
  if (lo < 0) lo = 0;
  if (hi < 0) hi = static_cast<int32_t>(items.size()) - 1;
  if (hi >= static_cast<int32_t>(items.size()) || lo >= hi) return;
  for (int32_t i = lo; i <= hi; ++i) {
    if (fullPaths) HideSeparators(items[i]);
    if (byBase) HideBase(items[i]);
  }
  SortStrings(items, lo, hi, mode);
  for (int32_t i = lo; i <= hi; ++i) {
    if (byBase) RestoreBase(items[i]);
    if (fullPaths) RestoreSeparators(items[i]);
  }
}

void SortNamesByDate(StringArray& names, const std::vector<FILETIME>& times) {
  const size_t n = std::min(names.size(), times.size());
  if (n < 2) return;
  std::vector<uint32_t> order(n);
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return ::CompareFileTime(&times[a], &times[b]) > 0; });
  StringArray sorted;
  sorted.reserve(names.size());
  for (uint32_t i : order) sorted.push_back(std::move(names[i]));
  for (size_t i = n; i < names.size(); ++i) sorted.push_back(std::move(names[i]));
  names.swap(sorted);
}

int32_t ListFolderItems(std::wstring folder, std::wstring_view pattern, StringArray& items,
                        const FolderListOptions& options, FolderListResult& result) {
  folder = AddBackslash(folder);
  const int32_t form = options.nameForm & ~kFormNoCaptions;
  const int32_t what = options.what;
  const bool dateSort = options.sort >= kSortByWriteTime && options.sort <= kSortByAccessTime;
  const bool foldersFirst = (what & 7) == 7 && !dateSort;
  const NamePattern match(pattern);

  WIN32_FIND_DATAW entry;
  UniqueFind search(FindFirstW(folder, entry, L"*", false, true, false));
  if (!search) {
    result.error = LastSystemError();
    if (options.wantSummary) result.summary = L"0|0|0|0";
    return 0;
  }

  StringArray listed;        // combined mode, or the folders of folders-first mode
  StringArray files;         // folders-first mode
  std::vector<FILETIME> dates;
  uint32_t folderCount = 0, fileCount = 0, skipped = 0;
  uint64_t bytes = 0;
  const bool anyAttributes = options.attributeMask == 0xFFFFFFFF;

  do {
    const uint32_t attrs = entry.dwFileAttributes;
    if (!anyAttributes && (attrs & options.attributeMask) != attrs) {
      ++skipped;
      continue;
    }
    if (options.skipProtected && (attrs & kHiddenSystem) == kHiddenSystem) {
      ++skipped;
      continue;
    }
    const std::wstring_view name(entry.cFileName, std::wcslen(entry.cFileName));
    const bool isFolder = (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (isFolder) {
      if (!(what & kListFolders) || IsDotName(name)) continue;
    } else if (!(what & kListFiles)) {
      continue;
    }
    if (!match.Matches(name)) continue;
    if (options.useGlobalFilter) {
      int32_t counter = 0;
      if (!MatchGlobalFilter(folder, std::wstring(name), attrs, counter, true, false)) {
        if (counter == 0) ++result.filteredUncounted;
        else ++skipped;
        ++result.filtered;
        continue;
      }
    }
    const uint64_t size = (uint64_t(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
    if (foldersFirst) {
      AppendName(isFolder ? listed : files, folder, name, isFolder, form);
    } else {
      AppendName(listed, folder, name, isFolder, form);
      if (dateSort) dates.push_back(ChosenTime(entry, options.sort));
    }
    if (isFolder) {
      ++folderCount;
    } else {
      ++fileCount;
      bytes += size;
    }
    if (!foldersFirst && options.maximum == 1) break;
  } while (::FindNextFileW(search.get(), &entry));
  search.reset();

  const bool byBase = settings::SortByBase == 1;
  const bool fullPaths = (form & (kFormPath | kFormPathSlash)) != 0;
  if (foldersFirst) {
    if (options.sort >= 0) {
      if (listed.size() > 1) SortItemNames(listed, byBase, settings::SortNatural, -1, -1, fullPaths);
      if (files.size() > 1) SortItemNames(files, byBase, settings::SortNatural, -1, -1, fullPaths);
    }
    listed.reserve(listed.size() + files.size());
    std::move(files.begin(), files.end(), std::back_inserter(listed));
  } else if (listed.size() > 1) {
    if (dateSort) SortNamesByDate(listed, dates);
    else if (options.sort == kSortByName) SortItemNames(listed, byBase, settings::SortNatural, -1, -1, fullPaths);
  }
  if (options.maximum > 0 && listed.size() > size_t(options.maximum)) listed.resize(size_t(options.maximum));

  if (options.wantSummary) result.summary = Summary(folderCount, fileCount, bytes, skipped);
  const int32_t count = static_cast<int32_t>(listed.size());
  if (count > 0) items.swap(listed);
  return count;
}

}  // namespace nv
