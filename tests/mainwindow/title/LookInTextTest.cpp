#include "mainwindow/title/LookInText.h"

#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {
struct Displays : LookInHost, TitleHost {
  PaneLocation pane;
  bool suspended = false, follow = true;
  std::wstring crumbReal, addressText = L"C:\\Old", lookIn = L"untouched", stored, title;
  int addressTextSets = 0;
  PaneLocation& ActivePaneState() override { return pane; }
  bool UIUpdatesSuspended() override { return suspended; }
  void SetCrumbPath(const std::wstring&, const std::wstring& real) override { crumbReal = real; }
  std::wstring AddressText() override { return addressText; }
  void SetAddressText(const std::wstring& t) override {
    addressText = t;
    ++addressTextSets;
  }
  bool LookInFollowsPane() override { return follow; }
  void SetLookInFieldText(const std::wstring& t) override { lookIn = t; }
  std::wstring& StoredLookIn() override { return stored; }
  // Title side.
  HWND Window() override { return nullptr; }
  std::wstring ActivePaneLocation() override { return pane.realLocation; }
};
}  // namespace

TEST(LookInText, PublishesToEveryDisplay) {
  Displays d;
  TitleBar title(static_cast<TitleHost&>(d));
  TitlebarTemplate = L"<path> - <app>";
  SetLookInText(d, title, L"Reports", L"C:\\Work\\Reports\\");
  EXPECT_EQ(d.pane.locationPath, L"C:\\Work\\Reports");
  EXPECT_EQ(d.crumbReal, L"C:\\Work\\Reports\\");
  EXPECT_EQ(d.addressText, L"C:\\Work\\Reports\\");
  EXPECT_EQ(d.lookIn, L"C:\\Work\\Reports\\");

  // Only a trailing backslash apart: the address text stays as typed.
  d.addressText = L"C:\\Work\\Reports";
  d.addressTextSets = 0;
  d.follow = false;  // the Look In option unticked: the field keeps its text
  SetLookInText(d, title, L"Reports", L"C:\\Work\\Reports\\");
  EXPECT_EQ(d.addressTextSets, 0);
  EXPECT_EQ(d.lookIn, L"C:\\Work\\Reports\\");
  SetLookInText(d, title, L"x", L"C:\\x", {}, false, true);
  EXPECT_EQ(d.addressText, L"C:\\x");
  EXPECT_EQ(d.lookIn, L"C:\\Work\\Reports\\");
}

TEST(LookInText, BulkRebuildTouchesOnlyRecordAndCrumb) {
  Displays d;
  TitleBar title(static_cast<TitleHost&>(d));
  d.suspended = true;
  SetLookInText(d, title, L"Bulk", L"D:\\Bulk");
  EXPECT_EQ(d.pane.realLocation, L"D:\\Bulk");
  EXPECT_EQ(d.crumbReal, L"D:\\Bulk");
  EXPECT_EQ(d.addressText, L"C:\\Old");
  EXPECT_EQ(d.lookIn, L"untouched");
}
