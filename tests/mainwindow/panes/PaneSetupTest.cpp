// The start values the main window gives its list panes and its tree, on
// real panes created in a test window.
#include "mainwindow/panes/MainPanes.h"
#include "settings/GeneralVars.h"
#include "settings/LayoutKeys.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

HWND MakeParent() {
  static std::wstring cls = L"NvPaneSetupTest" + std::to_wstring(::GetCurrentProcessId());
  static bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = cls.c_str();
    return ::RegisterClassW(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  return ::CreateWindowW(cls.c_str(), L"Panes", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 10, 10, 600, 400, nullptr,
                         nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

UniqueFont MakeFont(int height) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  ::lstrcpyW(lf.lfFaceName, L"Tahoma");
  return UniqueFont(::CreateFontIndirectW(&lf));
}

bool HasVisibleStyle(HWND w) { return (::GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE) != 0; }

class PaneSetupTest : public ::testing::Test {
protected:
  void SetUp() override {
    parent_.reset(MakeParent());
    ASSERT_NE(parent_.get(), nullptr);
    general::InstantColorFilter.clear();
    settings::EnableColorFilters = settings::ApplyColorFilterList = settings::ApplyColorFilterTree = 0;
    settings::ListItemDistY = 0;
    LayoutKeys.ApplyFontMain = 0;
    LayoutKeys.ShowNav = LayoutKeys.ShowTree = true;
    panes_.Setup.mainFont = mainFont_.get();
    panes_.Setup.ownFont = ownFont_.get();
  }
  void TearDown() override {
    panes_.ListPane1.reset();
    panes_.ListPane2.reset();
    panes_.TreePane.reset();
  }
  UniqueWindow parent_;
  UniqueFont mainFont_ = MakeFont(-15), ownFont_ = MakeFont(-11);
  MainPanes panes_;
};

TEST_F(PaneSetupTest, ListPanesTakeTheirIndexDigitsIconsAndRenameOptions) {
  struct Case {
    std::int16_t excludeExt, hideExt, resort;
    bool selectBase, resortAfter;
  };
  const Case cases[] = {{1, 0, 1, true, true}, {1, 1, 0, false, false}, {0, 0, 1, false, true}, {0, 1, 0, false, false}};
  for (const Case& c : cases) {
    settings::RenameExcludeExt = c.excludeExt;
    settings::RenameHideExtFromBox = c.hideExt;
    settings::ResortAfterRename = c.resort;
    settings::LinenumDigits = 4;
    panes_.CreateListPanes(parent_.get());
    ASSERT_TRUE(panes_.ListPane1 && panes_.ListPane2);
    for (int pane : {0, 1}) {
      const CTarnList& list = *panes_.List(pane);
      SCOPED_TRACE(::testing::Message() << "exclude " << c.excludeExt << " hide " << c.hideExt << " pane " << pane);
      EXPECT_EQ(list.PaneIndex, pane);
      EXPECT_EQ(list.RenameSelectBaseName, c.selectBase);
      EXPECT_EQ(list.ResortAfterRename, c.resortAfter);
      EXPECT_EQ(list.Painter.RowNumberMinDigits, 4);
      EXPECT_NE(list.Painter.SmallIcons, nullptr);
      EXPECT_NE(list.Painter.LargeIcons, nullptr);
    }
  }
}

TEST_F(PaneSetupTest, ColorFilteringIsOnWithAnInstantFilterOrLoadedFiltersAppliedToThePane) {
  struct Case {
    const wchar_t* instant;
    std::int16_t enable, applyList, applyTree;
    bool loaded, listOn, treeOn;
  };
  const Case cases[] = {
      {L"", 0, 1, 1, true, false, false},   // filters disabled
      {L"*.txt", 0, 0, 0, false, true, true},  // an instant filter wins
      {L"", 1, 1, 0, true, true, false},    // applied to the lists only
      {L"", 1, 0, 1, true, false, true},    // applied to the tree only
      {L"", 1, 1, 1, false, false, false},  // none loaded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "enable " << c.enable << " list " << c.applyList << " tree " << c.applyTree);
    general::InstantColorFilter = c.instant;
    settings::EnableColorFilters = c.enable;
    settings::ApplyColorFilterList = c.applyList;
    settings::ApplyColorFilterTree = c.applyTree;
    panes_.Setup.colorFiltersLoaded = c.loaded;
    panes_.CreateListPanes(parent_.get());
    panes_.CreateTreeAndCatalog(parent_.get());
    EXPECT_EQ(panes_.ListPane1->Painter.ColorFiltering, c.listOn);
    EXPECT_EQ(panes_.ListPane2->Painter.ColorFiltering, c.listOn);
    EXPECT_EQ(panes_.TreePane->ColorFiltering, c.treeOn);
  }
}

TEST_F(PaneSetupTest, MainFontGoesWhereApplyFontMainSaysElseTheWindowsOwnFont) {
  struct Case {
    std::int32_t mask;
    bool listsMain, treeMain;
  };
  const Case cases[] = {{0, false, false}, {2, false, true}, {1, true, false}, {7, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    LayoutKeys.ApplyFontMain = c.mask;
    panes_.CreateListPanes(parent_.get());
    panes_.CreateTreeAndCatalog(parent_.get());
    const HFONT listFont = c.listsMain ? mainFont_.get() : ownFont_.get();
    EXPECT_EQ(panes_.ListPane1->Painter.Font, listFont);
    EXPECT_EQ(panes_.ListPane2->Painter.Font, listFont);
    EXPECT_EQ(panes_.TreePane->TreeFontHandle(), c.treeMain ? mainFont_.get() : ownFont_.get());
  }
}

TEST_F(PaneSetupTest, RowSpacingIsAddedOnceEvenWhenAppliedAgain) {
  panes_.CreateListPanes(parent_.get());
  CTarnList& list = *panes_.ListPane1;
  const int plain = list.Painter.Layout.rowHeight;
  settings::ListItemDistY = 5;
  panes_.InitListPane(list, 0);
  EXPECT_EQ(list.Painter.Layout.rowHeight, plain + 5);
  EXPECT_EQ(list.StatusSizeOptions, 3) << "status totals of the selection and of all items";
  panes_.InitListPane(list, 0);
  EXPECT_EQ(list.Painter.Layout.rowHeight, plain + 5);
  settings::ListItemDistY = 2;
  panes_.InitListPane(list, 0);
  EXPECT_EQ(list.Painter.Layout.rowHeight, plain + 2);
}

TEST_F(PaneSetupTest, ListsStartSortedByNameWithFoldersPlacedAsConfigured) {
  settings::SortFoldersApart = 1;
  settings::KeepFoldersOnTop = 0;
  panes_.CreateListPanes(parent_.get());
  CTarnList& list = *panes_.ListPane1;
  EXPECT_EQ(list.Model.Sort.SortColumn, MakeSortCode(list.Model.Cols.ColIndexById(kColName), 1));
  EXPECT_TRUE(list.Model.Options.FoldersApart);
  EXPECT_FALSE(list.Model.Options.FoldersOnTop);
  // A sort the pane already has is kept when the options are applied again.
  list.Model.Sort.SortColumn = MakeSortCode(list.Model.Cols.ColIndexById(kColSize), 2);
  settings::SortFoldersApart = 0;
  panes_.InitListPane(list, 0);
  EXPECT_EQ(list.Model.Sort.SortColumn, MakeSortCode(list.Model.Cols.ColIndexById(kColSize), 2));
  EXPECT_FALSE(list.Model.Options.FoldersApart);
}

TEST_F(PaneSetupTest, TreeNodeIndentIsKeptWithinItsRange) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {{25, 20}, {-10, -3}, {7, 7}, {20, 20}, {-3, -3}};
  for (const auto& [given, kept] : cases) {
    settings::TreeNodeIndent = given;
    panes_.CreateTreeAndCatalog(parent_.get());
    EXPECT_EQ(panes_.TreePane->NodeIndentValue(), kept) << given;
  }
}

TEST_F(PaneSetupTest, TreeShowsOnlyWithNavigationPanelAndTree) {
  struct Case {
    bool nav, tree, shown;
  };
  const Case cases[] = {{false, true, false}, {false, false, false}, {true, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    LayoutKeys.ShowNav = c.nav;
    LayoutKeys.ShowTree = c.tree;
    panes_.CreateTreeAndCatalog(parent_.get());
    EXPECT_EQ(HasVisibleStyle(panes_.TreePane->hWnd()), c.shown) << c.nav << c.tree;
  }
}

TEST_F(PaneSetupTest, TreeTakesItsHighlightAndBackColours) {
  settings::ClrHilite = 0x123456;
  settings::ClrBackTree = 0xFFFFFF;
  panes_.CreateTreeAndCatalog(parent_.get());
  EXPECT_EQ(panes_.TreePane->HiliteColorValue(), 0x123456);
  EXPECT_EQ(panes_.TreePane->PaneBackColor(), 0xFFFFFF);
}

}  // namespace
}  // namespace nv
