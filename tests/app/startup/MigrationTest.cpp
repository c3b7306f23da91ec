#include "app/config/Migration.h"
#include "app/config/SettingAccess.h"
#include "app/config/SettingsLoad.h"
#include "settings/FindKeys.h"
#include "settings/GeneralVars.h"
#include "platform/Win.h"
#include <string>
#include "settings/ListSections.h"
#include "settings/ListViewSettings.h"
#include "settings/TemplateSections.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {
void Migrate(const std::wstring& lastVer) {
  LastVer = lastVer;
  NewVersionFlag = true;
  MigrateSettings();
}
}  // namespace

TEST(Migration, AppliesEveryRowNewerThanTheSavedVersion) {
  settings::SyncOnNameCollision = 2;
  settings::SortNatural = 1;
  settings::FPNavigateByGroup = 0;
  settings::WheelHorizontalOnShift = 0;
  NewShortcutsNoticePending = false;
  Migrate(L"");  // no version: every row applies, in order
  EXPECT_EQ(settings::FPNavigateByGroup, 1);
  EXPECT_EQ(settings::SyncOnNameCollision, -1);  // set at 18.30, so the bump at 22.00 leaves it
  EXPECT_EQ(settings::SortNatural, 2);
  EXPECT_TRUE(NewShortcutsNoticePending);
  EXPECT_EQ(settings::WheelHorizontalOnShift, 1);
  EXPECT_EQ(settings::EventSoundFiles[10], L"*5");
}

TEST(Migration, OnlyRowsAfterTheSavedVersion) {
  settings::WheelHorizontalOnShift = 0;
  settings::NetworkDrivesAssumeAvailable = 0;
  settings::SyncOnNameCollision = 2;
  settings::DragStatusClasses = L"";
  Migrate(L"26.80.0101");
  EXPECT_EQ(settings::WheelHorizontalOnShift, 1);        // 26.80.0102
  EXPECT_EQ(settings::NetworkDrivesAssumeAvailable, 0);  // 26.80.0101 is not older than itself
  EXPECT_EQ(settings::SyncOnNameCollision, 2);

  settings::SyncOnNameCollision = 2;
  settings::TabVisualStyle = 2;
  settings::CustomCopyNoLog = 0;
  settings::DragStatusClasses = L"FF0000";
  Migrate(L"21.00.0000");
  EXPECT_EQ(settings::SyncOnNameCollision, 3);  // bumped at 22.00.0004
  EXPECT_EQ(settings::TabVisualStyle, 3);
  EXPECT_EQ(settings::CustomCopyNoLog, 1000000);
  EXPECT_EQ(settings::DragStatusClasses, L"FF0000|62A0B1|4AB3A3");
  Migrate(L"21.00.0000");
  EXPECT_EQ(settings::DragStatusClasses, L"FF0000|62A0B1|4AB3A3");  // appended once only

  ToolbarStyle = 0;
  Migrate(L"26.70.0501");
  EXPECT_EQ(ToolbarStyle, 2);
  ToolbarStyle = 1;
  Migrate(L"26.70.0501");
  EXPECT_EQ(ToolbarStyle, 0);

  NewVersionFlag = false;  // a configuration that is not older: nothing applies
  settings::WheelHorizontalOnShift = 0;
  MigrateSettings();
  EXPECT_EQ(settings::WheelHorizontalOnShift, 0);
}

TEST(Migration, ListRowsAndRapidAccessColours) {
  Lists().SetExtension = L"txt";
  Lists().mruSetExtension = {L"", L"a", L"b"};
  ListTypeTable[0].colors[2] = 0x123456;
  ListTypeTable[5].colors[2] = 0;
  PaneViewSettings[0][5].Columns = L"+Name.10";
  PaneViewSettings[1][5].Columns = L"+Size.20";
  Migrate(L"20.40.0000");
  EXPECT_EQ(Lists().mruSetExtension, (std::vector<std::wstring>{L"", L"txt"}));
  EXPECT_EQ(ListTypeTable[5].colors[2], 0x123456);
  EXPECT_EQ(PaneViewSettings[0][5].Columns, DefaultListViewSettings(5).Columns);
  EXPECT_EQ(PaneViewSettings[1][5].Columns, PaneViewSettings[0][5].Columns);

  Lists().SetExtension.clear();
  Lists().mruSetExtension = {L"", L"a"};
  ListTypeTable[5].colors[2] = 7;
  Migrate(L"25.90.0124");
  EXPECT_EQ(Lists().mruSetExtension, (std::vector<std::wstring>{L"", L"a"})) << "nothing to carry over";
  EXPECT_EQ(ListTypeTable[5].colors[2], 7) << "not older than the row";
}

TEST(Migration, DuplicateImageToleranceSelectorMovesToSeven) {
  struct Case { const wchar_t* lastVer; std::int16_t before, after; } cases[] = {
      {L"20.70.0005", 0, 7}, {L"", 3, 7}, {L"20.70.0006", 0, 0}, {L"21.00.0000", 4, 4},
  };
  for (const Case& c : cases) {
    findpanel::DupeImageToleranceList = {};
    findpanel::DupeImageToleranceList.value = c.before;
    Migrate(c.lastVer);
    EXPECT_EQ(findpanel::DupeImageToleranceList.value, c.after) << c.lastVer;
  }
  // With the find panel's list on show, the entry is selected there too.
  HWND combo = ::CreateWindowExW(0, L"ComboBox", L"", CBS_DROPDOWNLIST | WS_POPUP, 0, 0, 100, 200, nullptr,
                                 nullptr, nullptr, nullptr);
  ASSERT_TRUE(combo);
  for (int i = 0; i <= 16; ++i) ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_wstring(i).c_str()));
  findpanel::DupeImageToleranceList = {combo, 0};
  ::SendMessageW(combo, CB_SETCURSEL, 3, 0);
  EXPECT_EQ(SettingNumber(L"Find", L"DupeImageTolerance"), 3) << "a live list is read, not the kept value";
  Migrate(L"20.60.0000");
  EXPECT_EQ(::SendMessageW(combo, CB_GETCURSEL, 0, 0), 7);
  EXPECT_EQ(findpanel::DupeImageToleranceList.value, 7);
  ::DestroyWindow(combo);
  findpanel::DupeImageToleranceList = {};
}
