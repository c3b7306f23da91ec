// The main window's status bar set-up: the first call attaches the bar to
// its windows and configures the live filter box; every call sizes the bar
// and lays out its sections for the current screen, scale and settings.
#include "mainwindow/statusbar/StatusBarSetup.h"
#include "app/ErrorReport.h"
#include "app/startup/SystemMetrics.h"
#include "controls/forms/Theme.h"
#include "lang/Translate.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/infopanel/FindFilesControls.h"
#include "mainwindow/load/DropDownSettings.h"
#include "settings/FontKeys.h"
#include "settings/GeneralMoreVars.h"
#include "settings/ListSections.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>
#include <cmath>

namespace nv {
namespace {

// Normal icon, its dark-theme form, then the clear button twice.
constexpr wchar_t kLiveFilterImages[] = L"live2|live2dark|del2|del2";

void ConfigureLiveFilterBox(CDropDown& box, HWND host, const layout::LayoutSettings& s, COLORREF borderColour,
                            int barHeight, int addressBarHeight, const StatusBarInputs& in) {
  const bool offersList = general::LiveFilterUseVFmru == 1;
  box.SetHideButton(!offersList);
  // Without a list the arrow keys stay with the text (and may reach the file list).
  box.SetKeepArrowKeys(!offersList || general::LiveFilterNavigationKeys == 1);
  box.SetIconSpec(kLiveFilterImages);
  box.SetMargins(2, 0, 1, 0);
  const double imageScale = Metrics().imageScale > 0 ? Metrics().imageScale : 1.0;
  box.SetIconIsImage(imageScale >= 1.5);  // the large pictures
  box.SetIconScale(imageScale);
  const long style = DarkModeSetting() == 1 ? 0 : settings::MainControlsBorderStyle;
  box.SetFrameStyle(style, static_cast<Color>(borderColour), false);
  if (!box.InitDropDown(host)) {
    ReportError(L"SetupStatusBar@", 11, L"hwnd=" + std::to_wstring(reinterpret_cast<uintptr_t>(host)));
    return;
  }
  box.SetButtonOnLeft(false);
  if (offersList) {
    // The box offers the visual filter list, recent entries after the marker.
    box.SetSuggestOnChange(settings::AutoComplete == 1);
    ApplyHistoryOptions(box, 64);
    box.SetBehaviour(BehaviourFromSettings({true, false, false, true}));
    box.SetSuggestColor(static_cast<COLORREF>(general::clrMarkedTextWindow));
    box.SetSuggestMode(SuggestMatchModeFromSettings());
    box.SetItems(Lists().mruVisualFilter, 1);
  } else {
    // Focus by key or by mouse selects the whole pattern; nothing else.
    CDropDown::Behaviour b;
    b.selectAllOnKeyFocus = b.selectAllOnClickFocus = true;
    box.SetBehaviour(b);
  }
  // Enter neither confirms nor keeps a filter: the box filters as it is typed in.
  box.SetConfirmOptions(false, false, false);
  box.SetToolTipText(0, Translate(L"Live Filter Box"));
  const int width = LiveFilterBoxWidthFor(general::LiveFilterBoxWidth, in.screenWidth, in.scale);
  const int height = LiveFilterBoxHeightFor(barHeight, s.ShowAddressBar, s.LiveFilterInStatusBar, addressBarHeight);
  ::SetWindowPos(host, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  box.SetWidth(width);
  if (CEdit* edit = box.Edit()) edit->SetWordBreak(false, true);
  ::ShowWindow(host, s.ShowFilter ? SW_SHOWNA : SW_HIDE);
}

}  // namespace

void frmMain::SetupStatusBar(bool reLayout) {
  CStatusBar& bar = bars_.StatusBar;
  const StatusBarInputs in = CurrentStatusBarInputs();
  const StatusBarGeometry g = ComputeStatusBarGeometry(in);
  if (!reLayout) {
    bars_.statusHost.SetFont(font_.get());
    bar.AttachStatusBar(&bars_.statusHost, &bars_.statusIcon, in.iconSize);
    bar.SetStatusFont(static_cast<float>(StatusBarFontMilliSize) / 1000.0f, L"");
    bar.CreateStatusToolTip();
    RECT client{};
    ::GetClientRect(hwnd_.get(), &client);
    bar.ArrangeSections(0, 400, client.right);
  }
  bar.SetBarHeight(g.barHeight);
  bar.DefineSection(0, g.sectionLeft[0], g.sectionWidth[0], true, false);
  bar.DefineSection(1, g.sectionLeft[1], g.sectionWidth[1], true, settings::StatusBarOptions[3] == 1);
  bar.MoveIconSurface(g.iconLeft, g.iconTop, in.iconSize, in.iconSize);
  // The message section and the overlay reach to the bar's right end (a
  // kept width would overhang it once the left edge moved).
  auto restWidth = [&](int index, int left) {
    return bar.barWidth > 0 ? std::max(0, bar.barWidth - left) : bar.SectionWidth(index);
  };
  bar.DefineSection(2, g.sectionLeft[2], restWidth(2, g.sectionLeft[2]), false, false);
  bar.DefineSection(3, g.sectionLeft[3], restWidth(3, g.sectionLeft[3]), false, false);
  bar.SetBarVisible(layout_.settings.ShowStatusbar);
  if (reLayout || !bars_.LiveFilterBox || !bars_.liveFilterHost) return;
  const int addressHeight = addressField_ ? static_cast<int>(addressField_->Height()) : g.barHeight;
  ConfigureLiveFilterBox(*bars_.LiveFilterBox, bars_.liveFilterHost, layout_.settings, panes_.BorderColor(),
                         g.barHeight, addressHeight, in);
}

}  // namespace nv
