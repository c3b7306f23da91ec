#pragma once
// The child reader: lists one folder's contents (or its subfolders) in the
// program's floating list, right under a row of a pane, without opening the
// folder. What happens when an entry is picked is the caller's: it finds
// the entry's location in `paths`, at the entry's index.
#include <cstdint>
#include <string>
#include <vector>
#include "platform/Win.h"

namespace nv {

class CFly;

enum PopChildsMode : std::int32_t {
  kPopContents = 7,  // files and folders
  kPopFolders = 2,   // folders only (the folder picker)
};

struct PopChildsRequest {
  HWND host = nullptr;           // the pane: its font, and its place on the main window
  std::int32_t x = 0, y = 0;     // left and top edge in the host's pixels
  std::int32_t rowHeight = 0;    // the caller's row height (the list opens above the row when it must)
  std::wstring path;
  std::int32_t mode = kPopContents;
  bool applyVisibility = true;   // hidden and system items follow the settings
  std::int32_t sort = -1;
  std::int32_t itemDistY = -1;
};

// Entries: child i has id i + 1; the "New Folder" entry (folder picker,
// newFolderId > -1 on entry) id child count + 2, written to newFolderId.
// False when a call is already running; nothing is shown then.
bool PopChilds(CFly& fly, const PopChildsRequest& request, std::vector<std::wstring>& paths,
               std::int32_t& newFolderId);

// Where the list goes and how big it is, in the main window's client
// pixels: under the row, or above it when there is no room below; never
// wider than the window nor past its right edge.
struct PopChildsGeometry {
  long left = 0, top = 0, width = 0, height = 0, rows = 0;
  bool scrollBar = false;
};
PopChildsGeometry PlacePopChilds(long hostLeft, long hostTop, long x, long y, long rowHeight, long textWidth,
                                 long itemHeight, long records, SIZE mainClient, long smallIcon, long thumbWidth);

}  // namespace nv
