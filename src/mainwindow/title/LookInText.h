#pragma once
// Publishes a new location of the active pane to everything that shows it:
// the pane's state record, the address bar, the breadcrumb bar, the title
// and the Find Files panel's Look In field.
#include "mainwindow/title/TitleBar.h"
#include <string>

namespace nv {

// The location fields of a pane's state record.
struct PaneLocation {
  std::wstring displayLocation;  // as shown to the user
  std::wstring realLocation;     // the file-system or shell location
  std::wstring locationPath;     // the real location without a trailing backslash
};

// What publishing needs of the main window and its controls.
class LookInHost {
public:
  virtual ~LookInHost() = default;
  virtual PaneLocation& ActivePaneState() = 0;
  virtual bool UIUpdatesSuspended() { return false; }
  virtual bool ShowCrumb() { return true; }
  virtual bool MainWindowLoaded() { return true; }
  virtual bool FindPanelSetUp() { return true; }  // start-up phase: the Find panel exists
  // Breadcrumb bar of the address bar.
  virtual void SetCrumbPath(const std::wstring& /*display*/, const std::wstring& /*real*/) {}
  // Address bar.
  virtual void SetAddressLocation(const std::wstring& /*real*/) {}
  virtual void SetAddressDisplay(const std::wstring& /*display*/) {}
  virtual bool AddressTextLocked() { return false; }  // bit 1 of the address bar's state word
  virtual std::wstring AddressText() { return {}; }
  virtual void SetAddressText(const std::wstring& /*text*/) {}
  virtual void UpdateAddressBar() {}
  // The Find Files panel's Look In field and its option check box 8.
  virtual void SetLookInDisplay(const std::wstring& /*display*/) {}
  virtual bool LookInFollowsPane() { return true; }
  virtual void SetLookInFieldText(const std::wstring& /*text*/) {}
  virtual std::wstring& StoredLookIn() = 0;  // the first search tab's stored Look In text
  virtual std::wstring ComputerFolderPath() { return {}; }
};

// "shell:" names resolved and special roots mapped to file-system paths.
std::wstring ResolveShellLocation(const std::wstring& location);

// Setting "ABRelativeToAppPath" is read from nv::settings.
void SetLookInText(LookInHost& host, TitleBar& title, const std::wstring& display, const std::wstring& real,
                   std::wstring titleLocation = {}, bool skipTitle = false, bool forceAddressText = false);

}  // namespace nv
