#include "mainwindow/navigate/Navigation.h"
#include "app/diag/Logs.h"
#include "app/access/AccessChecks.h"
#include "app/ErrorReport.h"
#include "app/util/MsgBox.h"
#include "platform/Win.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/ExistTests.h"
#include "util/paths/FileQueries.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/text/Split.h"
#include "util/text/TextEnv.h"
#include "util/vars/ExpandLocation.h"
#include <stdexcept>

namespace nv {

namespace {
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\x3000'; }

std::wstring TrimBlanks(std::wstring s) {
  while (!s.empty() && IsBlank(s.front())) s.erase(s.begin());
  while (!s.empty() && IsBlank(s.back())) s.pop_back();
  return s;
}

bool StartsWithDriveRoot(const std::wstring& s) {
  return s.size() >= 3 && iswalpha(s[0]) && s[1] == L':' && s[2] == L'\\';
}

void ShowNotFound(const std::wstring& name) {
  MsgBoxApp(Translate(L"Could not find: ") + Translate(L"location or item") + L"\n\n" + name,
            MB_OK | MB_ICONEXCLAMATION, Translate(L"Not Found:"));
}
}  // namespace

void Navigation::DB(const std::wstring& display, bool notFound) {
  const int pane = ActivePane();
  const std::wstring real = IsViPath(display) ? display : FixTrailingBackslash(display, false);
  const std::wstring shown = listPath ? listPath(pane) : std::wstring();
  if (notFound && !IsSamePath(shown, real) && tabs.TabLockForbids(real)) {
    bool s = false, o = false, bg = false;
    tabs.CheckTabLock(real, true, s, o, bg);
  }
  NavTabs& bar = tabs.Active();
  bar.SetLocation(bar.ActiveTab(), real);

  if (!IsLocationAllowed(real)) {
    if (showMissing) showMissing(pane, display, Translate(L"Location not allowed by Access Control."));
    if (locationShown) locationShown(pane, real);
    return;
  }
  bool filled = false;
  if (!notFound) {
    LogTiming(L"List " + std::to_wstring(pane + 1) + L" Browse: " + real);
    filled = fillList ? fillList(pane, real, display) : true;
  }
  if (!filled && showMissing) showMissing(pane, display, L"");
  if (locationShown) locationShown(pane, real);
}

bool Navigation::doGoPath(std::wstring folder, bool knownToExist, bool bypassTree) {
  bool notFound = false;
  bool result = false;
  int statement = 0;
  try {
    statement = 1;
    if (IsViPath(folder)) {
      folder = FixTrailingBackslash(folder, false);
      bool s = false, o = false, bg = false;
      if (tabs.CheckTabLock(folder, true, s, o, bg)) DB(folder, false);
      return true;
    }
    statement = 2;
    if (!knownToExist) {
      folder = NormalizePath(folder);
      notFound = !LocationExists(folder);
      knownToExist = !notFound;
    }
    statement = 3;
    if (lockTree) {
      folder = FixTrailingBackslash(folder, false);
      if (!notFound) {
        bool s = false, o = false, bg = false;
        if (!tabs.CheckTabLock(folder, true, s, o, bg)) return false;
      }
      const std::wstring shown = listPath ? listPath(ActivePane()) : std::wstring();
      if (notFound || !IsSamePath(shown, folder) || tabs.paneState[ActivePane()].TabRedirected) DB(folder, notFound);
      tabs.paneState[ActivePane()] = {};
      return true;
    }
    statement = 4;
    bool notInTree = false, direct = bypassTree || !treeBrowseTo;
    bool done = false, ok = false;
    if (!direct && !notFound) {
      done = true;
      ok = treeBrowseTo(folder, notInTree, direct);
    }
    statement = 5;
    bool s = false, o = false, bg = false;
    if (notInTree) {
      if (tabs.CheckTabLock(folder, true, s, o, bg)) DB(folder, true);
      return false;
    }
    if ((done && ok) || (!done && direct && !notFound)) {
      if (direct) {
        if (!tabs.CheckTabLock(folder, true, s, o, bg)) return false;
        DB(folder, false);
      }
      return true;
    }
    statement = 6;
    const std::wstring shown = listPath ? listPath(ActivePane()) : std::wstring();
    if (!notFound && IsSamePath(shown, folder)) return false;  // nothing to do
    if (!tabs.CheckTabLock(folder, true, s, o, bg)) return false;
    if (!notFound && FolderExists(folder)) {
      DB(folder, false);
      result = true;
    } else {
      DB(folder, true);
    }
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"doGoPath@", statement,
                L": Folder=" + folder + L", PathNotFound=" + (notFound ? L"True" : L"False"));
  }
  return result;
}

std::wstring Navigation::TypedToPath(const std::wstring& typed, const std::wstring& base) {
  std::wstring text = typed;
  if (size_t bars = text.find(L"||"); bars != std::wstring::npos) text.resize(bars);
  text = TrimBlanks(text);
  if (text.empty()) return text;
  if (text.size() >= 2 && (text.front() == L'"' || text.front() == L'\'')) text = Unquote(text, false, true);
  if (IsViPath(text)) return text;
  text = ExpandLocation(text);
  if (!StartsWithDriveRoot(text) && !IsUNC(text) && !base.empty()) {
    text = ResolvePath(text, AddBackslash(base));
  } else {
    text = ResolvePath(text);
  }
  return NormalizePath(TrimBlanks(text));
}

bool Navigation::doGoLocation(const std::wstring& typed) {
  const std::wstring base = relativeBase ? relativeBase() : (listPath ? listPath(ActivePane()) : std::wstring());
  std::wstring location = TypedToPath(typed, base);
  if (location.empty()) return false;
  if (IsViPath(location)) {
    bool s = false, o = false, bg = false;
    if (!tabs.CheckTabLock(location, true, s, o, bg)) return false;
    tabs.paneState[ActivePane()].TabReused = false;
    DB(location, false);
    return true;
  }
  std::wstring itemName;
  const DWORD attrs = ::GetFileAttributesW(location.c_str());
  if (attrs != INVALID_FILE_ATTRIBUTES && !(attrs & FILE_ATTRIBUTE_DIRECTORY)) {
    location = FixTrailingBackslash(location, false);
    itemName = TailAfterLast(location, L"\\");
    location = HeadThruLast(location, L"\\");
  } else if (attrs == INVALID_FILE_ATTRIBUTES && !IsUNC(location) && !LocationExists(location)) {
    ShowNotFound(location);
    return false;
  }
  doGoPath(location, attrs != INVALID_FILE_ATTRIBUTES);
  if (!itemName.empty() && selectItem) selectItem(ActivePane(), itemName);
  return true;
}

}  // namespace nv
