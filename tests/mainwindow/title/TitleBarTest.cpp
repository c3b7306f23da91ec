#include "mainwindow/title/TitleBar.h"

#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/util/MsgBox.h"
#include "mainwindow/title/TrayIcon.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include "util/text/TextCore.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {
struct Host : TitleHost {
  HWND window = ::CreateWindowExW(0, L"STATIC", L"before", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  std::wstring location = L"C:\\Work\\Reports\\";
  int listType = 0;
  bool suspended = false;
  ~Host() override { ::DestroyWindow(window); }
  HWND Window() override { return window; }
  std::wstring ActivePaneLocation() override { return location; }
  int ActiveListType() override { return listType; }
  std::wstring TabsetPath(int pane) override { return pane == 1 ? L"C:\\sets\\Right.tls" : L""; }
  bool UIUpdatesSuspended() override { return suspended; }
};

std::wstring WindowText(HWND w) {
  wchar_t b[512] = {};
  ::GetWindowTextW(w, b, 512);
  return b;
}

struct TitleTest : ::testing::Test {
  void SetUp() override {
    AppExeName = L"Norvanta";
    IniName = L"Norvanta";
    StartMode = 0;
    AppVerMajor = 7;
    AppVerMinor = 2;
    AppVerRevision = 0;
    ResetAppVersionCache();
    AccessControlMask = 0;
    general::LastVer.clear();
    TitlebarTemplate = kDefaultTitleTemplate;
    ver = AppVersionString(true, false);
    ::SetEnvironmentVariableW(L"NV_TITLE_WORD", L"expanded");
  }
  Host host;
  TitleBar title{host};
  std::wstring ver;
};
}  // namespace

TEST_F(TitleTest, TemplatesAndPlaceholders) {
  struct Case {
    const wchar_t* exe;
    const wchar_t* templ;
    const wchar_t* location;
    std::wstring expected;
  } cases[] = {
      {L"Norvanta", L"", L"C:\\Work\\Reports\\", L"C:\\Work\\Reports - Norvanta " + ver},
      {L"Norvanta", L"<APP> <path>", L"C:\\Work", L"C:\\Work - Norvanta " + ver},
      {L"Norvanta", L"<folder> | <path> | <path> - <app>", L"C:\\Work\\Reports\\", L"Reports | C:\\Work\\Reports | <path> - Norvanta"},
      {L"Norvanta", L"<folder> - <app>", L"D:\\", L"D:\\ - Norvanta"},
      {L"nv2", L"<app> [<ini>] <tabset2>", L"C:\\x", L"nv2 = Norvanta [Norvanta.ini] Right.tls"},
      {L"NORVANTA64", L"<app>", L"C:\\x", L"NORVANTA64"},
      {L"Norvanta", L"%NV_TITLE_WORD% <folder> - <app>", L"C:\\x\\%NV_TITLE_WORD%", L"expanded %NV_TITLE_WORD% - Norvanta"},
      {L"Norvanta", L"<path> - <app>", L"C:\\%NV_TITLE_WORD%", L"C:\\%NV_TITLE_WORD% - Norvanta"},
  };
  for (const Case& c : cases) {
    AppExeName = c.exe;
    TitlebarTemplate = c.templ;
    host.location = c.location;
    EXPECT_EQ(title.UpdateTitleBar(), c.expected) << c.templ;
    EXPECT_EQ(WindowText(host.window), c.expected) << c.templ;
  }
}

TEST_F(TitleTest, LateAppPlaceholderCollapsesBlanksInTheSetting) {
  TitlebarTemplate = std::wstring(70, L'x') + L"  <path>   <app>";
  title.UpdateTitleBar();
  EXPECT_EQ(TitlebarTemplate, std::wstring(70, L'x') + L" <path> <app>");
}

TEST_F(TitleTest, ModeMarksAndOneTimeNote) {
  StartMode = kStartFresh | kStartReadOnly;
  AccessControlMask = 2;
  general::LastVer = L"0.1";
  std::wstring base = L"C:\\Work\\Reports - Norvanta " + ver + L" - [AC] - [FRESH] - [READ-ONLY]";
  EXPECT_EQ(title.UpdateTitleBar(), base);  // before the first browse: note kept back
  EXPECT_EQ(title.UpdateTitleBar({}, {}, {}, true), base + L" - upgraded from v0.1");
  EXPECT_EQ(title.UpdateTitleBar({}, {}, {}, true), base);

  TitleBar second(host);
  general::LastVer = L"999.0";
  EXPECT_EQ(second.UpdateTitleBar({}, {}, {}, true), base + L" - downgraded from v999.0");
}

TEST_F(TitleTest, SearchCaptionAndSuspendedUpdates) {
  host.listType = 1;
  EXPECT_EQ(title.UpdateTitleBar(L"C:\\Found", L"* ", L"Search: *.txt"),
            L"* Search: *.txt - C:\\Found - Norvanta " + ver);
  host.suspended = true;
  EXPECT_EQ(title.UpdateTitleBar(L"C:\\Other"), L"");
  EXPECT_EQ(WindowText(host.window), L"* Search: *.txt - C:\\Found - Norvanta " + ver);
}

TEST_F(TitleTest, TrayTipFollowsTheTitle) {
  std::wstring lastTip;
  SetTrayShellCall([&](DWORD message, NOTIFYICONDATAW* r) {
    if (message == NIM_MODIFY) lastTip = r->szTip;
    return TRUE;
  });
  std::int16_t stay = settings::StayOnTray;
  settings::StayOnTray = 1;
  title.UpdateTitleBar();
  EXPECT_EQ(lastTip, L"");  // no icon, no tip call
  ASSERT_TRUE(AddTrayIcon(host.window, nullptr, L"start"));
  host.location = L"C:\\" + std::wstring(80, L'n');
  std::wstring t = title.UpdateTitleBar();
  EXPECT_EQ(lastTip, t.substr(0, 61) + L"...");
  RemoveTrayIcon();
  settings::StayOnTray = stay;
  SetTrayShellCall({});
}
