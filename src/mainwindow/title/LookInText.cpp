#include "mainwindow/title/LookInText.h"

#include "app/diag/Logs.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include "util/paths/ShellFolders.h"

namespace nv {

std::wstring ResolveShellLocation(const std::wstring& location) {
  std::wstring resolved = location;
  if (TextStartsWith(location, L"shell:")) {
    std::wstring path = ResolveShellName(location);
    if (!path.empty()) resolved = path;
  }
  return MapSpecialRootPath(resolved);
}

void SetLookInText(LookInHost& host, TitleBar& title, const std::wstring& display, const std::wstring& real,
                   std::wstring titleLocation, bool skipTitle, bool forceAddressText) {
  if (titleLocation.empty()) titleLocation = real;
  PaneLocation& pane = host.ActivePaneState();
  pane.displayLocation = display;
  pane.realLocation = real;
  pane.locationPath = FixTrailingBackslash(real, false);

  const bool crumb = host.ShowCrumb();
  if (host.UIUpdatesSuspended()) {
    if (crumb) host.SetCrumbPath(display, real);
    return;
  }
  try {
    host.SetAddressLocation(ResolveShellLocation(real));
    if (settings::ABRelativeToAppPath == 0) host.SetAddressDisplay(display);
    host.SetLookInDisplay(display);
    if (!skipTitle) title.UpdateTitleBar(titleLocation);
    if (!host.AddressTextLocked()) {
      std::wstring shown = ResolveShellLocation(titleLocation);
      if (forceAddressText || !IsSamePath(host.AddressText(), shown)) host.SetAddressText(shown);
    }
    if (crumb) host.SetCrumbPath(display, real);
    host.UpdateAddressBar();

    const bool follow = host.LookInFollowsPane();
    if (host.MainWindowLoaded()) {
      if (follow) host.SetLookInFieldText(ResolveShellLocation(real));
    } else if (host.FindPanelSetUp()) {
      if (follow) host.SetLookInFieldText(real);
    } else {
      std::wstring& stored = host.StoredLookIn();
      if (stored.empty() && follow) stored = real;
      LogTiming(L"Set LookIn Text");
      host.SetLookInFieldText(stored.empty() ? host.ComputerFolderPath() : stored);
    }
  } catch (const std::exception&) {
    // What was stored or shown before stays; no message.
  }
}

}  // namespace nv
