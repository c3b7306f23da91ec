#include "settings/tracking/SettingsChanges.h"
#include "settings/keys/SettingVars.h"
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace nv {
namespace {

// A tracker wired to a fake toolbar and a fake save.
struct TrackerFixture : ::testing::Test {
  SettingsChangeTracker t;
  std::map<std::wstring, std::wstring> image, tooltip;
  bool tracking = true, readOnly = false, saveWorks = true;
  long tagChanges = 0;
  std::vector<std::uint32_t> saves;
  std::wstring warning;

  void SetUp() override {
    SettingsDirtyMask = 0;
    settings::SaveToDisk = 0;
    settings::SaveToDiskOptions = 0;
    auto& s = t.Services();
    s.tracking = [this] { return tracking; };
    s.setButtonImage = [this](const std::wstring& b, const std::wstring& i) { image[b] = i; };
    s.setButtonTooltip = [this](const std::wstring& b, const std::wstring& i) { tooltip[b] = i; };
    s.unsavedTagChanges = [this] { return tagChanges; };
    s.readOnlyProfile = [this] { return readOnly; };
    s.saveSettings = [this](std::uint32_t bits, bool, bool, bool, std::uint32_t& failed, bool&) {
      saves.push_back(bits);
      if (saveWorks) t.SetSettingsDirty(bits, false);
      else failed |= bits;
      return saveWorks;
    };
    s.statusWarning = [this](const std::wstring& w) { warning = w; };
  }
};

TEST_F(TrackerFixture, CountsCallsAndRestoresButtonsWhenAllCleared) {
  for (int i = 0; i < 3; ++i) t.SetSettingsDirty(kCompConfiguration, true);
  EXPECT_EQ(SettingsDirtyMask, 0x0001u);
  EXPECT_EQ(t.UnsavedChangeCount(), 3);
  EXPECT_EQ(image[L"savesett"], L"savedirty");
  EXPECT_EQ(tooltip[L"savesett"], L"Save Settings [3 changes]");

  t.SetSettingsDirty(kCompTags, true);
  t.SetSettingsDirty(kCompConfiguration, false);
  EXPECT_EQ(t.UnsavedChangeCount(), 4) << "tags still dirty";
  EXPECT_EQ(image[L"savesett"], L"savedirty");

  t.SetSettingsDirty(kCompTags, false);
  EXPECT_EQ(t.UnsavedChangeCount(), 0);
  EXPECT_EQ(image[L"savesett"], L"savesett");
  EXPECT_EQ(tooltip[L"savesett"], L"Save Settings");
  EXPECT_EQ(image[L"savetags"], L"savetags");

  t.SetSettingsDirty(kCompTabs, true);
  EXPECT_EQ(tooltip[L"savesett"], L"Save Settings [1 change]");
}

TEST_F(TrackerFixture, TagsButtonReactsOnlyToTheTagsBitAlone) {
  t.SetSettingsDirty(kCompTags | kCompConfiguration, true);
  EXPECT_EQ(image.count(L"savetags"), 0u);
  t.SetSettingsDirty(kCompTags, true);
  EXPECT_EQ(image[L"savetags"], L"savetagsdirty");
  EXPECT_EQ(tooltip.count(L"savetags"), 0u) << "no tag changes counted: tooltip kept";
  tagChanges = 2;
  t.SetSettingsDirty(kCompTags, true);
  EXPECT_EQ(tooltip[L"savetags"], L"Save Tags\r\n2 unsaved changes in tags.");
}

TEST_F(TrackerFixture, NothingChangesOutsideTracking) {
  tracking = false;
  t.SetSettingsDirty(kCompConfiguration, true);
  t.NoteSettingsChange(kCompTabs, true, false);
  EXPECT_EQ(SettingsDirtyMask, 0u);
  EXPECT_EQ(t.UnsavedChangeCount(), 0);
  EXPECT_TRUE(image.empty());
}

TEST_F(TrackerFixture, SavesAtOnceOnlyWhatWasTicked) {
  struct Case {
    std::int16_t saveToDisk;
    std::int32_t options;
    bool readOnly;
    std::uint32_t bits;
    bool savedAtOnce;
  } cases[] = {
      {1, 0x1000, false, kCompTabs, true},
      {1, 0x1000, false, kCompFavorites, false},
      {2, 0x1000, false, kCompTabs, false},
      {1, 0x1FFF, true, kCompTabs, false},
      {0, 0x1FFF, false, kCompConfiguration, false},
  };
  for (const Case& c : cases) {
    SetUp();
    saves.clear();
    settings::SaveToDisk = c.saveToDisk;
    settings::SaveToDiskOptions = c.options;
    readOnly = c.readOnly;
    const bool result = t.NoteSettingsChange(c.bits, true, false);
    SCOPED_TRACE(c.bits);
    EXPECT_EQ(result, c.savedAtOnce);
    EXPECT_EQ(saves.size(), c.savedAtOnce ? 1u : 0u);
    EXPECT_EQ(SettingsDirtyMask, c.savedAtOnce ? 0u : c.bits);
    t.SetSettingsDirty(kCompAll, false);
  }
}

TEST_F(TrackerFixture, FailedSaveAtOnceKeepsTheChangeDirtyAndSaysSo) {
  settings::SaveToDisk = 1;
  settings::SaveToDiskOptions = kCompTabs;
  saveWorks = false;
  EXPECT_FALSE(t.NoteSettingsChange(kCompTabs, true, false));
  EXPECT_EQ(SettingsDirtyMask, static_cast<std::uint32_t>(kCompTabs));
  EXPECT_EQ(t.UnsavedChangeCount(), 1);
  EXPECT_EQ(image[L"savesett"], L"savedirty");
  EXPECT_EQ(warning, L"save settings failed");
}

}  // namespace
}  // namespace nv
