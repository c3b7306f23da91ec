#include "mainwindow/history/MRUSubfolders.h"
#include "util/locations/SpecialRoots.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"
#include "util/text/Tokens.h"
#include <cwctype>

namespace nv {

namespace {
const std::wstring& NsForm(int entry) { return SpecialFolders()[entry].nsForm; }

// Special locations in the one form they are compared in.
std::wstring ComparableForm(const std::wstring& e) {
  if (IsPaperPath(e) || IsViPath(e)) return e;
  if (IsDriveOrUNC(e) || FindSpecialFolder(e) != 0) return MapSpecialRootPath(e);
  if (IsSpecialFolderPath(e)) return UnmapSpecialRootPath(e);
  return e;
}

// The child of `location` (T: it with one trailing backslash) that a visited
// location E passed through.
bool ChildOf(const std::wstring& location, const std::wstring& t, const std::wstring& e, MRUSubfolder& out) {
  if (EqualsText(location, NsForm(kSfQuickRoot))) {
    const std::wstring name = GetTokenAt(e, 1, L"\\");
    if (FindSpecialFolder(name) == 0) return false;
    out = {name, name};
    return true;
  }
  if (EqualsText(location, NsForm(kSfNetwork))) {
    if (!IsUNC(e)) return false;
    const std::wstring server = GetTokenAt(e, 3, L"\\");
    if (server.empty()) return false;
    out = {L"\\\\" + server, server};
    return true;
  }
  if (EqualsText(location, NsForm(kSfThisPC))) {
    if (IsUNC(e) || IsPaperPath(e) || IsViPath(e)) return false;
    std::wstring name = GetTokenAt(e, 1, L"\\");
    if (name.empty() || EqualsText(name, NsForm(kSfNetwork)) || EqualsText(name, NsForm(kSfThisPC)) ||
        EqualsText(name, NsForm(kSfQuickRoot)) || FindSpecialFolder(name) != 0)
      return false;
    if (name.size() == 2 && std::iswalpha(name[0]) && name[1] == L':') name += L'\\';
    out = {name, name};
    return true;
  }
  if (e.size() <= t.size() || e.compare(0, t.size(), t) != 0) return false;  // exact case, as stored
  const std::wstring name = GetTokenAt(e.substr(t.size()), 1, L"\\");
  if (name.empty()) return false;
  out = {t + name, name};
  return true;
}
}  // namespace

std::wstring RecentLocationAt(const RecentLocations& recent, std::int32_t offset) {
  const std::int32_t upper = static_cast<std::int32_t>(recent.mruBrowse.size()) - 1;
  std::int32_t index = recent.Latest + offset;
  if (index > upper) index -= upper;
  return index >= 1 && index <= upper ? recent.mruBrowse[index] : std::wstring();
}

MRUSubfolder FindMRUSubfolder(const PaneHistories& histories, const RecentLocations& recent,
                              const std::wstring& location, int pane, std::int32_t tabId, bool includeNewest,
                              bool mapSpecial) {
  MRUSubfolder out;
  const std::wstring t = AddBackslash(location);
  if (t == L"\\") return out;
  const std::wstring bare = location.size() > 3 ? StripTrailing(location, L'\\') : location;
  const bool mapping = mapSpecial && !EqualsText(location, NsForm(kSfQuickRoot));
  const auto test = [&](const std::wstring& candidate) {
    if (candidate.empty()) return false;
    return ChildOf(bare, t, mapping ? ComparableForm(candidate) : candidate, out);
  };
  const int p = pane == 1 ? 1 : 0;
  const std::int32_t n = includeNewest ? histories.Count(p) + 1 : histories.PaneHistoryIndex[p];
  for (std::int32_t i = n - 1; i >= 1; --i) {
    const HistoryEntry& e = histories.Entry(p, i);
    if (tabId != -1 && e.tabId != tabId) continue;
    if (test(e.path)) return out;
  }
  const std::int32_t upper = static_cast<std::int32_t>(recent.mruBrowse.size()) - 1;
  for (std::int32_t offset = (includeNewest ? upper + 1 : upper) - 1; offset >= 1; --offset)
    if (test(RecentLocationAt(recent, offset))) return out;
  return {};
}

std::wstring FindDeepestMRUSubfolder(const PaneHistories& histories, const RecentLocations& recent,
                                     const std::wstring& location, int pane, std::int32_t tabId, bool mapSpecial) {
  std::wstring current = location;
  for (int guard = 0; guard < 256; ++guard) {
    const MRUSubfolder r = FindMRUSubfolder(histories, recent, current, pane, tabId, true, mapSpecial);
    if (r.location.empty() || EqualsText(r.location, current)) break;
    current = r.location;
    if (IsClsidPath(current, true)) break;
  }
  return current;
}

}  // namespace nv
