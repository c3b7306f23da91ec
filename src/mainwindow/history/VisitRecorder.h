#pragma once
// Records every arrival of a pane at a location in the active pane's history
// and in the recent-locations ring, and keeps the Back and Forward buttons of
// the toolbar and the breadcrumb bar in step with the history.
#include "mainwindow/history/LocationHistory.h"
#include <string>

namespace nv {

// What recording needs of the main window.
class VisitHost {
public:
  virtual ~VisitHost() = default;
  virtual int ActivePane() = 0;                 // 0 pane 1, 1 pane 2
  virtual std::int32_t ActiveTabId() = 0;       // TabID of the active tab bar's active tab
  virtual bool MainWindowLoaded() = 0;
  virtual bool StartPathGiven() { return false; }
  virtual bool UIUpdatesSuspended() { return false; }
  virtual bool ShowCrumb() { return true; }
  // Toolbar buttons "back" and "fore"; breadcrumb navigation buttons 0 (back) and 1 (forward).
  virtual void SetToolbarNavButton(const std::wstring& /*key*/, bool /*enabled*/, const std::wstring& /*tip*/) {}
  virtual void SetCrumbNavButton(int /*index*/, bool /*enabled*/, const std::wstring& /*tip*/) {}
  // The system's recent documents; the real call unless replaced.
  virtual void AddToRecentDocs(const std::wstring& path);
};

class VisitRecorder {
public:
  explicit VisitRecorder(VisitHost& host) : host_(host) {}

  void RecordVisitedLocation(const std::wstring& location);
  void AddHistoryLocation(const std::wstring& location);
  void UpdateHistoryButtons();
  // Back (37) or forward (39) target of the active pane; 0 when none.
  std::int32_t StepTarget(int key);

  PaneHistories Histories;
  RecentLocations Recent;
  // Set around one operation each; recording skips what they cover.
  bool InHistoryJump = false;
  bool InTabSwitch = false;
  bool InResultListing = false;
  bool InListReload = false;

private:
  bool ShouldRecordHistory();
  VisitHost& host_;
};

}  // namespace nv
