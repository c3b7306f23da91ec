// The actions between the two panes. Only showing and hiding the second
// pane (code 0) is here so far; the other codes do nothing yet.
#include "mainwindow/frmMain.h"
#include "app/access/AccessChecks.h"
#include "app/startup/AppGlobals.h"
#include "mainwindow/events/MainHosts.h"
#include "settings/LayoutKeys.h"
#include "settings/keys/SettingVars.h"

namespace nv {

void frmMain::OtherPaneAction(int code) {
  if (!StartupFinished) return;
  for (int pane = 0; pane < 2; ++pane)
    if (const CTarnList* list = panes_.List(pane); list && list->FillBusy) return;
  if (IsFeatureEnabled(kFeatDualPane, true)) return;  // switched off: the user was told
  switch (code) {
    case 0: {
      // Hiding the second pane while it is active: pane 1 stays when asked to.
      if (layout_.settings.DP && ActivePane == 1 && settings::AlwaysKeepFirstPane == 1 &&
          !dp_Pane(*switchHost_, paneFlags_, 0, true))
        SetActivePane(0);
      layout_.settings.DP = !layout_.settings.DP;
      LayoutKeys.DP = layout_.settings.DP;
      BarPanes().dualPane = layout_.settings.DP;
      LayoutWindow(true);
      return;
    }
    default: return;
  }
}

}  // namespace nv
