#include "mainwindow/navigate/NavTabs.h"
#include <algorithm>
#include <cwchar>

namespace nv {

int TabFlags(const NavTabs& tabs, int index) {
  return static_cast<int>(std::wcstol(tabs.Value(kTabFlags, index).c_str(), nullptr, 10));
}

bool TabHasFlag(const NavTabs& tabs, int index, int mask) { return (TabFlags(tabs, index) & mask) != 0; }

bool IsSearchResultsTab(const NavTabs& tabs, int index) {
  const std::wstring type = tabs.Value(kTabListType, index);
  return type == L"1" || type == L"7";
}

TabListModel::Tab* TabListModel::At(int index) {
  if (index == -1) index = active;
  return index >= 0 && index < TabCount() ? &tabs[index] : nullptr;
}

const TabListModel::Tab* TabListModel::At(int index) const {
  if (index == -1) index = active;
  return index >= 0 && index < TabCount() ? &tabs[index] : nullptr;
}

std::wstring TabListModel::Location(int index) const {
  const Tab* t = At(index);
  return t ? t->location : std::wstring();
}

void TabListModel::SetLocation(int index, const std::wstring& location) {
  if (Tab* t = At(index)) t->location = location;
}

std::wstring TabListModel::Value(int field, int index) const {
  const Tab* t = At(index);
  return t && field >= 0 && field < kTabFieldCount ? t->fields[field] : std::wstring();
}

void TabListModel::SetValue(int field, int index, const std::wstring& text) {
  Tab* t = At(index);
  if (t && field >= 0 && field < kTabFieldCount) t->fields[field] = text;
}

std::int32_t TabListModel::TabID(int index) const {
  const Tab* t = At(index);
  return t ? t->id : -1;
}

void TabListModel::Activate(int index) {
  if (index >= 0 && index < TabCount()) active = index;
}

int TabListModel::Insert(const std::wstring& location, bool activate, int sourceTab, int position) {
  Tab tab;
  if (const Tab* source = At(sourceTab)) tab = *source;
  tab.location = location;
  for (const Tab& t : tabs) nextId_ = std::max(nextId_, t.id + 1);
  tab.id = nextId_++;
  if (position < 0 || position > TabCount()) position = TabCount();
  tabs.insert(tabs.begin() + position, std::move(tab));
  if (active >= position) ++active;
  if (activate || active < 0) active = position;
  return position;
}

}  // namespace nv
