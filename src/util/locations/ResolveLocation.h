#pragma once
// A location as written (by the user, a script, a setting) turned into the
// path to use, removing the program's own syntax layer by layer. The stored
// spelling of a path is GetLongPathCase (util/paths/LongPathCase.h).
#include <string>

namespace nv {

struct ResolveOptions {
  bool mapSpecialRoots = false;       // namespace forms of special folders to paths
  std::wstring baseFolder;            // relative locations are relative to it (empty: the program folder)
  bool keepPattern = false;           // a trailing "?pattern" / "|filter" is kept and appended again
  bool emptyStaysEmpty = false;       // an empty location is not turned into the base folder
  bool stripTrailingBackslash = false;
  bool resolveWildcards = false;      // "*" components become the first matching entry
  std::wstring starValue;             // what a location of just "*" stands for
};

std::wstring ResolveLocation(std::wstring location, const ResolveOptions& options = {});

}  // namespace nv
