#include "mainwindow/panes/MainTips.h"
#include "app/ErrorReport.h"
#include "app/startup/AppGlobals.h"
#include "controls/forms/Scale.h"
#include "settings/FontKeys.h"
#include "settings/SectionVars.h"
#include "settings/keys/SettingVars.h"
#include <exception>
#include <string>

namespace nv {
namespace {

constexpr int kQuickTipDelay = 200;

void ReportFailure(std::wstring_view tag, int statement, const std::exception& e) {
  SetErrorFrom(e);
  ReportError(tag, statement);
}

// A plain tip for `control`, owned by the control's form, with the main
// window's width limit and margins.
void CreatePlainTip(CBalloonToolTip& tip, HWND control, int initialDelay, bool transparent) {
  tip.Balloon(0);
  tip.InitialDelay(initialDelay);
  tip.AutoPopDelay(infotips::InfoTipVisibleTime);
  tip.Transparent(transparent);
  if (!control) return;
  HWND form = ::GetAncestor(control, GA_ROOT);
  tip.CreateToolTip(control, form ? form : control);
  tip.SetMaxWidth(50, RoundToInt(800 * ScreenScale()));
  tip.SetMargins(3, 4, 3, 4);
}

double TipZoom() { return (settings::TooltipZoom > 0 ? settings::TooltipZoom : 100) / 100.0; }

}  // namespace

void MainTips::Release() {
  for (CBalloonToolTip* tip : {&ListTip1, &ListTipQuick1, &ListTip2, &ListTipQuick2, &TreeTip, &InfoPanelTip})
    tip->DestroyToolTip();
}

void CreatePaneTips(HWND host, CBalloonToolTip& first, CBalloonToolTip& second) {
  int statement = 0;
  try {
    statement = 1;
    CreatePlainTip(first, host, infotips::InfoTipDelayInitial, true);
    statement = 2;
    CreatePlainTip(second, host, kQuickTipDelay, true);
  } catch (const std::exception& e) {
    ReportFailure(L"CreatePaneTips@", statement, e);
  }
}

void CreateMainTips(MainTips& tips, const MainTipHosts& hosts) {
  CreatePaneTips(hosts.list1, tips.ListTip1, tips.ListTipQuick1);
  CreatePaneTips(hosts.list2, tips.ListTip2, tips.ListTipQuick2);
  // The tree's and the panel's tips are a step of the main window's control set-up.
  try {
    CreatePlainTip(tips.TreeTip, hosts.tree, kQuickTipDelay, false);
    CreatePlainTip(tips.InfoPanelTip, hosts.infoPanel, kQuickTipDelay, false);
  } catch (const std::exception& e) {
    ReportFailure(L"InitControls@", 25, e);
  }
}

void ApplyTipFonts(MainTips& tips) {
  int statement = 0;
  try {
    statement = 1;
    TipFontSpec main;
    main.name = MainFontName;
    main.points = MainFontSize * TipZoom();
    main.bold = MainFontBold;
    main.italic = MainFontItalic;
    statement = 2;
    for (CBalloonToolTip* tip : {&tips.ListTip1, &tips.ListTipQuick1, &tips.ListTip2, &tips.ListTipQuick2, &tips.TreeTip})
      tip->SetFont(main);
    statement = 3;
    TipFontSpec panel;
    panel.name = InterfaceFontName;
    panel.points = InterfaceFontSize * TipZoom();
    tips.InfoPanelTip.SetFont(panel);
  } catch (const std::exception& e) {
    ReportFailure(L"ApplyTipFonts@", statement, e);
  }
}

}  // namespace nv
