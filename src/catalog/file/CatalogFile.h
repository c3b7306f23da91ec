#pragma once
// The binary catalog file: a header, every node slot as a record (free slots
// too) and, from version 5 on, a table with the UTF-16 texts of each slot.
// Reading checks every count against the bytes that are there, so a damaged
// file is refused with a reason instead of half-loaded.
#include "catalog/model/CatalogNode.h"
#include "platform/Win.h"
#include <string>

namespace nv {

inline constexpr char kCatalogMagic[] = "Norvanta Catalog";  // 16 characters, no terminator in the file
inline constexpr int32_t kCatalogVersion = 5;
// The string table's count field holds at most this many code units.
inline constexpr size_t kCatalogMaxText = 32767;

struct CatalogFileHeader {
  int32_t version = kCatalogVersion;
  int32_t scrollTop = 0;
  int32_t currentID = -1;
  int32_t nodeCount = 0;
};

enum class CatalogReadStatus {
  Ok,
  Missing,     // no file at the path
  NotCatalog,  // a version 5 header without the magic, or no version at all
  Damaged,     // truncated or inconsistent content
  ReadFailed,  // the file could not be opened or read (locked, access denied)
};

struct CatalogReadResult {
  CatalogReadStatus status = CatalogReadStatus::Ok;
  std::wstring detail;  // what was wrong, for the message
  DWORD error = 0;      // the Windows error of ReadFailed
  bool ok() const { return status == CatalogReadStatus::Ok; }
};

// Parses a whole file's bytes. On failure `nodes` and `header` are untouched.
CatalogReadResult ParseCatalogBytes(const std::string& bytes, CatalogNodes& nodes, CatalogFileHeader& header);
// The file image of nodes (version 5). Texts longer than the format holds
// are cut to kCatalogMaxText code units.
std::string SerializeCatalog(const CatalogNodes& nodes, const CatalogFileHeader& header);

CatalogReadResult ReadCatalogFile(const std::wstring& path, CatalogNodes& nodes, CatalogFileHeader& header);
// Writes through a temporary file and an atomic replace; 0 or the Windows
// error. The folder is created when missing.
DWORD WriteCatalogFile(const std::wstring& path, const CatalogNodes& nodes, const CatalogFileHeader& header);

// True when the file carries a version 5 header with the magic (letter case
// ignored); exists tells whether a file is there at all.
bool IsCatalogFile(const std::wstring& path, bool& exists);

}  // namespace nv
