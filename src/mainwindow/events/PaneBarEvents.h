#pragma once
// The events of a pane's tab bar and breadcrumb bar, forwarded with the
// pane they came from to the one owner that handles both panes' bars.
#include "mainwindow/crumb/CrumbTypes.h"
#include "mainwindow/tabbar/TabLiteEvents.h"
#include "platform/Win.h"
#include <functional>
#include <string>
#include <vector>

namespace nv {

class CCrumb;

// The mouse position in screen pixels while a tab is dragged (GetCursorPos;
// tests replace it, since synthetic input does not move the cursor).
std::function<bool(POINT&)>& TabDragCursorPos();
// Carries out items dropped onto a tab's location (copy, move, link or the
// drop menu, by the drag cursor); true when it took them. Empty until a file
// operation service installs it: until then a tab refuses dropped items.
using TabItemsDropHandler = std::function<bool(int pane, const std::wstring& target,
                                               const std::vector<std::wstring>& items, std::int32_t effect,
                                               int cursor)>;
TabItemsDropHandler& TabItemsDrop();

// Pane indices are 0 and 1; tab indices 0-based, -1 none.
class PaneBarOwner {
public:
  virtual ~PaneBarOwner() = default;
  virtual void TabSelected(int pane, int oldIndex, int newIndex, bool activate) = 0;
  // A release over a tab (or white space: tab -1, or the "+" button).
  virtual void TabMouseUp(int pane, int button, unsigned shift, int tab, bool onIcon, bool onPlusButton) = 0;
  virtual void TabBarWhiteClick(int pane, int button) = 0;
  virtual void TabBarDblClick(int pane, int tab) = 0;
  virtual void TabBarMouseDown(int pane, bool& cancel) = 0;
  virtual void TabCloseClick(int pane, int tab, bool& cancel) = 0;
  virtual void TabRemoved(int pane, std::int32_t id, std::int32_t mode) = 0;
  virtual void TabsReordered(int pane) = 0;
  // A tab of the pane's bar is being dragged / was released (tab: its index
  // now; shift: the keys held at the release).
  virtual void TabDragMove(int pane) = 0;
  virtual void TabDragEnd(int pane, int tab, unsigned shift) = 0;
  // Data dragged over the pane's bar (state 0 enter, 1 leave, 2 over; tab
  // -1 = white space): effect in, what the bar proposes; out, what a drop does.
  virtual void TabBarDragOver(int pane, int tab, IDataObject* data, std::int32_t& effect, std::int32_t allowed,
                              int button, unsigned shift, int state) = 0;
  virtual void TabBarDragDrop(int pane, int dropTab, int targetTab, IDataObject* data, std::int32_t& effect) = 0;
  // The mouse left the bar (hoverEnd: it left the tabs for the white space).
  virtual void TabBarMouseLeave(int pane, bool hoverEnd) = 0;
  // A breadcrumb location chosen; flags: 4 new tab, 8 other pane.
  virtual void CrumbNavigate(int pane, const std::wstring& path, int flags) = 0;
  virtual void CrumbNavButton(int pane, int id) = 0;
};

class TabBarSink : public TabLiteEvents {
public:
  TabBarSink(PaneBarOwner& owner, int pane) : owner_(owner), pane_(pane) {}
  void TabChanged(std::int32_t& now, std::int32_t& previous, bool& flagA, bool&) override {
    owner_.TabSelected(pane_, previous, now, flagA);
  }
  void TabClick(std::int16_t& button, std::int16_t& shift, std::int32_t& tab, bool& overIcon, bool& isNewTabButton,
                bool&) override {
    owner_.TabMouseUp(pane_, button, static_cast<unsigned>(shift), tab, overIcon, isNewTabButton);
  }
  void TabBarClick(std::int16_t& button, std::int16_t&) override { owner_.TabBarWhiteClick(pane_, button); }
  void TabBarDblClick(std::int32_t& tab, bool& onEmpty, bool& onButton) override {
    if (!onButton) owner_.TabBarDblClick(pane_, onEmpty ? -1 : tab);
  }
  void TabBarMouseDown(std::int16_t&, bool, bool&, bool&) override {
    bool cancel = false;
    owner_.TabBarMouseDown(pane_, cancel);
  }
  void TabCloseClick(std::int32_t& tab, bool& cancel) override { owner_.TabCloseClick(pane_, tab, cancel); }
  void TabRemoved(std::int32_t& id, std::int32_t& mode) override { owner_.TabRemoved(pane_, id, mode); }
  void TabsReordered() override { owner_.TabsReordered(pane_); }
  void TabDragMove(std::int32_t&, std::int16_t&) override { owner_.TabDragMove(pane_); }
  void TabBarMouseLeave() override { owner_.TabBarMouseLeave(pane_, false); }
  void TabHoverEnd() override { owner_.TabBarMouseLeave(pane_, true); }
  void TabDragOver(std::int32_t& tab, void* data, std::int32_t& effect, std::int32_t& allowed, std::int16_t& button,
                   std::int16_t& shift, std::int16_t& state) override {
    owner_.TabBarDragOver(pane_, tab, static_cast<IDataObject*>(data), effect, allowed, button,
                          static_cast<unsigned>(shift), state);
  }
  void TabDrop(std::int32_t& tab, std::int32_t& dragOverTab, void* data, std::int32_t& effect) override {
    owner_.TabBarDragDrop(pane_, tab, dragOverTab, static_cast<IDataObject*>(data), effect);
  }
  void TabDragEnd(std::int32_t& tab, std::int16_t& shift) override {
    owner_.TabDragEnd(pane_, tab, static_cast<unsigned>(shift));
  }

private:
  PaneBarOwner& owner_;
  int pane_;
};

class CrumbSink : public CrumbEvents {
public:
  CrumbSink(PaneBarOwner& owner, int pane) : owner_(owner), pane_(pane) {}
  void NavigateTo(std::wstring& path, std::int32_t flags) override { owner_.CrumbNavigate(pane_, path, flags); }
  void NavButtonClick(std::int32_t& index, std::int16_t&, std::int16_t&) override {
    owner_.CrumbNavButton(pane_, index);
  }

private:
  PaneBarOwner& owner_;
  int pane_;
};

// The breadcrumb bar does not take the mouse itself yet: a left click on a
// label goes to its location (Ctrl: in a new tab), a click on a navigation
// button presses it. x, y are host pixels.
void CrumbClick(CCrumb& crumb, CrumbEvents& sink, int button, unsigned shift, int x, int y);

}  // namespace nv
