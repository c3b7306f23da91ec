#include "panes/list/columns/TileInfo.h"
#include "lang/Translate.h"
#include "platform/Win.h"

namespace nv {
namespace {

bool IsNetworkDrive(const ListModel& m, int item) {
  std::wstring root(m.Store.Name(item));
  if (root.size() < 2 || root[1] != L':') return false;
  root = root.substr(0, 2) + L"\\";
  return ::GetDriveTypeW(root.c_str()) == DRIVE_REMOTE;
}

}  // namespace

std::wstring BuildTileInfo(const FormatContext& ctx, int item, bool moreLines, const CellTextSource& cellText) {
  if (!ctx.model || item < 0 || item >= static_cast<int>(ctx.model->Store.Items.size())) return {};
  const ListModel& m = *ctx.model;
  const ListItemRecord& rec = m.Store.Items[item];
  auto cell = [&](int columnId) -> std::wstring {
    const int c = m.Cols.ColIndexById(columnId);
    if (c < 0) return {};
    if (cellText) return cellText(c, item);
    FormatFlags f;
    f.allowObfuscation = true;
    return FormatColumnValue(ctx, c, item, f);
  };
  auto named = [&](int columnId, const std::wstring& value) {
    const int c = m.Cols.ColIndexById(columnId);
    return (c >= 0 ? m.Cols.Columns[c].Caption : std::wstring()) + L": " + value;
  };
  auto spaceLines = [&](int thirdId, bool unchecked) {
    bool done = false;
    const std::wstring none = unchecked ? Translate(L"didn't check", 0, done) : std::wstring();
    std::wstring t = named(kColFreeSpace, unchecked ? none : cell(kColFreeSpace)) + L"\r\n" +
                     named(kColTotalSize, unchecked ? none : cell(kColTotalSize));
    if (moreLines && !unchecked) t += L"\r\n" + named(thirdId, cell(thirdId));
    return t;
  };
  switch (m.ListType) {
    case kListDrivesPD:
      return cell(kColTotalSize).empty() ? std::wstring() : spaceLines(kColFullPercent, false);
    case kListDrives:
      if (rec.ItemKind & kItemDevice) return cell(kColType);
      if (!cell(kColTotalSize).empty()) return spaceLines(kColVolSerial, false);
      return IsNetworkDrive(m, item) ? spaceLines(kColVolSerial, true) : std::wstring();
    case kListNetwork:
      return cell(kColComments);
    default:
      if (!(rec.ItemKind & kItemFile)) return {};
      return cell(kColSize) + L"\r\n" + cell(kColModified);
  }
}

}  // namespace nv
