// The thumbnail cache's files: reading a listing's cache, pictures read back
// on demand, and writing the cache whole.
#include "panes/list/thumbs/ThumbCache.h"
#include "settings/AtomicFile.h"
#include "util/arrays/NaturalKey.h"
#include <algorithm>
#include <cstring>

namespace nv {
namespace {

std::uint64_t FileSizeOf(const std::wstring& path, bool& exists) {
  WIN32_FILE_ATTRIBUTE_DATA fa{};
  exists = ::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &fa) &&
           !(fa.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  return exists ? (static_cast<std::uint64_t>(fa.nFileSizeHigh) << 32) | fa.nFileSizeLow : 0;
}

std::wstring WithBackslash(std::wstring p) {
  if (!p.empty() && p.back() != L'\\') p += L'\\';
  return p;
}

// The folder a listing's names are relative to ("C:\Pics" of "C:\Pics\*").
std::wstring ListingFolder(const std::wstring& folderPath) {
  std::wstring f = folderPath;
  while (!f.empty() && (f.back() == L'*' || f.back() == L'\\')) f.pop_back();
  return f;
}

bool IsAbsolute(const std::wstring& p) {
  return (p.size() >= 2 && p[1] == L':') || p.starts_with(L"\\\\");
}

}  // namespace

void ThumbCache::SetCacheLocation(const std::wstring& cacheFolder) {
  cacheFolder_ = cacheFolder.empty() ? std::wstring() : WithBackslash(cacheFolder);
}

std::wstring ThumbCache::IdFor(const std::wstring& folder) const {
  std::string bytes;
  if (ReadWholeFile(cacheFolder_ + kThumbIndexName, bytes, 16u << 20) == 0 && bytes.size() >= 2 &&
      static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
    const std::wstring id = FindThumbIndexEntry(text, folder, Width, Height, ZoomToFill);
    // An id is a file name here: anything else in the index is not used.
    if (id.size() == 32 && id.find_first_not_of(L"0123456789abcdefABCDEF") == std::wstring::npos) return id;
  }
  return ThumbCacheId(folder, Width, Height, ZoomToFill);
}

std::wstring ThumbCache::CachePath() const {
  if (cacheFolder_.empty() || folderPath_.empty()) return {};
  return cacheFolder_ + ThumbCacheId(folderPath_, Width, Height, ZoomToFill) + L".dbits";
}

bool ThumbCache::OpenFolder(const std::wstring& folderPath) {
  ResetCache();
  folderPath_ = folderPath;
  bitsPath_.clear();
  LastCacheProblem.clear();
  if (cacheFolder_.empty() || folderPath.empty()) return false;
  const std::wstring id = IdFor(folderPath);
  const std::wstring iniPath = cacheFolder_ + id + L".ini";
  bitsPath_ = cacheFolder_ + id + L".dbits";
  bool iniExists = false, bitsExists = false;
  FileSizeOf(iniPath, iniExists);
  const std::uint64_t bitsSize = FileSizeOf(bitsPath_, bitsExists);
  if (!iniExists || !bitsExists) return false;  // no cache yet: not a problem
  ThumbCacheInfo info;
  info.folderPath = folderPath;
  info.width = Width;
  info.height = Height;
  info.zoom = ZoomToFill;
  std::wstring reason;
  if (!ReadThumbCacheIni(iniPath, info, reason) || !CheckThumbRecords(info, bitsSize, reason)) {
    // Refused as a whole; the next write replaces it.
    LastCacheProblem = reason;
    return false;
  }
  disk_ = std::move(info);
  const std::wstring folder = ListingFolder(folderPath);
  for (std::size_t n = 0; n < disk_.records.size(); ++n) {
    const ThumbRecord& rec = disk_.records[n];
    if (rec.FlagsB == kThumbRecordVoid || rec.File.empty()) continue;
    const std::wstring path = IsAbsolute(rec.File) ? rec.File : folder + L"\\" + rec.File;
    const std::wstring key = FoldTextKey(path);
    if (byKey_.count(key)) continue;
    const int id = NewEntry(key);
    Entry& e = entries_[id];
    e.disk = static_cast<int>(n);
    e.mod = rec.Mod;
    e.path = path;
    e.widthO = rec.WidthO;
    e.heightO = rec.HeightO;
  }
  return true;
}

bool ThumbCache::RenameCachedFolder(const std::wstring& oldPath, const std::wstring& newPath) {
  std::wstring from = ListingFolder(oldPath), to = ListingFolder(newPath);
  const std::wstring open = ListingFolder(folderPath_);
  const std::wstring fromKey = FoldTextKey(from), openKey = FoldTextKey(open);
  const bool current = !open.empty() && (openKey == fromKey || (openKey.size() > fromKey.size() &&
                                                               openKey.compare(0, fromKey.size(), fromKey) == 0 &&
                                                               openKey[fromKey.size()] == L'\\'));
  const int renamed = cacheFolder_.empty() ? 0 : RenameThumbIndexEntries(cacheFolder_, from, to);
  if (current) OpenFolder(to + folderPath_.substr(std::min(folderPath_.size(), from.size())));
  return renamed > 0;
}

bool ThumbCache::LoadFromDisk(int id) {
  Entry& e = entries_[id];
  if (e.disk < 0 || e.disk >= static_cast<int>(disk_.records.size()) || bitsPath_.empty()) return false;
  const ThumbRecord& rec = disk_.records[e.disk];
  const std::uint64_t offset = rec.Offset() * 4, length = static_cast<std::uint64_t>(rec.DbitsC) * 4;
  UniqueFile f(::CreateFileW(bitsPath_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  // The file may have changed since it was checked: the record must still lie in it.
  if (!f || !::GetFileSizeEx(f.get(), &size) || offset + length > static_cast<std::uint64_t>(size.QuadPart)) {
    e.disk = -1;
    return false;
  }
  std::string bytes(static_cast<std::size_t>(length), '\0');
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(offset);
  DWORD got = 0;
  if (!::SetFilePointerEx(f.get(), at, nullptr, FILE_BEGIN) ||
      !::ReadFile(f.get(), bytes.data(), static_cast<DWORD>(length), &got, nullptr) || got != length) {
    e.disk = -1;
    return false;
  }
  ThumbPicture picture;
  void* bits = nullptr;
  picture.bitmap = MakeDibSection(rec.Width, rec.Height, &bits);
  if (!picture.bitmap) return false;
  picture.width = rec.Width;
  picture.height = rec.Height;
  // Stored bottom-up, 24 bits; held top-down, 32 bits and opaque.
  const int stride = ThumbRowStride(rec.Width);
  auto* out = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < rec.Height; ++y) {
    const auto* src = reinterpret_cast<const std::uint8_t*>(bytes.data()) + (rec.Height - 1 - y) * stride;
    std::uint8_t* dst = out + static_cast<std::size_t>(y) * rec.Width * 4;
    for (int x = 0; x < rec.Width; ++x) {
      dst[x * 4] = src[x * 3];
      dst[x * 4 + 1] = src[x * 3 + 1];
      dst[x * 4 + 2] = src[x * 3 + 2];
      dst[x * 4 + 3] = 255;
    }
  }
  Hold(id, std::move(picture));
  ++fromDisk_;
  return entries_[id].held;
}

DWORD ThumbCache::CacheWrite() {
  if (cacheFolder_.empty() || folderPath_.empty()) return 0;
  ThumbCacheInfo info;
  info.folderPath = folderPath_;
  info.width = Width;
  info.height = Height;
  info.zoom = ZoomToFill;
  info.maxArea = static_cast<std::int32_t>(std::min<std::uint64_t>(maxArea_, 0x7FFFFFFF));
  std::string bits;
  std::vector<int> recordOf(entries_.size(), -1);
  const std::wstring folder = ListingFolder(folderPath_) + L"\\";
  for (std::size_t id = 0; id < entries_.size(); ++id) {
    Entry& e = entries_[id];
    if (!e.held && e.disk >= 0) LoadFromDisk(static_cast<int>(id));  // copied over
    if (!e.held || e.path.empty()) continue;
    const ThumbPicture& p = e.picture;
    const int stride = ThumbRowStride(p.width);
    if (bits.size() + static_cast<std::size_t>(stride) * p.height > MaxBitsFileBytes) continue;
    DIBSECTION ds{};
    if (!::GetObjectW(p.bitmap.get(), sizeof ds, &ds) || !ds.dsBm.bmBits) continue;
    ThumbRecord rec;
    rec.Width = p.width;
    rec.Height = p.height;
    rec.WidthO = e.widthO;
    rec.HeightO = e.heightO;
    rec.SetOffset(bits.size() / 4);
    rec.DbitsC = ThumbBitsUnits(p.width, p.height);
    rec.Slot = rec.DbitsC;
    rec.Mod = e.mod;
    rec.File = e.path.size() > folder.size() && FoldTextKey(e.path.substr(0, folder.size())) == FoldTextKey(folder)
                   ? e.path.substr(folder.size())
                   : e.path;
    // Premultiplied pixels laid on the back colour, rows bottom-up.
    const auto* src = static_cast<const std::uint8_t*>(ds.dsBm.bmBits);
    const int backRgb[3] = {GetBValue(BackColor), GetGValue(BackColor), GetRValue(BackColor)};
    const std::size_t start = bits.size();
    bits.resize(start + static_cast<std::size_t>(stride) * p.height, '\0');
    for (int y = 0; y < p.height; ++y) {
      const std::uint8_t* row = src + static_cast<std::size_t>(p.height - 1 - y) * p.width * 4;
      auto* dst = reinterpret_cast<std::uint8_t*>(bits.data()) + start + static_cast<std::size_t>(y) * stride;
      for (int x = 0; x < p.width; ++x) {
        const int a = row[x * 4 + 3];
        for (int c = 0; c < 3; ++c) dst[x * 3 + c] = static_cast<std::uint8_t>(row[x * 4 + c] + backRgb[c] * (255 - a) / 255);
      }
    }
    recordOf[id] = static_cast<int>(info.records.size());
    info.records.push_back(std::move(rec));
  }
  if (info.records.empty()) return 0;
  if (const int e = ::SHCreateDirectoryExW(nullptr, cacheFolder_.c_str(), nullptr);
      e != ERROR_SUCCESS && e != ERROR_ALREADY_EXISTS && e != ERROR_FILE_EXISTS)
    return static_cast<DWORD>(e);
  const std::wstring id = IdFor(folderPath_);
  const std::wstring bitsPath = cacheFolder_ + id + L".dbits";
  // Bits first: a settings file never describes bits that are not there.
  if (DWORD e = WriteFileAtomic(bitsPath, bits.data(), bits.size())) return e;
  if (DWORD e = WriteThumbCacheIni(cacheFolder_ + id + L".ini", info)) return e;
  if (DWORD e = AddThumbIndexEntry(cacheFolder_ + kThumbIndexName, folderPath_, Width, Height, ZoomToFill, id)) return e;
  bitsPath_ = bitsPath;
  disk_ = std::move(info);
  for (std::size_t n = 0; n < entries_.size(); ++n) entries_[n].disk = recordOf[n];
  return 0;
}

}  // namespace nv
