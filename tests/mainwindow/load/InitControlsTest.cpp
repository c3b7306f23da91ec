// The main window's own controls after a load: the boxes of the info panel
// and of the Find Files page with their first texts and read-only states,
// the image indices, the type group names, the status bar's sections and
// the live filter box in the status bar or beside the address bar.
#include "app/diag/Logs.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/util/MsgBox.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/infopanel/FindFilesControls.h"
#include "mainwindow/infopanel/InfoPanelControls.h"
#include "mainwindow/infopanel/TypeGroupNames.h"
#include "mainwindow/layout/FrameParts.h"
#include "mainwindow/load/Closing.h"
#include "mainwindow/load/ImageIndices.h"
#include "mainwindow/statusbar/StatusBarSetup.h"
#include "settings/FindKeys.h"
#include "settings/GeneralMoreVars.h"
#include "settings/GeneralVars.h"
#include "settings/LayoutKeys.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "toolbar/imgpool/CImgPool.h"
#include "platform/Unique.h"
#include "panes/list/core/CTarnList.h"
#include <gtest/gtest.h>
#include <algorithm>

using namespace nv;

namespace {

struct Loaded {
  std::unique_ptr<frmMain> frame;
  std::vector<std::wstring> names;
  bool created = false;

  explicit Loaded(const std::wstring& location) {
    SetMessageBoxHook([](const MessageBoxCall&) -> std::optional<int> { return IDOK; });
    StartupFinished = false;
    AppClosing = MainWindowUnloaded = NoSaveOnExit = false;
    StartupCommandLine = {};
    StartupCommandLine.Location = location;
    StartupStepNames.clear();
    StartupTiming = std::make_unique<CTiming>();
    StartupTiming->Start();
    settings::MiniTree = 1;
    general::WinState = 0;
    general::WinX = 10, general::WinY = 10, general::WinW = 900, general::WinH = 600;
    frame = std::make_unique<frmMain>(::GetModuleHandleW(nullptr));
    created = frame->Create();
    names = StartupStepNames;
    Closing().saveSettings = [] { return std::vector<std::wstring>{}; };
  }
  ~Loaded() {
    if (frame && frame->hwnd()) ::DestroyWindow(frame->hwnd());
    nvtest::PumpUntilIdle();
    StartupTiming.reset();
    SetMessageBoxHook({});
  }
};

RECT BoundsIn(HWND parent, HWND child) {
  RECT r{};
  ::GetWindowRect(child, &r);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool IsEditReadOnly(const CEdit& e) { return (::GetWindowLongW(e.hWnd(), GWL_STYLE) & ES_READONLY) != 0; }

std::wstring Start() {
  const std::wstring dir = nvtest::ScratchDir() + L"\\controls";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  return dir;
}

}  // namespace

TEST(InitControls, BoxesStartWithTheirStoredTextsAndStates) {
  settings::FontSample = L"The quick brown fox";
  findpanel::FindTagsLabelsText = L"Red";
  findpanel::FindTagsTagsText = L"holiday";
  findpanel::FindTagsCommentText = L"first line";
  findpanel::FindContentText = L"needle";
  findpanel::ExcludeFolders2 = {L"", L"+C:\\Windows", L"D:\\Temp"};
  LayoutKeys.ShowInfoPanel = true;
  Loaded run(Start());
  ASSERT_TRUE(run.created);
  frmMain& f = *run.frame;
  ASSERT_NE(f.InfoControls(), nullptr);
  ASSERT_NE(f.FindControls(), nullptr);
  InfoPanelControls& info = *f.InfoControls();
  FindFilesControls& find = *f.FindControls();

  struct Box {
    const char* name;
    CEdit& edit;
    std::wstring text;
    bool readOnly, active, multiLine;
  };
  const Box boxes[] = {
      {"font preview", info.FontPreviewEdit, L"The quick brown fox", false, false, false},
      {"version", info.VersionInfoEdit, L"", true, false, true},
      {"info text", info.InfoTextEdit, L"", true, false, true},
      {"tags", info.TagsEdit, L"", false, true, false},
      {"comment", info.CommentEdit, L"", false, true, true},
      {"find labels", find.FindLabelsEdit, L"Red", false, true, false},
      {"find tags", find.FindTagsEdit, L"holiday", false, true, false},
      {"find comment", find.FindCommentEdit, L"first line", false, true, true},
      {"find content", find.FindContentEdit, L"needle", false, true, true},
      {"text preview", info.TextPreviewEdit, L"", true, false, true},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    ASSERT_NE(b.edit.hWnd(), nullptr);
    EXPECT_EQ(b.edit.Text(), b.text);
    EXPECT_EQ(b.edit.ReadOnly(), b.readOnly);
    EXPECT_EQ(IsEditReadOnly(b.edit), b.readOnly);
    EXPECT_EQ(b.edit.Active(), b.active);
    EXPECT_EQ(b.edit.IsMultiLine(), b.multiLine);
  }
  // The label choice offers "None" for no label; the find boxes are fields.
  EXPECT_EQ(info.LabelDropDown.Text(), L"None");
  EXPECT_NE(find.FindNameBox.EditHwnd(), nullptr);
  EXPECT_NE(find.FindLocationBox.EditHwnd(), nullptr);
  EXPECT_EQ(find.FindNameBox.hWnd(), find.nameHost);
  // Each Find Files box on its own sub-page.
  const auto& subPages = f.Frame()->InfoPanel().Strips().FindSubPages();
  EXPECT_EQ(::GetParent(find.nameHost), subPages[kFindNameLocation]);
  EXPECT_EQ(::GetParent(find.FindLabelsEdit.host()->hwnd()), subPages[kFindTags]);
  EXPECT_EQ(::GetParent(find.FindContentEdit.host()->hwnd()), subPages[kFindContents]);
  EXPECT_EQ(::GetParent(find.excludedHost.hwnd()), subPages[kFindExcluded]);
  // The excluded folders: the ticked one marked "+" in the stored list.
  ASSERT_EQ(find.ExcludedList.ListCount(), 2);
  EXPECT_EQ(find.ExcludedList.ItemText(0), L"C:\\Windows");
  EXPECT_TRUE(find.ExcludedList.Checked(0));
  EXPECT_EQ(find.ExcludedList.ItemText(1), L"D:\\Temp");
  EXPECT_FALSE(find.ExcludedList.Checked(1));

  // Image indices are the pool's; an alias is found after every name.
  CImgPool* pool = ImgPool();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(ImgVisualFilter, pool->FindKey(L"visualfilter"));
  EXPECT_EQ(ImgVisualFilter, pool->FindKey(L"vfset"));
  for (const auto& [key, index] : {std::pair{L"ovPlus", ImgOvPlus}, {L"ovMinusML", ImgOvMinusML}, {L"oks", ImgOks},
                                   {L"warnred", ImgWarnRed}, {L"stop", ImgStop}, {L"progressv", ImgProgress[1]}}) {
    EXPECT_GE(index, 0) << key;
    EXPECT_EQ(index, pool->FindKey(key));
  }
  EXPECT_NE(ImgProgress[0], ImgProgress[1]);
  EXPECT_EQ(pool->FindKey(L"tundra"), pool->FindKey(L"coffee"));
  EXPECT_EQ(TypeGroupNames()[0], L"All types");
  EXPECT_EQ(TypeGroupNames()[13], L"Preview as thumbnail");

  // The four timing lines, in their order, before the panes.
  auto at = [&](const wchar_t* name) { return std::find(run.names.begin(), run.names.end(), name) - run.names.begin(); };
  EXPECT_LT(at(L"Init Controls"), at(L"Init Graphics"));
  EXPECT_LT(at(L"Init Graphics"), at(L"Init Tabs"));
  EXPECT_LT(at(L"Init Tabs"), at(L"Create Info Panel"));
  EXPECT_LT(at(L"Create Info Panel"), at(L"Init Panes"));
  // Boxes reaching to their page's edge follow the page when the window grows.
  const HWND tagsPage = f.Frame()->InfoPanel().Page(kPageTags);
  int lastWidth = 0;
  for (const int windowWidth : {900, 1100}) {
    ::MoveWindow(f.hwnd(), 10, 10, windowWidth, 600, TRUE);
    nvtest::PumpUntilIdle();
    RECT page{}, edit{};
    ::GetClientRect(tagsPage, &page);
    const RECT host = BoundsIn(tagsPage, info.tagsHost.hwnd());
    ::GetClientRect(info.TagsEdit.hWnd(), &edit);
    EXPECT_GT(page.right, lastWidth);
    EXPECT_EQ(host.right, page.right - Scaled(4));
    EXPECT_EQ(edit.right, host.right - host.left - 2 * ::GetSystemMetrics(SM_CXEDGE)) << "the edit fills its host";
    lastWidth = page.right;
  }
  f.Frame()->InfoPanel().SelectPage(kPageTags);
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(f.hwnd(), L"info_panel_tags");
  f.Frame()->InfoPanel().SelectPage(kPageFindFiles);
  for (const auto& [sub, name] : {std::pair{kFindTags, L"find_tags"}, {kFindExcluded, L"find_excluded"}}) {
    f.Frame()->InfoPanel().Strips().FindTabs().CurrentTab(true, sub);
    nvtest::PumpUntilIdle();
    nvtest::SaveScreenshot(f.hwnd(), name);
  }
  LayoutKeys.ShowInfoPanel = false;
  findpanel::ExcludeFolders2 = {L""};
}

TEST(InitControls, AddressBarTakesTheMainFontWhenTheSettingsSaySo) {
  MainFontName = L"Courier New";
  for (const int apply : {0, 8}) {
    SCOPED_TRACE(apply);
    LayoutKeys.ApplyFontMain = apply;
    Loaded run(Start());
    ASSERT_TRUE(run.created);
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(run.frame->Panes().AddressBar, WM_GETFONT, 0, 0));
    LOGFONTW lf{};
    ASSERT_TRUE(::GetObjectW(font, sizeof lf, &lf));
    EXPECT_EQ(std::wstring(lf.lfFaceName) == L"Courier New", apply == 8);
  }
  LayoutKeys.ApplyFontMain = 0;
  MainFontName = L"Segoe UI";
}

TEST(InitControls, DarkModeGivesPlainBorders) {
  settings::MainControlsBorderStyle = 2;
  for (const int dark : {0, 1}) {
    SCOPED_TRACE(dark);
    SetDarkModeSetting(dark);
    Loaded run(Start());
    ASSERT_TRUE(run.created);
    // The live filter box draws the visual-style frame in dark mode, whatever the setting.
    EXPECT_EQ(run.frame->Bars().LiveFilterBox->FrameStyle(), dark ? 0 : 2);
    // A one-line box with the option takes a window border in dark mode; one without keeps its own.
    // (The edit class turns WS_BORDER into its own frame: the sunken edge is what tells.)
    const auto sunken = [](const CEdit& e) {
      return (::GetWindowLongW(e.hWnd(), GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) != 0;
    };
    EXPECT_EQ(sunken(run.frame->InfoControls()->FontPreviewEdit), dark == 0);
    EXPECT_TRUE(sunken(run.frame->InfoControls()->TextPreviewEdit));
  }
  SetDarkModeSetting(-1);
  settings::MainControlsBorderStyle = 0;
}

TEST(InitControls, StatusBarSectionsAtTheScreenScale) {
  for (const double scale : {1.0, 1.5}) {
    SCOPED_TRACE(scale);
    SetScreenScaleForTesting(scale);
    Loaded run(Start());
    ASSERT_TRUE(run.created);
    CStatusBar& bar = run.frame->Bars().StatusBar;
    const StatusBarGeometry g = ComputeStatusBarGeometry(CurrentStatusBarInputs());
    EXPECT_EQ(g.barHeight, std::max(26, static_cast<int>(26 * scale)) + settings::AirPixels);
    EXPECT_EQ(bar.GetBarHeight(), g.barHeight);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bar.SectionLeft(i), g.sectionLeft[i]) << i;
    EXPECT_EQ(bar.SectionWidth(0), g.sectionWidth[0]);
    EXPECT_EQ(bar.SectionWidth(1), g.sectionWidth[1]);
    // The icon surface sits inside the bar between sections 1 and 2.
    const RECT icon = BoundsIn(bar.HostWindowHandle(), run.frame->Bars().statusIcon.hwnd());
    EXPECT_EQ(icon.left, g.iconLeft);
    EXPECT_GT(icon.left, bar.SectionLeft(1) + bar.SectionWidth(1));
    EXPECT_LT(icon.right, bar.SectionLeft(2) + 1);
    // A layout at another scale moves the sections; the message section
    // still ends with the bar.
    SetScreenScaleForTesting(scale + 0.25);
    run.frame->LayoutWindow(true);
    RECT hostRect{};
    ::GetClientRect(bar.HostWindowHandle(), &hostRect);
    EXPECT_EQ(bar.SectionLeft(2), ComputeStatusBarGeometry(CurrentStatusBarInputs()).sectionLeft[2]);
    EXPECT_EQ(bar.SectionLeft(2) + bar.SectionWidth(2), hostRect.right);
  }
  SetScreenScaleForTesting(0);
}

TEST(InitControls, LiveFilterBoxInTheStatusBarOrBesideTheAddressBar) {
  for (const bool inStatusBar : {true, false}) {
    SCOPED_TRACE(inStatusBar);
    LayoutKeys.ShowFilter = true;
    LayoutKeys.ShowAddressBar = true;
    LayoutKeys.ShowStatusbar = true;
    LayoutKeys.LiveFilterInStatusBar = inStatusBar;
    settings::ShowToolTips = 1;
    Loaded run(Start());
    ASSERT_TRUE(run.created);
    frmMain& f = *run.frame;
    const HWND w = f.hwnd();
    const HWND box = f.Bars().liveFilterHost;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(f.Bars().LiveFilterBox, nullptr);
    EXPECT_NE(f.Bars().LiveFilterBox->EditHwnd(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(box));
    EXPECT_EQ(f.Bars().LiveFilterBox->ToolTipText(), L"Live Filter Box");
    nvtest::PumpUntilIdle();
    nvtest::SaveScreenshot(w, inStatusBar ? L"live_filter_in_status_bar" : L"live_filter_beside_address_bar");
    const RECT r = BoundsIn(w, box), status = BoundsIn(w, f.Bars().statusHost.hwnd());
    const RECT address = BoundsIn(w, f.Panes().AddressBar);
    if (inStatusBar) {
      EXPECT_LE(r.right, status.left);  // left of the bar, on its row
      EXPECT_GE(r.top, status.top);
      EXPECT_LE(r.bottom, status.bottom);
    } else {
      EXPECT_GE(r.left, address.right);  // right of the address bar, on its row
      EXPECT_LT(r.top, address.bottom);
      EXPECT_LT(r.bottom, status.top);
    }
  }
  LayoutKeys.ShowFilter = false;
  LayoutKeys.LiveFilterInStatusBar = false;
}

TEST(InitControls, TypingInTheLiveFilterBoxFiltersTheActiveList) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\filtered";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  for (const wchar_t* name : {L"a.txt", L"b.txt", L"notes.md"}) {
    nv::UniqueFile file(::CreateFileW((dir + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }
  LayoutKeys.ShowFilter = true;
  Loaded run(dir);
  ASSERT_TRUE(run.created);
  CTarnList* list = run.frame->Panes().List(ActivePane);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(nvtest::PumpUntil([&] { return list->Count() == 3; }, std::chrono::milliseconds(5000)));
  // Typed: the box's edit changes as under the keyboard.
  const HWND edit = run.frame->Bars().LiveFilterBox->EditHwnd();
  ASSERT_NE(edit, nullptr);
  for (const wchar_t c : std::wstring(L"txt")) ::SendMessageW(edit, WM_CHAR, c, 0);
  EXPECT_TRUE(nvtest::PumpUntil([&] { return list->Count() == 2; }, std::chrono::milliseconds(5000)));
  EXPECT_EQ(run.frame->Nav().tabs.paneState[ActivePane].PatternText, L"txt");  // the pane keeps its pattern
  ::SetWindowTextW(edit, L"");
  EXPECT_TRUE(nvtest::PumpUntil([&] { return list->Count() == 3; }, std::chrono::milliseconds(5000)));
  LayoutKeys.ShowFilter = false;
}

TEST(InitControls, DropDownBoxesTakeTheirTypingOptionsFromTheSettings) {
  LayoutKeys.ShowFilter = true;
  for (const int on : {0, 1}) {
    SCOPED_TRACE(on);
    settings::MoveLastUsedToTop = static_cast<std::int16_t>(on);
    settings::AutoCompleteMatchFromBeginning = static_cast<std::int16_t>(on);
    settings::DCHoverSelect = static_cast<std::int16_t>(on);
    general::LiveFilterUseVFmru = static_cast<std::int16_t>(on);
    general::LiveFilterNavigationKeys = 0;
    Loaded run(Start());
    ASSERT_TRUE(run.created);
    CDropDown* address = run.frame->AddressField();
    ASSERT_NE(address, nullptr);
    FindFilesControls& find = *run.frame->FindControls();
    for (CDropDown* box : {address, &find.FindNameBox, &find.FindLocationBox}) {
      EXPECT_EQ(box->NewestFirst(), on == 1);
      EXPECT_EQ(box->SuggestMode(), on == 1 ? 0 : 1) << "0: from the beginning";
      EXPECT_EQ(box->GetBehaviour().listOptionA, on == 1);
      EXPECT_TRUE(box->GetBehaviour().matchMode);
      EXPECT_TRUE(box->ConfirmOnEnter());
    }
    EXPECT_TRUE(address->ConfirmFromMenu());
    EXPECT_FALSE(find.FindNameBox.ConfirmFromMenu());
    EXPECT_TRUE(address->GetBehaviour().suggestOneChar);
    EXPECT_FALSE(find.FindLocationBox.GetBehaviour().suggestOneChar);
    // The live filter box has a list (and a button) only with the visual filter list.
    CDropDown& filter = *run.frame->Bars().LiveFilterBox;
    EXPECT_EQ(filter.HideButton(), on == 0);
    EXPECT_EQ(filter.KeepArrowKeys(), on == 0);
    EXPECT_FALSE(filter.ConfirmOnEnter());
    EXPECT_EQ(filter.GetBehaviour().selectAllOnKeyFocus, on == 0);
  }
  settings::MoveLastUsedToTop = settings::AutoCompleteMatchFromBeginning = settings::DCHoverSelect = 0;
  general::LiveFilterUseVFmru = 0;
  LayoutKeys.ShowFilter = false;
}
