#include "util/paths/LocationIconKey.h"

#include "util/locations/PathStrings.h"
#include "util/paths/ExistTests.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationIcon.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationSwitches.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathPatterns.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/paths/ShellFolders.h"
#include "util/paths/UrlForms.h"

#include "platform/Win.h"

#include <cwctype>

namespace nv {
namespace {
bool HasPrefix(const std::wstring& s, std::wstring_view prefix) { return std::wstring_view(s).substr(0, prefix.size()) == prefix; }

bool IsDriveRootPrefix(const std::wstring& s) {
  return s.size() >= 3 && std::iswalpha(s[0]) && s[1] == L':' && s[2] == L'\\';
}

// The program's own prefixes: ">" jumps and selections, "@" bookmarks.
bool CommandPrefixKey(const std::wstring& loc, std::wstring& key) {
  if (HasPrefix(loc, L">")) {
    if (HasPrefix(loc, L">>>")) key = L"select";
    else if (const size_t bar = loc.find(L'|'); bar != std::wstring::npos) key = bar + 1 == loc.size() ? L"jump" : L"spot";
    else key = loc.find(L'>', 1) != std::wstring::npos ? L"spot" : L"jump";
    return true;
  }
  if (HasPrefix(loc, L"@")) {
    key = FindNotQuoted(loc, L"=") != std::wstring::npos ? L"heartred" : L"heartblue";
    return true;
  }
  return false;
}

// A special folder named by its namespace form (entry 0 is not one).
bool SpecialFolderIcon(const std::wstring& loc, int32_t& icon, std::wstring& key) {
  const auto& table = SpecialFolders();
  for (size_t i = 1; i < table.size(); ++i) {
    if (table[i].nsForm.empty() || !EqualsText(loc, table[i].nsForm)) continue;
    icon = table[i].iconIndex;
    if (icon == 0) {
      key = table[i].imageKey;
      icon = kLocIconNone;
    }
    return true;
  }
  return false;
}
}  // namespace

int32_t GetLocationIcon(std::wstring location, const std::wstring& baseFolder, int32_t flags, bool& isSearch,
                        bool& isVisualFilter, std::wstring& iconKey) {
  iconKey.clear();
  if (Trim(location).empty()) return kLocIconNone;
  if (IsPathList(location)) {
    iconKey = L"dloc";
    return kLocIconNone;
  }
  if (HasPrefix(location, L"raf:")) {
    iconKey = L"rapid";
    return kLocIconNone;
  }
  if (flags & kLocIconTrim) location = Trim(location);
  {
    std::wstring pattern;
    bool q = false, bar = false;
    int32_t icon = 0;
    if (SpecialFolderIcon(SplitPathPattern(location, pattern, q, bar), icon, iconKey)) return icon;
  }
  if (location == L"\\") return kLocIconNone;
  if (location == L"\\\\") return GetServerIconIndex(L"\\\\*");
  if (EqualsText(location, L"*.<DIR>")) return Places().folderIcon;
  if (IsURL(location)) return GetIconIndexByExt(L"url");
  if (IsViPath(location)) {
    iconKey = L"virtual";
    return kLocIconNone;
  }
  const bool plain = (flags & kLocIconPlainPath) != 0;
  if (!plain) {
    if (CommandPrefixKey(location, iconKey)) return kLocIconNone;
    location = Unquote(ResolveShellName(location));
    if (IsScriptText(location)) {
      iconKey = L"script";
      return kLocIconNone;
    }
    if (IsClsidPath(location)) {
      SHFILEINFOW info{};
      GetShellFileInfo(location, FILE_ATTRIBUTE_DIRECTORY, info, kSysIconByAttributes);
      return info.iIcon == 0 ? kLocIconNone : info.iIcon;
    }
  }
  if (location == L"*") return SpecialFolders().size() > 1 ? SpecialFolders()[1].iconIndex : kLocIconNone;
  if (location == L"#" || location == L"+" || location == L"-----> mru") return kLocIconList;
  if (HasPrefix(location, L"file:/")) location = FileUrlToPath(location);
  StripLongPathPrefix(location);
  if (location.size() > 2 && EqualsText(location.substr(0, 2), L"*.")) return GetIconIndexByExt(location.substr(2));
  if (!plain) {
    std::wstring pattern;
    location = SplitPathPattern(location, pattern, isSearch, isVisualFilter);
    if (isVisualFilter && location.empty() && baseFolder.empty()) {
      iconKey = L"visualfilter";
      return kLocIconNone;
    }
    if (isSearch) {
      FlatViewMode mode = kFlatNone;
      const bool flat = GetLocationFlatMode(pattern, mode) && mode != kFlatNone;
      iconKey = flat ? L"flatview" : L"qns";
      return flat ? kLocIconFlatSearch : kLocIconSearch;
    }
    if (location.empty()) location = baseFolder;
  }
  int32_t result = kLocIconNone;
  if (location.find_first_of(L"<\"") != std::wstring::npos) {
    result = kLocIconNone;
  } else if (location.find(L'|') != std::wstring::npos || location.find(L"\r\n") != std::wstring::npos ||
             IsLocationList(location, L";")) {
    return kLocIconList;
  } else {
    if (!baseFolder.empty() && !IsDriveRootPrefix(location)) location = ResolvePath(location, baseFolder);
    std::wstring folder;
    if (IsPaperPath(location) && LocationFolderExists(location, folder) && !folder.empty()) location = folder;
    if (IsPaperPath(location)) {
      if (PaperFolderExists(location)) iconKey = L"paper";
    } else {
      LocationIconOptions options;
      options.mainControl = (flags & kLocIconGeneric) != 0;
      bool isFolder = (flags & kLocIconFolder) != 0;
      result = GetLocationIconIndex(location, options, &isFolder);
    }
  }
  if (result == kLocIconNone && iconKey.empty()) {
    if (flags & kLocIconNoneCode) return kLocIconNothing;
    if ((flags & kLocIconListCode) && location.find_first_of(L"|;") != std::wstring::npos) return kLocIconList;
  }
  return result;
}

}  // namespace nv
