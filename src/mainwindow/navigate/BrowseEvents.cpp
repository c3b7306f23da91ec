#include "mainwindow/navigate/BrowseEvents.h"
#include "mainwindow/navigate/Navigation.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

std::array<std::wstring, 3>& BrowseEventParameters() {
  static std::array<std::wstring, 3> params;
  return params;
}

namespace {
std::wstring WithoutOneBackslash(const std::wstring& s) {
  return !s.empty() && s.back() == L'\\' ? s.substr(0, s.size() - 1) : s;
}
}  // namespace

void Navigation::RaiseBrowseEvents(bool allow, bool afterBrowse, bool painted, const std::wstring& location,
                                   const std::wstring& real, const std::wstring& display, bool paintFirst,
                                   bool pumpFirst) {
  if (!allow || !tabs.startupComplete || settings::CEASkipBrowseEvents != 0) return;
  if (IsSamePath(location, real) && !tabs.tabSwitching) return;
  if (raisingBrowseEvent_ || !fireCustomEvent) return;
  raisingBrowseEvent_ = true;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{raisingBrowseEvent_};
  BrowseEventParameters() = {WithoutOneBackslash(real), WithoutOneBackslash(display), WithoutOneBackslash(location)};
  const auto configured = [](int event) { return !settings::CEAScripts[event].empty(); };
  if (afterBrowse && painted && configured(kEventAfterPaint)) {
    if (paintFirst && paintActiveList) paintActiveList();
    if (pumpFirst && pumpMessages) pumpMessages();
    fireCustomEvent(kEventAfterPaint);
  } else if (afterBrowse && !painted && configured(kEventAfterBrowse)) {
    fireCustomEvent(kEventAfterBrowse);
  } else if (!afterBrowse && configured(kEventBeforeBrowse)) {
    fireCustomEvent(kEventBeforeBrowse);
  }
}

}  // namespace nv
