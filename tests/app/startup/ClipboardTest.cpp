#include "app/startup/AppGlobals.h"
#include "app/util/MsgBox.h"
#include "Fixture.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {
std::wstring g_status;
void Status(const std::wstring& s) { g_status = s; }
}  // namespace

TEST(Clipboard, WritesReadsAndAppends) {
  ASSERT_TRUE(SetClipboardText(L"Hello World"));
  EXPECT_EQ(ClipboardGetText(5), L"Hello...");
  EXPECT_EQ(ClipboardGetText(0), L"Hello World");
  ASSERT_TRUE(CopyToClipboard(L"A"));
  ASSERT_TRUE(CopyToClipboard(L"B", true, true));
  EXPECT_EQ(ClipboardGetText(), L"A\r\nB");
  ASSERT_TRUE(CopyToClipboard(std::wstring(L"x\0y", 3)));
  EXPECT_EQ(ClipboardGetText(), L"xy");
  EXPECT_FALSE(SetClipboardText(L""));
  EXPECT_EQ(ClipboardGetText(), L"");
}

TEST(Clipboard, StatusSaysCopiedOnlyWhenTheCopyWorked) {
  SetStatusTextSink(&Status);
  EXPECT_TRUE(CopyToClipboard(L"ok", false, false, true));
  EXPECT_EQ(g_status, L"copied text: ok");
  ASSERT_TRUE(OpenCloseClipboard(true));
  EXPECT_FALSE(OpenCloseClipboard(true));  // never opened twice
  EXPECT_FALSE(CopyToClipboard(L"blocked", false, false, true));
  EXPECT_EQ(g_status.find(L"copied"), std::wstring::npos);
  OpenCloseClipboard(false);
  SetStatusTextSink(nullptr);
}

TEST(MsgBoxApp, OwnerAndTitleRules) {
  apptest::BoxAnswers boxes(IDYES);
  AppVerMajor = 25; AppVerMinor = 3; AppVerRevision = 100;
  ResetAppVersionCache();
  HWND fake = ::GetDesktopWindow();
  SetMainWindowHandle(fake);
  StartupFinished = false;
  EXPECT_EQ(MsgBoxApp(L"p", MB_YESNO), IDYES);
  EXPECT_EQ(boxes.calls[0].owner, nullptr);
  EXPECT_EQ(boxes.calls[0].title, L"Norvanta 25.03.0100");
  StartupFinished = true;
  MsgBoxApp(L"p", MB_OK, L"T");
  EXPECT_EQ(boxes.calls[1].owner, fake);
  EXPECT_EQ(boxes.calls[1].title, L"T");
  StartupFinished = false;
  SetMainWindowHandle(nullptr);
  ResetAppVersionCache();
}
