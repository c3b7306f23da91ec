#pragma once
// The active pane and dp_Pane, the one switch between the two panes. The
// main window implements PaneSwitchHost: it owns the six pane controls and
// brings the tree, texts, buttons and colours into line with the new pane.
#include "controls/ux/Colors.h"
#include "platform/Win.h"

namespace nv {

// Pane numbers here are 0 (first pane) and 1 (second pane).
struct PaneFlags {
  int Pane = 0;
  bool StartupComplete = false;
  bool ForcedPaneSwitch = false;
  bool BrowseBusy = false;
  bool ThumbsBusy = false;
  bool PaneSwitching = false;  // re-entry guard of dp_Pane
};

class PaneSwitchHost {
public:
  virtual ~PaneSwitchHost() = default;
  virtual HWND Window() = 0;
  // Sets Pane and the current list, tab bar and breadcrumb bar together.
  virtual void SetActivePane(int pane) = 0;
  // Stores what the outgoing pane keeps (find settings, tree scroll, tags)
  // and lets its list close what it has open.
  virtual void LeavePane(int /*oldPane*/) {}
  // Brings the tree, texts, info panel, buttons and colours into line.
  virtual void EnterPane(int /*newPane*/, bool /*syncTree*/) {}
  // The Escape action, which stops thumbnail creation.
  virtual void Escape() {}
};

// Makes pane `newPane` active (-1: the other pane). False when refused or failed.
bool dp_Pane(PaneSwitchHost& host, PaneFlags& flags, int newPane, bool syncTree);

// Work on the inactive pane: the other pane is current while this lives and
// the previous one again afterwards, with nothing on screen changing.
class ForcedPaneSwitch {
public:
  ForcedPaneSwitch(PaneSwitchHost& host, PaneFlags& flags);
  ~ForcedPaneSwitch();
  ForcedPaneSwitch(const ForcedPaneSwitch&) = delete;
  ForcedPaneSwitch& operator=(const ForcedPaneSwitch&) = delete;
  bool switched() const noexcept { return switched_; }

private:
  PaneSwitchHost& host_;
  PaneFlags& flags_;
  bool wasForced_;
  bool switched_;
};

// The active and the other of a pair of pane controls.
template <class T>
struct PanePair {
  T* first = nullptr;
  T* second = nullptr;
  T* Cur(int pane) const { return pane == 1 ? second : first; }
  T* Other(int pane) const { return pane == 1 ? first : second; }
};

// The shading colours of the inactive pane.
struct InactivePaneShades {
  Color back = 0, back2 = 0, contrast = 0;
};
InactivePaneShades CalcInactivePaneColors(Color inactivePane);

}  // namespace nv
