#include "app/config/FactoryDefaults.h"
#include "app/config/SettingAccess.h"
#include "app/startup/AppGlobals.h"
#include "settings/GeneralMoreVars.h"
#include "settings/GeneralVars.h"
#include "settings/LayoutKeys.h"
#include "settings/ListSections.h"
#include "settings/TemplateSections.h"
#include "platform/Win.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

using namespace nv;

TEST(FactoryDefaults, WindowSizeFollowsScaleAndScreen) {
  struct Case { double scale; long width, height; long w, h; } cases[] = {
      {1.0, 1366, 768, 1100, 600},
      {1.5, 1920, 1080, 1899, 1080 - 144},  // scaled twice above 1.25, then kept on the screen
      {1.25, 1920, 1080, 1375, 750},
  };
  for (const Case& c : cases) {
    ScreenFacts sc;
    sc.scale = c.scale;
    sc.width = c.width;
    sc.height = c.height;
    sc.workRight = c.width;
    sc.workBottom = c.height - 40;
    ApplyFactoryDefaults(sc);
    EXPECT_EQ(general::WinW, c.w) << c.scale;
    EXPECT_EQ(general::WinH, c.h) << c.scale;
    EXPECT_EQ(general::WinX, (c.width - c.w) / 2);
  }
  EXPECT_EQ(settings::ShowHiddenItems, 1);
  EXPECT_EQ(settings::SortNatural, 2);
  EXPECT_EQ(settings::TabVisualStyle, 3);
  EXPECT_EQ(settings::SyncOnNameCollision, -1);
  EXPECT_EQ(general::ModulesOff & 2, 2);
}

TEST(FactoryDefaults, CorrectionsFillAndClamp) {
  settings::DragStatusClasses.clear();
  SetSetting(L"Settings", L"ColorFilterRoundness", 101);
  SetSetting(L"Settings", L"TabRoundness", 100);
  settings::FsiSimilarityTolerance = L"1;7";
  CorrectLoadedSettings();
  EXPECT_EQ(settings::DragStatusClasses, L"5495DC|FEA311|81409C|A0A0A0|C7E6B7|62A0B1|4AB3A3");
  EXPECT_EQ(SettingNumber(L"Settings", L"ColorFilterRoundness"), 35);
  EXPECT_EQ(SettingNumber(L"Settings", L"TabRoundness"), 100);
  EXPECT_EQ(settings::FsiSimilarityTolerance, L"1;7;14");
  settings::FsiSimilarityTolerance = L"2;8;20";
  CorrectLoadedSettings();
  EXPECT_EQ(settings::FsiSimilarityTolerance, L"2;8;20");
}

TEST(FactoryDefaults, FreshListsLayoutAndGeneralKeys) {
  ScreenFacts sc;
  sc.width = 1366;
  sc.height = 768;
  ApplyFactoryDefaults(sc);
  const SettingLists& lists = Lists();
  ASSERT_EQ(lists.ColorFilter.size(), 19u);
  EXPECT_EQ(lists.ColorFilter[18], L"+*.mp3;*.wav>FF8000");
  ASSERT_EQ(lists.FileAssoc.size(), 7u);
  EXPECT_NE(lists.FileAssoc[3].front(), L'+') << "the photo viewer entry is never active";
  EXPECT_EQ(lists.FileAssoc[4], L"+|\"Copy file size in bytes\" *>::e|copytext <cursize>");
  EXPECT_EQ(lists.mruGoto.at(1), L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}");
  EXPECT_EQ(lists.mruVisualFilter.size(), 9u);
  EXPECT_EQ(general::LastVisualFilter, L"*.txt;*.ini");
  EXPECT_EQ(general::VFGlobalLast, L"\"Modified This Year\" ageM: y");
  EXPECT_EQ(lists.FileIcons.size(), 6u);
  // Keys of [General] and [Layout] that the defaults reach by name.
  EXPECT_EQ(LayoutKeys.NavWidthLeft, 205);
  EXPECT_TRUE(LayoutKeys.ShowTree);
  EXPECT_EQ(general::clrSelectionBox, 0xC68F58);
  EXPECT_EQ(general::ToolbarButtonSets[0].substr(0, 9), L"tbs,menu,");
  // List type colours: find lists (1 and 7) have their own set, the others the browse set.
  EXPECT_EQ(ListTypeTable[1].colors[0], 0xFFFAF4);
  EXPECT_EQ(ListTypeTable[7].colors[4], 0xE1C4FF);
  EXPECT_EQ(ListTypeTable[8].colors[2], 0xFEF9F5);
  EXPECT_EQ(ListTypeTable[0].colors[0], static_cast<std::int32_t>(::GetSysColor(COLOR_WINDOW)));
  // Defaults of keys kept in [General] reach them.
  for (const wchar_t* key : {L"SelectionStyle", L"FlatTreeLikeSort", L"VFSpaceIsAnd", L"LiveFilterPersist"})
    EXPECT_NE(SettingNumber(L"General", key), 0) << key;
}
