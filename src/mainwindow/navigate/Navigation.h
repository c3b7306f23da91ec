#pragma once
// Going places in the active pane: a typed location (aliases, variables,
// relative paths), a path (existence, locked or free tree, tab rules) and the
// browse of the list itself.
#include "mainwindow/navigate/SyncBrowse.h"
#include "mainwindow/navigate/TabNavigation.h"
#include <array>
#include <functional>
#include <string>

namespace nv {

// Option bits of doGoLocation.
enum GoLocationFlags : int32_t {
  kGoSwitchToOpenTab = 0x1,      // a tab that shows the location already is activated
  kGoRelativeToPane = 0x2,       // relative to the active pane's base folder
  kGoAnswerMissing = 0x4,        // a missing location: offer to create it, or say so
  kGoTreeBrowseMode1 = 0x8,
  kGoSwitchIfReuseTabs = 0x20,   // as 0x1 when "TabReuseTabs" is 1
  kGoKeepJunctions = 0x40,
  kGoSelectLastComponent = 0x200,
  kGoSpecialFolderForm = 0x400,
  kGoVirtualGeneral = 0x800,
  kGoTabRequest = 0x1000,        // tabIndex names the tab
};
// The namespace form of a special folder the tree shows (Links, Desktop,
// Documents, Downloads, OneDrive, user folder) as its file-system path;
// anything else unchanged. Off: unchanged.
std::wstring MapShownSpecialFolderPath(const std::wstring& path, bool enabled);

// The list type a browse hands to the list fill: This PC 2, Network or a
// bare server 3, Recycle Bin 4, the added-folders root 5, a portable
// device's own name 8, a location inside one 6, anything else 0.
int32_t BrowseListType(const std::wstring& real, const std::wstring& display);

// Creates every missing level of a folder path; the top folder created,
// empty when nothing could be created.
std::wstring MakePathOnDisk(const std::wstring& path);

// What the address bar passes.
inline constexpr int32_t kGoTyped = kGoRelativeToPane | kGoAnswerMissing;

// What a browse hands to the list fill.
struct ListFill {
  int32_t listType = 0;      // as BrowseListType answers
  std::wstring real, display;
  uint32_t flags = 0;        // kFillNoAutosize
  std::wstring sortText;     // a folder view's sort order; empty: keep the list's
};
inline constexpr uint32_t kFillNoAutosize = 0x40000;

// A pane's last location and the one before it (the previous-location commands).
struct PaneLocationRecord {
  int pane = -1;
  int32_t listType = 0;
  int32_t tabId = 0;
  std::wstring location, item;
};

// A sort order the history commands leave for the next browse.
struct RememberedSort {
  bool set = false;
  int32_t listType = 0;
  std::wstring text;
};

// The folder views a browse looks up and applies. The folder view settings
// implement it; without them (null) no folder view is ever in force.
class FolderViewServices {
public:
  virtual ~FolderViewServices() = default;
  virtual int Count() = 0;                                        // entries of the table
  virtual int Find(const std::wstring& path, int32_t listType) = 0;  // -1: none
  virtual int DefaultFor(int32_t listType) = 0;                   // -1: none
  virtual std::wstring SortTextOf(int index) = 0;                 // empty: the entry keeps no sort order
  // Applies entry `index` (-1: the record of folders without a view of their
  // own) to the active list; clearFilter: its visual filter even when empty.
  virtual void Apply(int index, bool clearFilter) = 0;
  // The list's state becomes the record of folders without a view.
  virtual void StoreListStateAsDefault() = 0;
  // The tab's own list settings come back.
  virtual void RestoreTabListSettings(int tab) = 0;
  virtual void UpdateFolderViewButton() {}
  // The folder being left takes the list's state when it asks for that.
  virtual void UpdateAutoFolderView() {}
};

struct Navigation {
  TabNavigator tabs;  // tab bars of both panes and the tab rules
  bool lockTree = false;   // "LockTree" = 1: the tree does not follow the list

  // What navigation needs of the panes and the tree; each has a plain default.
  // Fills the pane's list from a folder; false when the folder could not be read.
  std::function<bool(int pane, const ListFill& fill)> fillList;
  // Shows the pane's list without items: the location is missing (message
  // empty) or refused (the message says why).
  std::function<void(int pane, const std::wstring& display, const std::wstring& message)> showMissing;
  // The location the pane's list shows now.
  std::function<std::wstring(int pane)> listPath;
  // Moves the tree to a location. notInTree: the tree cannot take it;
  // directBrowse: the list is browsed directly. Unset: no tree.
  std::function<bool(const std::wstring& path, bool& notInTree, bool& directBrowse)> treeBrowseTo;
  // The pane has a new location (to be remembered with its tab and saved).
  std::function<void(int pane, const std::wstring& display)> locationShown;
  // Selects the item of that name in the pane's list.
  std::function<void(int pane, const std::wstring& name)> selectItem;
  // The base for relative typed locations (default: the active list's location).
  std::function<std::wstring()> relativeBase;

  // Services of other parts of the program a typed location may need; unset
  // means the program has none and the form is refused.
  std::function<bool(const std::wstring& script)> runScript;        // "::..." and other script text
  // A search of folder for pattern (typed "folder?pattern"); its result.
  std::function<bool(const std::wstring& folder, const std::wstring& pattern, int32_t flags,
                     const std::wstring& keepText)> find;
  // Applies a filter pattern to the list as it stands (typed "|pattern").
  std::function<void(const std::wstring& pattern)> applyFilterToList;
  // Opens a web address or an item with its application (default: the shell).
  std::function<void(const std::wstring& item)> openItem;
  // Opens a class-id folder in Explorer; false when it could not start.
  std::function<bool(const std::wstring& location)> openInExplorer;
  // Runs a command line ("!" keeps the prompt open, "!!" closes it);
  // elevated: as administrator. Unset: the command prompt itself.
  std::function<void(const std::wstring& folder, const std::wstring& commandLine, bool elevated)> commandPrompt;
  // Jumps to matching items of the active list (">text"; backwards with
  // Shift): the line found (-1 none, 0 a selection or the spot mode
  // switched), whether spot mode is on and whether the match was the only one.
  struct JumpResult {
    int32_t line = -1;
    bool spotOn = false, onlyMatch = false;
    int32_t selected = 0;  // items selected by a ">>>" jump
  };
  std::function<JumpResult(const std::wstring& text, bool backwards)> jumpToItems;
  // A status message: kind 0 plain, 1 warning, 2 highlight (default: statusText).
  std::function<void(const std::wstring& text, int kind)> statusMessage;
  // "raf:" entries for the added-folders editor (mode 5).
  std::function<void(const std::wstring& entry, int mode)> editRapidAccess;
  // The list shows a branch view, and runs it again on another folder.
  std::function<bool(int pane)> listIsBranchView;
  std::function<void(const std::wstring& folder)> rerunBranchView;
  // Sends a location to the other pane (the second half of "A||B");
  // unset: GoToOtherPane.
  std::function<void(const std::wstring& location, int32_t flags)> goToOtherPane;
  // A status-bar text.
  std::function<void(const std::wstring& text)> statusText;
  // Creates a folder with all missing levels; the top folder created, empty
  // when nothing could be created (default: the file system).
  std::function<std::wstring(const std::wstring& path)> makePath;
  // The tree has a node for the location (paper folders).
  std::function<bool(const std::wstring& location)> treeHasNode;
  // A list fill runs; a new location stops it instead of starting another.
  std::function<bool()> listScanRunning;
  std::function<void()> stopListFill;
  // The folder the active pane's search results came from ("" when the list
  // shows a folder).
  std::function<std::wstring(int pane)> searchFolder;
  bool locationSearchRunning = false;
  // "VFPersistAcrossFolders", "VFToggleOnSame": a visual filter stays when the
  // folder changes; the same filter typed again switches it off.
  bool vfPersistAcrossFolders = true, vfToggleOnSame = false;
  // "LiveFilterPersist": the live filter stays when the folder changes.
  bool liveFilterPersist = false;
  bool quickSearchRepeat = false;
  // The active list shows a virtual folder.
  std::function<bool(int pane)> listIsVirtual;
  // Opens a shortcut inside Links (its target run or gone to).
  std::function<void(const std::wstring& shortcut)> openLinksShortcut;
  // Selects the tree node of a location (a Links entry).
  std::function<void(const std::wstring& location)> selectTreeNode;
  // Restores a disconnected mapped drive; true when it is back.
  std::function<bool(const std::wstring& driveRoot)> reconnectDriveRoot;
  // The tree's locked-tree mark: on with the location the list shows, or off.
  std::function<void(bool on, const std::wstring& location)> lockedTreeLocation;
  // The tree's vertical scroll value, read and set (per-tab tree position).
  std::function<int32_t()> treeScroll;
  std::function<void(int32_t value)> scrollTreeTo;
  // Gives a newly reachable server its node in the tree.
  std::function<int32_t(const std::wstring& server)> addServerNode;
  // Logs on to a network location; true when it can be used now.
  std::function<bool(const std::wstring& location)> connectNetworkLocation;

  // --- what the browse itself uses (DB) ---
  // The pane's list type now (0 when unset) and the switch to another one.
  std::function<int32_t(int pane)> listType;
  std::function<void(int pane, int32_t type)> changeListMode;
  // The items the pane's list shows as a virtual folder (one path a line);
  // empty: the list shows what its location holds.
  std::function<void(int pane, const std::wstring& items)> setVirtualFolder;
  // The pane's list shows a notice in place of items.
  std::function<bool(int pane)> listNoticeShown;
  // The location the pane's list shows to the user (its display path).
  std::function<std::wstring(int pane)> listDisplayPath;
  // Network location held back at start-up: the list takes the location
  // without reading it and offers it for browsing.
  std::function<void(int pane, const std::wstring& real, const std::wstring& display)> showNetworkNotice;
  // Runs the custom event action of an event number (the event trigger);
  // unset: the program runs none.
  std::function<void(int event)> fireCustomEvent;
  std::function<void()> paintActiveList, pumpMessages;
  // The tree marks a location it does not select, or keeps it as missing.
  std::function<void(const std::wstring& location)> markTreeLocation;
  std::function<void(const std::wstring& location)> treeMissingLocation;
  // Status bar sections 0 and 1 show "..." while the folder is read.
  std::function<void(int pane)> statusReading;
  // Selected items of the list and the focus on its first item.
  std::function<int32_t(int pane)> selectedCount;
  std::function<void(int pane)> focusFirstItem;
  // Selects the child of the location the user last went deeper through.
  std::function<void(int pane, const std::wstring& location)> selectMRUSubfolder;
  // Sort order and path column of the pane's list.
  std::function<void(int pane, const std::wstring& sortText)> setSortText;
  std::function<void(int pane, bool visible)> setPathColumn;
  // The paper folder the list shows is saved before it is left.
  std::function<void(int pane)> savePaperFolder;
  // A search tab restored at start-up: its find settings and search again.
  std::function<void(int pane, int tab)> restoreTabSearch;
  // Switches to the other pane for the sync browse and back (default:
  // the active pane index only).
  std::function<void()> switchToOtherPane;
  // Folder views; null: the program has none.
  FolderViewServices* folderViews = nullptr;

  // Program-wide state the browse reads.
  bool paneSetupBusy = false;     // work on a pane the user is not looking at
  bool startPathPending = false;  // a start location was given for this run
  bool tabCommandRunning = false, selectMRUOnBrowse = false, keepSelectionOnBrowse = false;
  std::wstring pendingNetworkLocation;  // held back by "NoNetworkOnStartup"
  std::array<int32_t, 2> startupTabMarker{};
  std::array<int, 2> activeFolderView{-1, -1};
  RememberedSort rememberedSort;
  SyncBrowseState sync;
  std::array<PaneLocationRecord, 2> lastLocation, previousLocation;

  int ActivePane() const { return tabs.activePane; }
  // Sync browse is on and both panes still show the tabs it was bound to.
  bool IsSyncBrowseActive() const;
  // Switches sync browse on (binding it to the two current tabs and their
  // locations) or off.
  void SwitchSyncBrowse(bool on);
  // Goes to a location in the other pane (the second half of "A||B"): that
  // pane is active for the one go-to, then the first again.
  bool GoToOtherPane(const std::wstring& location, int32_t flags);
  // Fires the browse event due for a browse step (allow: the caller's own
  // permission); nothing before the start has finished, for the same place
  // (unless a tab is switched) or while another browse event runs.
  void RaiseBrowseEvents(bool allow, bool afterBrowse, bool painted, const std::wstring& location,
                         const std::wstring& real, const std::wstring& display, bool paintFirst = false,
                         bool pumpFirst = false);
  // A folder view may be applied to the active pane's folder now.
  bool FolderViewMayApply(const std::wstring& location) const;

  // Browses the active pane's list to a location; notFound: the caller could
  // not confirm it, the list shows the location as missing.
  void DB(const std::wstring& display, bool notFound);
  // What of the pane's filters goes along to a new real path (the list fill
  // reads them from tabs.paneState).
  void ApplyFilterRules(int pane, const std::wstring& real);

  // Goes to a path; false when it stopped early (a Links entry, tab rules
  // refused, nothing to do) or failed. noJunctionResolve keeps junctions.
  bool doGoPath(std::wstring folder, bool knownToExist = false, bool bypassTree = false,
                bool noJunctionResolve = false);

  // Goes to a location that arrives as text (address bar, lists, commands,
  // scripts); flags are GoLocationFlags. resolved gets the location as
  // finally resolved; selectItem names an item to select afterwards. False
  // when nothing was done or the browse could not start.
  bool doGoLocation(const std::wstring& location, int32_t flags, std::wstring& resolved, bool& resolvedRelative,
                    bool& locationReplaced, const std::wstring& selectItem = {}, int32_t tabIndex = -1);
  // As typed in the address bar (kGoTyped).
  bool doGoLocation(const std::wstring& typed);

  // The typed text made into a path: quotes and blanks trimmed, variables
  // expanded, relative locations made absolute against `base`.
  static std::wstring TypedToPath(const std::wstring& typed, const std::wstring& base);

private:
  bool raisingBrowseEvent_ = false;
  struct BrowseCall;
  void StartupRules(BrowseCall& b);
  void FolderViewRules(BrowseCall& b);
  void SyncBrowseTarget(BrowseCall& b);
  void RememberPaneLocation(const std::wstring& location);
  int32_t ListTypeOf(int pane) const { return listType ? listType(pane) : 0; }
  struct GoCall;
  bool GoSteps(GoCall& call);
  bool ShiftAlone() const;
  void StatusMessage(const std::wstring& text, int kind);
  void JumpStatus(const std::wstring& text, const JumpResult& r);
  bool OfferToCreate(const std::wstring& location);
};

}  // namespace nv
