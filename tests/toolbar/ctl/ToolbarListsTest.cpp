// Buttons read back as lists, the overflow menu's items and hiding by key.
#include "ToolbarTestSupport.h"

namespace nv {
namespace {
using testing_toolbar::Form;

TEST(ToolbarLists, KeysTextKeepsAnEmptyEntryPerHiddenButton) {
  Form f;
  for (const wchar_t* k : {L"a", L"b", L"c", L"d"}) f.Add(k, {.imageKey = L"copy"});
  f.bar.SetHidden(L"a,b,#3,nope", true);  // no index form in a list
  EXPECT_TRUE(f.bar.GetHidden(L"A"));
  EXPECT_TRUE(f.bar.GetHidden(L"#3"));  // index 3 is "b"
  EXPECT_FALSE(f.bar.GetHidden(L"c"));
  EXPECT_EQ(f.bar.ButtonKeysText(L","), L"-,|,c,d,,");
  ButtonLists placed = f.bar.GetButtonLists(true, false);
  EXPECT_EQ(placed.count, 0);  // nothing laid out yet
  f.bar.ArrangeButtons(L"a,c,-,d", true, true, false, false);
  placed = f.bar.GetButtonLists(true, false);
  EXPECT_EQ(placed.keys, (std::vector<std::wstring>{L"c", L"-", L"d"}));
  EXPECT_EQ(placed.imageNames[0], L"copy");

  EXPECT_TRUE(f.bar.KeyInUse(L"SCRIPT"));
  EXPECT_TRUE(f.bar.KeyInUse(L"C"));
  EXPECT_FALSE(f.bar.KeyInUse(L""));
  EXPECT_FALSE(f.bar.KeyInUse(L"zz"));
}

TEST(ToolbarLists, OverflowItemsListTheCoveredButtonsWithoutTrailingSeparators) {
  Form f;
  for (const wchar_t* k : {L"back", L"fore", L"up"}) f.Add(k);
  f.Add(L"copy", {.caption = L"Copy", .state = -1, .hasMenu = true});
  f.bar.SetShortcut(L"copy", L"Ctrl+C", L"");
  f.bar.ArrangeButtons(L"back,fore,-,up,copy,-,-", true, true, false, false);
  f.bar.SetWidth(60);  // back wholly visible; fore partly, under the box
  std::vector<OverflowItem> items = f.bar.GetOverflowItems(true);
  std::vector<std::wstring> keys;
  for (const OverflowItem& i : items) keys.push_back(i.key);
  EXPECT_EQ(keys, (std::vector<std::wstring>{L"fore", L"-", L"up", L"copy"}));
  EXPECT_EQ(items.back().caption, L"Copy... [On]\tCtrl+C");
  EXPECT_EQ(items.back().checked, -1);
  f.bar.SetWidth(400);
  EXPECT_TRUE(f.bar.GetOverflowItems(true).empty());
}

TEST(ToolbarLists, LayoutTextAndTheOwnersExpansion) {
  Form f;
  for (const wchar_t* k : {L"back", L"fore", L"up"}) f.Add(k);
  f.bar.SetDefaultLayout(L"back,up");
  EXPECT_EQ(f.bar.LayoutText(true), L"back,up");
  f.bar.ArrangeButtons(L"", true, true, false, false);  // the default layout is used
  EXPECT_EQ(f.bar.PlacedCountOf(), 2);
  f.events.expandTo = L"fore,back";
  f.bar.ArrangeButtons(L"{dynamic}", true, true, false, false);
  EXPECT_EQ(f.bar.LayoutText(false), L"{dynamic}");
  EXPECT_EQ(f.bar.LayoutText(true), L"fore,back");
  EXPECT_EQ(f.bar.SlotsOf()[0].Index, f.bar.FindButton(L"fore"));
}

}  // namespace
}  // namespace nv
