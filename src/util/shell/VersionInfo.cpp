#include "util/shell/VersionInfo.h"

#include "platform/Win.h"
#include "util/locations/Registry.h"
#include "util/paths/PathText.h"

#include <algorithm>
#include <cwchar>

namespace nv {
namespace {

std::wstring BlockPath(uint16_t language, uint16_t codePage) {
  wchar_t buf[40];
  std::swprintf(buf, 40, L"\\StringFileInfo\\%04X%04X\\", language, codePage);
  return buf;
}

std::wstring TrimBlanks(std::wstring s) {
  const auto first = s.find_first_not_of(L' ');
  if (first == std::wstring::npos) return {};
  const auto last = s.find_last_not_of(L' ');
  return s.substr(first, last - first + 1);
}

}  // namespace

bool VersionInfo::Load(const std::wstring& path) {
  data_.clear();
  text_.clear();
  translations_.clear();
  DWORD handle = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &handle);
  if (size == 0) return false;
  std::vector<uint8_t> data(size);
  if (!::GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return false;
  data_ = std::move(data);
  text_.reserve(data_.size());
  for (uint8_t b : data_) text_ += static_cast<wchar_t>(b);
  return true;
}

bool VersionInfo::Query(const std::wstring& subBlock, const void** address, unsigned* length) const {
  if (data_.empty()) return false;
  void* p = nullptr;
  UINT len = 0;
  if (!::VerQueryValueW(data_.data(), subBlock.c_str(), &p, &len) || !p) return false;
  // The result must lie inside our buffer.
  const auto* begin = data_.data();
  const auto* at = static_cast<const uint8_t*>(p);
  if (at < begin || at > begin + data_.size()) return false;
  *address = p;
  *length = len;
  return true;
}

bool VersionInfo::EnumTranslations() {
  translations_.clear();
  bool result = false;
  const void* table = nullptr;
  unsigned len = 0;
  if (Query(L"\\VarFileInfo\\Translation", &table, &len) && len >= 4) {
    const auto* bytes = static_cast<const uint8_t*>(table);
    const size_t room = data_.size() - static_cast<size_t>(bytes - data_.data());
    const size_t count = std::min<size_t>(len, room) / 4;
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* e = bytes + 4 * i;
      Translation t;
      t.language = static_cast<uint16_t>(e[0] | (e[1] << 8));
      t.codePage = static_cast<uint16_t>(e[2] | (e[3] << 8));
      t.block = BlockPath(t.language, t.codePage);
      translations_.push_back(std::move(t));
    }
    result = !translations_.empty();
  }
  if (translations_.empty()) translations_.resize(1);

  Translation& first = translations_[0];
  const void* p = nullptr;
  unsigned n = 0;
  if (first.block.empty() || !Query(first.block, &p, &n)) {
    first.block = kFallbackBlock;
    if (Query(first.block, &p, &n)) {
      first.language = 0x0409;
      first.codePage = 0x04E4;
      result = true;
    }
  }
  return result;
}

bool VersionInfo::GetString(size_t index, std::wstring_view name, std::wstring& value) const {
  if (index >= translations_.size()) return false;
  return GetBlockString(translations_[index].block, name, value);
}

std::wstring VersionInfo::FixedFileVersion() const {
  const void* p = nullptr;
  unsigned len = 0;
  if (!Query(L"\\", &p, &len) || len < sizeof(VS_FIXEDFILEINFO)) return {};
  const auto* f = static_cast<const VS_FIXEDFILEINFO*>(p);
  return std::to_wstring(HIWORD(f->dwFileVersionMS)) + L"." + std::to_wstring(LOWORD(f->dwFileVersionMS)) + L"." +
         std::to_wstring(HIWORD(f->dwFileVersionLS)) + L"." + std::to_wstring(LOWORD(f->dwFileVersionLS));
}

bool VersionInfo::GetBlockString(const std::wstring& block, std::wstring_view name, std::wstring& value) const {
  if (name.empty()) return false;
  const void* p = nullptr;
  unsigned len = 0;
  if (!Query(block + std::wstring(name), &p, &len) || len == 0) return false;
  // The length counts characters including the terminator; never read past the buffer.
  const auto* text = static_cast<const wchar_t*>(p);
  const size_t room = (data_.data() + data_.size() - static_cast<const uint8_t*>(p)) / sizeof(wchar_t);
  size_t n = 0;
  while (n < room && n < len && text[n] != L'\0') ++n;
  value = TrimBlanks(std::wstring(text, n));
  return true;
}

std::wstring GetFileVersionString(const std::wstring& path, std::wstring_view name) {
  if (path.empty()) return {};
  VersionInfo info;
  std::wstring value;
  if (info.Load(path) && info.EnumTranslations() && info.GetString(0, name, value)) return value;
  return {};
}

std::wstring GetFileVersionText(const std::wstring& path) {
  VersionInfo info;
  if (!info.Load(path)) return {};
  info.EnumTranslations();
  std::wstring text;
  for (size_t i = 0; i < info.translations().size(); ++i)
    if (info.GetString(i, L"FileVersion", text) && !text.empty()) return text;
  for (const wchar_t* block : {L"\\StringFileInfo\\040904b0\\", L"\\StringFileInfo\\040904e4\\"})
    if (info.GetBlockString(block, L"FileVersion", text) && !text.empty()) return text;
  return {};
}

std::wstring GetMuiCacheName(const std::wstring& path) {
  std::wstring value;
  if (RegReadValue(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\ShellNoRoam\\MUICache", path, value,
                   REG_SZ) == ERROR_SUCCESS)
    return value;
  return {};
}

std::wstring GetAppDescription(const std::wstring& path) {
  std::wstring d = GetMuiCacheName(path);
  if (d.empty() || d.find(L"cmd.exe ") != std::wstring::npos) d = GetFileVersionString(path, L"FileDescription");
  if (!d.empty()) return d;
  return TailAfterLast(path, L"\\");
}

}  // namespace nv
