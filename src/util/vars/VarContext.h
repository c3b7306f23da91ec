#pragma once
// What the variable resolver reads: the panes of the main window (through
// small views the main window provides), the context values that starters
// of custom columns, scripts, events and drops set around a run, and the
// families of variables that other parts of the program resolve.
#include "platform/Win.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// The list pane as the resolver sees it.
class ListPaneView {
public:
  virtual ~ListPaneView() = default;
  virtual std::wstring Path() const = 0;
  virtual std::wstring PathSpecial() const = 0;
  virtual bool UseContentFolder() const = 0;
  virtual std::wstring CurrentFolder() const = 0;
  virtual bool HasFocusedItem() const = 0;
  // position -1: the focused item.
  virtual std::wstring GetItemPath(int position) const = 0;
  virtual int GetItemIDAt(int position) const = 0;
  // index 0: the first selected item.
  virtual std::wstring GetSelectedItem(int index) const = 0;
  // Full paths of the selected (or all) items in list order.
  virtual std::vector<std::wstring> ItemPaths(bool all) const = 0;
};

class TreePaneView {
public:
  virtual ~TreePaneView() = default;
  virtual bool TreeFocused() const = 0;
  virtual std::wstring NodePath(int index) const = 0;  // -1: the selected node
  virtual std::wstring SelectedNodePath() const = 0;
};

class TabBarView {
public:
  virtual ~TabBarView() = default;
  virtual int ActiveTab() const = 0;
  virtual std::wstring TabCaption(int index) const = 0;
};

// Kinds of list items that have no extension and no size.
inline bool IsKindWithoutExtension(int kind) { return kind == 2 || kind == 4; }

// Provided by the main window; empty functions mean "not there yet".
struct ResolverHost {
  // name: "" or "a" the active pane, "i" the inactive one, "1", "2".
  std::function<ListPaneView*(std::wstring_view name)> getListPane;
  std::function<TreePaneView*()> getTreePane;
  std::function<TabBarView*(std::wstring_view name)> getTabBar;
  std::function<std::wstring()> curItemPrev;              // the previous current item
  std::function<std::wstring(int pane)> previousLocation;  // empty when none
  HWND mainWindow = nullptr;
};
ResolverHost& VarHost();

// Families resolved by other parts of the program. An empty function
// leaves the family's forms in the text.
struct ResolverServices {
  std::function<std::wstring(std::wstring_view prefix, const std::wstring& text, std::wstring_view item, bool flag)>
      resolvePropVariables;
  std::function<std::wstring(const std::wstring& text)> resolvePermVariables;
  std::function<std::wstring(const std::wstring& text, std::wstring_view item)> resolveItemDateVariables;
  // ResolveDateVariablesFor(text, name, item, kind)
  std::function<std::wstring(const std::wstring& text, std::wstring_view name, std::wstring_view item,
                             std::wstring_view kind)>
      resolveDateVariablesFor;
  std::function<std::wstring(const std::wstring& text)> resolvePadVariables;
  std::function<std::wstring(const std::wstring& text, std::wstring_view name, std::wstring_view item, bool flag)>
      resolveVersionVariables;
  // One pass over the "<get " forms; may set stop.
  std::function<std::wstring(const std::wstring& text, std::wstring_view prefix, bool& stop)> resolveGetVariables;
  // The clipboard as text (files one a line); replaced by tests.
  std::function<std::wstring(std::wstring_view separator)> clipboardText;
  // Reads a whole text file; false when it cannot be read.
  std::function<bool(const std::wstring& path, std::wstring& text)> readTextFile;
};
ResolverServices& VarServices();
// The services as the program starts with them (tests restore these).
ResolverServices DefaultResolverServices();

// Values a custom column's computation sets around its script.
struct CustomColumnContext {
  std::wstring itemTexts[3];   // full path, cell text, column caption
  long attributes = 0;
  double size = -1;
  long index = -1;
  bool selected = true;
  long trigger = 0;
};
CustomColumnContext& CustomColumn();
void ResetCustomColumn();

// What started the current script or command run.
struct ScriptRunContext {
  long code = 0;               // 16: extra column script, 32: hover-button script
  int extraColumnIndex = 0;
  std::wstring contextPath;    // path of the hover-button script
};
ScriptRunContext& ScriptRun();
// Popup-list texts of the extra columns, by index.
std::vector<std::wstring>& ExtraColumnPopupLists();

// Tables an event or a command fills before it resolves a text.
struct EventContext {
  std::vector<std::wstring> pathChange = std::vector<std::wstring>(4);  // new, new special, old, drive
  std::vector<std::wstring> click = std::vector<std::wstring>(5);
  std::vector<std::wstring> fileOp = std::vector<std::wstring>(6);
  std::vector<std::wstring> tagged = std::vector<std::wstring>(3);      // item, cell, column
  std::wstring dropList;       // dropped paths separated by NUL
  std::wstring pfaItem, pfaItems;
};
EventContext& Events();

}  // namespace nv
