#include "util/paths/UrlForms.h"

#include "platform/Win.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {
int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

std::wstring Utf8ToWide(const std::string& bytes) {
  if (bytes.empty()) return L"";
  int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  UINT cp = CP_UTF8;
  DWORD flags = MB_ERR_INVALID_CHARS;
  if (n <= 0) { cp = CP_ACP; flags = 0; n = ::MultiByteToWideChar(cp, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0); }
  std::wstring w(n, L'\0');
  ::MultiByteToWideChar(cp, flags, bytes.data(), static_cast<int>(bytes.size()), w.data(), n);
  return w;
}
}  // namespace

std::wstring UnescapeUrl(std::wstring_view text) {
  std::wstring out;
  std::string run;  // consecutive escaped bytes, decoded together
  for (size_t i = 0; i < text.size();) {
    if (text[i] == L'%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      run += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 3;
      continue;
    }
    if (!run.empty()) { out += Utf8ToWide(run); run.clear(); }
    out += text[i++];
  }
  if (!run.empty()) out += Utf8ToWide(run);
  return out;
}

std::wstring FileUrlToPath(std::wstring_view url) {
  if (!StartsWith(url, L"file:/")) return std::wstring(url);
  std::wstring_view rest = url.substr(6);
  while (!rest.empty() && rest.front() == L'/') rest.remove_prefix(1);
  std::wstring path = ReplaceAll(rest, L"/", L"\\");
  if (IsDriveLetterPath(path)) {
    if (Contains(path, L"%")) path = UnescapeUrl(path);
    return path;
  }
  if (StartsWith(path, L"\\\\?\\") || IsUNC(path)) return path;
  return L"\\\\" + path;
}

bool StartsWithDrivePlaceholder(std::wstring_view text) { return StartsWith(text, L"?:\\"); }

bool IsURL(std::wstring_view text) {
  if (Contains(text, L"://")) return StartsWith(text, L"http://") || StartsWith(text, L"https://");
  if (Contains(text, L":\\\\")) return StartsWith(text, L"http:\\\\") || StartsWith(text, L"https:\\\\");
  return false;
}

}  // namespace nv
