#pragma once
// Going places in the active pane: a typed location (aliases, variables,
// relative paths), a path (existence, locked or free tree, tab rules) and the
// browse of the list itself.
#include "mainwindow/navigate/TabNavigation.h"
#include <functional>
#include <string>

namespace nv {

struct Navigation {
  TabNavigator tabs;  // tab bars of both panes and the tab rules
  bool lockTree = false;   // "LockTree" = 1: the tree does not follow the list

  // What navigation needs of the panes and the tree; each has a plain default.
  // Fills the pane's list from a folder; false when the folder could not be read.
  std::function<bool(int pane, const std::wstring& real, const std::wstring& display)> fillList;
  // Shows the pane's list without items: the location is missing (message
  // empty) or refused (the message says why).
  std::function<void(int pane, const std::wstring& display, const std::wstring& message)> showMissing;
  // The location the pane's list shows now.
  std::function<std::wstring(int pane)> listPath;
  // Moves the tree to a location. notInTree: the tree cannot take it;
  // directBrowse: the list is browsed directly. Unset: no tree.
  std::function<bool(const std::wstring& path, bool& notInTree, bool& directBrowse)> treeBrowseTo;
  // The pane has a new location (to be remembered with its tab and saved).
  std::function<void(int pane, const std::wstring& display)> locationShown;
  // Selects the item of that name in the pane's list.
  std::function<void(int pane, const std::wstring& name)> selectItem;
  // The base for relative typed locations (default: the active list's location).
  std::function<std::wstring()> relativeBase;

  int ActivePane() const { return tabs.activePane; }

  // Browses the active pane's list to a location; notFound: the caller could
  // not confirm it, the list shows the location as missing.
  void DB(const std::wstring& display, bool notFound);

  // Goes to a path; false when it stopped early (tab rules refused, nothing
  // to do) or failed.
  bool doGoPath(std::wstring folder, bool knownToExist = false, bool bypassTree = false);

  // Goes to a location as typed in the address bar; false when nothing was
  // gone to.
  bool doGoLocation(const std::wstring& typed);

  // The typed text made into a path: quotes and blanks trimmed, variables
  // expanded, relative locations made absolute against `base`.
  static std::wstring TypedToPath(const std::wstring& typed, const std::wstring& base);
};

}  // namespace nv
