#pragma once
// What a drop on the list pane would do: the drop kind from the list, the
// row under the pointer, the dragged files and the modifiers, and the OLE
// effect reported for it. Pure: every file-system answer comes in the input.
#include "platform/Win.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

// Drop kinds.
enum ListDropKind : std::int32_t {
  kListDropUndecided = -1,
  kListDropCopy = 0,
  kListDropMove = 1,
  kListDropSpecial = 2,
  kListDropNone = 3,
  kListDropAddToPaper = 4,
  kListDropShortcut = 8,
  kListDropAddToRapidAccess = 13,
};

struct ListDropInputs {
  std::int32_t listType = 0;
  bool isVirtual = false, isPaper = false;
  bool hasMarkedRow = false;   // a row under the pointer accepts the drop
  std::wstring targetPath;     // that row's full path
  bool targetIsFile = false;   // the row is a file that accepts drops
  std::wstring resolvedPath;   // for such a file, the folder it stands for
  bool dropOnParent = false;
  bool overSearchItem = false;  // on an item of a search list
  std::wstring dropLocation;    // where a drop on the background goes
  std::vector<std::wstring> dragFiles;
  std::wstring sourceFolder;  // folder of the first dragged file, with "\"
  bool dragFromDevice = false;
  std::int32_t dragSourceState = 0;  // 1: the drag started in this pane
  std::wstring dragSourceLocation;   // the location this pane's drag came from
  std::int16_t button = 1, shift = 0;
  DWORD offered = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
  bool recycleDropAllowed = false;
  bool draggedFolderExists = false;  // the dragged files name an existing folder
  std::int32_t intraVolumeSetting = 0, crossVolumeSetting = 0;
  bool disallowDraggingDrives = false;
  // Whether two locations lie on one volume.
  std::function<bool(const std::wstring&, const std::wstring&)> sameVolume;
};

// A right-button drag, or a left one with Shift and Ctrl.
bool IsSpecialDrop(std::int16_t button, std::int16_t shift);
std::int32_t IntraVolumeKind(std::int32_t setting);  // 1 copy, otherwise move
std::int32_t CrossVolumeKind(std::int32_t setting);  // 2 move, otherwise copy
std::int32_t DecideListDropKind(const ListDropInputs& in);
DWORD DropEffectForKind(std::int32_t kind, DWORD offered);

}  // namespace nv
