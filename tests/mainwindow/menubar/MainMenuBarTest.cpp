// The main menu bar on a real window: showing, hiding and toggling, menus of
// disabled features, the label submenu, and menu icons by key.
#include "mainwindow/menubar/MainMenuBar.h"
#include "platform/Scoped.h"
#include "settings/keys/SettingVars.h"
#include "platform/Unique.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace nv {
namespace {

std::wstring ItemText(HMENU m, int pos) {
  wchar_t buf[128]{};
  ::GetMenuStringW(m, static_cast<UINT>(pos), buf, 128, MF_BYPOSITION);
  return buf;
}

COLORREF PixelOf(HBITMAP bmp, int x, int y) {
  UniqueDC dc(::CreateCompatibleDC(nullptr));
  SelectGuard select(dc.get(), bmp);
  return ::GetPixel(dc.get(), x, y);
}

class MenuBarTest : public testing::Test {
protected:
  void SetUp() override {
    settings::FlatLook = 1;  // swatches of one plain colour
    settings::TagStyleOptions[1] = 0;
    window_.reset(::CreateWindowExW(0, L"STATIC", L"menu bar test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 80, 640, 200,
                                    nullptr, nullptr, nullptr, nullptr));
  }
  void Make(int menuIconSize = 16) {
    MenuBarServices s;
    s.isFeatureDisabled = [this](long f) { return (disabled & f) != 0; };
    s.showMainMenu = &showMainMenu;
    s.userMenuShown = [this] { ++userMenuUpdates; };
    s.labels = [this] {
      ++labelReads;
      return labels;
    };
    s.commandLabel = [](int id, bool) { return L" - #" + std::to_wstring(id); };
    s.setCommandCaption = [this](int id, const std::wstring& caption) { captions[id] = caption; };
    s.drawPoolImage = [this](HDC, const std::wstring& key, int, int, bool large) {
      drawn.push_back(key + (large ? L"@24" : L""));
    };
    s.traceLog = [this](const std::wstring& line) { trace.push_back(line); };
    s.windowColor = RGB(255, 255, 255);
    s.menuIconSize = menuIconSize;
    bar_ = std::make_unique<MainMenuBar>(window_.get(), std::move(s));
  }
  void TearDown() override { bar_.reset(); }

  UniqueWindow window_;
  std::unique_ptr<MainMenuBar> bar_;
  long disabled = 0;
  bool showMainMenu = true;
  int userMenuUpdates = 0, labelReads = 0;
  std::vector<TagLabel> labels;
  std::map<int, std::wstring> captions;
  std::vector<std::wstring> drawn, trace;
};

TEST_F(MenuBarTest, ShowHideToggleAndDisabledFeatures) {
  Make();
  disabled = 1 | 64;  // Scripting and Tabsets
  EXPECT_FALSE(bar_->ShowMainMenuBar(1, true));
  HMENU native = ::GetMenu(window_.get());
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(::GetMenuItemCount(native), 11);
  EXPECT_EQ(ItemText(native, 7), L"&Panes") << "scripting is left out";
  EXPECT_FALSE(bar_->MenuVisible(kMenuScripting));
  EXPECT_TRUE(bar_->MenuEnabled(kMenuScripting)) << "hidden but enabled";
  EXPECT_EQ(userMenuUpdates, 1);

  EXPECT_TRUE(bar_->ShowMainMenuBar(0, true));
  EXPECT_EQ(::GetMenu(window_.get()), nullptr) << "no top-level menu left: no menu bar";
  EXPECT_FALSE(bar_->MenuEnabled(kMenuFile));
  EXPECT_FALSE(bar_->ShowMainMenuBar(0, true));
  EXPECT_NE(::GetMenu(window_.get()), nullptr);
  EXPECT_FALSE(nvtest::SaveScreenshot(window_.get(), L"menubar-shown").empty());
}

TEST_F(MenuBarTest, LabelMenuListsTheLabelsWithSwatchesAndHidesTheRest) {
  Make();
  labels = {{RGB(0, 0, 0), RGB(255, 0, 0), L"Red"},
            {RGB(0, 0, 0), RGB(0, 128, 0), L"Green"},
            {RGB(0, 0, 200), RGB(255, 255, 255), L"Plain"}};
  bar_->ShowMainMenuBar(1, false);   // showing refreshes the label menu
  HMENU labelMenu = bar_->LabelMenu();
  ASSERT_EQ(::GetMenuItemCount(labelMenu), 3);
  EXPECT_EQ(ItemText(labelMenu, 1), L"Green - #862");
  EXPECT_EQ(bar_->MenuLookups(), 1) << "one lookup serves every entry";
  for (int i = 3; i < kLabelEntries; ++i) EXPECT_FALSE(bar_->LabelEntryVisible(i)) << i;
  EXPECT_EQ(captions[861], L"Red");
  EXPECT_EQ(captions[864], L"[Label #3]");
  EXPECT_EQ(captions[876], L"[Label #15]");
  EXPECT_EQ(drawn, std::vector<std::wstring>{L"labels"}) << "entry 0 shows the labels image, the others swatches";

  CMenuIcons& icons = bar_->Icons();
  EXPECT_EQ(icons.SourceSize(L":label1"), 16);
  EXPECT_EQ(PixelOf(icons.BitmapOf(L":label1"), 8, 8), RGB(0, 128, 0));
  // A label in the window colour: a narrower swatch in its text colour.
  EXPECT_EQ(PixelOf(icons.BitmapOf(L":label2"), 8, 8), RGB(0, 0, 200));
  EXPECT_NE(PixelOf(icons.BitmapOf(L":label2"), 3, 8), RGB(0, 0, 200));
  EXPECT_EQ(PixelOf(icons.BitmapOf(L":label1"), 3, 8), RGB(0, 128, 0));

  // With no labels entry 0 stays.
  labels.clear();
  bar_->UpdateLabelMenu(false);
  EXPECT_EQ(::GetMenuItemCount(labelMenu), 1);
  EXPECT_EQ(captions[861], L"[Label #0]");
}

TEST_F(MenuBarTest, HiddenBarIsShownForAMomentToSetAnIcon) {
  Make(24);
  labels = {{0, RGB(1, 2, 3), L"A"}, {0, RGB(200, 100, 0), L"B"}};
  showMainMenu = false;
  bar_->ShowMainMenuBar(2, false);
  const int reads = labelReads;
  HMENU menu = nullptr;
  bar_->setIconToMenuByKey(L":label1", menu, 0, {kMenuTags, 0}, 0, 0, false);
  EXPECT_NE(menu, nullptr) << "found through the temporary bar";
  EXPECT_EQ(::GetMenu(window_.get()), nullptr) << "and hidden again";
  EXPECT_EQ(labelReads, reads + 1) << "only the swatch read the labels; the menu was not refreshed";
  EXPECT_EQ(bar_->Icons().SourceSize(L":label1"), 24);
  EXPECT_TRUE(trace.empty());

  bar_->setIconToMenuByKey(L":script", menu, 0, {}, 0, 0, false);
  bar_->setIconToMenuByKey(L":copy", menu, 0, {}, 0, 0, false);
  EXPECT_EQ(drawn, (std::vector<std::wstring>{L"script", L"copy@24"}));
  EXPECT_EQ(bar_->Icons().SourceSize(L":script"), 16);
  bar_->setIconToMenuByKey(L":copy", menu, 0, {}, 0, 0, false);
  EXPECT_EQ(drawn.size(), 2u) << "a key is drawn once";

  showMainMenu = true;
  HMENU none = nullptr;
  bar_->setIconToMenuByKey(L":copy", none, 0, {kMenuTags, 0}, 0, 0, false);
  EXPECT_EQ(trace, std::vector<std::wstring>{L"setIconToMenuByKey: menu not found! Key=:copy"});
  bar_->ShowMainMenuBar(1, true);
  HMENU again = nullptr;
  EXPECT_THROW(bar_->setIconToMenuByKey(L":label7", again, 0, {kMenuTags, 0}, 0, 0, false), std::out_of_range);
}

TEST_F(MenuBarTest, AWindowDestroyedFirstTakesOnlyTheMenusItShowed) {
  Make();
  disabled = 1;
  bar_->ShowMainMenuBar(1, true);
  HMENU shown = bar_->TopMenu(kMenuFile), kept = bar_->TopMenu(kMenuScripting);
  window_.reset();
  EXPECT_FALSE(::IsMenu(shown)) << "destroyed with the window";
  EXPECT_TRUE(::IsMenu(kept));
  bar_.reset();
  EXPECT_FALSE(::IsMenu(kept)) << "the menu kept out of the bar is destroyed by its owner";
}

TEST(MenuIconKeys, LabelNumbersAndSwatchGeometry) {
  struct Case {
    const wchar_t* key;
    int n;
  } keys[] = {{L":label3", 3},   {L":label 1 2", 12}, {L":label2.5", 2}, {L":label3.5", 4},
              {L":labelx", 0},   {L":label-1", -1},   {L":label", 0},    {L":label7a", 7}};
  for (const auto& c : keys) EXPECT_EQ(LabelNumberOfKey(c.key), c.n) << c.key;

  struct Geo {
    int s;
    RECT rc;
    int stored;
  } geo[] = {{12, {0, 1, 12, 10}, 12}, {13, {0, 1, 13, 11}, 13}, {16, {1, 2, 15, 14}, 16},
             {23, {1, 2, 15, 14}, 16}, {24, {1, 4, 23, 20}, 24}, {32, {1, 4, 23, 20}, 24}};
  for (const auto& g : geo) {
    const SwatchGeometry r = LabelSwatchGeometry(g.s, 16);
    EXPECT_TRUE(::EqualRect(&r.rect, &g.rc)) << g.s;
    EXPECT_EQ(r.storedSize, g.stored) << g.s;
  }
}

}  // namespace
}  // namespace nv
