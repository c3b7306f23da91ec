#include "mainwindow/history/VisitRecorder.h"

#include "platform/Win.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include "util/text/TextEnv.h"

namespace nv {

namespace {
constexpr std::int32_t kSavedHistoryBit = 1, kSavedTabsBit = 2, kRecentDocsBit = 2;

std::wstring NavTip(int stringIndex, const wchar_t* english, const std::wstring& path) {
  std::wstring label = InterfaceString(stringIndex);
  return (label.empty() ? std::wstring(english) : label) + path;
}
}  // namespace

void VisitHost::AddToRecentDocs(const std::wstring& path) { ::SHAddToRecentDocs(SHARD_PATHW, path.c_str()); }

bool VisitRecorder::ShouldRecordHistory() {
  if (InHistoryJump || InResultListing || InListReload) return false;
  if (host_.MainWindowLoaded()) return true;
  if (host_.StartPathGiven() && !host_.UIUpdatesSuspended()) return true;
  return settings::KeepLastPaths == 0 && settings::SaveMRULists == 1 && (settings::SavedMRULists & kSavedHistoryBit) &&
         !(settings::SavedMRULists & kSavedTabsBit);
}

void VisitRecorder::RecordVisitedLocation(const std::wstring& location) {
  if (ShouldRecordHistory()) {
    if (InTabSwitch && settings::HistoryPerTab == 1) {
      int pane = host_.ActivePane();
      std::int32_t tab = host_.ActiveTabId();
      std::int32_t found = 0;
      for (std::int32_t i = Histories.Count(pane); i >= 1 && !found; --i) {
        const HistoryEntry& e = Histories.Entry(pane, i);
        if (e.tabId == tab && IsSamePath(e.path, location)) found = i;
      }
      if (found) {
        Histories.PaneHistoryIndex[pane] = found;
        UpdateHistoryButtons();
      } else {
        AddHistoryLocation(location);
      }
    } else {
      AddHistoryLocation(location);
    }
  }
  if (host_.UIUpdatesSuspended() || InResultListing) return;
  Recent.AddRecentLocation(location);
  if (settings::AddToRecentDocs & kRecentDocsBit)
    host_.AddToRecentDocs(FixTrailingBackslash(MapSpecialRootPath(location), false));
}

void VisitRecorder::AddHistoryLocation(const std::wstring& location) {
  int pane = host_.ActivePane();
  std::int32_t n = Histories.HistoryPosition(pane, location, true, 0, host_.ActiveTabId());
  if (n <= 0) return;
  Histories.PaneHistoryIndex[pane] = n;
  if (host_.MainWindowLoaded()) UpdateHistoryButtons();
}

std::int32_t VisitRecorder::StepTarget(int key) {
  return Histories.HistoryPosition(host_.ActivePane(), {}, false, key, host_.ActiveTabId());
}

void VisitRecorder::UpdateHistoryButtons() {
  int pane = host_.ActivePane();
  std::int32_t back = 0, forward = 0;
  Histories.Targets(pane, host_.ActiveTabId(), back, forward);
  const struct {
    const wchar_t* key;
    std::int32_t target;
    int stringIndex;
    const wchar_t* english;
  } buttons[] = {{L"back", back, 207, L"Back: "}, {L"fore", forward, 208, L"Forward: "}};
  bool crumb = host_.ShowCrumb() && (settings::CrumbNav == 1 || settings::CrumbHamburgerShow == 1);
  for (int i = 0; i < 2; ++i) {
    bool enabled = buttons[i].target > 0;
    std::wstring tip =
        enabled ? NavTip(buttons[i].stringIndex, buttons[i].english, Histories.Entry(pane, buttons[i].target).path)
                : std::wstring();
    host_.SetToolbarNavButton(buttons[i].key, enabled, tip);
    if (crumb) host_.SetCrumbNavButton(i, enabled, tip);
  }
}

}  // namespace nv
