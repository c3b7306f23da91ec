// Painting: the back buffer, the re-entry guard and what a picture shows.
#include "ListExFixture.h"
#include "app/util/MsgBox.h"
#include "controls/dialogs/AnswerHook.h"
#include "controls/forms/Theme.h"
#include "controls/listex/ListExDraw.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include <stdexcept>

using namespace nv;
using namespace nvtest;

TEST_F(ListExTest, PaintAskedForDuringAPaintIsNotLost) {
  Init();
  Fill(3);
  int afterPaints = 0;
  list.events.AfterPaint = [&] {
    if (++afterPaints == 1) list.Paint(true);  // e.g. an owner that re-colours items
  };
  int before = list.paintCount();
  list.Paint(true);
  EXPECT_EQ(list.paintCount() - before, 2);
  EXPECT_EQ(afterPaints, 2);
}

TEST_F(ListExTest, AFailedPaintIsReportedAndDoesNotStopLaterPaints) {
  Init();
  Fill(3);
  std::vector<std::wstring> reports;
  SetMessageBoxHook([&](const MessageBoxCall& call) -> std::optional<int> {
    reports.push_back(call.prompt);
    return IDNO;
  });
  SetAnswerHook([&](const ModalQuestion& q) -> std::optional<int> {
    reports.emplace_back(q.text);
    return 1;
  });
  bool fail = true;
  list.events.AfterPaint = [&] {
    if (fail) throw std::runtime_error("owner failed");
  };
  list.Paint(true);
  SetMessageBoxHook(nullptr);
  SetAnswerHook(nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(L"Paint@1"), std::wstring::npos);
  EXPECT_NE(reports[0].find(L"owner failed"), std::wstring::npos);
  fail = false;
  int before = list.paintCount();
  list.Paint(true);
  EXPECT_EQ(list.paintCount() - before, 1);
}

TEST_F(ListExTest, SuspendedRedrawPaintsOnceWhenResumed) {
  Init();
  list.SetRedraw(true, false);
  int before = list.paintCount();
  for (int i = 0; i < 50; ++i) list.AddItem(L"x");
  EXPECT_EQ(list.paintCount(), before);
  list.SetRedraw(false, true);
  EXPECT_EQ(list.paintCount(), before + 1);
  list.SetRedraw(true, false);
  list.AddItem(L"y");
  list.SetRedraw(false, false);
  EXPECT_EQ(list.paintCount(), before + 1) << "resuming without paint-now forgets the suppressed paints";
}

namespace {
// What the list painted, read from its back buffer (the screen may be
// covered by other test programs' windows).
COLORREF Pixel(const CListEx& list, int x, int y) { return ::GetPixel(list.BackBufferDC(), x, y); }
}  // namespace

TEST_F(ListExTest, SelectedRowIsFilledAndEmptyListShowsItsText) {
  Init();
  // Drawn as focused whether or not the window has the focus.
  list.SetSelectionLook(true, true, false, false, true, false, true, false, false, true);
  list.SetEmptyText(1, L"Nothing here");
  list.Paint(true);
  EXPECT_EQ(Pixel(list, 150, 3), RGB(0xCC, 0, 0)) << "warning look: a red band one row high";
  EXPECT_EQ(Pixel(list, 150, 3 + list.ItemHeight()), ::GetSysColor(COLOR_WINDOW));
  Fill(30);
  list.SetListIndex(2);
  EXPECT_EQ(Pixel(list, 250, RowPoint(2).y), ::GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(Pixel(list, 250, RowPoint(3).y), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(ListExTest, Screenshot) {
  Init();
  list.SetSelectionLook(true, true, false, false, true, false, true, false, false, false);
  list.SetCheckBoxes(L"on", L"off", L"", 2, -1, 0, L"", false);
  list.SetLineNumbers(0, false, false, L"99");
  list.SetAlternateRows(true, 0xF4F4F4, false);
  Fill({L"report.txt|12 KB|Text", L"photo.jpg|2.1 MB|Image", L"notes.md|3 KB|Text", L"archive.zip|88 MB|Zip",
        L"song.mp3|4 MB|Audio", L"a long file name.txt|1 KB|Text"});
  list.SetColumnStyle(0, L"Name", L"", 0);
  list.SetColumnStyle(1, L"Size", L"", 0);
  list.SetColumnStyle(2, L"Kind", L"", 0x808080);
  list.SetColumns(L"|", true, true, 30, 4, 0, true, false, false, 0);
  list.SetChecked(1, true);
  list.SetItemSeparator(3, false);
  list.SetListIndex(2);
  PumpUntilIdle();
  EXPECT_FALSE(SaveScreenshot(form_.get(), L"listex").empty());
}

TEST_F(ListExTest, OnlyRowsOnThePageAreDrawnAndOwnersDrawBacksAndIcons) {
  Init();
  list.SetIcons(true, 16, nullptr, false, false);
  Fill(1000);
  for (long i = 0; i < 1000; ++i) list.SetItemBackColor(i, true, 0, 0, 0x00FFFF);
  list.SetOwnerDrawnIcon(5);
  list.SetItemTag(5, L"k");
  list.SetBackDrawEvents(true, true);
  std::vector<long> backs;
  std::vector<std::wstring> iconKeys;
  list.events.DrawItemBack = [&](HDC&, long&, long& top, long, long, Color& c) {
    backs.push_back(top);
    EXPECT_EQ(c, 0x00FFFF);
  };
  list.events.DrawItemIcon = [&](long& i, std::wstring& key, HDC, long, long&) {
    EXPECT_EQ(i, 5);
    iconKeys.push_back(key);
  };
  list.Paint(true);
  EXPECT_LE(static_cast<long>(backs.size()), list.RowsPerPage() + 2);
  EXPECT_GE(static_cast<long>(backs.size()), list.RowsPerPage());
  EXPECT_EQ(iconKeys, std::vector<std::wstring>{L"k"});
  list.SelectByTag(L"K");
  EXPECT_EQ(list.ListIndex(), -1) << "tags compare exactly";
  list.SelectByTag(L"k");
  EXPECT_EQ(list.ListIndex(), 5);
}

TEST_F(ListExTest, DarkModeTurnsTheLightDefaultsDark) {
  Init();
  Fill(3);
  SetDarkModeSetting(1);
  list.Paint(true);
  COLORREF back = Pixel(list, 250, RowPoint(1).y);
  SetDarkModeSetting(0);
  EXPECT_LT(Luminance(static_cast<Color>(back)), 60);
  list.Paint(true);
  EXPECT_EQ(Pixel(list, 250, RowPoint(1).y), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(ListExTest, SelectionStyleTwoRoundsTheCornersOfTheFill) {
  Init();
  list.SetSelectionLook(true, true, false, false, true, false, true, false, false, true);
  Fill(5);
  list.SetListIndex(2);
  settings::ColorFilterOptions[6] = 90;  // "SelectionRoundness": the largest radius, 6 pixels
  const int top = 1 + 2 * list.ItemHeight(), mid = RowPoint(2).y;
  const COLORREF sel = ::GetSysColor(COLOR_HIGHLIGHT);
  struct Case { int style; bool cornerFilled; };
  const Case cases[] = {{1, true}, {2, false}};
  for (const auto& c : cases) {
    GetSelectionSettings().selectionStyle = c.style;
    list.Paint(true);
    int left = 0;
    while (left < 200 && Pixel(list, left, mid) != sel) ++left;
    ASSERT_LT(left, 200) << "style " << c.style << ": the selection is filled";
    EXPECT_EQ(Pixel(list, left + 1, top + 1) == sel, c.cornerFilled) << "style " << c.style;
    EXPECT_EQ(Pixel(list, left + 20, top + 1), sel) << "style " << c.style << ": filled away from the corner";
  }
  SaveScreenshot(form_.get(), L"listex-rounded-selection");
  GetSelectionSettings().selectionStyle = 1;
  settings::ColorFilterOptions[6] = 0;
}
