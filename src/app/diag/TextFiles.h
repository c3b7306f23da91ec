#pragma once
// One way to open files, write text files and append to the dated log.
#include "platform/Win.h"
#include <string>
#include <string_view>

namespace nv {

// The path in the form the wide file functions take at any length:
// "\\?\C:\..." or "\\?\UNC\server\share\..." for absolute paths.
std::wstring LongPathForm(const std::wstring& path);

// Opens or creates a file; INVALID_HANDLE_VALUE on failure (the last
// error is kept). A time-out above 0 retries sharing and lock violations.
HANDLE OpenFileHandle(const std::wstring& path, bool read, bool write, bool create,
                      bool backupSemantics = false, bool noBuffering = false,
                      bool writeThrough = false, bool shareReadWrite = true, long timeoutMs = 0);
HANDLE OpenFileWithRetry(const std::wstring& path, DWORD access, DWORD share, DWORD creation,
                         DWORD flags, long timeoutMs, DWORD& lastError);
bool CloseFileHandle(HANDLE h);

// Replaces the file with `bytes` through a temporary file beside it and an
// atomic move, so a reader sees either the old or the new content.
bool ReplaceFileContents(const std::wstring& path, std::string_view bytes, DWORD* error = nullptr);

struct TextFileOptions {
  bool unicode = true;    // UTF-16 LE with a byte-order mark, else the ANSI code page
  bool append = false;    // keep what the file holds and add the text after it
  bool flush = true;
};
// Writes text to a file; on failure returns false and sets errorText.
bool WriteTextFile(const std::wstring& path, std::wstring_view text, const TextFileOptions& options,
                   std::wstring* errorText = nullptr);

// Reads a whole text file (UTF-16 with BOM, UTF-8 with or without BOM, else
// ANSI). Returns false when the file cannot be read.
bool ReadTextFileAll(const std::wstring& path, std::wstring& text, size_t maxBytes = 16u << 20);

// The dated log: "ZQLog-yyyy-mm-dd.txt" in the data folder, or a file per
// run in LogfilePath. Each entry: time stamp, " - ", text and, when given,
// two blanks and the detail. Returns the log file's path ("" when not written).
std::wstring WriteLogFile(std::wstring_view text, std::wstring_view detail = {},
                          bool startBlock = false);
// "yyyy-mm-dd hh:nn:ss", with ".mmm" when withMilliseconds.
std::wstring LogTimeStamp(const SYSTEMTIME& t, bool withMilliseconds = false);

}  // namespace nv
