// The list's context menu: which entries it offers and what they do.
#include "ListExFixture.h"
#include "platform/Scoped.h"

using namespace nv;
using namespace nvtest;

namespace {
// The shown entries as "caption#id" ("-" for a separator, "!" marks disabled).
std::vector<std::wstring> Shown(const std::vector<PopupItem>& items) {
  std::vector<std::wstring> out;
  for (const auto& it : items) {
    if (it.fHidden) continue;
    if (it.sCaption.empty()) out.push_back(L"-");
    else out.push_back((it.fDisabled ? L"!" : L"") + it.sCaption + L"#" + std::to_wstring(it.lID));
  }
  return out;
}
std::wstring ClipboardText() {
  ClipboardGuard clip(nullptr);
  HANDLE h = ::GetClipboardData(CF_UNICODETEXT);
  if (!h) return {};
  GlobalLockGuard<wchar_t> lock(h);
  return lock.get() ? lock.get() : L"";
}
using V = std::vector<std::wstring>;
}  // namespace

TEST_F(ListExTest, MenuWithoutSelectionOffersOnlyCopying) {
  Init();
  Fill(3);
  EXPECT_EQ(Shown(list.ContextMenuItems()), (V{L"!Copy Current Item\tCtrl+C#11", L"Copy All Items#12"}));
  list.SetBehaviour(false, false, false, false, false, false, true, true, false, false, true, false, true, true,
                    false);
  list.SetFilter(L"1");
  list.SetListIndex(-1);
  EXPECT_EQ(Shown(list.ContextMenuItems()), (V{L"Sort Items#1", L"-", L"!Copy Item\tCtrl+C#11", L"Copy All Items#12",
                                               L"Copy All Visible Items#13"}));
}

TEST_F(ListExTest, MenuOffersTheCellsOfTheSelectedItem) {
  Init();
  Fill({L"a\tb\t\tc", L"plain"});
  list.SetBehaviour(true, true, false, false, false, false, false, false, true, false, true, false, true, true,
                    false);
  list.SetListIndex(0);
  EXPECT_EQ(Shown(list.ContextMenuItems()),
            (V{L"Copy Current Item\tCtrl+C#11", L"-", L"Copy: a#100", L"Copy: b#101", L"Copy: c#102", L"-",
               L"Copy All Items#12", L"-", L"Unselect Item#15", L"-", L"Edit Item\tF2#23", L"Delete Item\tDel#24",
               L"-", L"Find...\tF4#31", L"Find Next\tShift+F4#32"}));
  list.SetListIndex(1);
  list.SetCheckBoxes(L"on", L"off", L"", 2, -1, 0, L"", false);
  V checkMenu = Shown(list.ContextMenuItems());
  EXPECT_EQ(std::count(checkMenu.begin(), checkMenu.end(), L"Unselect Item#15"), 0) << "never with check boxes";
  EXPECT_EQ(std::count(checkMenu.begin(), checkMenu.end(), L"Check &All#21"), 1);
  EXPECT_EQ(checkMenu[1], L"Copy All Items#12") << "no cells, no separator";
}

TEST_F(ListExTest, EmptyCellsKeepTheirPlaceWithAColumnSeparator) {
  Init();
  Fill({L"x||icon:1|z", L"q|w|e|r"});
  list.SetColumns(L"|", true, false, 0, 0, 0, false, false, false, 0);
  list.SetListIndex(0);
  V menu = Shown(list.ContextMenuItems());
  EXPECT_EQ(std::vector<std::wstring>(menu.begin() + 2, menu.begin() + 4), (V{L"Copy: x#100", L"Copy: z#103"}));
  list.RunMenuCommand(103);
  EXPECT_EQ(ClipboardText(), L"z");
}

TEST_F(ListExTest, CopyAndPasteCommandsUseTheClipboard) {
  Init();
  Fill({L"one", L"two", L"three"});
  list.SetCheckBoxes(L"on", L"off", L"", 2, -1, 0, L"", false);
  list.SetChecked(1, true);
  list.SetListIndex(0);
  list.RunMenuCommand(12);
  EXPECT_EQ(ClipboardText(), L"one\r\ntwo\r\nthree");
  list.RunMenuCommand(16);
  EXPECT_EQ(ClipboardText(), L"two");
  list.RunMenuCommand(21);
  EXPECT_TRUE(list.Checked(0) && list.Checked(2));
  Key('C', kCtrl);
  EXPECT_EQ(ClipboardText(), L"one");
  list.RunMenuCommand(12);
  {
    ClipboardGuard clip(nullptr);
    ::EmptyClipboard();
    std::wstring text = L"  alpha \r\n\r\nbeta";
    UniqueHGlobal mem(::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)));
    {
      GlobalLockGuard<wchar_t> lock(mem.get());
      memcpy(lock.get(), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    }
    ASSERT_TRUE(::SetClipboardData(CF_UNICODETEXT, mem.get()));
    mem.release();
  }
  list.RunMenuCommand(41);
  std::vector<std::wstring> texts;
  list.GetItemTexts(texts);
  EXPECT_EQ(texts, (V{L"alpha", L"beta"}));
}
