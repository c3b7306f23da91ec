#pragma once
// The main window's title: the user's template with the location, program,
// configuration, tabsets and version filled in, the mode marks appended,
// and once per run a note that the settings were restored, upgraded or
// downgraded. The notification-area tip follows the title.
#include "platform/Win.h"
#include <string>

namespace nv {

inline constexpr wchar_t kDefaultTitleTemplate[] = L"<path> - <app> <ver>";

// Settings and start-up values the title reads that have no other home yet:
// the settings table binds the first two to "TitlebarTemplate" and
// "WOW64DisableRedirection"; start-up sets the last two from "/title=" and
// the restore folder.
inline std::wstring TitlebarTemplate = kDefaultTitleTemplate;
inline std::int16_t WOW64DisableRedirection = 0;
inline std::wstring StartupTitle;
inline std::wstring RestoredFromPath;

// What the title needs of the main window.
class TitleHost {
public:
  virtual ~TitleHost() = default;
  virtual HWND Window() = 0;
  virtual std::wstring ActivePaneLocation() = 0;
  virtual int ActiveListType() { return 0; }  // 1 and 7: search results
  // Tabset file open in pane 0 or 1, or in the active pane for -1; "" when none.
  virtual std::wstring TabsetPath(int /*pane*/) { return {}; }
  virtual bool UIUpdatesSuspended() { return false; }
  virtual bool ObfuscateDisplay() { return false; }
  virtual bool RunsUnderWow64() { return false; }
};

// Replaces find by replacement until find no longer occurs.
std::wstring CollapseRepeats(std::wstring text, std::wstring_view find, std::wstring_view replacement);
// "<app>": the program's name, with " = Norvanta" when renamed.
std::wstring TitleAppName();

class TitleBar {
public:
  explicit TitleBar(TitleHost& host) : host_(host) {}

  // Composes the title and puts it on the window; returns it ("" when the
  // title was left alone).
  std::wstring UpdateTitleBar(std::wstring path = {}, const std::wstring& prefix = {},
                              const std::wstring& caption = {}, bool allowNote = false);

  bool OneTimeNotesShown = false;

private:
  TitleHost& host_;
};

}  // namespace nv
