#include "app/startup/PathUtil.h"
#include "app/diag/TextFiles.h"
#include "platform/Win.h"
#include <cwctype>
#include <vector>

namespace nv {

namespace {
// Full path through the system, at any length.
std::wstring FullPath(const std::wstring& p) {
  DWORD n = ::GetFullPathNameW(p.c_str(), 0, nullptr, nullptr);
  if (n == 0) return {};
  std::vector<wchar_t> buf(n + 1);
  n = ::GetFullPathNameW(p.c_str(), static_cast<DWORD>(buf.size()), buf.data(), nullptr);
  if (n == 0 || n >= buf.size()) return {};
  return std::wstring(buf.data(), n);
}
bool IsAbsolute(const std::wstring& p) {
  return (p.size() >= 3 && std::iswalpha(p[0]) && p[1] == L':' && p[2] == L'\\') || p.rfind(L"\\\\", 0) == 0;
}
}  // namespace

std::wstring ResolveStartupPath(const std::wstring& path, const std::wstring& base) {
  std::wstring p = path;
  for (wchar_t& c : p) if (c == L'/') c = L'\\';
  if (p.empty()) return p;
  if (!IsAbsolute(p)) {
    if (p.size() >= 2 && p[1] == L':') return p;  // "C:rel" stays as written
    if (p[0] == L'\\') p = base.substr(0, 2) + p;  // rooted on the base's drive
    else p = AddBackslash(base) + p;
  }
  std::wstring full = FullPath(p);
  return full.empty() ? p : full;
}

std::wstring SystemLongPath(const std::wstring& path) {
  DWORD n = ::GetLongPathNameW(path.c_str(), nullptr, 0);
  if (n == 0) return path;
  std::vector<wchar_t> buf(n + 1);
  n = ::GetLongPathNameW(path.c_str(), buf.data(), static_cast<DWORD>(buf.size()));
  if (n == 0 || n >= buf.size()) return path;
  return std::wstring(buf.data(), n);
}

bool EnsureFolder(const std::wstring& path, bool create, bool* created) {
  if (!create) return true;  // a read-only start looks at nothing and makes nothing
  std::wstring p = path;
  while (p.size() > 3 && p.back() == L'\\') p.pop_back();
  if (FolderExists(p)) return true;
  if (::CreateDirectoryW(LongPathForm(p).c_str(), nullptr)) {
    if (created) *created = true;
    return true;
  }
  return FolderExists(p);
}

bool CreateFolderLevels(const std::wstring& path) {
  std::wstring p = path;
  while (p.size() > 3 && p.back() == L'\\') p.pop_back();
  if (p.empty() || FolderExists(p)) return !p.empty();
  size_t slash = p.rfind(L'\\');
  if (slash != std::wstring::npos && slash > 2 && !CreateFolderLevels(p.substr(0, slash))) return false;
  return ::CreateDirectoryW(LongPathForm(p).c_str(), nullptr) || FolderExists(p);
}

std::optional<std::wstring> CanonicalPath(const std::wstring& path) {
  std::wstring p = path;
  for (wchar_t& c : p) if (c == L'/') c = L'\\';
  // "\\?\C:\x" and "\\?\UNC\server\share" are the same paths as "C:\x" and "\\server\share".
  if (p.rfind(L"\\\\?\\UNC\\", 0) == 0) p = L"\\\\" + p.substr(8);
  else if (p.rfind(L"\\\\?\\", 0) == 0) p = p.substr(4);
  if (p.rfind(L"\\\\.\\", 0) == 0 || p.rfind(L"\\\\?\\", 0) == 0) return std::nullopt;  // devices
  if (!IsAbsolute(p)) return std::nullopt;
  for (wchar_t c : p.substr(2))
    if (c < 32 || c == L'<' || c == L'>' || c == L'"' || c == L'|' || c == L'?' || c == L'*' || c == L':')
      return std::nullopt;
  // Resolve "." and ".." parts ourselves so no system rule can differ.
  size_t rootLen;
  if (p[1] == L':') {
    rootLen = 3;
  } else {
    size_t server = p.find(L'\\', 2);
    if (server == std::wstring::npos || server == 2) return std::nullopt;
    size_t share = p.find(L'\\', server + 1);
    rootLen = share == std::wstring::npos ? p.size() : share + 1;
    if (rootLen == server + 1) return std::nullopt;
  }
  std::wstring root = p.substr(0, rootLen);
  if (root.back() != L'\\') root += L'\\';
  std::vector<std::wstring> parts;
  size_t i = rootLen;
  while (i <= p.size()) {
    size_t j = p.find(L'\\', i);
    if (j == std::wstring::npos) j = p.size();
    std::wstring part = p.substr(i, j - i);
    // Trailing dots and blanks are dropped by the file system: "a." is "a".
    while (!part.empty() && (part.back() == L'.' || part.back() == L' ') && part != L"." && part != L"..")
      part.pop_back();
    if (part == L"..") {
      if (parts.empty()) return std::nullopt;  // above the root
      parts.pop_back();
    } else if (!part.empty() && part != L".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::wstring out = root;
  for (size_t k = 0; k < parts.size(); ++k) out += (k ? L"\\" : L"") + parts[k];
  // Only a short (8.3) name part needs the file system to be spelled out;
  // every other path is canonical without touching the disk.
  if (out.find(L'~') != std::wstring::npos) out = SystemLongPath(out);
  if (out.size() > 3 && out.back() == L'\\' && out != root) out.pop_back();
  if (std::iswalpha(out[0]) && out[1] == L':') out[0] = static_cast<wchar_t>(std::towupper(out[0]));
  return out;
}

}  // namespace nv
