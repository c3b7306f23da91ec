#include "mainwindow/panes/ThumbOptions.h"

#include "app/startup/AppGlobals.h"
#include "panes/list/thumbs/ThumbCache.h"
#include "panes/list/thumbs/ThumbIcon.h"
#include "settings/SectionVars.h"
#include "util/locations/ResolveLocation.h"
#include "util/paths/LocationTables.h"
#include <algorithm>
#include <cmath>

namespace nv {

void ApplyThumbOptions(CTarnList& list, bool /*firstPane*/) {
  ListPainter& p = list.Painter;
  ThumbCache& cache = p.Thumbs();
  // Cached thumbnails go to "CacheDir" below the data folder; without the
  // cache option, and in a read-only start, they stay in memory.
  if (Places().thumbsPath.empty() && !thumbs::CacheDir.empty()) {
    ResolveOptions options;
    options.baseFolder = DataPath;
    Places().thumbsPath = ResolveLocation(thumbs::CacheDir, options);
  }
  p.ThumbCacheFolder = thumbs::Cache == 1 && !IsReadOnlyStart() ? Places().thumbsPath : std::wstring();
  cache.SetCacheLocation(p.ThumbCacheFolder);
  cache.ZoomToFill = thumbs::ThumbsZoomToFill == 1;
  cache.Quality = std::clamp<int>(thumbs::ThumbsQuality, 0, 3);
  const double maxFile = thumbs::MaxFileSize > 0 ? thumbs::MaxFileSize : 0.0;
  cache.SetLimits(static_cast<std::uint64_t>(std::llround(maxFile)),
                  static_cast<std::uint64_t>(std::max<std::int32_t>(thumbs::ThumbMaxArea[0], 0)));
  p.CreateAllThumbnails = thumbs::CreateAllAtOnce == 1;
  p.FolderThumbs = thumbs::FolderThumbs == 1;
  p.Layout.thumbsOnTiles = thumbs::ThumbsOnTiles == 1;
  // Large thumbnail and tile boxes draw icons from the system's 48 and 256 pixel lists.
  p.ExtraLargeIcons = SystemImageList(SHIL_EXTRALARGE);
  p.JumboIcons = SystemImageList(SHIL_JUMBO);
}

}  // namespace nv
