#pragma once
// Reading the tags database file at start-up and on request: its head gives
// the labels, the extra tag definitions and the storage mode; a missing file
// of the program's own database is created with the built-in labels. The
// file is never rewritten here: records are not kept by this unit, so a
// write would lose them.
#include "platform/Win.h"
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

// Program-wide state of the tags database.
inline std::wstring TagsDatabasePath;    // the program's own database file
inline std::wstring TagsDatabaseFolder;  // folder of the file last read or written, with "\"
inline std::wstring AppDriveLetter;      // the program's drive when the database lies on it
inline std::wstring TagSeparator = L",";
inline bool TagsReadOnly = false;
inline std::int64_t TagsDbWriteTime = 0;
inline std::array<std::int32_t, 2> TagChangeCounts{};  // labels and definitions; records
inline std::array<std::int32_t, 16> ExtraTagFieldBits{};
inline std::int32_t TaggedRecordCount = 0;              // records of the tags table (none kept here yet)

struct TagsDbCall {
  std::wstring path;
  bool read = true;
  int storageMode = 0;
  std::wstring folder;
  int loadMode = 0;        // 0 load, 1 and 3 import, 2 temporary import
  int writeFlags = 0;
  bool firstStartupRead = false;  // no retries on a locked file
  bool share = true;              // others may hold the file open while it is read
};

struct TagsDbResult {
  std::wstring text;
  int lineCount = 0;
  bool created = false;     // no file was found and a new database was created
  std::wstring errorText;
};

// True when the read succeeded (or a missing program database was created).
// Writing is refused (false, with an error text) until the records live in memory.
bool ProcessTagsDatabase(const TagsDbCall& call, TagsDbResult& result);

// The start-up read ("Init Tags"): the program's database, shared, no retries.
bool InitTags();
// The later retry when that read failed: a locked file is waited for up to
// "TagDatOpenTryMsecs" milliseconds.
bool LoadTagsLate();

// Seams: the message dialog (caption, second caption, message), the status
// bar text after start-up, and the main window's tag-editing menu items.
inline std::function<void(const std::wstring&, const std::wstring&, const std::wstring&)> TagsMessageBox;
inline std::function<void(const std::wstring&)> TagsStatusText;
inline std::function<void()> ApplyTagsReadOnlyState;

}  // namespace nv
