#pragma once
// The thumbnail cache on disk. One cache holds the thumbnails of one listing
// (a folder, or a branch when the path ends with "*"), one box size and one
// zoom mode. The cache folder holds:
//   "ZQThumbs.txt"  the index: (folder, box size, zoom) -> cache id
//   <id>.ini        the cache's settings: [General] and one [Thumb n] per record
//   <id>.dbits      the records' pixels: bottom-up 24-bit rows, 4-byte padded
// Every file is written whole through a temporary file that replaces the
// old one, so a failed write leaves the previous cache as it was. Reading
// checks every size and offset against the files, so a damaged cache is
// refused as a whole and never read out of bounds.
#include "platform/Win.h"
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

inline constexpr wchar_t kThumbIndexName[] = L"ZQThumbs.txt";
inline constexpr int kThumbCacheVersion = 9;
inline constexpr std::uint8_t kThumbRecordVoid = 5;  // FlagsB: void, its space may be taken over

// One [Thumb n] section, in file order.
struct ThumbRecord {
  std::int32_t Width = 0, Height = 0;    // the stored bitmap
  std::int32_t WidthO = 0, HeightO = 0;  // the source picture
  std::int32_t Dbits = 0, DbitsHi = 0;   // offset in the bits file, in 4-byte units (low, high half)
  std::int32_t DbitsC = 0;               // size of the bits, in 4-byte units
  std::int32_t Slot = 0;                 // room the record owns in the bits file (>= DbitsC)
  std::int32_t Flags = 0;
  std::uint8_t FlagsB = 0;
  SYSTEMTIME Mod{};                      // local modified time of the source when made
  std::wstring File;                     // the source's name (its path when outside the folder)

  std::uint64_t Offset() const {         // in 4-byte units
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(DbitsHi)) << 32) | static_cast<std::uint32_t>(Dbits);
  }
  void SetOffset(std::uint64_t units) {
    Dbits = static_cast<std::int32_t>(static_cast<std::uint32_t>(units));
    DbitsHi = static_cast<std::int32_t>(units >> 32);
  }
};

// What identifies and describes one cache.
struct ThumbCacheInfo {
  std::wstring folderPath;  // "*" at the end: a branch listing
  int width = 0, height = 0;
  bool zoom = false;
  std::int32_t maxArea = 0;
  std::uint64_t sizeDbits = 0;  // read: the settings file's consistency value
  std::vector<ThumbRecord> records;
};

// Bytes of one stored row and the record size in 4-byte units.
int ThumbRowStride(int width);
std::int32_t ThumbBitsUnits(int width, int height);

// "160x120", the key a cache is found by, and its id (MD5 of the key in
// Windows-1252, 32 lower-case hex digits).
std::wstring ThumbSizeKey(int width, int height);
std::wstring ThumbCacheKey(const std::wstring& folderPath, int width, int height, bool zoom);
std::wstring ThumbCacheId(const std::wstring& folderPath, int width, int height, bool zoom);
// "folder|160x120z|id"
std::wstring ThumbIndexEntry(const std::wstring& folderPath, int width, int height, bool zoom, const std::wstring& id);

// The id the index text holds for the listing, "" when none.
std::wstring FindThumbIndexEntry(const std::wstring& indexText, const std::wstring& folderPath, int width, int height,
                                 bool zoom);
// Adds (or corrects) the listing's entry in the index file; entries stay
// sorted from the fourth line on. Returns 0 or the Windows error code.
DWORD AddThumbIndexEntry(const std::wstring& indexPath, const std::wstring& folderPath, int width, int height,
                         bool zoom, const std::wstring& id);

// A folder was renamed: the index entries of the folder and of everything
// below it get the new path and new ids, and their cache files are moved to
// the new ids (a file already there is replaced in the same move). Entries of
// other folders ("C:\AB" when "C:\A" is renamed) are left alone. Returns
// the number of entries renamed; 0 when the index has none or cannot be read.
int RenameThumbIndexEntries(const std::wstring& cacheFolder, const std::wstring& oldPath, const std::wstring& newPath);

// Writes the settings file. Returns 0 or the Windows error code.
DWORD WriteThumbCacheIni(const std::wstring& path, const ThumbCacheInfo& info);
// Reads a settings file into info (its width and height must match the
// box asked for; records of another box size are not read). False with a
// reason when the file is missing, too large or damaged.
bool ReadThumbCacheIni(const std::wstring& path, ThumbCacheInfo& info, std::wstring& reason);
// Checks every record against a bits file of bitsFileSize bytes: sizes
// that fit the box and the row layout, offsets inside the file, and the
// settings' SizeDbits in step with the file. False with a reason.
bool CheckThumbRecords(const ThumbCacheInfo& info, std::uint64_t bitsFileSize, std::wstring& reason);

// Modified time of a file as the records keep it (local, whole seconds).
SYSTEMTIME ThumbModTime(const FILETIME& lastWrite);
bool SameThumbModTime(const SYSTEMTIME& a, const SYSTEMTIME& b);

}  // namespace nv
