// The thumbnail settings each list pane is given when the window sets it up.
#include "app/startup/AppGlobals.h"
#include "mainwindow/panes/ThumbOptions.h"
#include "panes/list/thumbs/ThumbCache.h"
#include "settings/SectionVars.h"
#include "util/paths/LocationTables.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {
struct NoEvents : ListPaneEvents {};
}  // namespace

TEST(ThumbOptions, CacheFolderBelowTheDataFolderAndNoneWhenReadOnlyOrOff) {
  NoEvents events;
  CTarnList list(&events);
  const std::wstring dataPath = DataPath;
  const long mode = StartMode;
  DataPath = L"C:\\NvData\\";
  Places().thumbsPath.clear();
  thumbs::CacheDir = L"Thumbnails\\";
  thumbs::Cache = 1;
  thumbs::CreateAllAtOnce = 1;
  StartMode = 0;
  ApplyThumbOptions(list, true);
  EXPECT_EQ(Places().thumbsPath, L"C:\\NvData\\Thumbnails\\");
  EXPECT_EQ(list.Painter.ThumbCacheFolder, Places().thumbsPath);
  EXPECT_EQ(list.Painter.Thumbs().CacheLocation(), Places().thumbsPath);
  EXPECT_TRUE(list.Painter.CreateAllThumbnails);

  StartMode = kStartReadOnly;  // writes nothing anywhere
  ApplyThumbOptions(list, true);
  EXPECT_TRUE(list.Painter.ThumbCacheFolder.empty());
  StartMode = 0;
  thumbs::Cache = 0;
  ApplyThumbOptions(list, true);
  EXPECT_TRUE(list.Painter.ThumbCacheFolder.empty());

  DataPath = dataPath;
  StartMode = mode;
  Places().thumbsPath.clear();
  thumbs::Cache = 0;
  thumbs::CreateAllAtOnce = 0;
}
