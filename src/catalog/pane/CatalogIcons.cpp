// Choosing a node's icon: a built-in image named by the location, the
// icon part after "|" in the caption, the kind of item, or the icon of
// the location itself. The result is kept in the node until reset.
#include "app/startup/AppGlobals.h"
#include "catalog/pane/CListCatalog.h"
#include "settings/keys/SettingVars.h"
#include "tags/TagLabels.h"
#include "util/locations/PathStrings.h"
#include "util/paths/LocationIcon.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/PathText.h"
#include "util/text/Split.h"

namespace nv {

namespace {

bool IsColonKey(const std::wstring& text) { return text.size() > 1 && text[0] == L':' && text[1] != L':'; }

std::wstring IconsFolder() {
  if (!settings::IconsPath.empty()) return AddBackslash(settings::IconsPath);
  return AddBackslash(DataPath) + L"Icons\\";
}

// The number of the label with this name (letter case ignored), -1 when there is none.
int32_t LabelIndexByName(const std::wstring& name) {
  for (int32_t i = 1; i < LabelCount && i < static_cast<int32_t>(Labels.size()); ++i)
    if (::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, Labels[static_cast<size_t>(i)].Name.c_str(), -1,
                         name.c_str(), -1) == CSTR_EQUAL)
      return i;
  return -1;
}

bool IsRelative(const std::wstring& p) {
  return !(p.size() > 1 && (p[1] == L':' || (p[0] == L'\\' && p[1] == L'\\')));
}

}  // namespace

bool CListCatalog::IsScriptItem(int32_t index) const {
  if (!IsValidIndex(index)) return false;
  const CatalogNode& n = Node(index);
  if (n.ItemKind != 0 || IsPathList(n.Location) || IsViPath(n.Location)) return false;
  return IsScriptText(n.Location) || n.Location.find(L"\r\n") != std::wstring::npos;
}

bool CListCatalog::IsPaperItem(int32_t index) const {
  return IsValidIndex(index) && IsPaperPath(Node(index).Location);
}

void CListCatalog::ResolveItemIcon(int32_t index, bool force) {
  if (settings::CatalogFlags & 128) return;
  if (!IsValidIndex(index)) return;
  CatalogNode& n = Node(index);
  if (n.IconIndex != kIconUnresolved && !force) return;
  const auto done = [&n](int32_t code, std::wstring key) {
    n.IconIndex = code;
    n.IconKey = std::move(key);
  };
  if (n.NodeType == kCatCategory && !ShowCategoryIcons) return done(kIconKeyOnly, n.IconKey);
  if (n.Caption == L"-" && n.Location.empty()) return done(kIconKeyOnly, L"");
  if (n.Location.rfind(L"::", 0) != 0) {
    if (n.Location == L"..") return done(kIconBuiltInKey, L"up");
    if (IsColonKey(n.Location)) return done(kIconBuiltInKey, n.Location.substr(1));
  }
  // The icon part after "|": a pool key (":name") or an icon or picture file.
  std::wstring key, iconFile;
  const size_t bar = n.Caption.find(L'|');
  if (bar != std::wstring::npos) {
    std::wstring iconPart = n.Caption.substr(bar + 1);
    if (const size_t next = iconPart.find(L'|'); next != std::wstring::npos) iconPart.resize(next);
    if (const size_t mark = iconPart.find(L"*#"); mark != std::wstring::npos) iconPart.resize(mark);
    iconPart = Unquote(iconPart);
    if (IsColonKey(iconPart)) key = iconPart.substr(1);
    else if (!iconPart.empty()) iconFile = IsRelative(iconPart) ? IconsFolder() + iconPart : iconPart;
  }
  if (n.NodeType == kCatCategory && key.empty() && iconFile.empty()) return done(kIconKeyOnly, L"");
  if (n.NodeType == kCatItem && IsValidIndex(n.ParentID)) {
    const uint8_t parentKind = Node(n.ParentID).ItemKind;
    if (parentKind == 4 || parentKind == 5) n.ItemKind = parentKind;
  }
  n.ItemFlags &= static_cast<uint8_t>(~kCatIconOwned);
  if (key.empty() && IsPathList(n.Location)) key = L"dloc";
  if (!key.empty()) return done(kIconKeyOnly, key);
  // Icon and picture files are drawn by the image pool from their path.
  if (!iconFile.empty()) return done(kIconKeyOnly, iconFile);
  if (n.ItemKind == 4) {
    n.ItemFlags = 0;
    return done(kIconKeyOnly, L"tagsadd");
  }
  if (n.ItemKind == 5) {
    n.ItemFlags = 0;
    return done(kIconKeyOnly, std::to_wstring(LabelIndexByName(n.Location)));
  }
  if (IsScriptItem(index)) {
    n.ItemFlags = 0;
    return done(kIconKeyOnly, L"script");
  }
  LocationIconOptions options;
  options.dontTouch = !StartupFinished && settings::GenericIconsForCatalog != 1;
  options.ignoreGeneric = settings::GenericIconsForCatalog != 1;
  int32_t icon = kIconUnresolved;
  const bool quoted = n.Location.find(L'"') != std::wstring::npos && n.Location.find(L"|\"") == std::wstring::npos;
  if (!quoted) icon = GetLocationIconIndex(n.Location, options);
  if (icon == kIconUnresolved || icon == kIconMissing) {
    // A command line: the program's own icon.
    std::wstring program = n.Location;
    if (!program.empty() && program[0] == L'"') {
      const size_t close = program.find(L'"', 1);
      program = program.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1);
    } else if (const size_t blank = program.find(L' '); blank != std::wstring::npos && quoted) {
      program.resize(blank);
    }
    if (program != n.Location || icon == kIconUnresolved) icon = GetLocationIconIndex(program, options);
  }
  n.IconIndex = icon;
  n.IconKey.clear();
  n.ItemFlags &= static_cast<uint8_t>(~kCatHasFilterMark);
}

}  // namespace nv
