#pragma once
// Whole-file writes that never leave a half-written file behind: the data
// goes to a temporary file in the same folder, is flushed, and then replaces
// the old file in one move. A failed write leaves the old file as it was.
#include "platform/Win.h"
#include <string>
#include <string_view>

namespace nv {

// Returns 0 on success, else the Windows error code. A read-only target is
// never replaced (ERROR_ACCESS_DENIED).
DWORD WriteFileAtomic(const std::wstring& path, const void* data, size_t size);

// The text as UTF-16LE with a byte-order mark.
DWORD WriteUtf16FileAtomic(const std::wstring& path, std::wstring_view text);

// Reads a whole file (at most `limit` bytes; larger files fail with
// ERROR_FILE_TOO_LARGE). Returns 0 or the Windows error code.
DWORD ReadWholeFile(const std::wstring& path, std::string& bytes, size_t limit = 256u << 20);

}  // namespace nv
