#include "util/locations/ResolveLocation.h"

#include "util/paths/LongPathCase.h"
#include "util/paths/PathPatterns.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/paths/ShellFolders.h"
#include "util/vars/ExpandLocation.h"

namespace nv {

std::wstring ResolveLocation(std::wstring loc, const ResolveOptions& o) {
  std::wstring pattern;
  // "*" (also full-width) stands for the caller's value.
  if (EqualsText(loc, L"*")) {
    if (!o.starValue.empty()) return o.starValue;
    if (o.baseFolder.empty()) loc.clear();
  }
  if (IsViPath(loc)) return loc;
  if (!loc.empty()) {
    if (o.keepPattern) {
      bool search = false, filter = false;
      loc = SplitPathPattern(loc, pattern, search, filter, true, true);
      if (loc.empty() && o.emptyStaysEmpty) return pattern;
    }
    loc = ResolveShellName(loc);
    loc = ExpandLocation(loc, false, false);
  }
  if (loc.empty() && o.emptyStaysEmpty) return loc;
  bool combined = false;
  // Relative parts are joined to the base as a folder: it needs its backslash.
  const std::wstring base = IsDriveOrUNC(o.baseFolder) ? AddBackslash(o.baseFolder) : o.baseFolder;
  loc = ResolvePath(loc, base, &combined, false);
  if (o.mapSpecialRoots) loc = MapSpecialRootPath(loc, false);
  if (o.stripTrailingBackslash) loc = StripTrailing(loc, L'\\');
  if (o.resolveWildcards && loc.find(L'*') != std::wstring::npos) loc = GetLongPathCase(loc, false, false, true);
  return o.keepPattern ? loc + pattern : loc;
}

}  // namespace nv
