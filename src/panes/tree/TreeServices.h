#pragma once
// Services the folder tree reads folders and drives through: which
// directory entries count as subfolders, listing and probing subfolders,
// the drive list, the fixed drive icons and the stop request of long loops.
// Each system query sits behind a seam that tests replace; the real call is
// the default.
#include "platform/Win.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

// Which entries the tree shows as folders: attributes outside the mask hide
// an entry; hideProtected hides folders that are both hidden and system.
struct TreeAttributeFilter {
  uint32_t allowedMask = ~static_cast<uint32_t>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  bool hideProtected = true;
};
TreeAttributeFilter& TreeAttributes();
// Sets the filter from the display settings (hidden items shown or not).
void SetTreeAttributeFilter();
bool IsVisibleFolderEntry(const WIN32_FIND_DATAW& entry);
// True unless an active global filter hides the entry.
bool PassesGlobalFilter(const std::wstring& folder, const WIN32_FIND_DATAW& entry);

// Names of the visible subfolders of a folder, in file-system order; the
// count. A folder that cannot be opened gives 0.
int32_t ListSubfolderNames(const std::wstring& path, std::vector<std::wstring>& names);
// Whether the tree may look into a location for subfolders at all.
bool ShouldProbeSubfolders(const std::wstring& path);
// True as soon as one visible subfolder is found; gives up (True) after
// timeoutMs on a slow location.
bool HasSubfolders(const std::wstring& path, int32_t timeoutMs = 1000);
// Set by the child readers' callers: new children are probed for subfolders.
bool& ProbeReadChildren();

// The stop key of long loops (the main window sets it; the loop clears it).
bool& TreeStopRequested();

// Drive roots with a trailing backslash ("C:\"), filtered; the upper bound
// of the list (-1 when empty). The default asks GetLogicalDrives.
using DriveListSource = std::function<std::vector<std::wstring>()>;
void SetDriveListSource(DriveListSource source);
int32_t ExistDrive(std::vector<std::wstring>& list, bool hideHidden, bool hideFloppies, bool hideCdRom,
                   const std::wstring& hideLetters, bool refresh);
bool IsFloppyDrive(const std::wstring& drive);
bool IsCdRomDrive(const std::wstring& drive);

// Drive arrivals and removals are not announced everywhere: a poll compares
// the drive list with the last one. Returns the drives that arrived and
// that were removed since the previous call (the first call only records).
struct DriveDelta {
  std::vector<std::wstring> arrived, removed;
};
DriveDelta PollDrives();
void ResetDrivePoll();

// System image-list indexes of the tree's fixed drive icons: 8 a local drive
// that is not ready, 9 a ready network drive, 10 a network drive that is not
// ready. The system list may number its icons by first use, so the real
// indexes are asked once at start-up and mapped here.
void RegisterFixedTreeIcons();
int32_t FixedTreeIcon(int32_t fixedIndex);
// The small system image list (asked once).
HIMAGELIST SystemSmallImageList();

}  // namespace nv

namespace nv {
// The back colour of a locked tree or of a tree out of step with the list
// (setting clrTreeLocked); the main window sets it when settings load.
int32_t& TreeLockedColor();
// The colour of path tracing (setting clrTreePathTracking).
int32_t& TreePathTracingColor();

// Renames a folder on disk (from, to: full paths); false with the system's
// error code. The default moves it with MoveFileExW.
using RenameFolderFn = std::function<bool(const std::wstring& from, const std::wstring& to, DWORD& error)>;
RenameFolderFn& TreeRenameFolder();

// The target of an item node's location: a shortcut's target (its
// arguments in `second`), any other item itself.
std::wstring ResolveItemTarget(const std::wstring& location, std::wstring& second);
}  // namespace nv
