#pragma once
// The tab bar control as navigation sees it.
#include "mainwindow/navigate/NavTabs.h"
#include "mainwindow/tabbar/CTabLite.h"

namespace nv {

class TabBarTabs : public NavTabs {
public:
  explicit TabBarTabs(CTabLite& bar) : bar_(bar) {}
  int TabCount() const override { return bar_.TabCount(); }
  int ActiveTab() const override { return bar_.ActiveTabIndex(); }
  std::wstring Location(int index) const override { return bar_.GetTabLocation(index); }
  void SetLocation(int index, const std::wstring& location) override { bar_.SetTabLocation(index, location); }
  std::wstring Value(int field, int index) const override { return bar_.GetTabValue(field, index); }
  void SetValue(int field, int index, const std::wstring& text) override { bar_.SetTabValue(field, index, text); }
  std::int32_t TabID(int index) const override { return bar_.GetTabID(index); }
  void Activate(int index) override { bar_.ActivateTab(index); }
  int Insert(const std::wstring& location, bool activate, int sourceTab, int position) override {
    return bar_.InsertTab(location, bar_.NewTabID(), activate, false, sourceTab, position, false, -1);
  }

  std::int32_t IconIndex(int index) const override { return bar_.GetTabIconIndex(index); }
  void SetIconIndex(int index, std::int32_t icon) override { bar_.SetTabIconIndex(index, true, icon); }
  void SetIconKey(int index, const std::wstring& key) override { bar_.SetTabIcon(index, false, true, key); }
  std::wstring Caption(int index) const override { return bar_.GetTabCaptionTemplate(index); }

private:
  CTabLite& bar_;
};

}  // namespace nv
