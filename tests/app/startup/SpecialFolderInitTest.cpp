#include "app/startup/SpecialFolderInit.h"
#include "app/startup/SystemDarkMode.h"
#include "app/access/AccessChecks.h"
#include "app/startup/StoreWiring.h"
#include "util/look/DarkLook.h"
#include "platform/Win.h"
#include "util/paths/LocationTables.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(SpecialFolderInit, FillsPathsCaptionsAndIconsOfTheFixedEntries) {
  ResetSpecialFolders();
  InitSpecialFolders();
  const auto& t = SpecialFolders();
  ASSERT_EQ(t.size(), static_cast<size_t>(kSfFirstExtraRoot));
  for (int id : {kSfDesktop, kSfDocuments, kSfUserFolder}) {
    SCOPED_TRACE(id);
    EXPECT_NE(::GetFileAttributesW(t[id].fsPath.c_str()), INVALID_FILE_ATTRIBUTES) << t[id].fsPath;
    EXPECT_FALSE(t[id].caption.empty());
  }
  EXPECT_FALSE(t[kSfThisPC].caption.empty());
  EXPECT_TRUE(t[kSfThisPC].fsPath.empty()) << "a virtual folder has no path";
  EXPECT_EQ(t[kSfThisPC].nsForm, L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}");
  EXPECT_FALSE(t[kSfDownloads].fsPath.empty());
  EXPECT_NE(GenericFolderIcon, GenericFileIcon);
}

TEST(SystemDarkMode, OnlyFromWindows10Build18362) {
  struct Case { unsigned long major, build; bool supported; } cases[] = {
      {6, 9600, false}, {10, 17763, false}, {10, 18362, true}, {10, 22631, true},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemSupportsDarkMode(c.major, c.build), c.supported) << c.build;
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

TEST(StoreWiring, TheLookFollowsTheDarkmodeSetting) {
  WireStoreServices();
  for (std::int16_t mode : {1, 0}) {
    Darkmode = mode;
    EXPECT_EQ(Look().darkmode(), mode);
  }
  ResetLookServices();
}

}  // namespace
}  // namespace nv
