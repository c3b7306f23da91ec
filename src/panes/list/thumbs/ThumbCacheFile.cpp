#include "panes/list/thumbs/ThumbCacheFile.h"
#include "app/startup/AdminFile.h"
#include "settings/AtomicFile.h"
#include "settings/CProfile.h"
#include "settings/keys/SettingVars.h"
#include "util/arrays/NaturalCompare.h"
#include "util/arrays/NaturalKey.h"
#include <algorithm>
#include <cwchar>

namespace nv {
namespace {

constexpr std::size_t kMaxIniBytes = 64u << 20;   // far beyond any real cache
constexpr std::int32_t kMaxRecords = 1'000'000;
constexpr int kMaxSide = 4096;

std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t p = 0;
  for (;;) {
    const std::size_t q = text.find(L"\r\n", p);
    lines.push_back(text.substr(p, q == std::wstring::npos ? std::wstring::npos : q - p));
    if (q == std::wstring::npos) break;
    p = q + 2;
  }
  return lines;
}

std::wstring Field(const std::wstring& line, int n) {
  std::size_t p = 0;
  for (int i = 0; i < n; ++i) {
    p = line.find(L'|', p);
    if (p == std::wstring::npos) return {};
    ++p;
  }
  const std::size_t q = line.find(L'|', p);
  return line.substr(p, q == std::wstring::npos ? std::wstring::npos : q - p);
}

// The same location: case ignored, one trailing backslash ignored.
bool SameLocation(std::wstring a, std::wstring b) {
  if (a.size() > 1 && a.back() == L'\\') a.pop_back();
  if (b.size() > 1 && b.back() == L'\\') b.pop_back();
  return FoldTextKey(a) == FoldTextKey(b);
}

// Field 2 of an entry: the size key and whether it carries the zoom "z".
std::wstring SplitZoom(std::wstring sizeField, bool& zoom) {
  zoom = !sizeField.empty() && (sizeField.back() == L'z' || sizeField.back() == L'Z');
  if (zoom) sizeField.pop_back();
  return sizeField;
}

std::wstring DateText(const SYSTEMTIME& t) {
  wchar_t b[32];
  std::swprintf(b, 32, L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
  return b;
}

bool ParseDateText(const std::wstring& s, SYSTEMTIME& t) {
  unsigned y, mo, d, h, mi, se;
  if (std::swscanf(s.c_str(), L"%u-%u-%u %u:%u:%u", &y, &mo, &d, &h, &mi, &se) != 6) return false;
  t = SYSTEMTIME{};
  t.wYear = static_cast<WORD>(y);
  t.wMonth = static_cast<WORD>(mo);
  t.wDay = static_cast<WORD>(d);
  t.wHour = static_cast<WORD>(h);
  t.wMinute = static_cast<WORD>(mi);
  t.wSecond = static_cast<WORD>(se);
  return true;
}

void SortEntries(std::vector<std::wstring>& lines) {
  if (lines.size() <= 4) return;
  const bool natural = settings::SortNatural == 1;
  std::stable_sort(lines.begin() + 3, lines.end(), [natural](const std::wstring& a, const std::wstring& b) {
    return natural ? CompareNatural(a, b) < 0 : FoldTextKey(a) < FoldTextKey(b);
  });
}

}  // namespace

int ThumbRowStride(int width) { return 4 * ((width * 24 + 31) / 32); }

std::int32_t ThumbBitsUnits(int width, int height) { return ThumbRowStride(width) * height / 4; }

std::wstring ThumbSizeKey(int width, int height) { return std::to_wstring(width) + L"x" + std::to_wstring(height); }

std::wstring ThumbCacheKey(const std::wstring& folderPath, int width, int height, bool zoom) {
  // Caches are kept beside the program's data, never resolved per folder:
  // the soft path is the folder path itself.
  return folderPath + L"*" + ThumbSizeKey(width, height) + (zoom ? L"z" : L"");
}

std::wstring ThumbCacheId(const std::wstring& folderPath, int width, int height, bool zoom) {
  const std::wstring key = ThumbCacheKey(folderPath, width, height, zoom);
  std::string bytes;
  if (!key.empty()) {
    const int n =
        ::WideCharToMultiByte(1252, 0, key.c_str(), static_cast<int>(key.size()), nullptr, 0, nullptr, nullptr);
    bytes.resize(static_cast<std::size_t>(n));
    ::WideCharToMultiByte(1252, 0, key.c_str(), static_cast<int>(key.size()), bytes.data(), n, nullptr, nullptr);
  }
  return Md5HexOfBytes(bytes);
}

std::wstring ThumbIndexEntry(const std::wstring& folderPath, int width, int height, bool zoom, const std::wstring& id) {
  return folderPath + L"|" + ThumbSizeKey(width, height) + (zoom ? L"z" : L"") + L"|" + id;
}

std::wstring FindThumbIndexEntry(const std::wstring& indexText, const std::wstring& folderPath, int width, int height,
                                 bool zoom) {
  const std::vector<std::wstring> lines = SplitLines(indexText);
  const std::wstring size = FoldTextKey(ThumbSizeKey(width, height));
  bool seen = false;
  for (std::size_t i = 3; i < lines.size(); ++i) {
    if (SameLocation(Field(lines[i], 0), folderPath)) {
      seen = true;
      bool lineZoom = false;
      const std::wstring lineSize = SplitZoom(Field(lines[i], 1), lineZoom);
      if (lineZoom == zoom && FoldTextKey(lineSize) == size) return Field(lines[i], 2);
    } else if (seen) {
      break;  // entries are sorted: the folder's block has ended
    }
  }
  return {};
}

DWORD AddThumbIndexEntry(const std::wstring& indexPath, const std::wstring& folderPath, int width, int height,
                         bool zoom, const std::wstring& id) {
  const std::wstring entry = ThumbIndexEntry(folderPath, width, height, zoom, id);
  std::vector<std::wstring> lines;
  bool changed = false;
  std::string bytes;
  if (ReadWholeFile(indexPath, bytes, kMaxIniBytes) == 0) {
    std::wstring text;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
      text.assign(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
    lines = SplitLines(text);
    while (lines.size() < 3) lines.emplace_back();
    const std::wstring size = FoldTextKey(ThumbSizeKey(width, height));
    bool seen = false, found = false;
    for (std::size_t i = 3; i < lines.size() && !found; ++i) {
      if (SameLocation(Field(lines[i], 0), folderPath)) {
        seen = true;
        bool lineZoom = false;
        const std::wstring lineSize = SplitZoom(Field(lines[i], 1), lineZoom);
        if (lineZoom == zoom && FoldTextKey(lineSize) == size) {
          found = true;
          if (FoldTextKey(Field(lines[i], 2)) != FoldTextKey(id)) {
            lines[i] = entry;
            changed = true;
          }
        }
      } else if (seen) {
        break;
      }
    }
    if (!found) {
      lines.push_back(entry);
      SortEntries(lines);
      changed = true;
    }
  } else {
    lines = {L"", L"", L"", entry};
    changed = true;
  }
  if (!changed) return 0;
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  lines[0] = L"Norvanta Thumbs Index v1";
  lines[1] = DateText(now);
  std::wstring text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? L"\r\n" : L"") + lines[i];
  return WriteUtf16FileAtomic(indexPath, text);
}

namespace {

std::wstring ReadIndexText(const std::wstring& indexPath, bool& ok) {
  std::string bytes;
  ok = ReadWholeFile(indexPath, bytes, kMaxIniBytes) == 0 && bytes.size() >= 2 &&
       static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE;
  return ok ? std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2)
            : std::wstring();
}

std::wstring NoTrailingBackslash(std::wstring p) {
  while (p.size() > 3 && p.back() == L'\\') p.pop_back();
  return p;
}

}  // namespace

int RenameThumbIndexEntries(const std::wstring& cacheFolder, const std::wstring& oldPath, const std::wstring& newPath) {
  std::wstring folder = cacheFolder;
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  const std::wstring indexPath = folder + kThumbIndexName;
  bool ok = false;
  std::vector<std::wstring> lines = SplitLines(ReadIndexText(indexPath, ok));
  if (!ok) return 0;
  const std::wstring from = NoTrailingBackslash(oldPath), to = NoTrailingBackslash(newPath);
  const std::wstring fromKey = FoldTextKey(from);
  int renamed = 0;
  bool seen = false;
  for (std::size_t i = 3; i < lines.size(); ++i) {
    const std::wstring path = Field(lines[i], 0);
    const std::wstring key = FoldTextKey(NoTrailingBackslash(path));
    // The folder itself or anything below it (not "C:\AB" for "C:\A").
    const bool under = key == fromKey || (key.size() > fromKey.size() && key.compare(0, fromKey.size(), fromKey) == 0 &&
                                          key[fromKey.size()] == L'\\');
    if (!under) {
      if (seen) break;  // sorted: the block has ended
      continue;
    }
    seen = true;
    const std::wstring moved = to + path.substr(std::min(path.size(), from.size()));
    bool zoom = false;
    const std::wstring size = SplitZoom(Field(lines[i], 1), zoom);
    const std::size_t x = size.find(L'x');
    const int w = x == std::wstring::npos ? 0 : std::wcstol(size.c_str(), nullptr, 10);
    const int h = x == std::wstring::npos ? 0 : std::wcstol(size.c_str() + x + 1, nullptr, 10);
    const std::wstring oldId = Field(lines[i], 2);
    const std::wstring newId = ThumbCacheId(moved, w, h, zoom);
    lines[i] = moved + L"|" + size + (zoom ? L"z" : L"") + L"|" + newId;
    ++renamed;
    if (FoldTextKey(oldId) == FoldTextKey(newId) || oldId.size() != 32 ||
        oldId.find_first_not_of(L"0123456789abcdefABCDEF") != std::wstring::npos)
      continue;
    for (const wchar_t* ext : {L".ini", L".dbits"})
      ::MoveFileExW((folder + oldId + ext).c_str(), (folder + newId + ext).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  }
  if (renamed == 0) return 0;
  SortEntries(lines);
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  lines[1] = DateText(now);
  std::wstring text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? L"\r\n" : L"") + lines[i];
  WriteUtf16FileAtomic(indexPath, text);
  return renamed;
}

DWORD WriteThumbCacheIni(const std::wstring& path, const ThumbCacheInfo& info) {
  CProfile ini;
  ini.SetFileName(path);
  ini.SetReadMode(false);
  ini.SetBuffered(true);
  ini.SetSection(L"General");
  std::int32_t version = kThumbCacheVersion, width = info.width, height = info.height, maxArea = info.maxArea;
  const std::size_t star = info.folderPath.rfind(L'*');
  std::wstring folder = star == std::wstring::npos ? info.folderPath : info.folderPath.substr(0, star);
  std::wstring soft = folder;
  std::int16_t recursive = star == std::wstring::npos ? 0 : 1, zoom = info.zoom ? 1 : 0;
  std::uint64_t units = 0;
  if (!info.records.empty()) units = info.records.back().Offset() + static_cast<std::uint32_t>(info.records.back().DbitsC);
  std::wstring sizeDbits = std::to_wstring(units);
  std::int32_t count = static_cast<std::int32_t>(info.records.size());
  ini.ExchangeValue(L"Version", version);
  ini.ExchangeValue(L"Path", folder);
  ini.ExchangeValue(L"SoftPath", soft);
  ini.ExchangeValue(L"Width", width);
  ini.ExchangeValue(L"Height", height);
  ini.ExchangeValue(L"MaxArea", maxArea);
  ini.ExchangeValue(L"Recursive", recursive);
  ini.ExchangeValue(L"ZoomToFill", zoom);
  ini.ExchangeValue(L"SizeDbits", sizeDbits);
  ini.ExchangeValue(L"CountThumbs", count);
  for (std::size_t n = 0; n < info.records.size(); ++n) {
    ThumbRecord r = info.records[n];
    ini.SetSection(L"Thumb " + std::to_wstring(n + 1));
    std::wstring mod = r.Mod.wYear ? DateText(r.Mod) : std::wstring();
    ini.ExchangeValue(L"Width", r.Width);
    ini.ExchangeValue(L"Height", r.Height);
    ini.ExchangeValue(L"WidthO", r.WidthO);
    ini.ExchangeValue(L"HeightO", r.HeightO);
    ini.ExchangeValue(L"Dbits", r.Dbits);
    ini.ExchangeValue(L"DbitsHi", r.DbitsHi);
    ini.ExchangeValue(L"DbitsC", r.DbitsC);
    ini.ExchangeValue(L"Slot", r.Slot);
    ini.ExchangeValue(L"Flags", r.Flags);
    ini.ExchangeValue(L"FlagsB", r.FlagsB);
    ini.ExchangeValue(L"Mod", mod);
    ini.ExchangeValue(L"File", r.File);
  }
  if (ini.Flush(true, L"Thumbs Data", false)) return 0;
  const DWORD e = ::GetLastError();
  return e ? e : ERROR_WRITE_FAULT;
}

bool ReadThumbCacheIni(const std::wstring& path, ThumbCacheInfo& info, std::wstring& reason) {
  info.records.clear();
  WIN32_FILE_ATTRIBUTE_DATA fa{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &fa) ||
      (fa.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    reason = L"no settings file";
    return false;
  }
  if (fa.nFileSizeHigh != 0 || fa.nFileSizeLow > kMaxIniBytes) {
    reason = L"settings file too large";
    return false;
  }
  CProfile ini;
  ini.SetFileName(path);
  ini.SetReadMode(true);
  if (!ini.LoadBuffer(true, false, true, false)) {
    reason = L"settings file unreadable";
    return false;
  }
  ini.SetSection(L"General");
  std::int32_t version = 0, width = 0, height = 0, maxArea = 0, count = 0;
  std::wstring sizeDbits;
  ini.ExchangeValue(L"Version", version);
  ini.ExchangeValue(L"Width", width);
  ini.ExchangeValue(L"Height", height);
  if (width != info.width || height != info.height) {
    reason = L"another box size";
    return false;
  }
  ini.ExchangeValue(L"MaxArea", maxArea);
  info.maxArea = maxArea;
  ini.ExchangeValue(L"SizeDbits", sizeDbits);
  wchar_t* end = nullptr;
  info.sizeDbits = std::wcstoull(sizeDbits.c_str(), &end, 10);
  if (sizeDbits.empty() || !end || *end) {
    reason = L"SizeDbits missing or damaged";
    return false;
  }
  ini.ExchangeValue(L"CountThumbs", count);
  if (count < 0 || count > kMaxRecords || count > ini.BufferLineCount()) {
    reason = L"CountThumbs out of range";
    return false;
  }
  info.records.resize(static_cast<std::size_t>(count));
  for (std::int32_t n = 0; n < count; ++n) {
    ThumbRecord& r = info.records[static_cast<std::size_t>(n)];
    ini.SetSection(L"Thumb " + std::to_wstring(n + 1));
    std::wstring mod;
    int got = 0;
    got += ini.ExchangeValue(L"Width", r.Width);
    got += ini.ExchangeValue(L"Height", r.Height);
    ini.ExchangeValue(L"WidthO", r.WidthO);
    ini.ExchangeValue(L"HeightO", r.HeightO);
    got += ini.ExchangeValue(L"Dbits", r.Dbits);
    ini.ExchangeValue(L"DbitsHi", r.DbitsHi);
    got += ini.ExchangeValue(L"DbitsC", r.DbitsC);
    ini.ExchangeValue(L"Slot", r.Slot);
    ini.ExchangeValue(L"Flags", r.Flags);
    ini.ExchangeValue(L"FlagsB", r.FlagsB);
    ini.ExchangeValue(L"Mod", mod);
    ini.ExchangeValue(L"File", r.File);
    if (got != 4) {
      reason = L"record " + std::to_wstring(n + 1) + L" incomplete";
      info.records.clear();
      return false;
    }
    if (!mod.empty() && !ParseDateText(mod, r.Mod)) r.Mod = SYSTEMTIME{};
  }
  return true;
}

bool CheckThumbRecords(const ThumbCacheInfo& info, std::uint64_t bitsFileSize, std::wstring& reason) {
  const std::uint64_t fileUnits = bitsFileSize / 4;
  if (info.sizeDbits != fileUnits) {
    reason = L"bits file out of step (SizeDbits " + std::to_wstring(info.sizeDbits) + L", file " +
             std::to_wstring(fileUnits) + L")";
    return false;
  }
  for (std::size_t n = 0; n < info.records.size(); ++n) {
    const ThumbRecord& r = info.records[n];
    const bool sizeOk = r.Width > 0 && r.Height > 0 && r.Width <= kMaxSide && r.Height <= kMaxSide &&
                        r.Width <= std::max(info.width, 1) && r.Height <= std::max(info.height, 1);
    const bool bitsOk = sizeOk && r.DbitsC == ThumbBitsUnits(r.Width, r.Height) && r.Slot >= r.DbitsC &&
                        r.Offset() + static_cast<std::uint64_t>(r.DbitsC) <= fileUnits;
    if (r.FlagsB != kThumbRecordVoid && !bitsOk) {
      reason = L"record " + std::to_wstring(n + 1) + L" damaged";
      return false;
    }
  }
  return true;
}

SYSTEMTIME ThumbModTime(const FILETIME& lastWrite) {
  FILETIME local{};
  SYSTEMTIME t{};
  ::FileTimeToLocalFileTime(&lastWrite, &local);
  ::FileTimeToSystemTime(&local, &t);
  t.wMilliseconds = 0;
  t.wDayOfWeek = 0;
  return t;
}

bool SameThumbModTime(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
         a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}

}  // namespace nv
