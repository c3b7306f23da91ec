#pragma once
// The info panel's three tab strips: InfoTabs over the panel's eight pages,
// FindTabs over the eight sub-pages of the Find Files page and ReportTabs
// over the two sub-pages of the Report page. The sub-pages are made here;
// the Find Files and report controls are created on them. Each strip
// remembers its current tab in the [General] "LastTab", "LastTabFind" and
// "LastTabRep" values, so the next start reopens it.
#include "controls/forms/HostWindow.h"
#include "mainwindow/tabstrip/CTab2008.h"
#include <array>
#include <functional>
#include <vector>

namespace nv {

enum InfoStrip { kInfoTabs, kFindTabs, kReportTabs, kInfoStripCount };
inline constexpr int kFindSubPageCount = 8;    // Name & Location .. Excluded
inline constexpr int kReportSubPageCount = 2;  // Current Folder, Current List
inline constexpr int kFindFilesPage = 6, kReportPage = 7;  // pages of the panel

struct InfoStripStart {
  bool showNav = true, infoPanelWide = false, showInfoPanel = false;
  int infoPanelHeight = 0;
};

class InfoPanelStrips {
public:
  // panel: the info panel window; pages: its eight pages (children of it).
  InfoPanelStrips(HWND panel, const std::array<HWND, 8>& pages, const InfoStripStart& start);
  InfoPanelStrips(const InfoPanelStrips&) = delete;
  InfoPanelStrips& operator=(const InfoPanelStrips&) = delete;

  CTab2008& Strip(int which) { return strips_[static_cast<size_t>(which)]; }
  CTab2008& InfoTabs() { return Strip(kInfoTabs); }
  CTab2008& FindTabs() { return Strip(kFindTabs); }
  CTab2008& ReportTabs() { return Strip(kReportTabs); }
  HWND Host(int which) const { return hosts_[static_cast<size_t>(which)].hwnd(); }
  // The sub-pages (children of the Find Files and the Report page).
  const std::array<HWND, kFindSubPageCount>& FindSubPages() const { return findPages_; }
  const std::array<HWND, kReportSubPageCount>& ReportSubPages() const { return reportPages_; }

  // The panel got this client size: InfoTabs fills it.
  void PlaceInPanel(int width, int height);

  // The user made a tab current (InfoTabs: the page index).
  std::function<void(int strip, int index)> onTabChange;
  // A button released over a strip's tab row, and a Ctrl+left press
  // (index -1: beyond the last tab). What they mean is the window's business.
  std::function<void(int strip, int index, int button, unsigned shift)> onTabMouseUp;
  std::function<void(int strip, int index)> onTabCtrlClick;

private:
  struct Relay : StripEvents {
    InfoPanelStrips* owner = nullptr;
    int strip = 0;
    void StripTabChange(std::int32_t& index, bool flag) override;
    void StripTabMouseUp(std::int32_t index, std::int16_t& button, std::int16_t& shift) override;
    void StripTabCtrlClick(std::int32_t index) override;
  };
  void Setup(int which, HWND parent, bool marked, bool borderless, bool joinTop);
  void ApplyColoursAndTabs(int which, const std::vector<HWND>& pages);
  void Finish(int which);

  std::array<HostWindow, kInfoStripCount> hosts_;
  std::array<CTab2008, kInfoStripCount> strips_;
  std::array<Relay, kInfoStripCount> relays_;
  std::array<HWND, kFindSubPageCount> findPages_{};
  std::array<HWND, kReportSubPageCount> reportPages_{};
};

}  // namespace nv
