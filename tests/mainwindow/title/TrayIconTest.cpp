#include "mainwindow/title/TrayIcon.h"

#include "mainwindow/title/AccessFlags.h"
#include "app/startup/AdminFile.h"
#include <gtest/gtest.h>
#include <vector>

using namespace nv;

TEST(TrayIcon, TipTextIsCutAfter61Characters) {
  EXPECT_EQ(TrayTipText(std::wstring(61, L'a')), std::wstring(61, L'a'));
  EXPECT_EQ(TrayTipText(std::wstring(62, L'a')), std::wstring(61, L'a') + L"...");
  EXPECT_EQ(TrayTipText(L"\u0416 wide"), L"\u0416 wide");
}

TEST(TrayIcon, WindowHidesOnlyOnceTheIconIsThere) {
  HWND w = ::CreateWindowExW(0, L"STATIC", L"t", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  std::vector<NOTIFYICONDATAW> calls;
  BOOL answer = FALSE;
  SetTrayShellCall([&](DWORD, NOTIFYICONDATAW* r) {
    calls.push_back(*r);
    return answer;
  });
  EXPECT_FALSE(HideToTray(w, nullptr, L"refused"));  // no notification area
  EXPECT_TRUE(::IsWindowVisible(w));
  EXPECT_FALSE(IsTrayIconShown());
  EXPECT_STREQ(NotifyIconRecord().szTip, L"refused");  // the tip is kept
  EXPECT_EQ(SetTrayTip(L"later"), FALSE);
  EXPECT_STREQ(NotifyIconRecord().szTip, L"later");
  EXPECT_EQ(calls.size(), 1u);

  answer = TRUE;
  EXPECT_TRUE(HideToTray(w, nullptr, L"shown"));
  EXPECT_FALSE(::IsWindowVisible(w));
  EXPECT_TRUE(IsTrayIconShown());
  EXPECT_EQ(calls.back().uCallbackMessage, kTrayCallbackMessage);
  EXPECT_GE(calls.back().uCallbackMessage, static_cast<UINT>(WM_APP));
  EXPECT_EQ(calls.back().cbSize, sizeof(NOTIFYICONDATAW));
  RemoveTrayIcon();
  EXPECT_FALSE(IsTrayIconShown());
  SetTrayShellCall({});
  ::DestroyWindow(w);
}

TEST(AccessFlags, ListingSwitchesAndAccessTest) {
  SetListingAttributeFilter({true, true, true, true, true, true, true, true});
  EXPECT_EQ(ListAttributeMask, 0xFFFFFFFFu);
  EXPECT_EQ(DriveTestSkipFlags, (std::array<bool, 2>{false, false}));
  EXPECT_FALSE(PassesListAttributeFilter(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  EXPECT_TRUE(PassesListAttributeFilter(FILE_ATTRIBUTE_HIDDEN));

  SetListingAttributeFilter({true, false, false, false, false, true, false, true});
  EXPECT_FALSE(PassesListAttributeFilter(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
  EXPECT_FALSE(PassesListAttributeFilter(FILE_ATTRIBUTE_SYSTEM));
  EXPECT_TRUE(PassesListAttributeFilter(FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(DriveTestSkipFlags, (std::array<bool, 2>{true, false}));

  AccessControlMask = 16;
  EXPECT_FALSE(IsGlobalFlagSet(0));
  EXPECT_FALSE(IsGlobalFlagSet(3));
  EXPECT_TRUE(IsGlobalFlagSet(31));
  AccessControlMask = 0;
}
