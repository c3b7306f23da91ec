#include "app/diag/TextFiles.h"
#include "util/shell/MessagePump.h"
#include "app/ErrorReport.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/WinVersion.h"
#include "app/util/MsgBox.h"
#include "app/util/Tr.h"
#include "controls/dialogs/frmInfoBox.h"
#include "platform/Unique.h"
#include <algorithm>
#include <cstdlib>
#include <cwchar>

namespace nv {

std::wstring LongPathForm(const std::wstring& path) {
  if (path.rfind(L"\\\\?\\", 0) == 0) return path;
  if (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') return L"\\\\?\\" + path;
  if (path.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + path.substr(2);
  return path;
}

namespace {
// Waits while window messages keep being handled.
void ResponsiveWait(DWORD ms) {
  DWORD start = ::GetTickCount();
  while (::GetTickCount() - start < ms) {
    DWORD left = ms - (::GetTickCount() - start);
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, left > 100 ? 50 : left > 10 ? 5 : 1, QS_ALLINPUT);
    DispatchPending();
  }
}
}  // namespace

HANDLE OpenFileWithRetry(const std::wstring& path, DWORD access, DWORD share, DWORD creation,
                         DWORD flags, long timeoutMs, DWORD& lastError) {
  const std::wstring sysPath = LongPathForm(path);
  long waited = 0;
  for (;;) {
    HANDLE h = ::CreateFileW(sysPath.c_str(), access, share, nullptr, creation, flags, nullptr);
    lastError = ::GetLastError();
    if (h != INVALID_HANDLE_VALUE || (lastError != ERROR_SHARING_VIOLATION && lastError != ERROR_LOCK_VIOLATION))
      return h;
    long lo = (timeoutMs + 50) / 100, hi = (timeoutMs + 5) / 10;
    long w = lo + (hi > lo ? std::rand() % (hi - lo + 1) : 0);
    waited += w;
    if (waited <= timeoutMs) {
      ResponsiveWait(static_cast<DWORD>(w));
      lastError = 0;
      continue;
    }
    std::wstring text = Tr(L"Error: ") + GetErrorText(lastError, true) + L"\r\n\r\n" + path + L"\r\n\r\n" +
                        Tr((access & GENERIC_READ) ? L"Requested Access: Read" : L"Requested Access: Write") +
                        L"\r\n\r\n" +
                        Tr(L"Click Retry to try again now, or click Continue to give up for now and try again later.");
    int answer = InfoBox().ShowMessageBox(Tr(L"Tags Database"), L"", text, 7, kIbOk | kIbCancel | kIbRetryContinue,
                                          -1, -1, Tr(L"Failed to Open the Tags Database"), false, nullptr);
    if (answer != 1 && answer != IDRETRY) {
      ::SetLastError(lastError);
      return INVALID_HANDLE_VALUE;
    }
    lastError = 0;
    waited = 0;
  }
}

HANDLE OpenFileHandle(const std::wstring& path, bool read, bool write, bool create, bool backupSemantics,
                      bool noBuffering, bool writeThrough, bool shareReadWrite, long timeoutMs) {
  DWORD access = (read ? GENERIC_READ : 0) | (write ? GENERIC_WRITE : 0);
  DWORD share = shareReadWrite ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
  DWORD flags = FILE_ATTRIBUTE_NORMAL | (backupSemantics ? FILE_FLAG_BACKUP_SEMANTICS : 0) |
                (noBuffering ? FILE_FLAG_NO_BUFFERING : 0) | (writeThrough ? FILE_FLAG_WRITE_THROUGH : 0);
  DWORD creation = create ? CREATE_ALWAYS : OPEN_EXISTING;
  if (timeoutMs > 0) {
    DWORD err = 0;
    return OpenFileWithRetry(path, access, share, creation, flags, timeoutMs, err);
  }
  return ::CreateFileW(LongPathForm(path).c_str(), access, share, nullptr, creation, flags, nullptr);
}

bool CloseFileHandle(HANDLE h) {
  DWORD keep = ::GetLastError();
  bool ok = ::CloseHandle(h) != FALSE;
  if (ok) ::SetLastError(keep);
  return ok;
}

bool ReplaceFileContents(const std::wstring& path, std::string_view bytes, DWORD* error) {
  wchar_t suffix[48];
  std::swprintf(suffix, 48, L".%lu.tmp~", ::GetCurrentProcessId());
  const std::wstring target = LongPathForm(path);
  const std::wstring temp = target + suffix;
  DWORD err = 0;
  {
    UniqueFile f(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f) {
      if (error) *error = ::GetLastError();
      return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
      DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20)), written = 0;
      if (!::WriteFile(f.get(), bytes.data() + done, chunk, &written, nullptr) || written == 0) {
        err = ::GetLastError();
        break;
      }
      done += written;
    }
    if (!err && !::FlushFileBuffers(f.get())) err = ::GetLastError();
  }
  if (!err && !::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    err = ::GetLastError();
  if (err) {
    ::DeleteFileW(temp.c_str());
    if (error) *error = err;
    ::SetLastError(err);
    return false;
  }
  return true;
}

namespace {
std::string Utf16Bytes(std::wstring_view text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}
std::string AnsiBytes(std::wstring_view text) {
  if (text.empty()) return {};
  int n = ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}
bool ReadAllBytes(const std::wstring& path, std::string& bytes, size_t maxBytes) {
  UniqueFile f(::CreateFileW(LongPathForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!f) return false;
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(f.get(), &size) || static_cast<unsigned long long>(size.QuadPart) > maxBytes) return false;
  bytes.resize(static_cast<size_t>(size.QuadPart));
  DWORD read = 0;
  return bytes.empty() || (::ReadFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) &&
                           read == bytes.size());
}
}  // namespace

bool WriteTextFile(const std::wstring& path, std::wstring_view text, const TextFileOptions& options,
                   std::wstring* errorText) {
  std::string bytes;
  if (options.append) ReadAllBytes(path, bytes, size_t(1) << 30);
  if (options.unicode) {
    if (bytes.empty()) bytes = "\xFF\xFE";
    bytes += Utf16Bytes(text);
  } else {
    bytes += AnsiBytes(text);
  }
  DWORD err = 0;
  if (!ReplaceFileContents(path, bytes, &err)) {
    if (errorText) *errorText = GetErrorText(err, false);
    return false;
  }
  return true;
}

bool ReadTextFileAll(const std::wstring& path, std::wstring& text, size_t maxBytes) {
  std::string b;
  if (!ReadAllBytes(path, b, maxBytes)) return false;
  text.clear();
  if (b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xFE) {
    text.assign(reinterpret_cast<const wchar_t*>(b.data() + 2), (b.size() - 2) / 2);
    return true;
  }
  UINT cp = CP_ACP;
  size_t skip = 0;
  if (b.size() >= 3 && b.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    cp = CP_UTF8;
    skip = 3;
  } else if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, b.data(), static_cast<int>(b.size()), nullptr, 0) > 0) {
    cp = CP_UTF8;
  }
  int n = ::MultiByteToWideChar(cp, 0, b.data() + skip, static_cast<int>(b.size() - skip), nullptr, 0);
  text.resize(static_cast<size_t>(n));
  ::MultiByteToWideChar(cp, 0, b.data() + skip, static_cast<int>(b.size() - skip), text.data(), n);
  return true;
}

std::wstring LogTimeStamp(const SYSTEMTIME& t, bool withMilliseconds) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
  std::wstring s = buf;
  if (withMilliseconds) {
    std::swprintf(buf, 64, L".%03u", t.wMilliseconds);
    s += buf;
  }
  return s;
}

std::wstring WriteLogFile(std::wstring_view text, std::wstring_view detail, bool startBlock) {
  if (IsReadOnlyStart()) return {};
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  wchar_t buf[128];
  std::wstring path;
  if (LogfilePath.empty()) {
    if (DataPath.empty()) return {};
    std::swprintf(buf, 128, L"ZQLog-%04u-%02u-%02u.txt", now.wYear, now.wMonth, now.wDay);
    path = DataPath + buf;
  } else {
    // One file per run: the name is fixed at the first entry.
    static std::wstring runFile;
    if (runFile.empty()) {
      wchar_t user[256];
      DWORD n = 256;
      if (!::GetUserNameW(user, &n)) user[0] = 0;
      std::swprintf(buf, 128, L"%04u-%02u-%02u_%02u-%02u-%02u-%03u", now.wYear, now.wMonth, now.wDay, now.wHour,
                    now.wMinute, now.wSecond, now.wMilliseconds);
      runFile = std::wstring(L"ZQLog-") + user + L"-" + buf;
      if (DevMode & 1024) {
        std::swprintf(buf, 128, L".%08lX", ::GetCurrentProcessId());
        runFile += buf;
      }
      runFile += L".txt";
    }
    path = LogfilePath + runFile;
  }
  std::wstring entry;
  if (::GetFileAttributesW(LongPathForm(path).c_str()) == INVALID_FILE_ATTRIBUTES)
    entry = std::wstring(kProductName) + L" " + AppVersionString() + L"  -  " + OsNameText + L"  -  " +
            OsVersionText + L"  -  " + AppPath + L"\r\n\r\n";
  if (startBlock) entry += std::wstring(60, L'-') + L"\r\n";
  entry += LogTimeStamp(now) + L" - ";
  entry += text;
  if (!detail.empty()) {
    entry += L"  ";
    entry += detail;
  }
  entry += L"\r\n";
  TextFileOptions o;
  o.append = true;
  return WriteTextFile(path, entry, o) ? path : std::wstring();
}

}  // namespace nv
