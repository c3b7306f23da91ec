#include "app/config/FactoryDefaults.h"
#include "app/config/SettingAccess.h"
#include "app/startup/AppGlobals.h"
#include "settings/GeneralVars.h"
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
