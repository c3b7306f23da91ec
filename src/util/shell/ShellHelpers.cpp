#include "util/shell/ShellHelpers.h"

namespace nv {

namespace {
struct DesktopState {
  bool obtained = false;
  HRESULT status = E_FAIL;
  ComPtr<IShellFolder> folder;
  DesktopFolderSource source = &::SHGetDesktopFolder;
};
DesktopState& Desktop() {
  static DesktopState state;
  return state;
}
}  // namespace

void SetDesktopFolderSource(DesktopFolderSource source) {
  auto& d = Desktop();
  d = DesktopState{};
  if (source) d.source = source;
}

HRESULT GetDesktopFolder(ComPtr<IShellFolder>& folder) {
  auto& d = Desktop();
  if (!d.obtained) {
    d.obtained = true;
    d.status = d.source(d.folder.put());
  }
  folder = d.folder;
  return d.status;
}

bool GetFolderDetailText(IShellFolder2* folder, PCUITEMID_CHILD item, UINT column, std::wstring& text) {
  SHELLDETAILS details{};
  if (!folder || FAILED(folder->GetDetailsOf(item, column, &details))) {
    text.clear();
    return false;
  }
  switch (details.str.uType) {
    case STRRET_WSTR: text = StrRetToText(details.str, true); break;
    case STRRET_CSTR: text = StrRetToText(details.str, false); break;
    case STRRET_OFFSET: text.clear(); break;
    default: break;
  }
  return true;
}

std::wstring StrRetToText(STRRET& record, bool wide) {
  if (wide) {
    std::wstring s = StrFromPtrW(record.pOleStr);
    ::CoTaskMemFree(record.pOleStr);
    record.pOleStr = nullptr;
    return s;
  }
  const char* ansi = record.cStr;
  size_t n = strnlen(ansi, sizeof record.cStr);
  if (n == 0) return L"";
  int len = ::MultiByteToWideChar(CP_ACP, 0, ansi, static_cast<int>(n), nullptr, 0);
  std::wstring s(len, L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, ansi, static_cast<int>(n), s.data(), len);
  return s;
}

std::wstring StrFromPtrW(const wchar_t* address) {
  if (!address) return L"";
  int n = ::lstrlenW(address);
  return n > 0 ? std::wstring(address, n) : std::wstring();
}

}  // namespace nv
