#pragma once
// CProfile: the program's INI file object. One object stands for one INI
// file and one direction. Loading reads the whole file into a buffer of key
// lines once; saving collects every exchanged key and writes the whole file
// at the end (UTF-16LE with BOM, three comment header lines, written through
// a temporary file that replaces the old one). Without a buffer, reads and
// writes go key by key through our own INI text reader and writer (never the
// system's private-profile calls, whose caching and encoding differ).
//
// The settings code never formats INI text itself: for every key it calls
// ExchangeValue with a reference to the setting, and the direction decides
// whether the file's value goes into the variable or the other way round.
#include "platform/Win.h"
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// One key line. On load `section` is set only on the first key of each
// section (empty on the others); on save it is set on every record.
struct ProfileRecord {
  std::wstring section;
  std::wstring key;
  std::wstring value;
  std::wstring comment;  // save: written as "; comment" above the key
};

// Direction of an exchange run as the drivers pass it.
inline constexpr int16_t kExchangeLoad = -1;
inline constexpr int16_t kExchangeSave = 0;

class CProfile {
public:
  CProfile();  // save direction, unbuffered, empty name and section

  // --- properties -------------------------------------------------------
  const std::wstring& FileName() const noexcept { return fileName_; }
  void SetFileName(std::wstring fileName) { fileName_ = std::move(fileName); }
  const std::wstring& Section() const noexcept { return section_; }
  void SetSection(std::wstring section) { section_ = std::move(section); }
  bool ReadMode() const noexcept { return readMode_; }
  void SetReadMode(bool load) noexcept { readMode_ = load; }
  static constexpr int ValueBufferSize() noexcept { return 2048; }
  bool Buffered() const noexcept { return buffered_; }
  // true: empties the buffer and makes room for the records of a save.
  void SetBuffered(bool on);
  int BufferLineCount() const noexcept { return bufferLineCount_; }
  // The records in use (0 .. BufferLineCount() - 1).
  std::span<const ProfileRecord> Records() const noexcept {
    return {buffer_.data(), static_cast<size_t>(bufferLineCount_)};
  }

  // --- reading ----------------------------------------------------------
  void ResetBufferPos() noexcept;
  // True when the buffer holds the lines LoadBuffer read from `file` (not
  // the records of a save).
  bool HoldsLoadOf(std::wstring_view file) const;
  // Reads FileName() into the buffer. doLoad false only frees the buffer
  // (returns true). Returns false when the file gives no line (missing,
  // unreadable, empty): the object then reads key by key. `readerError`
  // receives the reader's reason when the file could not be read.
  bool LoadBuffer(bool doLoad, bool unquote, bool detectUtf8, bool continuation,
                  std::wstring* readerError = nullptr);
  // The value of a key from the buffer. `found` is only ever set to true.
  std::wstring getBufferedValue(std::wstring_view section, std::wstring_view key, bool& found);

  // Names of the file's sections / the current section's keys, through the
  // unbuffered reader; fill `names` from index 0 and return their number.
  int GetSectionNames(std::vector<std::wstring>& names) const;
  int GetKeyNames(std::vector<std::wstring>& keys) const;
  // section empty: the file's section names; else the section's
  // "key=value" lines; joined by `separator` in `text`. Returns the count;
  // a missing file gives 0 and errorText "Did not find: " + file.
  int ListFileSections(const std::wstring& file, const std::wstring& section,
                       std::wstring_view separator, bool detectUtf8, std::wstring& text,
                       std::wstring& errorText);

  // --- exchange ---------------------------------------------------------
  // Load: result 1 when a non-empty value was read or (buffered) the key
  // exists, else 0. Save: 0 buffered; non-zero when the unbuffered write
  // succeeded. A value outside the variable's range loads as if missing
  // (the empty default applies) and is recorded in LoadIssues().
  // int16_t is the 16-bit integer kind (truth values -1/0 written "-1"/"0");
  // bool is the Boolean kind (written "1"/"0").
  int ExchangeValue(std::wstring_view key, int16_t& value, std::wstring_view comment = {},
                    bool quoted = false, bool multiLine = false, int32_t emptyDefault = 0);
  int ExchangeValue(std::wstring_view key, int32_t& value, std::wstring_view comment = {},
                    bool quoted = false, bool multiLine = false, int32_t emptyDefault = 0);
  int ExchangeValue(std::wstring_view key, long& value, std::wstring_view comment = {},
                    bool quoted = false, bool multiLine = false, int32_t emptyDefault = 0);
  int ExchangeValue(std::wstring_view key, uint8_t& value, std::wstring_view comment = {},
                    bool quoted = false, bool multiLine = false, int32_t emptyDefault = 0);
  int ExchangeValue(std::wstring_view key, float& value, std::wstring_view comment = {},
                    bool quoted = false, bool multiLine = false, int32_t emptyDefault = 0);
  int ExchangeValue(std::wstring_view key, double& value, std::wstring_view comment = {},
                    bool quoted = false, bool multiLine = false, int32_t emptyDefault = 0);
  int ExchangeValue(std::wstring_view key, bool& value, std::wstring_view comment = {},
                    bool quoted = false, bool multiLine = false, int32_t emptyDefault = 0);
  int ExchangeValue(std::wstring_view key, std::wstring& value, std::wstring_view comment = {},
                    bool quoted = false, bool multiLine = false, int32_t emptyDefault = 0);

  // Control exchanges (16-bit values, no comment, no options).
  int ExchangeCheckBox(std::wstring_view key, HWND checkBox);       // 0, 1, 2
  int ExchangeListIndex(std::wstring_view key, HWND listOrCombo);   // selected index
  int ExchangeOptionGroup(std::wstring_view key, std::span<const HWND> options);
  int ExchangeTextBox(std::wstring_view key, HWND textBox);

  // Values that were out of range on load (one line each: section, key,
  // value); the drivers log them and go on.
  const std::vector<std::wstring>& LoadIssues() const noexcept { return loadIssues_; }
  void ClearLoadIssues() noexcept { loadIssues_.clear(); }

  // --- writing ----------------------------------------------------------
  // Writes the collected records. false when not buffered, when the folder
  // cannot be created, or when the write fails (the old file is kept).
  bool Flush(bool createFolder, std::wstring_view header, bool sequential);
  bool FlushBufferW(std::wstring_view header, bool sequential);
  // The whole text FlushBufferW would write (header lines included).
  std::wstring BuildFileText(std::wstring_view header, bool sequential) const;

  // --- value converters -------------------------------------------------
  static bool ValueToBool(std::wstring_view text);
  static double ValueToDouble(std::wstring_view text, bool localeIndependent);

private:
  template <class T> int ExchangeNumber(std::wstring_view key, T& value, std::wstring_view comment,
                                        bool quoted, int32_t emptyDefault);
  int SaveText(std::wstring_view key, std::wstring text, std::wstring_view comment, bool quoted,
               bool multiLine);
  void NoteIssue(std::wstring_view key, std::wstring_view value, std::wstring_view why);
  bool RecordInSection(int index, std::wstring_view section) const;

  bool readMode_ = false;
  std::wstring fileName_;
  std::wstring section_;
  std::wstring lineBreakMarker_;
  std::vector<ProfileRecord> buffer_;
  std::vector<int> sectionOf_;  // load: index of the record that opens each record's section
  int bufferLineCount_ = 0;
  int bufferPos_ = 0;
  std::wstring lastSection_;
  bool buffered_ = false;
  std::wstring loadedFile_;  // the file the buffer was loaded from
  std::vector<std::wstring> loadIssues_;
};

// One key of any INI file, independent of any object (our own reader and
// writer). read: value = the key's value (quotes removed), result 1, or
// result 0 with lastError set. write: replaces or adds the key in place
// (quoted encloses value in double quotes); createFile makes a missing file
// first (UTF-16LE with BOM, holding "[section]").
int WriteKeyDirect(bool read, const std::wstring& file, const std::wstring& section,
                   const std::wstring& key, std::wstring& value, bool quoted, bool createFile,
                   DWORD& lastError);

// Reads one key of an INI file; never writes.
std::wstring IniKeyRW(const std::wstring& key, const std::wstring& section,
                      const std::wstring& file, bool useBuffer, bool detectUtf8, bool& found);

// Reads a text file (BOM or content decides the encoding) and splits it at
// the line break the text uses. Returns the number of lines.
int ReadFileLines(const std::wstring& file, std::vector<std::wstring>& lines, bool detectUtf8,
                  std::wstring* readerError = nullptr);

}  // namespace nv
