#include "controls/dialogs/DialogHelpers.h"
#include "controls/forms/Placement.h"
#include "controls/dialogs/TokenLists.h"
#include "controls/dialogs/Tr.h"
#include "controls/forms/Form.h"
#include "controls/forms/Theme.h"
#include "platform/Unique.h"
#include <algorithm>

namespace nv {

std::function<void()> gSettingsChanged;
std::function<void()> gFloatingPreviewClosed;

ViewerGeometrySettings& ViewerGeometry() {
  static ViewerGeometrySettings g;
  return g;
}

namespace {
void StoreGeometry(HWND hwnd, int state, bool hexWidth) {
  RECT r{};
  if (state != 0 || !GetWindowRectEx(r, hwnd, false, false)) return;
  auto& g = ViewerGeometry();
  g.QFVLeft = r.left;
  g.QFVTop = r.top;
  (hexWidth ? g.QFVWidthHex : g.QFVWidth) = r.right - r.left;
  g.QFVHeight = r.bottom - r.top;
}
}  // namespace

void SaveTextViewerGeometry(HWND hwnd, int state, bool wrap, bool hex) {
  if (HWND main = DefaultOwner()) ::SetForegroundWindow(main);
  ViewerGeometry().QFVWrap = wrap ? 1 : 0;
  StoreGeometry(hwnd, state, hex);
  ViewerGeometry().textViewerOpen = false;
}

void SaveViewerGeometry(HWND hwnd, int state) {
  StoreGeometry(hwnd, state, false);
  ViewerGeometry().otherViewerOpen = false;
}

void StorePreviewGeometry(HWND hwnd, int state) {
  StoreGeometry(hwnd, state, false);
  if (gFloatingPreviewClosed) gFloatingPreviewClosed();
}

void FillComboBox(HWND combo, const std::wstring& text, const std::wstring& separator, int index) {
  std::vector<std::wstring> parts = separator.empty() ? std::vector<std::wstring>{text}
                                                      : SplitText(text, separator);
  for (const auto& p : parts)
    if (!p.empty()) ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p.c_str()));
  if (index > -1) ::SendMessageW(combo, CB_SETCURSEL, index, 0);
}

void FillComboBoxTranslated(HWND combo, const std::wstring& text, const std::wstring& separator,
                            int index) {
  FillComboBox(combo, TranslateInContext(L"dropdown", text), separator, index);
}

void SetControlEnabled(HWND control, bool enabled) {
  ::EnableWindow(control, enabled);
  if (DarkModeSetting() != 1) return;
  if (::IsWindowEnabled(control)) ::SetWindowTheme(control, L"", L"");
  else ::SetWindowTheme(control, L"button", nullptr);
  ::InvalidateRect(control, nullptr, TRUE);
}

std::wstring FileOperationName(int operation, bool lower) {
  const wchar_t* names = lower
      ? L"move;copy;delete;rename;backup;custom copy;custom move;sync folders;unknown"
      : L"Move;Copy;Delete;Rename;Backup;Custom Copy;Custom Move;Sync Folders;Unknown";
  auto parts = SplitText(Tr(names), L";");
  int n = operation & ~0x10;
  if (n >= 1 && n <= static_cast<int>(parts.size())) return parts[static_cast<size_t>(n - 1)];
  return {};
}

std::wstring LocaleNameOf(LCID id, const std::wstring& templ) {
  int len = ::LCIDToLocaleName(id, nullptr, 0, 0);
  if (len <= 0) return {};
  std::wstring name(static_cast<size_t>(len), L'\0');
  if (::LCIDToLocaleName(id, name.data(), len, 0) <= 0) return {};
  name.resize(name.find(L'\0') == std::wstring::npos ? name.size() : name.find(L'\0'));
  if (name.empty()) return {};
  if (templ.empty()) return name;
  std::wstring out;
  for (wchar_t c : templ) c == L'%' ? out += name : out += c;
  return out;
}

void StripTrailingBackslash(std::wstring& path) {
  if (!path.empty() && path.back() == L'\\') path.pop_back();
}

std::wstring GetCasedPath(std::wstring path, bool keepWhenMissing) {
  const bool trailing = !path.empty() && path.back() == L'\\';
  StripTrailingBackslash(path);
  bool networkRoot = false;
  if (path.size() > 2 && path[0] == L'\\' && path[1] == L'\\') {
    auto rest = path.substr(2);
    size_t slashes = std::count(rest.begin(), rest.end(), L'\\');
    networkRoot = slashes <= 1;  // \\server or \\server\share
  }
  if (!networkRoot) {
    WIN32_FIND_DATAW fd{};
    UniqueFind find(::FindFirstFileExW(path.c_str(), FindExInfoBasic, &fd, FindExSearchNameMatch,
                                       nullptr, 0));
    if (find && path.find_first_of(L"*?") == std::wstring::npos) {
      size_t slash = path.rfind(L'\\');
      std::wstring head = slash == std::wstring::npos ? L"" : path.substr(0, slash + 1);
      std::wstring out = head + fd.cFileName;
      if (trailing) out += L'\\';
      return out;
    }
  }
  return keepWhenMissing ? path : std::wstring{};
}

int CopyArray(const std::vector<std::wstring>& source, std::vector<std::wstring>& target,
              bool reverse) {
  target.assign(source.begin(), source.end());
  if (reverse) std::reverse(target.begin(), target.end());
  return static_cast<int>(target.size());
}

void ToggleSetting(int16_t& setting, int16_t step) {
  CycleValue(setting, step, true, false);
  if (gSettingsChanged) gSettingsChanged();
}

bool GetWindowRectEx(RECT& rect, HWND hwnd, bool normal, bool toScreen) {
  if (!normal) return ::GetWindowRect(hwnd, &rect) != FALSE;
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  if (!::GetWindowPlacement(hwnd, &wp)) return false;
  rect = wp.rcNormalPosition;
  if (toScreen && !(::GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) {
    const RECT& area = Screen().primaryWork;
    ::OffsetRect(&rect, area.left, area.top);
  }
  return true;
}

}  // namespace nv
