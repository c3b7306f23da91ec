#pragma once
// A list pane, tree and tab bar as the resolver sees them, with fixed data.
#include "util/vars/VarContext.h"

#include <map>
#include <string>
#include <vector>

namespace nv::test {

class FakePane : public ListPaneView {
public:
  std::wstring path, pathSpecial, contentFolder, focused;
  int focusedKind = 0;
  bool useContent = false;
  std::vector<std::wstring> selected, all;

  std::wstring Path() const override { return path; }
  std::wstring PathSpecial() const override { return pathSpecial.empty() ? path : pathSpecial; }
  bool UseContentFolder() const override { return useContent; }
  std::wstring CurrentFolder() const override { return useContent && !contentFolder.empty() ? contentFolder : path; }
  bool HasFocusedItem() const override { return !focused.empty(); }
  std::wstring GetItemPath(int) const override { return focused; }
  int GetItemIDAt(int) const override { return focusedKind; }
  std::wstring GetSelectedItem(int i) const override {
    return i < static_cast<int>(selected.size()) ? selected[i] : std::wstring();
  }
  std::vector<std::wstring> ItemPaths(bool allItems) const override { return allItems ? all : selected; }
};

class FakeTree : public TreePaneView {
public:
  bool focused = false;
  std::wstring selectedPath;
  bool TreeFocused() const override { return focused; }
  std::wstring NodePath(int) const override { return selectedPath; }
  std::wstring SelectedNodePath() const override { return selectedPath; }
};

class FakeTabs : public TabBarView {
public:
  std::vector<std::wstring> captions;
  int active = 0;
  int ActiveTab() const override { return active; }
  std::wstring TabCaption(int i) const override { return captions.at(i); }
};

// Two panes, a tree and a tab bar installed as the main window's.
struct FakeWindow {
  FakePane pane1, pane2;
  FakeTree tree;
  FakeTabs tabs;
  int active = 0;
  FakeWindow() {
    VarHost().getListPane = [this](std::wstring_view name) -> ListPaneView* {
      if (name == L"1") return &pane1;
      if (name == L"2") return &pane2;
      if (name == L"i") return active ? &pane1 : &pane2;
      return active ? &pane2 : &pane1;
    };
    VarHost().getTreePane = [this]() -> TreePaneView* { return &tree; };
    VarHost().getTabBar = [this](std::wstring_view) -> TabBarView* { return &tabs; };
  }
  ~FakeWindow() { VarHost() = ResolverHost{}; }
};

}  // namespace nv::test
