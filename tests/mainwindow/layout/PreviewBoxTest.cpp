// The preview pane box: its frame styles, the clip region inside the frame,
// and the display controls that move between the box and the info panel.
#include "mainwindow/layout/InfoPanelPages.h"
#include "mainwindow/layout/PreviewBox.h"
#include "mainwindow/layout/ReadOnlyBar.h"
#include "platform/Scoped.h"
#include "platform/Unique.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

class PreviewBoxTest : public testing::Test {
protected:
  void SetUp() override {
    window_.reset(::CreateWindowExW(0, L"STATIC", L"preview box", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                                    60, 60, 500, 360, nullptr, nullptr, nullptr, nullptr));
    pages_ = std::make_unique<InfoPanelPages>(window_.get());
    PreviewBoxServices s;
    s.borderStyle = [this] { return style; };
    s.dark = [this] { return dark; };
    s.themed = [] { return false; };
    s.borderColour = [] { return RGB(200, 0, 0); };
    s.previewKind = [this] { return kind; };
    s.clearPreview = [this] { ++clears; };
    box_ = std::make_unique<PreviewBox>(window_.get(), std::move(s));
    box_->SetPreviewPage(pages_->Page(kPagePreview));
    ::MoveWindow(box_->Box(), 10, 10, 200, 150, TRUE);
  }
  UniqueWindow window_;
  std::unique_ptr<InfoPanelPages> pages_;
  std::unique_ptr<PreviewBox> box_;
  int style = 5, kind = 0, clears = 0;
  bool dark = false;
};

TEST_F(PreviewBoxTest, FrameStylesDrawTheirFrameAndClipInsideIt) {
  box_->ShowPreviewBox(true);
  struct Case {
    int style;
    bool dark;
    bool ownBorder;
    int width;
    COLORREF edge;   // the pixel at (0, 0) of the box's client area
  } cases[] = {
      {0, false, false, 2, RGB(200, 0, 0)},  // not themed here: the frame in the border colour
      {1, false, true, 0, CLR_INVALID},
      {1, true, false, 2, RGB(200, 0, 0)},   // dark mode: style 1 is drawn as style 0
      {2, false, false, 2, RGB(200, 0, 0)},
      {3, false, false, 1, RGB(200, 0, 0)},
      {4, false, false, 1, ::GetSysColor(COLOR_WINDOW)},
      {5, false, false, 0, CLR_INVALID},
  };
  for (const Case& c : cases) {
    style = c.style;
    dark = c.dark;
    box_->FramePreviewBox();
    nvtest::PumpUntilIdle();
    const bool border = (::GetWindowLongW(box_->Box(), GWL_STYLE) & WS_BORDER) != 0;
    EXPECT_EQ(border, c.ownBorder) << "style " << c.style;
    EXPECT_EQ(box_->PreviewFrameWidth(), c.width) << "style " << c.style;
    EXPECT_EQ(box_->PreviewClipRegion() != nullptr, c.width > 0) << "style " << c.style;
    RECT client{};
    ::GetClientRect(box_->Box(), &client);
    RECT content = client;
    ::InflateRect(&content, -c.width, -c.width);
    EXPECT_TRUE(::EqualRect(&box_->PreviewContentRect(), &content)) << "style " << c.style;
    // The image view fills the inside of the frame.
    RECT image{};
    ::GetWindowRect(box_->Control(kPreviewImage), &image);
    ::MapWindowPoints(nullptr, box_->Box(), reinterpret_cast<POINT*>(&image), 2);
    EXPECT_TRUE(::EqualRect(&image, &content)) << "style " << c.style;
    if (c.edge != CLR_INVALID) {
      WindowDC dc(box_->Box());
      ::SelectClipRgn(dc.get(), nullptr);
      EXPECT_EQ(::GetPixel(dc.get(), 0, 0), c.edge) << "style " << c.style;
    }
  }
  // A value outside the table leaves the border as it is and draws no frame.
  style = 1;
  box_->FramePreviewBox();
  style = 9;
  box_->FramePreviewBox();
  EXPECT_NE(::GetWindowLongW(box_->Box(), GWL_STYLE) & WS_BORDER, 0);
  EXPECT_EQ(box_->PreviewFrameWidth(), 0);
  EXPECT_EQ(box_->PreviewClipRegion(), nullptr);
}

TEST_F(PreviewBoxTest, DisplayControlsMoveOnlyWhenTheBoxChangesVisibility) {
  box_->ShowPreviewBox(true);
  for (int i = 0; i < kPreviewControlCount; ++i) EXPECT_EQ(::GetParent(box_->Control(i)), box_->Box());
  const int moves = box_->Moves();
  kind = 7;
  box_->ShowPreviewBox(true);
  EXPECT_EQ(box_->Moves(), moves) << "the same visibility moves nothing";
  EXPECT_EQ(clears, 1) << "a preview of kind 7 is cleared first all the same";
  kind = 0;
  box_->ShowPreviewBox(false);
  EXPECT_FALSE(::IsWindowVisible(box_->Box()));
  for (int i = 0; i < kPreviewControlCount; ++i) EXPECT_EQ(::GetParent(box_->Control(i)), pages_->Page(kPagePreview));
  EXPECT_EQ(PreviewBox::BackColourOf(box_->Control(kPreviewMessage)), box_->pageBack);
  EXPECT_EQ(PreviewBox::ForeColourOf(box_->Control(kPreviewMessage)), box_->pageFore);
  box_->ShowPreviewBox(true);
  EXPECT_EQ(PreviewBox::BackColourOf(box_->Control(kPreviewImage)), box_->boxBack);
}

TEST(ReadOnlyBar, ShownForAReadOnlyInstanceWithThreeParts) {
  struct Case {
    bool readOnly;
    const wchar_t* setting;
    bool shown;
    COLORREF back, fore;
    const wchar_t* text;
  } cases[] = {
      {true, L"FF0000;FFFFFF;Read-only copy", true, RGB(255, 0, 0), RGB(255, 255, 255), L"Read-only copy"},
      {true, L"00FF00;000000;", true, RGB(0, 255, 0), 0, L""},
      {true, L"FF0000;FFFFFF", false, 0, 0, L""},
      {false, L"FF0000;FFFFFF;Read-only copy", false, 0, 0, L""},
      {true, L"zz;0000FF;text;more", true, 0, RGB(0, 0, 255), L"text"},
  };
  for (const Case& c : cases) {
    const ReadOnlyBarLook s = ParseReadOnlyBar(c.readOnly, c.setting);
    EXPECT_EQ(s.shown, c.shown) << c.setting;
    if (!c.shown) continue;
    EXPECT_EQ(s.back, c.back) << c.setting;
    EXPECT_EQ(s.fore, c.fore) << c.setting;
    EXPECT_EQ(s.text, c.text) << c.setting;
  }
}

}  // namespace
}  // namespace nv
