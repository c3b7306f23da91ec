#pragma once
// A file's version resource: its translation blocks, named string fields,
// and the friendly name of a program.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

class VersionInfo {
public:
  struct Translation {
    uint16_t language = 0;
    uint16_t codePage = 0;
    std::wstring block;  // "\StringFileInfo\LLLLCCCC\"
  };

  // Reads the resource of `path`. On failure the object holds nothing, so
  // no field of an earlier file can be read by mistake.
  bool Load(const std::wstring& path);
  bool loaded() const noexcept { return !data_.empty(); }

  // Fills the translation list from the resource's table; entry 0 falls back
  // to US English / 1252 when its block cannot be read. Returns true when
  // there is a usable entry 0.
  bool EnumTranslations();
  const std::vector<Translation>& translations() const noexcept { return translations_; }

  // The field `name` of translation `index`, trimmed of blanks. `value` is
  // set only when the field is found.
  bool GetString(size_t index, std::wstring_view name, std::wstring& value) const;

  // The field `name` in an explicit block ("\StringFileInfo\040904B0\").
  bool GetBlockString(const std::wstring& block, std::wstring_view name, std::wstring& value) const;

  // The fixed file version "major.minor.build.revision", or "".
  std::wstring FixedFileVersion() const;

  // The raw resource as text (one character per byte), for version reports.
  const std::wstring& versionText() const noexcept { return text_; }

  static constexpr wchar_t kFallbackBlock[] = L"\\StringFileInfo\\040904E4\\";

private:
  // Returns the address and length of a sub-block, only when the query succeeds.
  bool Query(const std::wstring& subBlock, const void** address, unsigned* length) const;

  std::vector<uint8_t> data_;
  std::wstring text_;
  std::vector<Translation> translations_;
};

// Field `name` of the first translation of `path`'s version resource, or "".
std::wstring GetFileVersionString(const std::wstring& path, std::wstring_view name);
// The "FileVersion" text of a file: the first translation that has one, else
// the US English Unicode or Windows-1252 block; "" when there is none.
std::wstring GetFileVersionText(const std::wstring& path);
// The shell's cached friendly name of a program, or "".
std::wstring GetMuiCacheName(const std::wstring& path);
// The program's friendly name: the shell's cached name, else its file
// description, else its file name. Never empty for a non-empty path.
std::wstring GetAppDescription(const std::wstring& path);

}  // namespace nv
