#include "panes/list/columns/TileInfo.h"
#include "lang/Translate.h"
#include "panes/list/model/ItemPaths.h"
#include "platform/Win.h"

namespace nv {
namespace {

std::wstring Cell(const FormatContext& ctx, int columnId, int item) {
  const int c = ctx.model->Cols.ColIndexById(columnId);
  if (c < 0) return {};
  FormatFlags f;
  f.allowObfuscation = true;
  return FormatColumnValue(ctx, c, item, f);
}

std::wstring Named(const FormatContext& ctx, int columnId, const std::wstring& value) {
  const int c = ctx.model->Cols.ColIndexById(columnId);
  const std::wstring name = c >= 0 ? ctx.model->Cols.Columns[c].Caption : std::wstring();
  return name + L": " + value;
}

bool IsNetworkDrive(const ListModel& m, int item) {
  std::wstring root(m.Store.Name(item));
  if (root.size() >= 2 && root[1] == L':') root = root.substr(0, 2) + L"\\";
  else return false;
  return ::GetDriveTypeW(root.c_str()) == DRIVE_REMOTE;
}

}  // namespace

std::wstring BuildTileInfo(const FormatContext& ctx, int item, bool moreLines) {
  if (!ctx.model || item < 0 || item >= static_cast<int>(ctx.model->Store.Items.size())) return {};
  const ListModel& m = *ctx.model;
  const ListItemRecord& rec = m.Store.Items[item];
  auto spaceLines = [&](int thirdId, bool unchecked) {
    bool done = false;
    const std::wstring none = unchecked ? Translate(L"didn't check", 0, done) : std::wstring();
    std::wstring t = Named(ctx, kColFreeSpace, unchecked ? none : Cell(ctx, kColFreeSpace, item)) + L"\r\n" +
                     Named(ctx, kColTotalSize, unchecked ? none : Cell(ctx, kColTotalSize, item));
    if (moreLines && !unchecked) t += L"\r\n" + Named(ctx, thirdId, Cell(ctx, thirdId, item));
    return t;
  };
  switch (m.ListType) {
    case kListDrivesPD:
      return Cell(ctx, kColTotalSize, item).empty() ? std::wstring() : spaceLines(kColFullPercent, false);
    case kListDrives:
      if (rec.ItemKind & kItemDevice) return Cell(ctx, kColType, item);
      if (!Cell(ctx, kColTotalSize, item).empty()) return spaceLines(kColVolSerial, false);
      return IsNetworkDrive(m, item) ? spaceLines(kColVolSerial, true) : std::wstring();
    case kListNetwork:
      return Cell(ctx, kColComments, item);
    default:
      if (!(rec.ItemKind & kItemFile)) return {};
      return Cell(ctx, kColSize, item) + L"\r\n" + Cell(ctx, kColModified, item);
  }
}

}  // namespace nv
