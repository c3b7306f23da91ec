#include "mainwindow/toolbar/ToolbarCatalogue.h"
#include "app/access/AccessChecks.h"
#include "toolbar/imgpool/ImgPoolCatalogue.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace nv {
namespace {

const ToolbarButtonDef& ByKey(const std::vector<ToolbarButtonDef>& defs, const std::wstring& key) {
  auto it = std::find_if(defs.begin(), defs.end(), [&](const ToolbarButtonDef& d) { return d.key == key; });
  if (it == defs.end()) ADD_FAILURE() << "no button " << std::string(key.begin(), key.end());
  static ToolbarButtonDef none;
  return it == defs.end() ? none : *it;
}

TEST(ToolbarCatalogue, HoldsEveryButtonOnceInOrderWithCaptionAndPoolImages) {
  ToolbarCatalogueState state;
  const auto defs = MainToolbarCatalogue(state);
  ASSERT_EQ(defs.size(), 305u);  // 132 fixed, 13 menus, 6 drive groups, 26 drives, 64 + 64
  const std::pair<size_t, const wchar_t*> anchors[] = {
      {0, L"tbs"}, {131, L"steps"}, {132, L"men_file"}, {144, L"men_help"}, {145, L"{drives_all}"},
      {151, L"drive_A"}, {176, L"drive_Z"}, {177, L"btb1"}, {241, L"ctb1"}, {304, L"ctb64"}};
  for (const auto& [index, key] : anchors) EXPECT_EQ(defs[index].key, key);

  CImgPool pool;
  RegisterImgPoolGrids(pool, 0, kImgPoolGridCount);
  std::set<std::wstring> keys;
  for (const ToolbarButtonDef& d : defs) {
    const std::string name(d.key.begin(), d.key.end());
    EXPECT_TRUE(keys.insert(d.key).second) << "twice: " << name;
    EXPECT_FALSE(d.caption.empty()) << name;
    const std::wstring image = d.imageKey.empty() ? d.key : d.imageKey;
    for (const std::wstring& k : {image, d.checkedImageKey, d.disabledImageKey, d.darkImageKey}) {
      if (!k.empty()) EXPECT_GE(pool.FindKey(k), 0) << name << ": no image " << std::string(k.begin(), k.end());
    }
  }
  EXPECT_EQ(defs[0].caption, L"Switch Toolbar Button Set");
  EXPECT_EQ(ByKey(defs, L"men_file").caption, L"File");
  EXPECT_EQ(ByKey(defs, L"drive_C").caption, L"Drive C:");
  EXPECT_EQ(ByKey(defs, L"drive_C").targetText, L"C:\\");
  EXPECT_EQ(ByKey(defs, L"ctb7").caption, L"User Button #7");
}

TEST(ToolbarCatalogue, SettingsDecideImagesStatesArrowsAndTips) {
  struct Case {
    const char* name;
    void (*set)(ToolbarCatalogueState&);
    const wchar_t* key;
    bool (*check)(const ToolbarButtonDef&);
  };
  const Case cases[] = {
      {"history per tab", [](ToolbarCatalogueState& s) { s.historyPerTab = true; }, L"back",
       [](const ToolbarButtonDef& d) { return d.imageKey == L"backtab" && d.disabledImageKey == L"back-"; }},
      {"shared history", [](ToolbarCatalogueState& s) { s.historyPerTab = false; }, L"fore",
       [](const ToolbarButtonDef& d) { return d.imageKey == L"fore" && !d.enabled && d.hasArrow; }},
      {"undo without arrow", [](ToolbarCatalogueState& s) { s.popsActions = false; }, L"undo",
       [](const ToolbarButtonDef& d) { return !d.hasArrow && d.enabled; }},
      {"undo log off", [](ToolbarCatalogueState& s) { s.undoLog = false; }, L"redo",
       [](const ToolbarButtonDef& d) { return !d.enabled && d.hasArrow && d.arrowTip == L"Actions Forward History"; }},
      {"auto-refresh off", [](ToolbarCatalogueState& s) { s.autoRefresh = false; }, L"refreshsus",
       [](const ToolbarButtonDef& d) { return !d.enabled && d.disabledImageKey == L"refreshsus-"; }},
      {"external copier", [](ToolbarCatalogueState& s) { s.copierSet = true; }, L"cucopy",
       [](const ToolbarButtonDef& d) { return d.imageKey == L"excopy"; }},
      {"own copy", [](ToolbarCatalogueState& s) { s.copierSet = false; }, L"cucopy",
       [](const ToolbarButtonDef& d) { return d.imageKey == L"cucopy" && d.ownerTip; }},
      {"no own associations", [](ToolbarCatalogueState& s) { s.customFileAssociations = false; }, L"openwith",
       [](const ToolbarButtonDef& d) { return d.imageKey == L"openwithoff" && d.isMenu; }},
      {"no ghost patterns", [](ToolbarCatalogueState& s) { s.ghostPatterns.clear(); }, L"ghost",
       [](const ToolbarButtonDef& d) { return d.tipLine == L"Nothing defined."; }},
      {"ghost patterns", [](ToolbarCatalogueState& s) { s.ghostPatterns = L"*.tmp"; }, L"ghost",
       [](const ToolbarButtonDef& d) { return d.tipLine == L"*.tmp"; }},
      {"horizontal panes", [](ToolbarCatalogueState& s) { s.dpHorizontal = true; s.dualPane = true; }, L"dp",
       [](const ToolbarButtonDef& d) { return d.imageKey == L"dph" && d.checked; }},
      {"second pane active", [](ToolbarCatalogueState& s) { s.activePane = 1; }, L"dp12",
       [](const ToolbarButtonDef& d) { return d.imageKey == L"dp2"; }},
      {"no label used yet", [](ToolbarCatalogueState& s) { s.lastLabel = 0; }, L"labels",
       [](const ToolbarButtonDef& d) { return d.tipText == L"Remove Label" && d.ownerImage; }},
      {"label used", [](ToolbarCatalogueState& s) { s.lastLabel = 3; }, L"labels",
       [](const ToolbarButtonDef& d) { return d.tipText == L"Apply Label"; }},
      {"direct favourite files", [](ToolbarCatalogueState& s) { s.favFilesDirectOpen = true; }, L"favfiles",
       [](const ToolbarButtonDef& d) { return d.tipText == L"Open Favorite Files"; }},
      {"background jobs", [](ToolbarCatalogueState& s) { s.fopInBackground = true; s.fopAutoQueue = true; },
       L"queue", [](const ToolbarButtonDef& d) { return d.enabled && d.checked; }},
      {"no background jobs", [](ToolbarCatalogueState& s) { s.fopInBackground = false; }, L"queue",
       [](const ToolbarButtonDef& d) { return !d.enabled; }},
      {"fixed mini tree", [](ToolbarCatalogueState& s) { s.fixedMiniTree = 1; }, L"minitree",
       [](const ToolbarButtonDef& d) { return d.unavailable && d.imageKey == L"maxitree"; }},
      {"profile locks configuration", [](ToolbarCatalogueState& s) { s.profileFlags = 16; }, L"conf",
       [](const ToolbarButtonDef& d) { return d.unavailable; }},
  };
  for (const Case& c : cases) {
    ToolbarCatalogueState state;
    c.set(state);
    const auto defs = MainToolbarCatalogue(state);
    EXPECT_TRUE(c.check(ByKey(defs, c.key))) << c.name;
  }
}

TEST(ToolbarCatalogue, DualPaneSwitchedOffLeavesOutExactlyItsButtons) {
  ToolbarCatalogueState state;
  state.disabledFeatures = kFeatDualPane;
  std::set<std::wstring> unavailable;
  for (const ToolbarButtonDef& d : MainToolbarCatalogue(state))
    if (d.unavailable) unavailable.insert(d.key);
  EXPECT_EQ(unavailable, (std::set<std::wstring>{L"dp", L"dp12", L"dpmoveto", L"dpcopyto", L"syncbrowse",
                                                 L"syncscroll", L"men_panes"}));
}

TEST(ToolbarCatalogue, BookmarkListGrowsToSixtyFourAndKeepsLongerLists) {
  ToolbarCatalogueState state;
  state.bookmarkTexts.assign(11, L"");
  state.bookmarkTexts[10] = L"Work\tC:\\Work";
  auto defs = MainToolbarCatalogue(state);
  EXPECT_EQ(state.bookmarkTexts.size(), 65u);
  EXPECT_EQ(state.bookmarkTexts[10], L"Work\tC:\\Work");
  EXPECT_EQ(ByKey(defs, L"btb10").caption, L"Work\tC:\\Work");
  EXPECT_EQ(ByKey(defs, L"btb11").caption, L"Bookmark #11\t");
  EXPECT_TRUE(ByKey(defs, L"btb11").isBookmark);

  state.bookmarkTexts.assign(81, L"x");
  defs = MainToolbarCatalogue(state);
  EXPECT_EQ(state.bookmarkTexts.size(), 81u);
  EXPECT_EQ(std::count_if(defs.begin(), defs.end(), [](const ToolbarButtonDef& d) { return d.isBookmark; }), 64);
}

TEST(ToolbarCatalogue, PatchImageNamesGiveKeyAndVariant) {
  const struct {
    const wchar_t *file, *key, *variant;
  } cases[] = {
      {L"C:\\img\\back.png", L"back", L""}, {L"back,l.png", L"back", L"l"},
      {L"a,b,c.png", L"a,b", L"b,c"},       {L"my.icon.png", L"my.icon", L""},
      {L"nodot", L"nodot", L""},
  };
  for (const auto& c : cases) {
    const PatchImageName n = ParsePatchImageName(c.file);
    EXPECT_EQ(n.key, c.key) << std::string(c.file, c.file + wcslen(c.file));
    EXPECT_EQ(n.variant, c.variant);
  }
}

}  // namespace
}  // namespace nv
