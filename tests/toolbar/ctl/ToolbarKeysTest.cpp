// Buttons found by key, the checked state with its image switch, and the
// metrics of the set-up.
#include "ToolbarTestSupport.h"

#include "app/ErrorReport.h"
#include "settings/GeneralMoreVars.h"
#include "testing/Harness.h"

namespace nv {
namespace {
using testing_toolbar::Form;
using testing_toolbar::MainMetrics;

TEST(ToolbarKeys, KeysResolveIgnoringCaseAndWidthAndByIndex) {
  Form f;  // the two template buttons are 0 and 1
  int32_t copy = f.Add(L"Copy");
  f.Add(L"COPY");  // a key added twice: the first one is found
  int32_t paste = f.Add(L"paste");
  struct Case {
    const wchar_t* key;
    int32_t index;
  } cases[] = {{L"copy", copy}, {L"\uFF43\uFF4F\uFF50\uFF59", copy},  // full-width letters
               {L"PASTE", paste}, {L"#0", 0}, {L"#-1", -1}, {L"#5", -1}, {L"#1.6", 2}, {L"#abc", 0},
               {L"nope", -1}};
  for (const Case& c : cases) {
    int32_t index = -2;
    EXPECT_EQ(f.bar.ResolveButtonKey(c.key, index), c.index != -1) << c.key;
    EXPECT_EQ(index, c.index) << c.key;
  }
  EXPECT_EQ(f.bar.SpecialKey(L"D"), L",");
  EXPECT_EQ(f.bar.SpecialKey(L"n"), L"|");
  EXPECT_EQ(f.bar.SpecialKey(L"s"), L"-");
  EXPECT_EQ(f.bar.TooltipText(L"paste"), L"");  // no tooltip and no caption
  f.bar.SetCaption(L"paste", L"Paste");
  EXPECT_EQ(f.bar.TooltipText(L"paste"), L"Paste");
  EXPECT_EQ(f.bar.GetCaption(L"nope"), L"");
  EXPECT_THROW(f.bar.ButtonKey(9), AppError);
}

TEST(ToolbarKeys, StateSwitchesTheImageAndReportsOnlyChanges) {
  Form f;
  f.Add(L"back", {.caption = L"Back", .checkedImageKey = L"fore"});
  f.Add(L"up", {.checkedImageKey = L"fore", .disabledImageKey = L"back-", .enabled = false});
  f.bar.ArrangeButtons(L"back,up", true, true, false, false);

  f.bar.SetState(L"back", 0, -1);
  EXPECT_EQ(f.bar.ImageName(L"back"), L"fore");
  f.bar.SetState(L"BACK", 0, -1);  // no change: no event
  EXPECT_EQ(f.events.images, std::vector<std::wstring>{L"back"});

  f.bar.SetState(L"up", 0, -1);  // a disabled button keeps its disabled image
  EXPECT_EQ(f.bar.ImageName(L"up"), L"back-");
  EXPECT_EQ(f.events.images.size(), 1u);
  f.bar.SetEnabled(L"up", true);
  EXPECT_EQ(f.bar.ImageName(L"up"), L"fore");

  f.bar.SetShortcut(L"back", L"Ctrl+K", L"");
  EXPECT_EQ(f.bar.MenuCaption(L"back", true), L"Back [On]\tCtrl+K");
  EXPECT_EQ(f.bar.MenuCaption(L"back", false), L"Back\tCtrl+K");
  EXPECT_TRUE(f.bar.IsMenuButton(L"men_x") == false);  // unknown key
  f.Add(L"men_view");
  EXPECT_TRUE(f.bar.IsMenuButton(L"men_view"));
  f.Add(L"copy", {.enabled = false});  // no disabled picture: the normal one
  EXPECT_EQ(f.bar.ImageName(L"copy"), L"copy");

  // Under the button's left edge, in screen pixels for a popup menu.
  int32_t x = 0, y = 0;
  ASSERT_TRUE(f.bar.GetButtonPosition(L"up", true, false, x, y));
  EXPECT_EQ(x, 24);
  EXPECT_EQ(y, 22);
  f.bar.MoveTo(7, 9);
  POINT origin{0, 0};
  ::ClientToScreen(f.host(), &origin);
  ASSERT_TRUE(f.bar.GetButtonPosition(L"up", true, true, x, y));
  EXPECT_EQ(x, origin.x + 24);
  EXPECT_EQ(y, origin.y + 22);
  EXPECT_FALSE(f.bar.GetButtonPosition(L"nope", true, true, x, y));
}

TEST(ToolbarKeys, LocationButtonsTakeCaptionTooltipAndDropCommand) {
  Form f;
  int32_t i = f.Add(L"btb1");
  wchar_t temp[MAX_PATH]{};
  ::GetEnvironmentVariableW(L"TEMP", temp, MAX_PATH);
  ASSERT_NE(temp[0], 0);
  f.bar.SetLocationButton(i, L"Scratch\t%TEMP%", false, false);
  EXPECT_EQ(f.bar.GetCaption(L"btb1"), L"Scratch");
  EXPECT_EQ(f.bar.TooltipText(L"btb1"), L"%TEMP%\n" + std::wstring(temp));
  EXPECT_EQ(f.bar.GetDropCommand(L"btb1"), L"%TEMP%");
  // A derived caption keeps both ends of a long name.
  f.bar.SetLocationButton(i, L"C:\\Projects\\Quarterly reports 2026", false, false);
  EXPECT_EQ(f.bar.GetCaption(L"btb1").size(), 12u);
  EXPECT_EQ(f.bar.GetCaption(L"btb1").substr(0, 5), L"Quart");
  EXPECT_EQ(f.bar.TooltipText(L"btb1"), L"C:\\Projects\\Quarterly reports 2026");
  // A bookmark button without a location is numbered from its key.
  f.bar.SetLocationButton(i, L"", true, true);
  EXPECT_EQ(f.bar.GetCaption(L"btb1"), L"Bookmark #1\t");
}

TEST(ToolbarSetUp, AddButtonTakesImagesAndWidthsFromThePool) {
  Form f;
  struct Case {
    const wchar_t* key;
    const wchar_t* image;
    int32_t sysIndex, percent, width;
  } cases[] = {
      {L"copy", L"", 0, 100, 22},             // own key; 18-pixel art capped at 100
      {L"x1", L"#12", 12, 0, 6},              // a system icon: no pool image
      {L"x2", L"chkboxon", 0, 81, 19},        // 13 pixels: round(13 / 16 x 100)
  };
  for (const Case& c : cases) {
    int32_t i = f.Add(c.key, {.imageKey = c.image});
    const ButtonRecord& b = f.bar.Button(i);
    EXPECT_EQ(b.SysImageIndex, c.sysIndex) << c.key;
    EXPECT_EQ(b.IconPercent, c.percent) << c.key;
    EXPECT_EQ(b.FullWidth, c.width) << c.key;
  }
  EXPECT_EQ(f.bar.Button(f.bar.FindButton(L"x1")).ImageIndexNormal, -1);
  int32_t split = f.Add(L"split", {.imageKey = L"copy", .isSplit = true});
  EXPECT_EQ(f.bar.Button(split).FullWidth, 22 + 10);
}

TEST(ToolbarSetUp, MetricsFollowZoomImageStyleAndSeparatorFactor) {
  struct Case {
    int32_t heightBase, imageStyle, sepFac;
    double zoom;
    int32_t buttonHeight, sepLength, sepWidth, canvasHeight;
  } cases[] = {
      {15, 0, 0, 1.25, 24, 25, 8, 30},   // round(20 x 1.25), round(6 x 1.25) = 8 (7.5 to even)
      {13, 0, 1, 1.0, 22, 18, 6, 22},    // factor 1 ignored
      {13, 0, 11, 1.0, 22, 18, 6, 22},   // factor 11 ignored
      {13, 0, 3, 1.0, 22, 18, 18, 22},
      {13, 1, 0, 1.0, 22, 15, 10, 22},
      {13, 2, 0, 1.0, 22, 48, 20, 22},
  };
  for (const Case& c : cases) {
    general::ToolbarSepFac = c.sepFac;
    ToolbarMetrics m = MainMetrics(c.zoom);
    m.heightBase = c.heightBase;
    m.imageStyle = c.imageStyle;
    Form f(m);
    EXPECT_EQ(f.bar.ButtonHeightOf(), c.buttonHeight);
    EXPECT_EQ(f.bar.SeparatorLengthOf(), c.sepLength);
    EXPECT_EQ(f.bar.SeparatorWidthOf(), c.sepWidth);
    EXPECT_EQ(f.bar.GetCanvasHeight(), c.canvasHeight);
  }
  general::ToolbarSepFac = 0;
}

TEST(ToolbarSetUp, CaptionSetUpGivesExtraWidthAndHeightByLines) {
  Form f;
  f.bar.CToolSC(true, 1, L"Tahoma", 8);
  int32_t one = f.bar.CaptionHeightOf();
  EXPECT_EQ(f.bar.CaptionExtraWidthOf(), 50);
  f.bar.CToolSC(true, 2, L"Tahoma", 8);
  EXPECT_EQ(f.bar.CaptionExtraWidthOf(), 35);
  EXPECT_EQ(f.bar.CaptionHeightOf(), 2 * (one - 3) + 3);
  f.bar.CToolSC(true, 5, L"Tahoma", 8);
  EXPECT_EQ(f.bar.CaptionExtraWidthOf(), 10);
  f.bar.CToolSC(false, 2, L"Tahoma", 8);
  EXPECT_EQ(f.bar.CaptionExtraWidthOf(), 0);
  EXPECT_EQ(f.bar.CaptionHeightOf(), 0);
  // A button with an image then gets the extra width; a text-only one not.
  f.bar.CToolSC(true, 1, L"Tahoma", 8);
  EXPECT_EQ(f.bar.Button(f.Add(L"copy", {.caption = L"Copy"})).FullWidth, 22 + 50);
  f.Add(L"paste", {.caption = L"Paste & more", .enabled = false});
  f.bar.ArrangeButtons(L"copy,paste", true, true, true, false);
  EXPECT_EQ(f.bar.GetCanvasHeight(), 22 + one);
  // The caption is written under the icon, inside the button.
  int inked = 0;
  for (int y = 22; y < f.bar.GetCanvasHeight(); ++y)
    for (int x = 2; x < 2 + 72; ++x) inked += f.bar.CanvasPixel(x, y) != f.bar.CanvasPixel(1, y);
  EXPECT_GT(inked, 10);
  f.bar.SetVisible(true);
  nvtest::PumpUntilIdle();
  EXPECT_FALSE(nvtest::SaveScreenshot(f.host(), L"toolbar_captions").empty());
}

}  // namespace
}  // namespace nv
