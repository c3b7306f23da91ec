#pragma once
// What the settings store needs of the rest of the program: replaceable
// functions (the program's message box, the debug log, version texts, clock,
// screen measures, the main window's live state) and the folders and screen
// facts start-up determines. Start-up wires the real ones; tests replace them
// so that no modal box ever waits for a click.
#include "platform/Win.h"
#include <functional>
#include <string>
#include <string_view>

namespace nv {

struct StoreServices {
  // The program's message box (text, MB_* style) -> button id.
  std::function<int(std::wstring_view text, UINT style)> messageBox;
  // One line for the debug log.
  std::function<void(std::wstring_view line)> debugLog;
  // The running program's version: major "." minor(2 digits) "." build(4).
  std::function<std::wstring()> appVersion;
  // A readable Windows version text for the INI header.
  std::function<std::wstring()> windowsVersion;
  // Local date and time for the INI header.
  std::function<SYSTEMTIME()> localTime;

  // The screen as last measured: the virtual screen's rectangle, the DPI and
  // the number of the monitor that holds the main window.
  std::function<RECT()> virtualScreen;
  std::function<int()> screenDpi;
  std::function<int()> mainWindowMonitor;
  // True while the main window is closing.
  std::function<bool()> appExiting;
  // The file of the innermost running script ("" when none).
  std::function<std::wstring()> innermostScriptFile;
  // After a load: recomputes the mask of disabled features from the loaded
  // settings ("ModulesOff" among them).
  std::function<void()> recomputeDisabledFeatures;
  // Before a save: copies the live window state (position, start path, tabs,
  // focus, tree paths) into the setting variables. Set by the main window.
  std::function<void()> refreshStateForSave;

  // Folders set at start-up (each with a trailing backslash).
  std::wstring appDataFolder;   // where "Norvanta.ini" lives
  std::wstring paneDataRoot;    // the per-pane data folders go below it
  std::wstring catalogsFolder;  // the data folder's "Catalogs\"
  std::wstring programFolder;   // where the program runs from
  std::wstring configBaseName = L"Norvanta";
  // The main window has finished its start-up steps.
  bool startupFinished = false;
  // The highest index of the list date formats; a pane's "Date" is lowered
  // to it on load.
  int listDateFormatsUpperBound = 32767;
  // A path in portable form relative to `base` (driveOnly: relative to the
  // drive only). The default keeps paths outside `base` unchanged.
  std::function<std::wstring(const std::wstring& path, const std::wstring& base, bool driveOnly)>
      makePortablePath;

  // The screen at start-up: a large work area, and DPI / 96.
  bool largeScreen = false;
  double displayScale = 1.0;
};

// The process's services; every member is set to a working default.
StoreServices& Store();

// Restores the defaults (tests call this after replacing members).
void ResetStoreServices();

}  // namespace nv
