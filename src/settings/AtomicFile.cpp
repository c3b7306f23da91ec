#include "settings/AtomicFile.h"
#include "platform/Unique.h"
#include <atomic>

namespace nv {
namespace {

std::wstring TempNameBeside(const std::wstring& path) {
  static std::atomic<unsigned> counter{0};
  wchar_t suffix[48];
  swprintf(suffix, 48, L".%lx-%x.tmp", ::GetCurrentProcessId(), counter.fetch_add(1));
  return path + suffix;
}

}  // namespace

DWORD WriteFileAtomic(const std::wstring& path, const void* data, size_t size) {
  DWORD attrs = ::GetFileAttributesW(path.c_str());
  if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_READONLY)) {
    return ERROR_ACCESS_DENIED;
  }
  if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY)) {
    return ERROR_ACCESS_DENIED;
  }
  const std::wstring temp = TempNameBeside(path);
  {
    UniqueFile file(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return ::GetLastError();
    const auto* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
      DWORD chunk = left > (1u << 20) ? (1u << 20) : static_cast<DWORD>(left);
      DWORD written = 0;
      if (!::WriteFile(file.get(), p, chunk, &written, nullptr) || written != chunk) {
        DWORD err = ::GetLastError();
        file.reset();
        ::DeleteFileW(temp.c_str());
        return err ? err : ERROR_WRITE_FAULT;
      }
      p += written;
      left -= written;
    }
    if (!::FlushFileBuffers(file.get())) {
      DWORD err = ::GetLastError();
      file.reset();
      ::DeleteFileW(temp.c_str());
      return err;
    }
  }
  if (!::MoveFileExW(temp.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DWORD err = ::GetLastError();
    ::DeleteFileW(temp.c_str());
    return err;
  }
  // The new file keeps what the user set on the old one (hidden, system).
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & kKept))
    ::SetFileAttributesW(path.c_str(), (::GetFileAttributesW(path.c_str()) & ~FILE_ATTRIBUTE_NORMAL) | (attrs & kKept));
  return 0;
}

DWORD WriteUtf16FileAtomic(const std::wstring& path, std::wstring_view text) {
  std::string bytes;
  bytes.reserve(2 + text.size() * 2);
  bytes += '\xFF';
  bytes += '\xFE';
  for (wchar_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>((c >> 8) & 0xFF);
  }
  return WriteFileAtomic(path, bytes.data(), bytes.size());
}

DWORD ReadWholeFile(const std::wstring& path, std::string& bytes, size_t limit) {
  bytes.clear();
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return ::GetLastError();
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) return ::GetLastError();
  if (static_cast<unsigned long long>(size.QuadPart) > limit) return ERROR_FILE_TOO_LARGE;
  bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t got = 0;
  while (got < bytes.size()) {
    DWORD read = 0;
    DWORD want = static_cast<DWORD>(bytes.size() - got > (1u << 20) ? (1u << 20) : bytes.size() - got);
    if (!::ReadFile(file.get(), bytes.data() + got, want, &read, nullptr)) return ::GetLastError();
    if (read == 0) break;
    got += read;
  }
  bytes.resize(got);
  return 0;
}

}  // namespace nv
