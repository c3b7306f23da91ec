// The second tab strip: tabs and captions, the current tab and its page,
// placement, and switching by clicks and keys with the events they raise.
#include "StripFixture.h"
#include "testing/Harness.h"
#include "util/shell/ControlText.h"
#include <gtest/gtest.h>

namespace {

using nvtest::StripTest;

TEST_F(StripTest, TabsSitSideBySideMeasuredBoldAndCaptionsFallBack) {
  strip->AttachStrip(host.get(), false, false, false);
  strip->AddTab(NewPage(), false, false, L"Name");
  strip->AddTab(NewPage(L"Framed"), true, false, L"");
  strip->AddTab(NewPage(), false, true, L"");
  strip->AddTab(NewPage(), false, false, L"");
  strip->MoveStrip(0, 0, 500, 200);
  strip->StripStyle(false, false, 2);
  ASSERT_EQ(strip->StripTabCount(), 4);
  EXPECT_EQ(strip->GetStripTabCaption(1), L"Framed") << "a page's own caption";
  EXPECT_EQ(strip->GetStripTabCaption(3), L"Tab 3");
  EXPECT_EQ(strip->GetStripTabCaption(4), L"");
  EXPECT_EQ(strip->GetStripTabCaption(-1), L"");
  EXPECT_TRUE(Tab(2).KeepBaseLine);
  // The page lost its border and, with noTabStop, its tab stop.
  EXPECT_EQ(::GetWindowLongPtrW(pages[0], GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_NE(::GetWindowLongPtrW(pages[0], GWL_STYLE) & WS_TABSTOP, 0);
  EXPECT_EQ(::GetWindowLongPtrW(pages[1], GWL_STYLE) & WS_TABSTOP, 0);

  // Every tab is as wide as its bold caption and the padding.
  NONCLIENTMETRICSW ncm{};
  ncm.cbSize = sizeof ncm;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
  ncm.lfMessageFont.lfWeight = FW_BOLD;
  nv::UniqueFont bold(::CreateFontIndirectW(&ncm.lfMessageFont));
  nv::UniqueDC dc(::CreateCompatibleDC(nullptr));
  ::SelectObject(dc.get(), bold.get());
  EXPECT_EQ(Tab(0).Left, 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Tab(i).Right - Tab(i).Left, nv::GetTextExtentWidth(dc.get(), Tab(i).Caption) + 2 * strip->TextPad) << i;
    EXPECT_EQ(Tab(i).TextLeft, Tab(i).Left + strip->TextPad + 1);
    EXPECT_EQ(Tab(i).Bottom, 24);
    if (i > 0) {
      EXPECT_EQ(Tab(i).Left, Tab(i - 1).Right);
    }
  }
  // A new caption re-measures its own tab only.
  const int before = Tab(1).Left;
  strip->SetStripTabCaption(0, L"A much longer caption");
  EXPECT_GT(Tab(0).Right, before);
  EXPECT_EQ(Tab(1).Left, before) << "later tabs move at the next layout";
  strip->RefreshStrip(true);
  EXPECT_EQ(Tab(1).Left, Tab(0).Right);
}

TEST_F(StripTest, CurrentTabWrapsAndShowsOnlyItsPage) {
  Build(0, {L"One", L"Two", L"Three", L"Four"});
  struct Case { int index, expected; } cases[] = {{2, 2}, {-1, 3}, {4, 0}, {3, 3}, {99, 0}};
  for (const Case& c : cases) {
    strip->CurrentTab(false, c.index);
    EXPECT_EQ(strip->CurrentTab(), c.expected) << c.index;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(::IsWindowVisible(pages[static_cast<size_t>(i)]) != 0, i == c.expected);
  }
  EXPECT_TRUE(events.changes.empty()) << "no event without notify";

  strip->CurrentTab(false, 3);
  strip->SelectAdjacentTab(false);
  EXPECT_EQ(strip->CurrentTab(), 0);
  strip->SelectAdjacentTab(true);
  EXPECT_EQ(strip->CurrentTab(), 3);
  EXPECT_EQ(events.changes, (std::vector<int>{0, 3}));

  // A handler that answers with another index sets it directly.
  events.assignOnChange = 1;
  strip->CurrentTab(true, 2);
  EXPECT_EQ(strip->CurrentTab(), 1);
}

TEST_F(StripTest, EmptyStripHasNoTabsToHitOrSelect) {
  strip->AttachStrip(host.get(), false, false, false);
  strip->MoveStrip(0, 0, 300, 100);
  strip->StripStyle(false, false, 2);
  strip->StripVisible(true);
  EXPECT_EQ(strip->StripTabCount(), 0);
  EXPECT_EQ(strip->StripTabFromPoint(5), -1);
  nvtest::Click(host->hwnd(), 5, 5);
  EXPECT_TRUE(events.changes.empty());
  EXPECT_EQ(events.mouseUps, (std::vector<int>{-1}));
  strip->CurrentTab(false, 5);
  EXPECT_EQ(strip->CurrentTab(), 0);
}

TEST_F(StripTest, PagesFillTheBodyBelowTheTabRow) {
  struct Case { int style; bool borderless, joinTop; int margin, inset; } cases[] = {
      {2, false, false, 2, 0}, {2, true, false, 0, 0}, {3, false, false, 2, 1}, {3, false, true, 2, 0}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    pages.clear();
    Build(c.style, {L"One", L"Two"}, false, c.borderless, c.joinTop);
    RECT place{};
    ::GetWindowRect(host->hwnd(), &place);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    RECT page{};
    ::GetWindowRect(pages[0], &page);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&page), 2);
    const int m = c.margin, d = c.inset, tabRow = strip->TabBottom;
    EXPECT_EQ(page.left, place.left + m + d) << c.style;
    EXPECT_EQ(page.top, place.top + tabRow + m) << c.style;
    EXPECT_EQ(page.right - page.left, (place.right - place.left) - 2 * m - 2 * d) << c.style;
    EXPECT_EQ(page.bottom - page.top, (place.bottom - place.top) - tabRow - 2 * m) << c.style;
    // Only the tab row takes the mouse.
    EXPECT_EQ(strip->OverlayRect().bottom, tabRow + m);
  }
}

TEST_F(StripTest, MovesKeepAMinimumSizeAndReportWhetherTheyMoved) {
  Build(2, {L"One", L"Two"});
  strip->MoveStrip(std::nullopt, std::nullopt, 10, std::nullopt);
  RECT rc{};
  ::GetClientRect(host->hwnd(), &rc);
  EXPECT_EQ(rc.right, 48);
  EXPECT_EQ(rc.bottom, 200);
  bool sizeChanged = true;
  EXPECT_FALSE(strip->MoveStripToRect(0, 0, 48, 200, sizeChanged, false));
  EXPECT_FALSE(sizeChanged);
  EXPECT_TRUE(strip->MoveStripToRect(5, 0, 48, 200, sizeChanged, false));
  EXPECT_FALSE(sizeChanged);
  EXPECT_EQ(strip->StripTop(), 0);
  EXPECT_TRUE(strip->MoveStripToRect(5, 0, 300, 120, sizeChanged, false));
  EXPECT_TRUE(sizeChanged);
  EXPECT_TRUE(strip->MoveStripToRect(5, 0, 300, 120, sizeChanged, true)) << "forced";
}

TEST_F(StripTest, SameStyleWithoutForceDoesNothing) {
  Build(2, {L"One", L"Two"});
  const int paints = strip->PaintCount;
  strip->StripStyle(true, false, 2);
  EXPECT_EQ(strip->PaintCount, paints);
  strip->StripStyle(true, true, 2);
  EXPECT_GT(strip->PaintCount, paints);
  strip->StripStyle(false, false, 0);
  EXPECT_EQ(strip->TabBottom, 20);
  EXPECT_TRUE(strip->RaisedLook);
  EXPECT_EQ(Tab(0).Left, 1) << "style 0 starts one pixel in";
}

TEST_F(StripTest, LargerFontWidensEveryTab) {
  Build(2, {L"One", L"Two", L"Three"});
  const int before = Tab(2).Right;
  const int paints = strip->PaintCount;
  strip->SetStripFont(true, 16.0f, L"");
  EXPECT_GT(Tab(0).Right - Tab(0).Left, 0);
  EXPECT_GT(Tab(2).Right, before + 20);
  EXPECT_EQ(Tab(1).Left, Tab(0).Right);
  EXPECT_EQ(strip->PaintCount, paints + 1);
}

TEST_F(StripTest, HiddenStripHidesEveryPageAndShowsTheCurrentOneAgain) {
  Build(2, {L"One", L"Two", L"Three"});
  strip->CurrentTab(false, 1);
  strip->StripVisible(false);
  EXPECT_FALSE(::IsWindowVisible(host->hwnd()));
  for (HWND p : pages) EXPECT_FALSE(::IsWindowVisible(p));
  strip->StripVisible(true);
  EXPECT_TRUE(::IsWindowVisible(host->hwnd()));
  EXPECT_TRUE(::IsWindowVisible(pages[1]));
  EXPECT_FALSE(::IsWindowVisible(pages[0]));
}

TEST_F(StripTest, ClicksSelectTabsAndRaiseTheirEvents) {
  Build(2, {L"One", L"Two", L"Three"});
  const int y = 5;
  auto mid = [&](int i) { return (Tab(i).Left + Tab(i).Right) / 2; };
  HWND h = host->hwnd();

  nvtest::Click(h, mid(2), y);
  EXPECT_EQ(strip->CurrentTab(), 2);
  EXPECT_EQ(events.changes, (std::vector<int>{2}));
  EXPECT_EQ(events.mouseUps, (std::vector<int>{2}));
  EXPECT_TRUE(::IsWindowVisible(pages[2]));

  nvtest::Click(h, mid(2), y);
  EXPECT_EQ(events.changes.size(), 1u) << "a press on the current tab raises nothing";

  nvtest::Click(h, Tab(2).Right + 20, y);
  EXPECT_EQ(strip->CurrentTab(), 2) << "beyond the last tab";
  EXPECT_EQ(events.mouseUps.back(), -1);

  nvtest::Click(h, mid(0), y, nvtest::Button::Left, nvtest::kCtrl);
  EXPECT_EQ(strip->CurrentTab(), 2) << "Ctrl+press only reports";
  EXPECT_EQ(events.ctrlClicks, (std::vector<int>{0}));

  nvtest::Click(h, mid(0), y, nvtest::Button::Left, nvtest::kCtrl | nvtest::kShift);
  EXPECT_EQ(strip->CurrentTab(), 0) << "Ctrl+Shift+press selects";
  EXPECT_EQ(events.ctrlClicks.size(), 1u);

  nvtest::Click(h, mid(1), y, nvtest::Button::Right);
  EXPECT_EQ(strip->CurrentTab(), 0) << "the right button does not select";
  EXPECT_EQ(events.mouseUps.back(), 1);
  EXPECT_EQ(events.upButtons.back(), 2);

  const size_t ups = events.mouseUps.size();
  nvtest::Click(h, mid(1), strip->TabBottom + 40);
  EXPECT_EQ(strip->CurrentTab(), 0) << "the body below the tab row takes no clicks";
  EXPECT_EQ(events.mouseUps.size(), ups);
}

TEST_F(StripTest, ArrowKeysStepThroughTheTabsWithWrapAround) {
  Build(2, {L"One", L"Two", L"Three"});
  HWND h = host->hwnd();
  nvtest::SendKey(h, VK_RIGHT);
  EXPECT_EQ(strip->CurrentTab(), 1);
  nvtest::SendKey(h, VK_LEFT);
  nvtest::SendKey(h, VK_LEFT);
  EXPECT_EQ(strip->CurrentTab(), 2);
  EXPECT_EQ(events.changes, (std::vector<int>{1, 0, 2}));
  nvtest::SendKey(h, VK_RIGHT, nvtest::kShift);
  EXPECT_EQ(strip->CurrentTab(), 2) << "with modifiers the key is not the strip's";
}

TEST_F(StripTest, MarkingATabRepaintsOnlyOnChangeAndNegativeIndexFails) {
  Build(2, {L"One", L"Two"}, true);
  const int paints = strip->PaintCount;
  strip->SetStripTabMarked(1, true);
  EXPECT_EQ(strip->PaintCount, paints + 1);
  strip->SetStripTabMarked(1, true);
  strip->SetStripTabMarked(7, true);
  EXPECT_EQ(strip->PaintCount, paints + 1);
  EXPECT_THROW(strip->SetStripTabMarked(-1, true), std::out_of_range);
}

}  // namespace
