// The insertion mark of reorderable lists, copying by Ctrl+drag, and the
// line-number gutter's own font.
#include "ListExFixture.h"
#include "controls/listex/ListExDraw.h"
#include "settings/FontKeys.h"
#include "platform/Scoped.h"

using namespace nv;
using namespace nvtest;

namespace {

// Rectangle of a child window in its parent's client coordinates.
RECT ChildRect(HWND child) {
  RECT r{};
  ::GetWindowRect(child, &r);
  ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace

TEST_F(ListExTest, OnlyReorderableListsHaveTheMarkAndDragItems) {
  Init();
  Fill(5);
  EXPECT_FALSE(list.DragFeedbackShown());
  POINT p = RowPoint(0);
  ::SendMessageW(host_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  ::SendMessageW(host_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y + 3 * list.ItemHeight()));
  EXPECT_FALSE(list.IsDragging()) << "a plain list selects by dragging instead";
  ::SendMessageW(host_, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y + 3 * list.ItemHeight()));
  std::vector<std::wstring> texts;
  list.GetItemTexts(texts);
  EXPECT_EQ(texts[0], L"Item 0");
}

TEST_F(ListExTest, TheMarkShowsWhereAMoveWouldChangeSomethingAndCtrlCopies) {
  Init(false, true);
  Fill(5);
  ASSERT_TRUE(list.DragFeedbackShown());
  HWND mark = list.DragFeedbackHwnd();
  EXPECT_EQ(::GetParent(mark), host_);
  EXPECT_FALSE(::IsWindowVisible(mark));

  const long h = list.ItemHeight();
  POINT p = RowPoint(1);
  ::SendMessageW(host_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  struct Case { int y; WPARAM keys; long target; bool shown; };
  const Case cases[] = {
      {1 + 3 * h + 2, MK_LBUTTON, 3, true},                // between rows 2 and 3
      {1 + 2 * h - 2, MK_LBUTTON, 2, false},               // right under itself: nothing would change
      {1 + h + 2, MK_LBUTTON, 1, false},                   // its own place
      {1 + h + 2, MK_LBUTTON | MK_CONTROL, 1, true},       // a copy may go there
      {1 + 5 * h + 2, MK_LBUTTON, 5, true},                // after the last row
  };
  for (const auto& c : cases) {
    ::SendMessageW(host_, WM_MOUSEMOVE, c.keys, MAKELPARAM(p.x, c.y));
    EXPECT_EQ(list.DragTarget(), c.target) << c.y;
    EXPECT_EQ(::IsWindowVisible(mark) != FALSE, c.shown) << c.y << " keys " << c.keys;
    if (c.shown) {
      RECT r = ChildRect(mark);
      EXPECT_EQ((r.top + r.bottom) / 2, 1 + c.target * h) << "centred on the row boundary";
    }
  }
  ::SendMessageW(host_, WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, MAKELPARAM(p.x, 1 + 4 * h + 2));
  SaveScreenshot(form_.get(), L"listex-drag-mark");
  ::SendMessageW(host_, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(p.x, 1 + 4 * h + 2));
  EXPECT_FALSE(::IsWindowVisible(mark)) << "hidden once dropped";
  std::vector<std::wstring> texts;
  list.GetItemTexts(texts);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"Item 0", L"Item 1", L"Item 2", L"Item 3", L"Item 1", L"Item 4"}));
}

TEST_F(ListExTest, LineNumbersUseTheSmallerGutterFontWhenAsked) {
  Init();
  Fill(12);
  struct Case { int percent; bool ownFont; };
  const Case cases[] = {{100, false}, {0, false}, {50, true}, {99, true}};
  long fullWidth = 0;
  for (const auto& c : cases) {
    FontPercents[1] = c.percent;
    list.SetLineNumbers(1, false, false, L"888");
    EXPECT_EQ(list.LineNumberFont() != nullptr, c.ownFont) << c.percent;
    if (c.percent == 100) fullWidth = list.LineNumberWidth();
    if (c.percent == 50) {
      EXPECT_LT(list.LineNumberWidth(), fullWidth);
      LOGFONTW small{};
      ::GetObjectW(list.LineNumberFont(), sizeof small, &small);
      HGDIOBJ listFont = reinterpret_cast<HGDIOBJ>(::SendMessageW(host_, WM_GETFONT, 0, 0));
      WindowDC dc(host_);
      SelectGuard sel(dc, listFont ? listFont : ::GetStockObject(DEFAULT_GUI_FONT));
      TEXTMETRICW tm{};
      ::GetTextMetricsW(dc, &tm);
      EXPECT_NEAR(std::abs(small.lfHeight), tm.tmHeight / 2.0, 1.5);
    }
  }
  FontPercents[1] = 50;
  list.SetLineNumbers(1, false, false, L"888");
  list.Paint(true);
  SaveScreenshot(form_.get(), L"listex-small-line-numbers");
  FontPercents[1] = 100;
}
