#include "mainwindow/load/DropDownSettings.h"
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"

namespace nv {

CDropDown::Behaviour BehaviourFromSettings(const SelectionTail& tail) {
  using namespace settings;
  CDropDown::Behaviour b;
  b.listOptionA = DCHoverSelect == 1;
  b.listOptionB = DCSelectionLite == 1;
  b.selectAllOnKeyFocus = DCSelectAllOnFocusByKey == 1;
  b.selectAllOnClickFocus = DCSelectAllOnFocusByMouse == 1;
  b.selectAllOnSet = DCSelectAllOnItemChange == 1;
  b.selectMatchOnOpen = DCSelectMatchOnDropDown == 1;
  b.matchMode = tail.matchMode;
  b.suggestOneChar = tail.suggestOneChar;
  b.escRestores = tail.escRestores;
  b.keepSelectionOnFocus = tail.keepSelectionOnFocus;
  return b;
}

long SuggestMatchModeFromSettings() { return settings::AutoCompleteMatchFromBeginning == 0 ? 1 : 0; }

void ApplyTypingOptions(CDropDown& box, const ConfirmFlags& confirm, const SelectionTail& tail) {
  box.SetSuggestColor(static_cast<COLORREF>(general::clrMarkedTextWindow));
  box.SetConfirmOptions(confirm.onEnterOpen, confirm.fromMenu, confirm.onEnter);
  box.SetBehaviour(BehaviourFromSettings(tail));
  box.SetSuggestMode(SuggestMatchModeFromSettings());
}

}  // namespace nv
