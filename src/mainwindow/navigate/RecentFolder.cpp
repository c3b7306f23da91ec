#include "mainwindow/navigate/RecentFolder.h"
#include "util/listing/FolderItems.h"
#include "util/locations/Junctions.h"
#include "util/locations/ResolveLocation.h"
#include "util/locations/Shortcuts.h"
#include "util/paths/ExistTests.h"
#include "util/paths/PathText.h"
#include "util/text/Tokens.h"

namespace nv {

namespace {
std::wstring Resolved(const std::wstring& location) {
  bool changed = false;
  return ResolveJunctions(ResolveLocation(location), true, false, changed, false);
}
}  // namespace

std::wstring RecentFolderTargets(const std::wstring& folder) {
  const std::wstring from = AddBackslash(folder.empty() ? Resolved(L"%user%\\Recent") : folder);
  StringArray items;
  FolderListOptions o;
  o.what = kListFiles;
  o.nameForm = kFormPath;
  FolderListResult r;
  ListFolderItems(from, L"*.lnk", items, o, r);
  std::wstring out;
  for (size_t i = 0; i < items.size(); ++i) {
    bool wasShortcut = false, isFolder = false;
    std::wstring arguments, working;
    std::wstring target = ResolveLinkPath(items[i], wasShortcut, isFolder, arguments, working);
    if (!wasShortcut || !LocationExists(target)) target.clear();
    if (i > 0) out += L"\r\n";
    out += target;
  }
  return out;
}

bool IsRecentFolderBrowse(const std::wstring& displayOrig, const std::wstring& display, const std::wstring& real) {
  if (IsPaperPath(display) || IsViPath(display) || IsDriveOrUNC(display)) return false;
  if (real.find(L"Recent") == std::wstring::npos) return false;  // exact case, as the folder is named
  const std::wstring userRecent = ResolveLocation(L"%user%\\Recent");
  if (IsSamePath(displayOrig, L"Links\\Recent.lnk") || IsSamePath(displayOrig, userRecent) ||
      IsSamePath(display, userRecent))
    return true;
  bool changed = false;
  const std::wstring mapped = ResolveJunctions(displayOrig, true, false, changed, false);
  return IsSamePath(MapSpecialRootPath(mapped, true), ResolveLocation(L"%appdata%\\Microsoft\\Windows\\Recent"));
}

std::wstring VirtualFolderName(const std::wstring& location) {
  if (location.rfind(L"vi:", 0) != 0) return {};
  const std::wstring rest = location.substr(3);
  if (rest.empty() || rest[0] != L'|') return {};
  return GetTokenAt(rest, 2, L"|");
}

}  // namespace nv
