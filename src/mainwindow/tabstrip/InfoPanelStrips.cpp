#include "mainwindow/tabstrip/InfoPanelStrips.h"
#include "app/config/StartupDefaults.h"
#include "controls/dialogs/TokenLists.h"
#include "controls/forms/Scale.h"
#include "mainwindow/layout/InfoPanelPages.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include "util/text/TextEnv.h"
#include <algorithm>

namespace nv {

namespace {
// Interface strings holding each strip's captions, split at the list separator.
constexpr int kCaptionStrings[kInfoStripCount] = {51, 52, 53};
// Design size of the two inner strips (pixels at 96 DPI): left 0, top 3.
constexpr int kInnerTop = 3, kInnerHeight = 169;
constexpr int kInnerWidth[kInfoStripCount] = {0, 710, 720};
}  // namespace

InfoPanelStrips::InfoPanelStrips(HWND panel, const std::array<HWND, 8>& pages, const InfoStripStart& start) {
  for (int i = 0; i < kInfoStripCount; ++i) {
    relays_[static_cast<size_t>(i)].owner = this;
    relays_[static_cast<size_t>(i)].strip = i;
  }
  for (HWND& page : findPages_) page = InfoPanelPages::CreateContainer(pages[kFindFilesPage], false);
  for (HWND& page : reportPages_) page = InfoPanelPages::CreateContainer(pages[kReportPage], false);

  // InfoTabs: borderless over the panel's pages; its left edge follows the
  // navigation column beside it.
  CTab2008& info = InfoTabs();
  Setup(kInfoTabs, panel, false, true, false);
  info.SetStripEdgeExtend(!(start.showNav && !start.infoPanelWide), true);
  ApplyColoursAndTabs(kInfoTabs, std::vector<HWND>(pages.begin(), pages.end()));
  RECT client{};
  ::GetClientRect(panel, &client);
  info.MoveStrip(0, 0, client.right, std::max(start.infoPanelHeight, Scaled(196)));
  Finish(kInfoTabs);
  info.CurrentTab(false, general::LastTabs[kInfoTabs]);
  info.StripVisible(start.showInfoPanel);

  // FindTabs and ReportTabs: framed, joined to the page's top edge.
  CTab2008& find = FindTabs();
  Setup(kFindTabs, pages[kFindFilesPage], true, false, true);
  find.SetFocusPageOnPaint(true);
  ApplyColoursAndTabs(kFindTabs, std::vector<HWND>(findPages_.begin(), findPages_.end()));
  find.MoveStrip(0, Scaled(kInnerTop), Scaled(kInnerWidth[kFindTabs]), Scaled(kInnerHeight));
  Finish(kFindTabs);
  find.StripVisible(true);
  find.CurrentTab(false, general::LastTabs[kFindTabs]);

  CTab2008& report = ReportTabs();
  Setup(kReportTabs, pages[kReportPage], false, false, true);
  ApplyColoursAndTabs(kReportTabs, std::vector<HWND>(reportPages_.begin(), reportPages_.end()));
  report.MoveStrip(0, Scaled(kInnerTop), Scaled(kInnerWidth[kReportTabs]), Scaled(kInnerHeight));
  Finish(kReportTabs);
  report.StripVisible(true);
  report.CurrentTab(false, general::LastTabs[kReportTabs]);
}

void InfoPanelStrips::Setup(int which, HWND parent, bool marked, bool borderless, bool joinTop) {
  HostWindow& host = hosts_[static_cast<size_t>(which)];
  host.Create(parent, 0, 0, 100, 100, WS_CHILD | WS_CLIPSIBLINGS);
  // The pages lie over the host: the host stays at the bottom of the z-order.
  ::SetWindowPos(host.hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  CTab2008& strip = Strip(which);
  strip.SetEvents(&relays_[static_cast<size_t>(which)]);
  strip.AttachStrip(&host, marked, borderless, joinTop);
}

void InfoPanelStrips::ApplyColoursAndTabs(int which, const std::vector<HWND>& pages) {
  CTab2008& strip = Strip(which);
  strip.SetStripColors(settings::ClrTabCurrentBack, settings::ClrTabOtherBack);
  strip.SetStripTextColors(settings::ClrTabCurrent, settings::ClrTabOther, false);
  const std::vector<std::wstring> captions =
      SplitText(InterfaceString(kCaptionStrings[which]), GetTextEnv().listSeparator);
  for (size_t i = 0; i < pages.size(); ++i)
    strip.AddTab(pages[i], false, false, i < captions.size() ? captions[i] : std::wstring());
}

void InfoPanelStrips::Finish(int which) {
  CTab2008& strip = Strip(which);
  strip.StripStyle(true, false, settings::TabIPVisualStyle);
  strip.SetStripAccent(settings::TabBarOptions[9] == 1, static_cast<Color>(ThemedAccentColors[0]));
}

void InfoPanelStrips::PlaceInPanel(int width, int height) { InfoTabs().MoveStrip(0, 0, width, height); }

void InfoPanelStrips::Relay::StripTabChange(std::int32_t& index, bool) {
  // Remembered for the next start.
  general::LastTabs[strip] = index;
  if (owner->onTabChange) owner->onTabChange(strip, index);
}

void InfoPanelStrips::Relay::StripTabMouseUp(std::int32_t index, std::int16_t& button, std::int16_t& shift) {
  if (owner->onTabMouseUp) owner->onTabMouseUp(strip, index, button, static_cast<unsigned>(shift));
}

void InfoPanelStrips::Relay::StripTabCtrlClick(std::int32_t index) {
  if (owner->onTabCtrlClick) owner->onTabCtrlClick(strip, index);
}

}  // namespace nv
