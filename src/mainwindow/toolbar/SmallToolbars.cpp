#include "mainwindow/toolbar/SmallToolbars.h"
#include "app/ErrorReport.h"
#include "controls/dialogs/Tr.h"
#include "controls/forms/Scale.h"
#include "mainwindow/title/AccessFlags.h"
#include "settings/GeneralMoreVars.h"
#include "settings/LayoutKeys.h"
#include "settings/keys/SettingVars.h"
#include <cmath>
#include <vector>

namespace nv {

namespace {

struct SmallButton {
  const wchar_t* key;
  std::wstring caption, tip;
};

// "Play/Pause (Space)": the interface text and the key's name.
std::wstring WithKey(const wchar_t* english, const wchar_t* keyName) {
  return Tr(english) + L" (" + keyName + L")";
}

// A field toolbar: attached to the window, small metrics, its buttons in order.
std::unique_ptr<CToolbar2> MakeFieldToolbar(HWND window, const SmallToolbarState& s,
                                            const std::vector<SmallButton>& buttons, const wchar_t* layout,
                                            bool autoPlayChecked = false) {
  auto tb = std::make_unique<CToolbar2>();
  if (!tb->Attach(window, false, L"")) RaiseError(5, L"The toolbar window could not be created.");
  tb->InitToolbar(SmallToolbarMetrics(s));
  for (const SmallButton& b : buttons) {
    ButtonSpec spec;
    spec.key = b.key;
    spec.caption = b.caption;
    spec.tooltip = b.tip;
    spec.state = (autoPlayChecked && spec.key == L"mauto") ? -1 : 0;
    tb->AddButton(spec);
  }
  tb->ArrangeButtons(layout, false, false, false, false);
  return tb;
}

int HalfAirPixels(int air) { return static_cast<int>(std::nearbyint(air * 0.5)); }  // halves to even

}  // namespace

SmallToolbarState SmallToolbarStateFromSettings() {
  SmallToolbarState s;
  s.stretch = ScreenScale();
  s.controlSmallIconSize = Scaled(16);
  s.airPixels = LayoutKeys.AirPixels;
  s.toolbarStyle = general::ToolbarStyle;
  s.autoPlay = settings::AutoPlay == 1;
  s.showInfoPanel = LayoutKeys.ShowInfoPanel;
  s.backgroundJobs = settings::FopInBackground == 1;
  s.showStatusbar = LayoutKeys.ShowStatusbar;
  s.showStatusbarButtons = LayoutKeys.ShowStatusbarButtons;
  s.accessControl = IsGlobalFlagSet(31);
  return s;
}

ToolbarMetrics SmallToolbarMetrics(const SmallToolbarState& s) {
  ToolbarMetrics m;
  m.marginLeft = 1;
  m.marginRight = 1;
  m.heightBase = 15;
  m.iconSize = 16;
  m.splitPartWidth = 10;
  m.faceInsetTop = 1;
  m.faceInsetBottom = 1;
  m.style = s.toolbarStyle;
  m.zoom = s.stretch;
  return m;
}

ToolbarMetrics StatusToolbarMetrics(const SmallToolbarState& s) {
  const int r = HalfAirPixels(s.airPixels);
  ToolbarMetrics m;
  m.iconOffsetX = m.iconOffsetY = r;
  m.style = s.toolbarStyle;
  m.faceInsetTop = m.faceInsetBottom = 1;
  if (s.stretch >= 1.5) {
    m.marginLeft = 0;
    m.marginRight = 2;
    m.heightBase = m.iconSize = 24 + s.airPixels;
    m.splitPartWidth = 14;
    m.imageStyle = 1;
    m.zoom = s.controlSmallIconSize / 24.0;
  } else {
    m.marginLeft = 2;
    m.marginRight = 0;
    m.heightBase = 13 + s.airPixels;
    m.iconSize = 16 + s.airPixels;
    m.splitPartWidth = 10;
    m.faceInsetTop = m.faceInsetBottom = 0;
    m.layoutFlag = true;
    m.zoom = s.stretch;
  }
  return m;
}

void CreateSmallToolbars(HWND window, const SmallToolbarState& s, SmallToolbars& out) {
  int statement = 2;
  try {
    const std::wstring datePicker = Tr(L"Date Picker"), menu = Tr(L"Menu");
    out.tbDateRange = MakeFieldToolbar(window, s, {{L"datepick", datePicker, datePicker},
                                                   {L"popup", menu, Tr(L"Predefined Intervals")}},
                                       L"datepick,popup");
    statement = 3;
    out.tbDatePick = MakeFieldToolbar(window, s, {{L"datepick", datePicker, datePicker}}, L"datepick");
    statement = 4;
    out.tbPreviewMenu = MakeFieldToolbar(window, s, {{L"popup", menu, L""}}, L"popup");
    statement = 5;
    const std::wstring play = WithKey(L"Play/Pause", L"Space");
    out.tbMedia = MakeFieldToolbar(window, s,
                                   {{L"mplay", play, L""}, {L"mpause", play, L""},
                                    {L"mstop", WithKey(L"Stop", L"Shift+Space"), L""},
                                    {L"mauto", Tr(L"Autoplay"), L""}},
                                   L"mplay,mpause,mstop,mauto", s.autoPlay);
    statement = 6;
    out.tbRawViewMenu = MakeFieldToolbar(window, s, {{L"popup", menu, L""}}, L"popup");

    statement = 7;
    auto tb = std::make_unique<CToolbar2>();
    if (!tb->Attach(window, true, L"")) RaiseError(5, L"The toolbar window could not be created.");
    tb->InitToolbar(StatusToolbarMetrics(s));
    ButtonSpec ip;
    ip.key = L"ip";
    ip.caption = Tr(L"Toggle Info Panel");
    ip.imageKey = s.showInfoPanel ? L"ipdown" : L"ip";
    tb->AddButton(ip);
    ButtonSpec bj;
    bj.key = L"bj";
    bj.caption = Tr(L"Background Jobs");
    bj.imageKey = L"oks";
    bj.enabled = s.backgroundJobs;   // background processing switched off
    tb->AddButton(bj);
    if (s.accessControl) {
      ButtonSpec ac;
      ac.key = L"ac";
      ac.caption = Tr(L"Access Control");
      ac.darkImageKey = L"acdark";
      tb->AddButton(ac);
      tb->ArrangeButtons(L"bj,ac,ip", false, false, false, false);
    } else {
      tb->ArrangeButtons(L"bj,ip", false, false, false, false);
    }
    tb->SetVisible(s.showStatusbar && s.showStatusbarButtons);
    tb->Rearrange(false, true, false, false, true, false);
    out.tbStatus = std::move(tb);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"InTB", statement);
  }
}

}  // namespace nv
