#pragma once
// The main window's Tab menu: one entry per tab command code (entry n runs
// TabCommand n), with the states it shows for the target tab.
#include "mainwindow/tabs/TabCommand.h"
#include <string>
#include <vector>

namespace nv {

struct TabMenuEntry {
  int command = 0;        // catalogue number of the command (0: the code has no entry)
  std::wstring caption;   // menu caption (English; translated when shown)
  bool enabled = true, checked = false, visible = false;
};

// What the states need beyond the tab command host.
struct TabMenuInputs {
  bool barVisible = true;          // the pane's tab bar is shown
  bool visualFilterOn = false;     // the active list has a visual filter
  int selectedCount = 0;           // selected items of the active list
};

// The entries 0..44 with their captions and catalogue numbers; codes without a
// command stay invisible.
std::vector<TabMenuEntry> TabMenuTemplate();

// Sets the enabled and checked states for the host's target tab.
void UpdateTabMenuStates(std::vector<TabMenuEntry>& menu, TabCommandHost& host, const TabMenuInputs& in);

// The menu caption of a tab command by catalogue number ("" when unknown).
std::wstring TabCommandCaption(int command);

}  // namespace nv
