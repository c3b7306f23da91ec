// The small menu for one location: open it (the caller acts on the flags)
// or copy it as a path, real path, UNC path, name or clipboard item.
#include "panes/tree/LocationMenu.h"

#include "app/util/MsgBox.h"
#include "controls/menus/PopupMenu.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveState.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include <algorithm>

namespace nv {

namespace {
enum MenuId : int {
  kOpenFolder = 1, kOpenNewTab = 2, kOpenOtherPane = 3, kOpenFile = 4, kGoFile = 5, kGoAndOpen = 6,
  kCopyPath = 11, kCopyRealPath = 12, kCopyUncPath = 13, kCopyName = 14, kCopyItem = 15,
};

std::wstring MouseHint(int mask) {
  std::wstring hint;
  if (mask & 2) hint += L"Ctrl+";
  if (mask & 1) hint += L"Shift+";
  if (mask & 4) hint += L"Alt+";
  return hint + L"Click";
}

std::wstring WithHint(const std::wstring& caption, int mask, bool hinted) {
  return hinted && settings::KSInMenu == 1 ? caption + L"\t" + MouseHint(mask) : caption;
}

bool CanDragPath(const std::wstring& path) {
  if (path.empty() || IsUncServer(path)) return false;
  for (int e : {kSfThisPC, kSfRecycleBin, kSfNetwork, kSfQuickRoot})
    if (path == SpecialNs(e)) return false;
  return true;
}

LocationMenuChooser& Chooser() {
  static LocationMenuChooser chooser;
  return chooser;
}

}  // namespace

void SetLocationMenuChooser(LocationMenuChooser chooser) { Chooser() = std::move(chooser); }

std::wstring UncPathOf(const std::wstring& path) {
  if (!IsDriveLetterPath(path)) return path;
  const std::wstring drive = path.substr(0, 2);
  const std::wstring rest = path.size() > 2 ? path.substr(2) : L"";
  const std::wstring connection = GetDriveConnection(drive);
  if (!connection.empty()) return connection + rest;
  wchar_t computer[MAX_COMPUTERNAME_LENGTH + 2]{};
  DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
  if (!::GetEnvironmentVariableW(L"COMPUTERNAME", computer, size) || !computer[0]) return path;
  return L"\\\\" + std::wstring(computer) + L"\\" + drive.substr(0, 1) + L"$" + rest;
}

bool ClipboardSetFiles(const std::vector<std::wstring>& files, DWORD dropEffect) {
  std::wstring list;
  for (const auto& f : files) {
    list += f;
    list.push_back(L'\0');
  }
  list.push_back(L'\0');
  const size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
  UniqueHGlobal drop(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes));
  UniqueHGlobal effect(::GlobalAlloc(GMEM_MOVEABLE, sizeof(DWORD)));
  if (!drop || !effect) return false;
  if (auto* df = static_cast<DROPFILES*>(::GlobalLock(drop.get()))) {
    df->pFiles = sizeof(DROPFILES);
    df->fWide = TRUE;
    std::copy(list.begin(), list.end(), reinterpret_cast<wchar_t*>(reinterpret_cast<BYTE*>(df) + sizeof(DROPFILES)));
    ::GlobalUnlock(drop.get());
  }
  if (auto* e = static_cast<DWORD*>(::GlobalLock(effect.get()))) {
    *e = dropEffect;
    ::GlobalUnlock(effect.get());
  }
  if (!::OpenClipboard(nullptr)) return false;
  ::EmptyClipboard();
  bool ok = ::SetClipboardData(CF_HDROP, drop.get()) != nullptr;
  if (ok) drop.release();  // the clipboard owns it now
  const UINT preferred = ::RegisterClipboardFormatW(CFSTR_PREFERREDDROPEFFECT);
  if (ok && ::SetClipboardData(preferred, effect.get())) effect.release();
  ::CloseClipboard();
  return ok;
}

std::vector<PopupItem> BuildLocationMenu(const std::wstring& path, bool showOpen) {
  const std::wstring real = MapSpecialRootPath(path);
  const bool folder = EndsWithChar(real, L'\\');
  std::vector<PopupItem> items(10);
  const bool hideOpen = !showOpen;
  if (folder) {
    AddMenuItem(items[0], WithHint(L"Open", 0, true), kOpenFolder, false, false, true, hideOpen);
    AddMenuItem(items[1], WithHint(L"Open in New Tab", 1, true), kOpenNewTab, false, false, false, hideOpen);
    AddMenuItem(items[2], WithHint(L"Open in Other Pane", 4, true), kOpenOtherPane, false, false, false, hideOpen);
  } else {
    AddMenuItem(items[0], WithHint(L"Open", 0, true), kOpenFile, false, false, true, hideOpen);
    AddMenuItem(items[1], WithHint(L"Go", 2, true), kGoFile, false, false, false, hideOpen);
    AddMenuItem(items[2], L"Go and Open", kGoAndOpen, false, false, false, hideOpen);
  }
  AddMenuItem(items[3], L"", 0, false, false, false, hideOpen);
  AddMenuItem(items[4], L"Copy Path", kCopyPath);
  AddMenuItem(items[5], L"Copy Real Path", kCopyRealPath, false, false, false, IsSamePath(real, path));
  AddMenuItem(items[6], L"Copy UNC Path", kCopyUncPath);
  AddMenuItem(items[7], L"Copy Name", kCopyName);
  AddMenuItem(items[8], L"", 0);
  AddMenuItem(items[9], L"Copy Item", kCopyItem, !CanDragPath(real));
  return items;
}

bool RunLocationMenuChoice(const std::wstring& path, int id, int32_t& flags) {
  const std::wstring real = MapSpecialRootPath(path);
  switch (id) {
    case kOpenFolder: flags = 2; return true;
    case kOpenNewTab: flags = 6; return true;
    case kOpenOtherPane: flags = 10; return true;
    case kOpenFile: flags = 2; return true;
    case kGoFile: flags = 1; return true;
    case kGoAndOpen: flags = 3; return true;
    default: break;
  }
  std::wstring text;
  switch (id) {
    case kCopyPath: text = path; break;
    case kCopyRealPath: text = real; break;
    case kCopyUncPath: text = UncPathOf(real); break;
    case kCopyName: text = TailAfterLast(StripTrailing(path, L'\\'), L"\\"); break;
    case kCopyItem: {
      const std::wstring item = StripTrailing(real, L'\\');
      if (CanDragPath(real)) ClipboardSetFiles({item}, DROPEFFECT_COPY | DROPEFFECT_LINK);
      return false;
    }
    default: return false;
  }
  // The copy confirms itself in the status bar (CopyToClipboard's status sink).
  if (!text.empty()) CopyToClipboard(text, false, false, true);
  return false;
}

bool ShowLocationMenu(const std::wstring& path, bool showOpen, int32_t& flags, HWND owner) {
  std::vector<PopupItem> items = BuildLocationMenu(path, showOpen);
  const int id = Chooser() ? Chooser()(items) : ShowPopupMenu(owner, items);
  return RunLocationMenuChoice(path, id, flags);
}

}  // namespace nv
