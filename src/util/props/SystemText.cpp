#include "util/props/SystemText.h"

namespace nv::props {

std::wstring SystemErrorText(DWORD code) {
  if (code == 0) return {};
  wchar_t* buf = nullptr;
  const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<LPWSTR>(&buf), 0, nullptr);
  std::wstring text = n && buf ? std::wstring(buf, n) : std::wstring(L"Unknown error.");
  if (buf) ::LocalFree(buf);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
  return text;
}

std::wstring AnsiToWide(const char* bytes, size_t count) {
  if (count == 0) return {};
  std::wstring out(count, L'\0');
  const int n = ::MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(count), out.data(), static_cast<int>(count));
  out.resize(n > 0 ? n : 0);
  return out;
}

}  // namespace nv::props
