#include "panes/list/model/ItemPaths.h"
#include "util/locations/SpecialPlaces.h"
#include "util/locations/SpecialRoots.h"
#include "util/paths/PathText.h"
#include <cwctype>

namespace nv {
namespace {

std::wstring Cell(const ListModel& m, int id, int item) {
  const int c = m.Cols.ColIndexById(id);
  return c < 0 ? std::wstring() : m.Store.RawCell(c, item);
}

}  // namespace

std::wstring GetItemFolderPath(const ListModel& m, int item) {
  const std::wstring cell = Cell(m, kColPath, item);
  if (m.PathCellPrefix.empty()) return cell;
  return cell.empty() ? m.PathCellPrefix : m.PathCellPrefix + cell;
}

int GetFlatIndent(const ListModel& m, int item, int basePathLength, int indentWidth) {
  if (!HasColumnId(m, kColPath)) return 0;
  std::wstring t = Cell(m, kColPath, item);
  if (t.empty()) return 0;
  if (basePathLength > 0) t = basePathLength < static_cast<int>(t.size()) ? t.substr(basePathLength) : std::wstring();
  int n = 0;
  for (wchar_t c : t) n += c == L'\\';
  return n * indentWidth;
}

std::wstring GetItemPath(const ListModel& m, int pos, bool folderOnly, bool unmapped) {
  if (!IsValidPos(m, pos)) return {};
  const int item = m.Store.ItemAt(pos);
  std::wstring folder;
  if (m.FolderCells) {
    folder = Cell(m, kColPath, item);
  } else if (m.BranchView) {
    folder = GetItemFolderPath(m, item);
    if (unmapped && IsSpecialFolderPath(m.DisplayPath, false)) folder = AddBackslash(UnmapSpecialRootPath(folder));
  } else {
    switch (m.ListType) {
      case kListRecycler: {
        const std::wstring recycled = Cell(m, kColRecycledName, item);
        return folderOnly ? HeadThruLast(recycled, L"\\") : recycled;
      }
      case kListRapidAccess:
        return unmapped ? std::wstring(m.Store.Name(item)) : Cell(m, kColRealPath, item);
      default:
        folder = unmapped ? AddBackslash(m.DisplayPath) : m.Path;
    }
  }
  if (folderOnly) return folder;
  const std::wstring name(m.Store.Name(item));
  switch (m.ListType) {
    case kListDrives:
      if (m.Store.Items[item].ItemKind == kItemDevice || unmapped) return name.empty() ? name : name.substr(1);
      if (name.empty()) return {};
      return std::wstring(1, static_cast<wchar_t>(std::towupper(name[0]))) + L":\\";
    case kListDrivesPD: return folder + L"\\" + name;
    default: return folder.empty() ? name : AddBackslash(folder) + name;
  }
}

}  // namespace nv
