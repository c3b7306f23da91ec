#include "mainwindow/title/TitleBar.h"

#include "app/config/SettingsLoad.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/util/MsgBox.h"
#include "controls/dialogs/CaptionText.h"
#include "controls/edit/EditSupport.h"
#include "mainwindow/title/AccessFlags.h"
#include "mainwindow/title/TrayIcon.h"
#include "settings/GeneralVars.h"
#include "settings/IniVersion.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"
#include "util/text/TextEnv.h"
#include "util/values/TextHex.h"
#include "util/vars/ExpandLocation.h"
#include <vector>

namespace nv {

namespace {
constexpr size_t kAppLatePosition = 64;
constexpr int kTitlePathMax = 96;

void ReplaceFirst(std::wstring& text, std::wstring_view find, std::wstring_view with) {
  size_t at = text.find(find);
  if (at != std::wstring::npos) text.replace(at, find.size(), with);
}

std::wstring PathLeaf(const std::wstring& path) {
  if (IsDriveRoot(path)) return FixTrailingBackslash(path, true);
  return LastPathPart(path, true);
}

std::wstring TabsetName(TitleHost& host, int pane) {
  std::wstring path = host.TabsetPath(pane);
  return path.empty() ? std::wstring() : LastPathPart(path, true);
}

// A placeholder is parked as this mark while the text is expanded, so that
// no inserted value (a folder named "%TEMP%", say) is ever expanded.
std::wstring ParkMark(size_t i) { return std::wstring(1, wchar_t(0xE000 + i)); }
}  // namespace

std::wstring CollapseRepeats(std::wstring text, std::wstring_view find, std::wstring_view replacement) {
  if (find.empty() || replacement.find(find) != std::wstring_view::npos) return text;
  while (text.find(find) != std::wstring::npos) text = ReplaceAll(text, find, replacement);
  return text;
}

std::wstring TitleAppName() {
  std::wstring product = kProductName;
  if (TextStartsWith(AppExeName, product)) return AppExeName;
  return AppExeName + L" = " + product;
}

std::wstring TitleBar::UpdateTitleBar(std::wstring path, const std::wstring& prefix, const std::wstring& caption,
                                      bool allowNote) {
  if (host_.UIUpdatesSuspended()) return {};
  int listType = host_.ActiveListType();
  if (!((listType == 1 || listType == 7) && !caption.empty())) {
    if (path.empty()) path = host_.ActivePaneLocation();
    path = FixTrailingBackslash(path, false);
  }
  if (IsViPath(path)) path = MakeLocationCaption(path);

  if (TitlebarTemplate.find(L"<app>") == std::wstring::npos) TitlebarTemplate = kDefaultTitleTemplate;
  size_t app = TitlebarTemplate.find(L"<app>");
  if (app != std::wstring::npos && app + 1 > kAppLatePosition) TitlebarTemplate = CollapseRepeats(TitlebarTemplate, L"  ", L" ");

  const bool wow64 = host_.RunsUnderWow64();
  struct Placeholder {
    const wchar_t* name;
    std::wstring value;
  };
  std::vector<Placeholder> values = {
      {L"<folder>", PathLeaf(path)},
      {L"<app>", TitleAppName()},
      {L"<ini>", IniName + L".ini"},
      {L"<title>", StartupTitle.empty() ? Translate(L"Untitled") : StartupTitle},
      {L"<tabset>", TabsetName(host_, -1)},
      {L"<tabset1>", TabsetName(host_, 0)},
      {L"<tabset2>", TabsetName(host_, 1)},
      {L"<ver>", AppVersionString(true, false)},
      {L"<path>", ShortenPath(path, kTitlePathMax)},
  };
  if (wow64) values.push_back({L"<wow64>", WOW64DisableRedirection == 0 ? L"[WOW64]" : L""});

  // Expand the user's template alone, then fill in the values.
  std::wstring t = TitlebarTemplate;
  for (size_t i = 0; i < values.size(); ++i) ReplaceFirst(t, values[i].name, ParkMark(i));
  t = ExpandLocation(t, false, false);
  for (size_t i = 0; i < values.size(); ++i) ReplaceFirst(t, ParkMark(i), values[i].value);
  t = caption.empty() ? prefix + t : prefix + ShortenPath(caption, kTitlePathMax) + L" - " + t;

  if (settings::DFCProtection == 1) {
    bool found = false;
    t = MarkBidiControls(t, kBidiMarker, L"", found);
  }
  if (IsGlobalFlagSet(31)) t += L" - [AC]";
  if (StartMode & kStartFresh) t += L" - [" + Translate(L"FRESH") + L"]";
  if (StartMode & kStartReadOnly) t += L" - [" + Translate(L"READ-ONLY") + L"]";

  if (!OneTimeNotesShown && allowNote) {
    std::wstring full = AppVersionString(false, false);
    if (StartMode & kStartRestored) {
      t += L" - " + ReplaceAll(Translate(L"restored from <$path>"), L"<$path>", RestoredFromPath);
    } else if (!general::LastVer.empty() && general::LastVer != full) {
      const wchar_t* note = CompareVersionTexts(full, general::LastVer) == 1 ? L"upgraded from v<$ver>" : L"downgraded from v<$ver>";
      t += L" - " + ReplaceAll(Translate(note), L"<$ver>", general::LastVer);
    }
    OneTimeNotesShown = true;
  }
  std::erase(t, L'\0');
  if (host_.ObfuscateDisplay()) t = ObfuscateText(t);

  HWND window = host_.Window();
  if (window) ::SetWindowTextW(window, t.c_str());
  if (IsTrayIconShown() && settings::StayOnTray == 1) {
    wchar_t buffer[512] = {};
    ::GetWindowTextW(window, buffer, ARRAYSIZE(buffer));
    SetTrayTip(buffer);
  }
  return t;
}

}  // namespace nv
