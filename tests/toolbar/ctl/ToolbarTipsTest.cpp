// The tip text of a button and what reaches the tooltip window.
#include "ToolbarTestSupport.h"

#include "settings/keys/SettingVars.h"

namespace nv {
namespace {
using testing_toolbar::Form;

struct TipSettings {
  TipSettings(int16_t show, int16_t verbatim) {
    settings::ShowToolTips = show;
    settings::ShowVerbatimTooltips = verbatim;
  }
  ~TipSettings() { settings::ShowToolTips = settings::ShowVerbatimTooltips = 0; }
};

TEST(ToolbarTips, TextComesFromTheFieldsTheOwnerAndTheDetailMode) {
  TipSettings on(1, 0);
  Form f;
  int32_t copy = f.Add(L"copy", {.caption = L"Copy", .tooltip = L"Copy the selection"});
  int32_t on2 = f.Add(L"fore", {.caption = L"Forward", .checkedTooltip = L"Forward (on)", .state = -1});
  int32_t ctb = f.Add(L"ctb3", {.caption = L"Run", .textOnly = true});
  int32_t asks = f.Add(L"up", {.caption = L"Up", .tooltipByEvent = true});
  struct Case {
    int32_t index;
    int16_t mode;
    const wchar_t* tip;
  } cases[] = {
      {copy, 0, L"Copy the selection"},
      {copy, 2, L"Copy the selection\r\n[button: copy] (16 x 16)"},
      {on2, 0, L"Forward (on)"},
      {ctb, 0, L""},  // caption buttons show their caption: no tip
      {ctb, 2, L"Run\r\n[button: ctb3, image: ] (16 x 16)"},
  };
  for (const Case& c : cases) {
    std::wstring appendix;
    bool hide = false;
    EXPECT_EQ(f.bar.GetTooltipText(c.index, c.mode, appendix, hide), c.tip) << c.index << "/" << c.mode;
  }
  // The owner's answer is remembered unless it says keep.
  std::wstring appendix;
  bool hide = false;
  f.events.tipAnswer = L"Go up one level";
  EXPECT_EQ(f.bar.GetTooltipText(asks, 0, appendix, hide), L"Go up one level");
  f.events.tipAnswer = L"Only now";
  f.events.tipKeep = true;
  EXPECT_EQ(f.bar.GetTooltipText(asks, 0, appendix, hide), L"Go up one level");
  EXPECT_EQ(f.events.tipRequests, 2);
  EXPECT_EQ(f.bar.TooltipText(L"up"), L"Go up one level");
}

TEST(ToolbarTips, ShortcutJoinsTheFirstLineAndSettingsOrTheOwnerCanHideTheTip) {
  Form f;
  int32_t i = f.Add(L"copy", {.caption = L"Copy", .tooltip = L"Copy\r\nthe selected items"});
  f.bar.SetShortcut(L"copy", L"Ctrl+C", L"");
  struct Case {
    int16_t showTips, verbatim;
    bool ownerHides;
    const wchar_t* shown;
  } cases[] = {
      {1, 0, false, L"Copy (Ctrl+C)\r\nthe selected items"},
      {0, 0, false, L""},  // tips off
      {1, 1, false, L"Copy"},  // verbatim: the caption, no shortcut
      {1, 0, true, L""},
  };
  for (const Case& c : cases) {
    TipSettings s(c.showTips, c.verbatim);
    f.bar.SetTooltipExtra(L"copy", L"", false);
    f.bar.SetCaptionAt(i, L"Copy");
    // The owner is asked only for buttons that want it; hide comes with it.
    f.events.tipHide = c.ownerHides;
    ButtonSpec asks{.caption = L"x", .tooltipByEvent = true};
    int32_t tipIndex = c.ownerHides ? f.Add(L"asks", asks) : i;
    f.bar.SetTipIndex(tipIndex, false);
    f.bar.ShowButtonTip(true, 0);
    EXPECT_EQ(f.bar.TipTextShown(), c.shown) << c.showTips << c.verbatim << c.ownerHides;
    f.bar.ShowButtonTip(false, 0);
    EXPECT_EQ(f.bar.TipTextShown(), L"");
  }
}

}  // namespace
}  // namespace nv
