// Breadcrumb segments for drive, network, special and virtual locations;
// navigation buttons; measuring, shortening and scrolling on a real host.
#include "controls/forms/HostWindow.h"
#include "controls/forms/Scale.h"
#include "controls/ux/CUx.h"
#include "controls/ux/Colors.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "mainwindow/crumb/CCrumb.h"
#include "mainwindow/crumb/LocationMapping.h"
#include "mainwindow/navigate/Aliases.h"
#include "settings/keys/SettingVars.h"
#include "testing/Fixtures.h"
#include "testing/Harness.h"
#include "util/paths/LocationTables.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

std::wstring Describe(const nv::CCrumb& bar) {
  std::wstring out;
  for (int i = 0; i < bar.segmentCount; ++i) {
    const nv::CrumbSegment& s = bar.segments[static_cast<size_t>(i)];
    out += s.isArrow ? L"> " + s.path : L"[" + s.caption + L"] " + s.path;
    out += L"\n";
  }
  return out;
}

class CrumbSplit : public ::testing::Test {
protected:
  void SetUp() override {
    nv::settings::CrumbCheckSubs = 0;
    nv::settings::CrumbDriveLabels = 0;
    nv::settings::CrumbDown = 0;
    nv::settings::CrumbIcon = 0;
  }
  nv::CCrumb bar;
};

TEST_F(CrumbSplit, DriveFolderGivesLabelsAndArrows) {
  const std::wstring pc = nv::SpecialNs(nv::kSfThisPC);
  bar.SetLocation(L"D:\\Data\\Photos", L"D:\\Data\\Photos", false);
  EXPECT_EQ(Describe(bar), L"> " + pc + L"\n[D:] D:\\\n> D:\\\n[Data] D:\\Data\\\n> D:\\Data\\\n[Photos] D:\\Data\\Photos\\\n> D:\\Data\\Photos\\\n");
  EXPECT_EQ(bar.segments.back().right, 0) << "not measured yet";
  bar.SetPathStyle(1, true);
  EXPECT_EQ(bar.segmentCount, 6) << "no root arrow in style 1";
}

TEST_F(CrumbSplit, AliasesAreReplacedByTheirPaths) {
  nv::AliasList() = {L"pics=D:\\Data\\Photos", L"root=D:\\"};
  struct Case { const wchar_t* in; const wchar_t* out; };
  for (const Case& c : {Case{L"@pics", L"D:\\Data\\Photos"}, Case{L"@pics\\2024", L"D:\\Data\\Photos\\2024"},
                        Case{L"@root\\x", L"D:\\x"}, Case{L"@nothing\\x", L"@nothing\\x"},
                        Case{L"pics", L"pics"}, Case{L"vi:", L"vi:"}, Case{L"@", L"@"}})
    EXPECT_EQ(nv::MapLocationPath(c.in), c.out) << c.in;
  bar.SetLocation(L"@pics", L"@pics", false);
  EXPECT_EQ(bar.displayPath, L"D:\\Data\\Photos");
  EXPECT_EQ(bar.segments[5].caption, L"Photos");
  nv::AliasList().clear();
}

TEST_F(CrumbSplit, NetworkSpecialVirtualAndEmptyLocations) {
  const std::wstring net = nv::SpecialNs(nv::kSfNetwork);
  bar.SetLocation(L"\\\\srv\\share\\x", L"\\\\srv\\share\\x", false);
  ASSERT_GE(bar.segmentCount, 5);
  EXPECT_EQ(bar.segments[1].name, net);
  EXPECT_EQ(bar.segments[3].caption, L"srv");
  EXPECT_EQ(bar.segments[3].path, L"\\\\srv\\");
  EXPECT_EQ(bar.segments[5].path, L"\\\\srv\\share\\");

  const std::wstring pc = nv::SpecialNs(nv::kSfThisPC);
  bar.SetLocation(pc, pc, false);
  ASSERT_EQ(bar.segmentCount, 3);
  EXPECT_EQ(bar.segments[1].path, pc);

  bar.SetLocation(L"vi:", L"vi:", false);
  EXPECT_TRUE(bar.isVirtualFolder);
  ASSERT_EQ(bar.segmentCount, 3);
  EXPECT_EQ(bar.segments[1].caption, L"Virtual Folder");

  bar.SetLocation(L"C:\\", L"", false);
  EXPECT_EQ(bar.segmentCount, 0) << "the second form is what is shown";
}

TEST_F(CrumbSplit, VolumePathsKeepTheirPrefix) {
  const std::wstring vol = L"\\\\?\\Volume{01234567-89ab-cdef-0123-456789abcdef}";
  bar.SetLocation(vol + L"\\dir", vol + L"\\dir", false);
  ASSERT_EQ(bar.segmentCount, 5);
  EXPECT_EQ(bar.segments[1].caption, vol);
  EXPECT_EQ(bar.segments[3].path, vol + L"\\dir\\");
}

TEST_F(CrumbSplit, TrailBeyondTheShownFolderIsMarkedAndMissingPartsEnd) {
  nv::settings::CrumbDown = 1;
  std::wstring root = nvtest::ScratchDir();
  ::CreateDirectoryW((root + L"\\a").c_str(), nullptr);
  ::CreateDirectoryW((root + L"\\a\\b").c_str(), nullptr);
  std::wstring deep = root + L"\\a\\b\\gone";
  bar.GetTrailPath = [&](const std::wstring&, int) { return deep; };
  bar.SetLocation(root + L"\\a", root + L"\\a", false);
  EXPECT_TRUE(bar.showTrail);
  ASSERT_GE(bar.trailStart, 0);
  EXPECT_EQ(bar.segments[static_cast<size_t>(bar.trailStart)].caption, L"b");
  EXPECT_EQ(bar.TrailPath(), root + L"\\a\\b\\") << "the missing folder is dropped from the trail";
  EXPECT_EQ(bar.segments.back().path, root + L"\\a\\b\\");
}

TEST_F(CrumbSplit, UnansweredButtonsGetThePreviousAnswer) {
  struct Answers : nv::CrumbEvents {
    void NavButtonQuery(std::int32_t& id, std::wstring& tip, bool& enabled) override {
      if (id == 1) {
        tip = L"Forward";
        enabled = true;
      }
    }
  } answers;
  bar.SetEvents(&answers);
  bar.QueryNavButtons();
  EXPECT_TRUE(bar.navButtons[0].disabled);
  EXPECT_EQ(bar.navButtons[0].toolTip, L"");
  EXPECT_EQ(bar.navButtons[2].toolTip, L"Forward");
  EXPECT_FALSE(bar.navButtons[4].disabled);
  bar.SetNavButton(4, L"Menu", false);
  EXPECT_TRUE(bar.navButtons[4].disabled);
  EXPECT_EQ(bar.navButtons[4].toolTip, L"Menu");
}

TEST(CrumbColors, InactiveBackgroundFollowsTheActiveOneAndDimIsHalfway) {
  nv::CCrumb bar;
  bar.SetCrumbBackColors(RGB(200, 200, 200), RGB(10, 20, 30), false);
  EXPECT_EQ(bar.inactiveColors.back, static_cast<nv::Color>(RGB(10, 20, 30)));
  bar.SetCrumbTextColors(RGB(0, 0, 0), RGB(250, 250, 250), false);
  EXPECT_EQ(bar.activeColors.dim, static_cast<nv::Color>(RGB(100, 100, 100)));
  bar.SetCrumbTextColors(RGB(100, 0, 0), -1, false);
  EXPECT_EQ(bar.inactiveColors.text, static_cast<nv::Color>(RGB(250, 250, 250)));
  EXPECT_EQ(bar.activeColors.dim, static_cast<nv::Color>(RGB(150, 100, 100)));
  bar.SetCrumbBackColors(RGB(200, 200, 200), -1, false);
  EXPECT_EQ(bar.inactiveColors.back, static_cast<nv::Color>(RGB(184, 184, 184))) << "lightness 78 scaled to 92 %";
}

class CrumbOnHost : public ::testing::Test {
protected:
  void SetUp() override {
    nv::SetScreenScaleForTesting(1.0);
    nv::settings::CrumbNav = 1;
    nv::settings::CrumbHamburgerShow = 1;
    nv::settings::CrumbIcon = 0;
    parent = ::CreateWindowExW(0, L"STATIC", L"crumb", WS_POPUP | WS_VISIBLE, 0, 0, 700, 200, nullptr, nullptr,
                               nullptr, nullptr);
    host = std::make_unique<nv::HostWindow>();
    host->Create(parent, 0, 0, 600, 24);
    bar.AttachCrumbBar(host.get(), 16);
    bar.SetCrumbBackColors(RGB(255, 255, 255), -1, false);
    bar.SetCrumbTextColors(RGB(0, 0, 0), RGB(80, 80, 80), false);
    bar.SetFont(nullptr, true);
  }
  // The bar goes before its host (members end in reverse order).
  void TearDown() override {
    ::DestroyWindow(parent);
    nv::settings::CrumbNav = 0;
    nv::settings::CrumbHamburgerShow = 0;
    nv::SetScreenScaleForTesting(0);
  }
  HWND parent = nullptr;
  std::unique_ptr<nv::HostWindow> host;
  nv::CCrumb bar;
};

TEST_F(CrumbOnHost, ButtonsAndSegmentsArePlacedLeftToRight) {
  int w = bar.navGlyphWidth + 2 * bar.navPadX;
  EXPECT_EQ(bar.navButtons[3].right, 4 * w);
  EXPECT_EQ(bar.navButtons[4].left, 4 * w + 4) << "the menu button keeps a gap";
  EXPECT_EQ(bar.navWidth, 5 * w + 8);
  bar.SetLocation(L"C:\\Windows\\System32", L"C:\\Windows\\System32", false);
  EXPECT_EQ(bar.segments[0].left, bar.navWidth);
  for (int i = 1; i < bar.segmentCount; ++i) EXPECT_EQ(bar.segments[i].left, bar.segments[i - 1].right);
  EXPECT_EQ(bar.firstVisible, 0);
  EXPECT_EQ(bar.Height(), host->hwnd() ? bar.Height() : 0);
  EXPECT_FALSE(bar.LayoutCrumbBar(false)) << "nothing changed";
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(host->hwnd(), L"crumb-drive");
}

// Style 2 draws its arrows and navigation glyphs anti-aliased: shades
// between text and background appear where style 0 has none.
TEST_F(CrumbOnHost, ChevronStyleIsAntiAliased) {
  auto shades = [&] {
    int n = 0;
    HDC dc = host->bufferDC();
    RECT rc{};
    ::GetClientRect(host->hwnd(), &rc);
    for (int y = 0; y < rc.bottom; ++y)
      for (int x = 0; x < bar.segments[2].right; ++x) {
        COLORREF c = ::GetPixel(dc, x, y);
        if (c != RGB(255, 255, 255) && c != RGB(0, 0, 0) && c != RGB(80, 80, 80)) ++n;
      }
    return n;
  };
  bar.SetLocation(L"C:\\Windows\\System32", L"C:\\Windows\\System32", false);
  std::vector<int> counts;
  for (int style : {0, 2}) {
    bar.SetPathStyle(style, true);
    bar.RedrawCrumbBar();
    nvtest::PumpUntilIdle();
    counts.push_back(shades());
    nvtest::SaveScreenshot(host->hwnd(), L"crumb-style-" + std::to_wstring(style));
  }
  EXPECT_GT(counts[1], counts[0] + 10) << counts[0] << " " << counts[1];
}

TEST_F(CrumbOnHost, NarrowBarsShortenLongCaptionsThenScroll) {
  std::wstring path = L"C:\\A folder with a long name\\Another long folder name\\short\\Twelve chars";
  bar.Move(-1, -1, 1200, -1);
  bar.SetLocation(path, path, false);
  const auto& label = bar.segments[3];
  ASSERT_FALSE(label.isArrow);
  EXPECT_EQ(label.shownCaption, label.caption) << "room enough at 1200 px";

  bar.Move(-1, -1, 330, -1);
  EXPECT_NE(bar.segments[3].shownCaption, bar.segments[3].caption);
  EXPECT_EQ(bar.segments[3].shownCaption.substr(bar.segments[3].shownCaption.size() - 3), L"...");
  EXPECT_GE(bar.segments[3].shownCaption.size(), 11u + 3u);
  EXPECT_EQ(bar.segments[9].shownCaption, L"Twelve chars") << "12 characters are never cut";
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(host->hwnd(), L"crumb-shortened");

  bar.Move(-1, -1, 200, -1);
  EXPECT_GT(bar.firstVisible, 0);
  EXPECT_GT(bar.scrollX, 0);
  EXPECT_TRUE(bar.segments[static_cast<size_t>(bar.firstVisible)].isArrow ||
              bar.firstVisible == bar.segmentCount - 1)
      << "a label is not left first while entries follow";
  nvtest::PumpUntilIdle();
  nvtest::SaveScreenshot(host->hwnd(), L"crumb-scrolled");
}

}  // namespace

namespace {

using nvtest::Pixels;

// Hovering repaints only the element under the mouse, and leaving it brings
// back exactly what the whole bar's paint drew.
TEST_F(CrumbOnHost, HoverRepaintsOnlyTheElementUnderTheMouse) {
  bar.SetHoverTracking(true);
  bar.SetLocation(L"C:\\Windows\\System32", L"C:\\Windows\\System32", false);
  nvtest::PumpUntilIdle();
  RECT all{};
  ::GetClientRect(host->hwnd(), &all);
  const std::vector<COLORREF> plain = Pixels(host->bufferDC(), all);
  const int paints = bar.PaintCount;
  const nv::CrumbSegment& label = bar.segments[2];
  const int x = (label.left + label.right) / 2, y = all.bottom / 2;
  ::SendMessageW(host->hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  EXPECT_EQ(bar.hotSegment, 2);
  EXPECT_EQ(bar.SingleElementPaintCount, 1);
  EXPECT_EQ(::GetPixel(host->bufferDC(), label.left + 1, all.bottom - 2), nv::ToRgb(nv::AdjustLightness(0xFFFFFF, -12 * 100 / 255)))
      << "the hot back";
  EXPECT_EQ(::GetPixel(host->bufferDC(), bar.segments[0].left + 1, all.bottom - 2), RGB(255, 255, 255))
      << "the other segments are left alone";
  const RECT b{bar.navButtons[0].left, bar.navButtons[0].top, bar.navButtons[0].right, bar.navButtons[0].bottom};
  ::SendMessageW(host->hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM((b.left + b.right) / 2, (b.top + b.bottom) / 2));
  EXPECT_EQ(bar.hotSegment, -1);
  EXPECT_EQ(bar.SingleElementPaintCount, bar.navButtons[0].disabled ? 2 : 3) << "the segment and the button";
  ::SendMessageW(host->hwnd(), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(bar.hotButton, -1);
  EXPECT_EQ(bar.PaintCount, paints) << "no whole-bar paint for hovering";
  EXPECT_TRUE(Pixels(host->bufferDC(), all) == plain) << "the elements look as the whole paint drew them";
}

// Chevrons end in square caps and arrow shafts end flat: a square cap
// reaches half the pen width beyond the end point.
TEST(CrumbStrokes, SquareCapsReachBeyondTheEndFlatOnesDoNot) {
  nv::UniqueDC dc(::CreateCompatibleDC(nullptr));
  nv::UniqueBitmap bmp(::CreateBitmap(40, 20, 1, 32, nullptr));
  nv::SelectGuard keep(dc.get(), bmp.get());
  for (int caps : {0, 1}) {
    RECT all{0, 0, 40, 20};
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    nv::Ux().DrawSmoothStroke(dc.get(), 10, 10, 20, 10, 0, 4.0f, 255, caps);
    const COLORREF beyond = ::GetPixel(dc.get(), 21, 10);
    if (caps == 0) EXPECT_EQ(beyond, RGB(255, 255, 255)) << "flat";
    else EXPECT_NE(beyond, RGB(255, 255, 255)) << "square";
    EXPECT_NE(::GetPixel(dc.get(), 15, 10), RGB(255, 255, 255));
  }
}

}  // namespace

namespace {

// A press draws the label pressed (moved one pixel), alone; the next move
// without the button draws it as before.
TEST_F(CrumbOnHost, APressedLabelIsDrawnPressedUntilTheButtonIsUp) {
  bar.SetHoverTracking(false);
  bar.SetLocation(L"C:\\Windows\\System32", L"C:\\Windows\\System32", false);
  nvtest::PumpUntilIdle();
  RECT all{};
  ::GetClientRect(host->hwnd(), &all);
  const std::vector<COLORREF> plain = Pixels(host->bufferDC(), all);
  int at = bar.segmentCount - 1;  // the last label ("System32")
  while (at > 0 && bar.segments[static_cast<size_t>(at)].isArrow) --at;
  const nv::CrumbSegment& label = bar.segments[static_cast<size_t>(at)];
  ASSERT_FALSE(label.isArrow);
  const int x = (label.left + label.right) / 2, y = all.bottom / 2;
  ::SendMessageW(host->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  EXPECT_EQ(bar.SingleElementPaintCount, 1);
  EXPECT_FALSE(Pixels(host->bufferDC(), all) == plain) << "drawn pressed";
  ::SendMessageW(host->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  ::SendMessageW(host->hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  EXPECT_EQ(bar.SingleElementPaintCount, 2);
  EXPECT_TRUE(Pixels(host->bufferDC(), all) == plain) << "drawn as before";
}

}  // namespace
