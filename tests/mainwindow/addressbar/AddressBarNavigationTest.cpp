// The address bar over the window's real navigation: a relative text is
// gone to and replaced by the folder the pane now shows; a missing location
// keeps the typed text and stays out of the history.
#include "app/util/MsgBox.h"
#include "mainwindow/addressbar/AddressBar.h"
#include "mainwindow/navigate/Navigation.h"
#include "platform/Unique.h"
#include "testing/Harness.h"
#include "util/paths/PathText.h"
#include <gtest/gtest.h>

using namespace nvtest;

namespace nv {
namespace {

TEST(AddressBarNavigation, RelativeAndMissingLocations) {
  const std::wstring root = ScratchDir() + L"\\abnav", sub = root + L"\\Sub";
  ::CreateDirectoryW(root.c_str(), nullptr);
  ::CreateDirectoryW(sub.c_str(), nullptr);
  TabListModel pane1, pane2;
  pane1.Insert(root, true, -1, -1);
  pane2.Insert(L"C:\\", true, -1, -1);
  Navigation nav;
  nav.tabs.panes = {&pane1, &pane2};
  nav.tabs.modifiers = [] { return 0; };
  std::wstring shown = root;
  nav.fillList = [&](int, const ListFill& fill) {
      const std::wstring& real = fill.real;
    shown = real;
    return true;
  };
  nav.showMissing = [](int, const std::wstring&, const std::wstring&) {};
  nav.listPath = [&](int) { return shown; };
  std::vector<std::wstring> messages;
  SetMessageBoxHook([&](const MessageBoxCall& c) -> std::optional<int> {
    messages.push_back(c.prompt);
    return IDOK;
  });

  UniqueWindow form(::CreateWindowExW(0, L"STATIC", L"address bar navigation", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60,
                                      60, 480, 100, nullptr, nullptr, nullptr, nullptr));
  HWND owner = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 10, 10, 440, 24, form.get(),
                                 nullptr, nullptr, nullptr);
  CDropDown field;
  ASSERT_TRUE(field.InitDropDown(owner));
  AddressBarServices services;
  UseNavigation(services, nav);
  AddressBar bar(field, std::move(services));
  bar.ShowLocation(root);

  field.SetText(L"Sub");
  SendKey(field.EditHwnd(), VK_RETURN);
  EXPECT_TRUE(IsSamePath(shown, sub));
  EXPECT_TRUE(IsSamePath(field.Text(), sub)) << "the bar shows the folder gone to";
  ASSERT_EQ(field.ItemCount(), 1);
  EXPECT_TRUE(IsSamePath(field.Items()[0], sub));

  field.SetText(root + L"\\Nowhere");
  SendKey(field.EditHwnd(), VK_RETURN);
  EXPECT_EQ(messages.size(), 1u) << "navigation reports the missing location itself";
  EXPECT_EQ(field.Text(), root + L"\\Nowhere");
  EXPECT_EQ(field.ItemCount(), 1);
  SetMessageBoxHook({});
}

}  // namespace
}  // namespace nv
