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
// Whether newly added folders of a location are looked into for a subfolder
// of their own (their expansion sign): only once start-up is finished, on the
// network and on portable devices only with CheckSubfoldersExistOnNetwork.
bool ShouldCheckSubfolders(const std::wstring& path);
// True as soon as one visible subfolder is found; gives up (True) after
// timeoutMs on a slow location.
bool HasSubfolders(const std::wstring& path, int32_t timeoutMs = 1000);
// The answer of ShouldCheckSubfolders for the folder being filled.
bool& CheckSubfoldersFlag();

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
// The colour of recent-location pins (setting clrRecentLocationPins).
int32_t& TreeRecentPinColor();

// Images of the main window's image pool by key: "#7" is custom icon 7,
// "ovUnavail" the overlay of unavailable locations. The main window installs
// its pool here; without one (or for a key it lacks) the tree draws its own
// stand-in.
class TreeImageSource {
public:
  virtual ~TreeImageSource() = default;
  virtual int32_t IndexOf(const std::wstring& key) = 0;  // -1: not in the pool
  // False when the pool has no such image.
  virtual bool Draw(HDC dc, const std::wstring& key, int32_t x, int32_t y, int32_t size) = 0;
};
TreeImageSource*& TreeImages();
int32_t TreePoolIndex(const std::wstring& key);
void DrawTreePoolImage(HDC dc, const std::wstring& key, int32_t x, int32_t y, int32_t size);

// The added folders below the container, one "caption>location" a line;
// RefreshRapidAccess rebuilds their nodes in the tree (TreeObject()).
std::vector<std::wstring>& RapidAccessList();
void RefreshRapidAccess(int, int, int);
// Reads the connected portable devices into the device table and returns
// their number. The default counts the table start-up filled.
std::function<int()>& TreeEnumPortableDevices();
// A custom icon (and open-state icon) for a root or device by its display
// name; false when no rule gives one. Empty: custom icons are not available.
using CustomRootIconFn = std::function<bool(const std::wstring& name, int& icon, int& openIcon)>;
CustomRootIconFn& TreeCustomRootIcon();

// Whether visual styles are on (without them every border is the host's
// plain one). The real test is the default.
std::function<bool()>& TreeVisualStylesAvailable();
// Where the pointer is on the screen (GetCursorPos; tests place it).
std::function<POINT()>& TreeCursorPosition();

// The main window's test whether clipboard marks are to be shown now
// (Redraw with kRedrawClipMarks asks it). The default: a marker option is
// on and the clipboard holds files.
std::function<bool()>& TreeClipboardMarkersWanted();

// The clipboard's file list and whether the files were cut (the preferred
// drop effect says move); false when it holds no files.
bool GetClipboardFileList(std::vector<std::wstring>& files, bool& cut);

// Renames a folder on disk (from, to: full paths); false with the system's
// error code. The default moves it with MoveFileExW.
using RenameFolderFn = std::function<bool(const std::wstring& from, const std::wstring& to, DWORD& error)>;
RenameFolderFn& TreeRenameFolder();

// The target of an item node's location: a shortcut's target (its
// arguments in `second`), any other item itself.
std::wstring ResolveItemTarget(const std::wstring& location, std::wstring& second);
}  // namespace nv
