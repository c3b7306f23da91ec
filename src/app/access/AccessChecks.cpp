#include "app/access/AccessChecks.h"
#include "util/text/Like.h"
#include "app/startup/AdminFile.h"
#include "app/startup/PathUtil.h"
#include "app/util/MsgBox.h"
#include "app/util/StrSearch.h"
#include "app/util/Tr.h"
#include "controls/dialogs/frmInfoBox.h"
#include "platform/Win.h"
#include "settings/GeneralVars.h"
#include "util/paths/PathText.h"
#include "settings/keys/SettingVars.h"

namespace nv {

namespace {
AccessNoticeSink g_sink = nullptr;
constexpr wchar_t kAccessControl[] = L"Access Control";

const wchar_t* FeatureName(long feature) {
  switch (feature) {
    case kFeatScripting: return L"Scripting";
    case kFeatUserCommands: return L"User-Defined Commands";
    case kFeatShortcuts: return L"Custom Keyboard Shortcuts";
    case kFeatDualPane: return L"Dual Pane";
    case kFeatTagging: return L"File Tagging";
    case kFeatCatalog: return L"Catalog";
    case kFeatTabsets: return L"Tabsets";
    case kFeatAccessControl: return L"Access Control";
    case kFeatAdminSettings: return L"Admin Settings";
    case kFeatBackgroundOps: return L"Backgrounded File Operations";
    case kFeatFileIcons: return L"Custom File Icons";
    case kFeatFolderViews: return L"Folder View Settings";
    case kFeatVedazUdozer: return L"Vedaz Udozer";
    default: return L"";
  }
}

const wchar_t* OperationName(long op) {
  switch (op) {
    case kOpMove: return L"Move";
    case kOpCopy: return L"Copy";
    case kOpDelete: return L"Delete";
    case kOpRename: return L"Rename";
    case kOpCreate: return L"Create";
    case kOpOpen: return L"Open";
    case kOpTag: return L"Tag";
    default: return L"";
  }
}

void Show(const AccessNotice& n) {
  if (g_sink) {
    g_sink(n);
    return;
  }
  if (n.statusBar) return;  // the status bar installs its own sink
  InfoBox().ShowMessageBox(n.heading, L"", n.text, static_cast<int>(n.picture), kIbOk, -1, -1, n.windowTitle, false,
                           nullptr);
}

std::wstring Lower(std::wstring s) {
  ::CharLowerBuffW(s.data(), static_cast<DWORD>(s.size()));
  return s;
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
  auto strip = [](std::wstring s) {
    if (s.size() > 3 && s.back() == L'\\') s.pop_back();
    return s;
  };
  return TextEquals(strip(a), strip(b), settings::FilenamesCaseSensitive == 1 ? kCompareBinary : kCompareText);
}
}  // namespace

void SetAccessNoticeSink(AccessNoticeSink sink) { g_sink = sink; }
void UpdateModulesOffNow() { ModulesOffNow = general::ModulesOff | ForcedModulesOff; }

bool LocationCovers(const std::wstring& base, const std::wstring& path) {
  if (base.empty()) return false;
  std::wstring b = AddBackslash(base), p = AddBackslash(path);
  if (p.size() < b.size()) return false;
  return TextEquals(std::wstring_view(p).substr(0, b.size()), b,
                    settings::FilenamesCaseSensitive == 1 ? kCompareBinary : kCompareText);
}

bool IsFeatureDisabled(long feature) { return (ModulesOffNow & feature) != 0; }

bool IsMenuFeatureEnabled(int menuIndex) {
  switch (menuIndex) {
    case 5: return !IsFeatureDisabled(kFeatTagging);
    case 6: return !IsFeatureDisabled(kFeatUserCommands);
    case 7: return !IsFeatureDisabled(kFeatScripting);
    case 8: return !IsFeatureDisabled(kFeatDualPane);
    case 9: return !IsFeatureDisabled(kFeatTabsets);
    default: return true;
  }
}

bool IsFeatureEnabled(long feature, bool show) {
  if ((ModulesOffNow & feature) == 0) return false;
  if (!show) return true;
  std::wstring name = Tr(FeatureName(feature));
  std::wstring heading = Tr(L"The feature '<$f>' is disabled.", L"f:" + name);
  if (DisabledFeatures & feature) {
    ShowAccessDenied(heading, Tr(L"You are not allowed to use this feature:") + L"\r\n\r\n" + name + L"\r\n\r\n" +
                                  Tr(L"The operation is aborted."));
  } else {
    Show({Tr(L"Features"), heading, Tr(L"See Configuration | Other | Features."), false, 6});
  }
  return true;
}

bool IsLocationAllowed(const std::wstring& path, bool show, bool exactRootMode, bool underAllowedMode) {
  if (AllowedDirsCount == 0 && DisallowedDirsCount == 0) return true;
  // A location in the namespace form of a special folder is checked by its file-system path.
  std::optional<std::wstring> canon = CanonicalPath(MapSpecialRootPath(path));
  auto refuse = [&](const std::wstring& shown) {
    if (show)
      ShowAccessDenied(Tr(L"Location not allowed."), Tr(L"You are not allowed to go to this location:") + L"\r\n\r\n" +
                                                         shown + L"\r\n\r\n" + Tr(L"The operation is aborted."));
    return false;
  };
  // What cannot be compared safely is not allowed.
  if (!canon) return exactRootMode || underAllowedMode ? false : refuse(path);
  const std::wstring& p = *canon;
  if (exactRootMode) {
    for (const std::wstring& a : AllowedDirsMapped)
      if (SamePath(p, a)) return false;
  } else if (underAllowedMode) {
    for (const std::wstring& a : AllowedDirsMapped)
      if (LocationCovers(p, a)) return true;
    return false;
  }
  bool ok = AllowedDirsCount == 0;
  for (const std::wstring& a : AllowedDirsMapped) ok = ok || LocationCovers(a, p);
  if (ok) {
    for (const std::wstring& d : DisallowedDirsMapped) {
      if (!LocationCovers(d, p)) continue;
      ok = false;
      const std::wstring lower = Lower(p);
      for (const std::wstring& pattern : DisallowedDirsExceptList) {
        if (Like(lower, pattern)) {
          ok = true;
          break;
        }
      }
      break;
    }
  }
  return ok ? true : refuse(p);
}

bool IsFileOpAllowed(long operation, bool show) {
  bool ok = (DisallowedOperations & operation) == 0;
  if (!ok && show) {
    std::wstring name = OperationName(operation);
    ShowAccessDenied(Tr(L"<$fileop> is not allowed.", L"fileop:" + name),
                     Tr(L"You are not allowed to <$fileop> items.", L"fileop:" + Lower(name)));
  }
  return ok;
}

bool IsRenameAllowed(const std::wstring& path, bool show) {
  if (IsLocationAllowed(path, false, true, false)) return IsFileOpAllowed(kOpRename, show);
  if (show)
    ShowAccessDenied(Tr(L"Rename not allowed."), Tr(L"You are not allowed to rename this item:") + L"\r\n\r\n" + path +
                                                     L"\r\n\r\n" + Tr(L"The operation is aborted."));
  return false;
}

void ShowAccessDenied(const std::wstring& title, const std::wstring& text) {
  if (general::ACMessageStatusBar == 1) {
    Show({Tr(kAccessControl), Tr(kAccessControl) + L": " + title, {}, true, AccessNoticeStyle});
    return;
  }
  Show({Tr(kAccessControl), title, text, false, AccessNoticeStyle});
}

bool IsMaxiTreeDisallowed(bool show) {
  if (AllowedDirsOn != 1) return false;
  if (show) ShowAccessDenied(Tr(L"Maxi Tree not allowed."), Tr(L"You have to use the Mini Tree."));
  return true;
}

std::wstring AllowedLocationsJoined(const std::wstring& separator) {
  std::wstring joined;
  for (size_t i = 0; i < AllowedDirsList.size(); ++i) joined += (i ? separator : L"") + AllowedDirsList[i];
  return joined;
}

}  // namespace nv
