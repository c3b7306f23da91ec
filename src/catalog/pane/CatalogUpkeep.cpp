// Keeping the catalog in step with the file system and the icon settings.
#include "catalog/pane/CListCatalog.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {

std::wstring WithoutTrailingSlash(std::wstring p) {
  if (!p.empty() && p.back() == L'\\') p.pop_back();
  return p;
}

std::wstring LastPart(const std::wstring& p) { return p.substr(p.find_last_of(L'\\') + 1); }

bool SameText(const std::wstring& a, const std::wstring& b) {
  return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_EQUAL;
}

}  // namespace

bool CListCatalog::GetItemFolder(std::wstring& path, int32_t& index) const {
  if (index == -1) index = CurrentID;
  if (!IsValidIndex(index) || Node(index).NodeType != kCatItem) return false;
  path = MapSpecialRootPath(Node(index).Location, true);
  return FolderExists(path);
}

void CListCatalog::ResetIcons(bool clearKeys) {
  for (int32_t i = 0; i < NodeCount; ++i) {
    CatalogNode& n = Nodes[static_cast<size_t>(i)];
    if (n.NodeType == kCatCategory && !ShowCategoryIcons) {
      n.IconIndex = kIconKeyOnly;
    } else {
      if ((n.ItemFlags & kCatIconOwned) && n.IconIndex != 0)
        ::DestroyIcon(reinterpret_cast<HICON>(static_cast<INT_PTR>(n.IconIndex)));
      n.ItemFlags &= static_cast<uint8_t>(~kCatIconOwned);
      n.IconIndex = kIconUnresolved;
      if (clearKeys) n.IconKey.clear();
    }
  }
  if (clearKeys) Refresh(true);
}

void CListCatalog::UpdateLocations(const std::wstring& oldPath, const std::wstring& newPath) {
  if (!(settings::CatalogFlags & 0x40)) return;
  const std::wstring from = WithoutTrailingSlash(oldPath), to = WithoutTrailingSlash(newPath);
  if (from.empty()) return;
  for (int32_t i = 0; i < NodeCount; ++i) {
    CatalogNode& n = Nodes[static_cast<size_t>(i)];
    if (n.NodeType != kCatItem || AddBackslash(n.Location).rfind(oldPath, 0) != 0) continue;
    for (size_t at = n.Location.find(from); at != std::wstring::npos; at = n.Location.find(from, at + to.size()))
      n.Location.replace(at, from.size(), to);
    if (!n.Caption.empty() && SameText(n.Caption, LastPart(from))) n.Caption = LastPart(to);
  }
  Refresh(true);
}

void CListCatalog::RepaintLocation(const std::wstring& location) {
  if (!Host.hwnd() || !Redraw) return;
  bool painted = false;
  for (int32_t i = 0; i < NodeCount; ++i) {
    const CatalogNode& n = Nodes[static_cast<size_t>(i)];
    if (n.NodeType != kCatItem || !SameText(n.Location, location) || !IsMappedNode(i)) continue;
    if (NodeAtRow(NodeRow[static_cast<size_t>(i)]) != i) continue;
    PaintRow(Host.bufferDC(), i, false, false);
    painted = true;
  }
  if (painted) ::InvalidateRect(Host.hwnd(), nullptr, FALSE);
}

}  // namespace nv
