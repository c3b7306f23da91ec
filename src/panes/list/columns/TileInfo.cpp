#include "panes/list/columns/TileInfo.h"
#include "lang/Translate.h"
#include "platform/Win.h"
#include "panes/list/model/ItemPaths.h"
#include "util/dates/DateParse.h"
#include "util/props/ItemProperty.h"
#include <cwchar>
#include <cwctype>

namespace nv {
namespace {

bool IsNetworkDrive(const ListModel& m, int item) {
  std::wstring root(m.Store.Name(item));
  if (root.size() < 2 || root[1] != L':') return false;
  root = root.substr(0, 2) + L"\\";
  return ::GetDriveTypeW(root.c_str()) == DRIVE_REMOTE;
}

std::wstring Trimmed(std::wstring s) {
  const std::size_t a = s.find_first_not_of(L" \t\r\n");
  if (a == std::wstring::npos) return {};
  const std::size_t b = s.find_last_not_of(L" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Values joined by two blanks; empty ones left out.
std::wstring Joined(std::initializer_list<std::wstring> parts) {
  std::wstring out;
  for (const std::wstring& p : parts) {
    const std::wstring t = Trimmed(p);
    if (t.empty()) continue;
    if (!out.empty()) out += L"  ";
    out += t;
  }
  return out;
}

}  // namespace

bool IsPhotoFile(const std::wstring& name) {
  static const std::wstring kPhotos =
      L".jfif.jpg.jpeg.jpe..arw.cpt.cr2.crw.dcr.dng.erf.fff.mrw.mef.nef.nrw.orf.pef.raf.raw.rw2.rwl.sr2.srf.srw.x3f."
      L"tif.tiff.thm..psb.psd.";
  const std::size_t dot = name.rfind(L'.');
  if (dot == std::wstring::npos || dot + 1 == name.size()) return false;
  std::wstring ext = name.substr(dot) + L".";
  for (wchar_t& c : ext) c = static_cast<wchar_t>(std::towlower(c));
  return kPhotos.find(ext) != std::wstring::npos;
}

PhotoValueSource PhotoValuesOf(const std::wstring& path) {
  const std::size_t slash = path.rfind(L'\\');
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
  const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  return [folder, name](const std::wstring& member) {
    std::wstring error;
    bool notApplicable = false;
    // The reader keeps the last photo it read: the lines of one tile read the file once.
    return RPS(L"image." + member, folder, name, error, notApplicable);
  };
}

std::wstring GetPictureDate(const PhotoValueSource& values, bool isoDate, const DateOptions& dates) {
  if (!values) return {};
  std::wstring dateLine;
  std::wstring taken = Trimmed(values(L"datetaken"));
  // The picture's own form "yyyy:mm:dd hh:nn:ss" read as a date.
  if (taken.size() >= 10 && taken[4] == L':' && taken[7] == L':') taken[4] = taken[7] = L'-';
  if (!taken.empty()) {
    std::wstring shown;
    if (isoDate) {
      SYSTEMTIME t{};
      const Date d = ParseDateText(taken);
      if (d != 0 && ::VariantTimeToSystemTime(d, &t)) {
        wchar_t b[32];
        std::swprintf(b, 32, L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
                      t.wSecond);
        shown = b;
      }
    } else {
      shown = FormatDateTextValue(dates, taken, true, false);
    }
    if (!shown.empty()) dateLine = std::wstring(1, L'\u00A9') + L" " + shown;
  }
  const std::wstring lines[] = {
      Trimmed(values(L"cameramodel")),
      Joined({values(L"focallength"), values(L"fstop"), values(L"exposuretime"), values(L"isospeed")}),
      Joined({values(L"exposureprog"), values(L"exposurebias")}),
      dateLine,
  };
  std::wstring out;
  for (const std::wstring& line : lines) {
    if (line.empty()) continue;
    if (!out.empty()) out += L"\r\n";
    out += line;
  }
  return out;
}

std::wstring BuildTileInfo(const FormatContext& ctx, int item, bool moreLines, const CellTextSource& cellText,
                           bool photoData, int pos) {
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
    {
      if (!(rec.ItemKind & kItemFile)) return {};
      std::wstring text = cell(kColSize) + L"\r\n" + cell(kColModified);
      const bool photoList = m.ListType == kListBrowse || m.ListType == kListFind || m.ListType == kListRecycler;
      if (moreLines && photoData && photoList && IsPhotoFile(std::wstring(m.Store.Name(item)))) {
        if (pos < 0 || pos >= m.Store.Count || m.Store.ItemAt(pos) != item) {
          pos = -1;
          for (int p = 0; p < m.Store.Count && pos < 0; ++p)
            if (m.Store.ItemAt(p) == item) pos = p;
        }
        const std::wstring photo =
            pos < 0 ? std::wstring() : GetPictureDate(PhotoValuesOf(GetItemPath(m, pos)), false, ctx.dates);
        if (!photo.empty()) text += L"\r\n" + photo;
      }
      return text;
    }
  }
}

}  // namespace nv
