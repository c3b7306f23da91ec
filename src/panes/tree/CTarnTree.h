#pragma once
// CTarnTree: the owner-drawn folder tree of the main window. All nodes live
// in one flat table; a node's id is its index. The tree draws itself on a
// host window (its back buffer) and reports to the main window through
// TreeEvents. Everything runs on the user-interface thread.
#include "controls/forms/HostWindow.h"
#include "controls/menus/PopupMenu.h"
#include "controls/scroll/CScrollBars.h"
#include "panes/tree/TreeEvents.h"
#include "panes/tree/TreeNode.h"
#include "platform/ComPtr.h"
#include "platform/Win.h"
#include "util/paths/FolderNodes.h"
#include "util/shell/DragData.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nv {

class CEdit;
class RecentLocations;

// Tree style bits (TreeStyle / Options).
enum TreeOption : int32_t {
  kOptIcons = 0x1, kOptGlyphs = 0x2, kOptLines = 0x4, kOptSolidLines = 0x8, kOptBoldFavorites = 0x10,
  kOptNarrow = 0x20, kOptRenameOnSlowClick = 0x40, kOptHighlights = 0x80, kOptFullRow = 0x100,
  kOptPathTracing = 0x200, kOptPins = 0x400, kOptLockExpansion = 0x800, kOptLockScroll = 0x1000,
  kOptLockTree = 0x2000, kOptSections = 0x4000, kOptGlider = 0x8000,
};

// Redraw flag bits.
enum TreeRedrawFlag : int32_t { kRedrawNow = 2, kRedrawBackPainted = 4, kRedrawKeepOffset = 8, kRedrawClipMarks = 16 };

// Node mark kinds.
enum TreeMark : int32_t { kMarkFavorite = 0, kMarkHighlight = 1, kMarkBox = 2 };

// Drop status codes: what a drop would do.
enum TreeDropStatus : int32_t {
  kDropCopy = 0, kDropMove = 1, kDropAsk = 2, kDropNone = 3, kDropLink = 8, kDropOntoContainer = 13,
};



// States of the name being edited in place (the rename badge's colour).
enum class RenameBadgeState : int { Invalid, TooLong, Unchanged, Capitalization, Taken, Free };
const wchar_t* RenameBadgeMessage(RenameBadgeState state);

// Tests choose a menu entry instead of the user (popup menus are modal).
using GliderMenuChooser = std::function<int(std::vector<PopupItem>& items)>;
GliderMenuChooser& GliderMenuChoice();

// Drive change kinds of DriveChanged.
enum DriveChange : int32_t { kDriveResync = 0, kDriveRemoved = 1, kDriveArrived = 2 };

class CTarnTree : public FolderTree {
public:
  CTarnTree();
  ~CTarnTree() override;
  CTarnTree(const CTarnTree&) = delete;
  CTarnTree& operator=(const CTarnTree&) = delete;

  TreeEvents Events;

  // --- host (attaching, size) ---
  // Creates the host window (with its scroll bars) the tree draws on.
  bool AttachHost(HWND parent, int x, int y, int w, int h, bool sortOnAdd = true);
  HWND hWnd() const { return Host.hwnd(); }
  void Move(int left, int top, int width, int height, bool redraw, bool skipIfSame);
  HostWindow& HostPicture() { return Host; }
  int Left() const { return HostRect().left; }
  int Top() const { return HostRect().top; }
  int Width() const { return HostRect().right - HostRect().left; }
  int Height() const { return HostRect().bottom - HostRect().top; }
  bool Visible() const { return Host.hwnd() && ::IsWindowVisible(Host.hwnd()); }
  void SetVisible(bool v) {
    if (Host.hwnd()) ::ShowWindow(Host.hwnd(), v ? SW_SHOWNA : SW_HIDE);
  }
  // Moves and sizes the host unless it is already there; true when moved.
  bool SetBounds(int left, int top, int width, int height);

  // --- node table ---
  int32_t addChildNode(int32_t parent, int32_t kind, int32_t driveType, const std::wstring& pathText,
                       const std::wstring& caption, int32_t icon, int32_t openIcon, int32_t overlayFlags,
                       uint32_t attributes, int32_t customIcon);
  void RemoveNode(int32_t id);
  void RemoveChildren(int32_t id, bool unused = false);
  void Clear();
  void SetChildrenPending(int32_t id, bool flag);
  void SetNeedsSort(int32_t id, bool value);
  int32_t NodeCount() const { return static_cast<int32_t>(Nodes.size()); }
  int32_t NodeKind(int32_t id) const;
  int32_t NodeChildCount(int32_t id) const;
  bool IsValidNodeIndex(int32_t id) const { return id >= 0 && id < NodeCount(); }
  bool IsValidNode(int32_t id) const { return IsValidNodeIndex(id) && Nodes[id].Self == id; }
  const TreeNodeRecord& Node(int32_t id) const { return Nodes[id]; }
  TreeNodeRecord& NodeRef(int32_t id) { return Nodes[id]; }
  void aFT(const std::wstring& path, bool refresh);
  // Simple node properties (-1 = the selected node where noted).
  std::wstring NodeName(int32_t id) const { return IsValidNodeIndex(id) ? Nodes[id].TargetPath : L""; }
  void SetNodeName(int32_t id, const std::wstring& target) {
    if (IsValidNodeIndex(id)) Nodes[id].TargetPath = target;
  }
  void SetNodeMissing(int32_t id, bool value) {
    if (IsValidNodeIndex(id)) Nodes[id].Missing = value;
  }
  bool SelMissing() const { return IsValidNode(SelNode) && Nodes[SelNode].Missing; }
  bool NodeDetachedValue(int32_t id) const { return IsValidNode(id) && Nodes[id].Detached; }
  int32_t NodeOverlay(int32_t id) const { return IsValidNodeIndex(id) ? Nodes[id].ShellOverlay : 0; }
  void SetNodeDates(int32_t id, const FILETIME& created, const FILETIME& modified, const FILETIME& accessed) {
    SetNodeFileTimes(id, created, modified, accessed);
  }
  // The Path texts of a node's children.
  std::vector<std::wstring> GetChildPaths(int32_t id, bool skipDetached) const;
  void ShowDetachedChildren(int32_t id);

  // FolderTree (the shared folder-node builder adds through these)
  int addChildNode(int parent, int kind, int reserved, const std::wstring& name, const std::wstring& caption,
                   int closedIcon, int openIcon, long stateBits, unsigned long attributes, int customImage) override;
  void SetNodeFileTimes(int index, const FILETIME& created, const FILETIME& written,
                        const FILETIME& accessed) override;
  void SetNodeOverlay(int index, long overlay) override;
  void RemoveChildNodes(int index, bool flag) override { RemoveChildren(index, flag); }
  bool NodeNeedsChildren(int index) override { return NodeChildrenPending(index); }
  void SetNodeNeedsChildren(int index, bool value) override { SetChildrenPending(index, value); }

  // --- colours and style ---
  void InitColors();
  int32_t PaneBackColor() const { return BackColorRaw; }
  void SetPaneBackColor(bool refresh, int32_t color);
  void SetForeColor(bool redraw, int32_t color);
  void TreeStyle(int32_t value);
  int32_t Options() const { return OptionsBits; }
  void NodeIndent(int32_t value);
  int32_t NodeIndentValue() const { return NodeIndentSetting; }
  void SetRowSpacing(int32_t value, bool recalc);
  int32_t RowSpacingValue() const { return RowSpacing; }
  void TreeFont(HFONT font, bool redraw);
  HFONT TreeFontHandle() const { return Font; }
  void ResortAll(bool redraw, bool keepOffset);
  void SetSortMode(int32_t mode) { SortMode = mode; }
  void ExpandOnBrowse(bool v) { BrowseReadMode = v; }
  void ExpandOnClick(bool v) { ClickToggles = v; }
  void AutoOptimizeTree(bool v) { AutoOptimize = v; }
  void SetAddRedrawEvery(int32_t n) { AddRedrawEvery = n; }
  void SetNoPaint(bool v) { NoPaint = v; }
  void SetLayoutReady(bool v) { LayoutReady = v; }
  void SetQuietBrowse(bool v) { QuietBrowse = v; }
  void SetBulkLoading(bool v) { BulkLoading = v; }
  bool GetBulkLoading() const { return BulkLoading; }
  void SetNoAutoScroll(bool v) { NoAutoScroll = v; }
  void SetImageList(HIMAGELIST list) { ImageList = list; }
  void SetLocked(bool v) { Locked = v; }
  void SetHiliteColor(int32_t c) { HiliteColor = c; }
  void SetBoxColor(int32_t c) { BoxColor = c; }
  int32_t HiliteColorValue() const { return HiliteColor; }
  // Colour filters are on for the tree (an instant filter, or the filters applied to it).
  bool ColorFiltering = false;

  // --- sorting ---
  void SortChildren(std::vector<int32_t>& children);
  void SortDriveChildren(std::vector<int32_t>& children);
  int CompareCaptions(int32_t a, int32_t b) const;

  // --- paths and lookup ---
  std::wstring NodePath(int32_t id, bool resolve = false) const;
  int32_t FindNodeByPath(const std::wstring& path, std::wstring& matched, bool& hasChildren, int32_t start) const;
  bool NodeIDFromPath(const std::wstring& path, int32_t& id) const;
  bool HasShownNode(const std::wstring& path) const;
  bool IsPathNodeShown(const std::wstring& path, int32_t& id) const;
  bool IsNodeShown(int32_t id) const;
  bool IsNodeBelow(int32_t id, int32_t ancestor) const;
  std::wstring ParentLocation(const std::wstring& path, bool mustExist);
  int32_t IDbyFolder(const std::wstring& path, std::wstring& foundPath, bool& hasChildren);
  void SelectPath(const std::wstring& path);

  // --- roots and drives ---
  void InitTree(bool miniTree);
  void BuildTreeRoots();
  bool InDetachedBranch(int32_t id) const;
  void NodeDetached(int32_t id, bool value);
  bool DriveChanged(bool redraw, bool force, int32_t change, const std::wstring& drive);
  int32_t AddDrive(const std::wstring& drive);
  void DrivesToArray();
  int32_t FirstDriveNode = -1, LastDriveNode = -1;

  // --- path nodes and children ---
  int32_t AddPathNode(int32_t parent, const std::wstring& path, bool checkNetwork, bool allowZombies);
  int32_t AddShareNode(int32_t parent, const std::wstring& path);
  // The portable devices below This PC (the device table, see TreeEnumPortableDevices).
  void AddPortableDevices();
  // The added folders (RapidAccessList) below the container, recorded in
  // special-folder entries 12 and up.
  void LoadRapidAccess();
  int32_t AddPortableDeviceNode(int32_t parent, const std::wstring& path);
  int32_t AddPaperFolderNode(int32_t parent, const std::wstring& path);
  // An item (not a folder) node: a file shown in the tree, such as a link in Links.
  int32_t AddItemNode(int32_t parent, const std::wstring& location, const WIN32_FIND_DATAW& entry,
                      const std::wstring& caption);
  int32_t addPathVirtual(const std::wstring& path, int32_t startNode, bool& added);
  // --- filling a branch ---
  // Puts a node's children in, by what the node is: This PC / the added
  // folders root (re-examined), Links (its shortcuts), a known server (its
  // shares), Network (the servers) or a folder (its subfolders, one level).
  // The node is no longer pending afterwards; expand also marks it expanded.
  // A call while one runs is dropped.
  void BrowseFrom(int32_t node, const std::wstring& path, bool expand);
  // One folder into the tree: through the shell for portable devices, else
  // through the file system.
  void ExpandFolderLevels(int32_t node, const std::wstring& path, int32_t levels);
  // File-system listing with a level budget; levels 0 only looks for one
  // subfolder (the node's expansion sign). Children already present are kept.
  void AddSubfoldersRecursive(int32_t node, const std::wstring& path, int32_t& levels, bool yield);
  void AddEnumeratedFolders(int32_t node, const std::wstring& path);
  // Re-reads whether the node's children have subfolders of their own.
  void RecheckChildren(int32_t node);
  // Refills the Links node with the shortcut files of the Links folder.
  void LoadLinksFolder(bool force);
  // Adds the server's shares under its node (and to the network object's
  // stored share list).
  void GetShares(int32_t parent, const std::wstring& server);
  // A child node for a directory entry; caption empty: the entry's name.
  int32_t AddFindDataNode(int32_t parent, const std::wstring& itemPath, const WIN32_FIND_DATAW& entry,
                          const std::wstring& caption);
  // A node for the server ("\\\\name") under Network: its index, 0 when
  // nothing was to be done (no Network node, or it has one), -1 on failure.
  int32_t AddServerNode(const std::wstring& server);
  bool BrowseFromBusy = false;
  bool LinksFolderBusy = false;
  // Reconciles a folder node's children with the subfolders on disk. A call
  // while another (not nested) one runs is dropped.
  void RefreshFolder2(const std::wstring& path, bool reselect = false, bool redraw = true, bool deep = false,
                      bool trusted = false, int32_t node = -1, bool nested = false, bool allowNetwork = false);

  // --- expanding ---
  bool NodeExpanded(int32_t id) const { return id >= 0 && IsValidNodeIndex(id) && Nodes[id].Expanded; }
  void SetNodeExpanded(int32_t id, bool value);
  bool NodeChildrenPending(int32_t id) const;
  void SetNodeChildrenPending(int32_t id, bool value);
  void MarkSelNodeUnread();
  bool ToggleNode(int32_t node, bool skipOptimize, bool force);
  void ExpandNode(bool expand, int32_t node, const std::wstring& path, bool redraw, bool loadOnly, bool force,
                  bool toggle);
  void SetSubtreeExpanded(int32_t node, bool expanded, bool force);
  void OptimizeTree(int32_t unused, bool redraw, bool keepOffset, bool force);
  void CheckSubfoldersLate(bool redraw);
  bool IsBusy() const { return Busy; }

  // --- branch visibility ---
  void UnlinkNode(int32_t node);
  void ExpandAncestors(int32_t node, bool redraw);
  int32_t RowOfNode(int32_t node) const;
  int32_t LastBranchRow(int32_t node) const;
  void ScrollBranchIntoView(int32_t node);

  // --- selecting and browsing ---
  int32_t SelectRow(int32_t row, bool announce, bool commit, int32_t scrollOption, bool ensureVisible, bool force,
                    bool noScroll);
  void SelectNodeByID(int32_t node);
  // activate: an explicit click, Enter or double click (items may run).
  void doSelectPath(bool commit, int button, int shift, bool activate = false);
  // True unless the folder is gone while its drive is there; then the
  // nearest existing parent is selected and announced instead.
  bool ensureGoodPath(const std::wstring& path);
  void RefreshDriveNode(const std::wstring& path, bool updateIcon, bool skipExistCheck);
  std::wstring NodeCaption(int32_t node) const;
  void SetNodeCaption(int32_t node, const std::wstring& path, const std::wstring& caption);
  bool BrowseTo(const std::wstring& path, bool redraw, int32_t expandMode, bool force, bool select, bool scroll,
                bool browseScroll, bool* failed = nullptr, bool* detached = nullptr, int32_t* nodeId = nullptr);
  int32_t SelNodeId() const { return SelNode; }
  int32_t PrevSelNodeId() const { return PrevSelNode; }
  const std::wstring& CurrentLocation() const { return CurrentPath; }
  bool SelIsCommitted() const { return SelNode == PrevSelNode; }
  bool ShowSelectionValue() const { return ShowSelection; }
  bool IsFocused() const { return Focused; }
  void SetFocused(bool v) {
    Focused = v;
    RepaintNode(SelNode);
  }
  // The selected node's target form, else its location in file-system form.
  std::wstring SelLocation() const;
  // First row from the vertical scroll bar (0 without one).
  int32_t ScrollTopRow() const;
  int32_t SavedScrollPos() const { return SavedScrollPosValue; }
  void SetSavedScrollPos(int32_t v);
  std::wstring SelectedPath(bool force) const;

  // --- marks, icons, attributes and dates ---
  void SetNodeMark(int32_t kind, int32_t node, bool on, int32_t color1, int32_t color2);
  void ClearMarks(int32_t kind);
  // Marks the selected node and repaints; returns its location.
  std::wstring MarkSelNode(int32_t kind, bool on, int32_t color1, int32_t color2);
  void MarkPath(int32_t kind, const std::wstring& path, bool on, int32_t color1, int32_t color2);
  bool GetSelMark(int32_t kind, int32_t& color1, int32_t& color2) const;
  bool GetBoxColor(const std::wstring& path, int32_t& color);
  // Sets the icons of a path's node (-1 keeps one); returns the previous icon.
  int32_t SetNodeIcon(const std::wstring& path, int32_t icon, int32_t openIcon);
  bool RefreshAttributes();
  void UpdateNodeDates(const std::wstring& path);
  void ResetNodeColors(bool redraw, const std::wstring& path);
  void SetNodeOverlayValue(int32_t id, int32_t value) { SetNodeOverlay(id, value); }
  // "MaxiTree: Rows=…, Nodes=…, Expanded=…" and the counts of drives, servers, devices.
  std::wstring GetStats() const;

  // --- the tree as drop target ---
  enum DragState : int { kDragEnter = 0, kDragLeave = 1, kDragOverRow = 2 };
  // Registers the host window as an OLE drop target (OLE must be initialised).
  bool EnableDropTarget();
  void DisableDropTarget();
  void OnDragOver(IDataObject* data, DWORD& effect, int button, int shift, float x, float y, int state);
  void OnDragDrop(IDataObject* data, DWORD effect, int button, int shift, float x, float y);
  // The drop status for the selected row (the drop target) and the drag's buttons and keys.
  int32_t DecideDropStatus(int32_t row, int button, int shift, DWORD offered);
  int32_t DropStatusOf() const { return DropStatus; }
  // Ends a drop onto or from the tree once the main window has carried it
  // out (performed) or given it up: refreshes target and source folders.
  void FinishDrop(bool performed);
  void SetDragSourceLocation(const std::wstring& location) { DragSourceLocation = location; }
  int32_t DragSourceStateValue() const { return DragSourceState; }
  // A drag may start from the node: far enough from the press, a node that
  // may be dragged, with the button the settings allow.
  bool CanStartDrag(int32_t node, int button, float x, float y) const;

  // --- path tracing ---
  // Which location is traced and from which top node (before each full paint).
  void UpdateTracedPath(bool enable);
  // Sizes and colour of the tracing marks.
  void CalcTrackingMetrics();
  const std::wstring& TracedPath() const { return TPTPath; }
  // True when ancestor is the node or one of its ancestors.
  bool IsInBranchOf(int32_t node, int32_t ancestor) const;

  // --- section colours and boxed branches ---
  // The text or row colour of a node's part of the tree (setting TreeSectionColors).
  int32_t SectionColor(int32_t node, bool wantText, bool reload);
  bool FindBoxedBranch(int32_t node, int32_t& color, int32_t& owner) const;
  int32_t BoxColorOf(int32_t node) const;
  int32_t TopBoxedLevel(int32_t node) const;
  // Pixel height of a node's row and its shown descendants.
  int32_t SubtreeHeight(int32_t node) const;

  // --- the glider (hover buttons) ---
  // Reads the glider settings (buttons, size, colour, zones); call after they change.
  void InitGlider();
  int32_t GliderNodeId() const { return GliderNode; }
  RECT GliderBar() const { return GliderRect; }
  void GliderMouseMove(int32_t x, int32_t y, int button, int shift);
  // The glider's settings menu (a right click on the bar).
  void ShowGliderMenu();
  std::vector<PopupItem> BuildGliderMenu() const;
  void ApplyGliderMenuChoice(int id);

  // --- in-place rename ---
  // key 0 starts (after the double-click time when delayed), 13 commits,
  // 27 cancels. newName receives the committed or edited name.
  void LabelEdit(int32_t node, int key, bool delayed, std::wstring& newName, bool& cancelled);
  void EndLabelEdit();
  bool IsRenaming() const { return Renaming; }
  CEdit* RenameBox() const { return RenameEdit.get(); }
  // The state of a name typed in the rename box; lengthText receives
  // "name length (path length)".
  RenameBadgeState RenameState(const std::wstring& name, std::wstring& lengthText) const;
  // The box's text changed: replace forbidden characters, grow, update the badge.
  void OnRenameChange();

  // --- the tree's shape as lists of locations ---
  // Rebuilds the open folders from a list of locations.
  void LoadPaths(const std::wstring& list, const std::wstring& separator, bool rebuild, bool skipNetwork,
                 int32_t mode);
  // The deepest open folders among the shown rows.
  int32_t GetExpandedPaths(std::vector<std::wstring>& paths, bool skipSelected);
  // Locations ending a shown branch (the mini tree's list).
  int32_t GetLeafPaths(std::vector<std::wstring>& paths, bool selectedFirst, bool fromSelection, bool wholeTree);
  // Applies a list of locations to the mini tree ("> " entries end closed);
  // with reset everything else below This PC and the container is detached,
  // with hide the listed locations are taken out instead.
  void LoadMiniTree(const std::wstring& list, const std::wstring& separator, bool reset, bool hide);
  // Every location below a node; "> " marks a closed folder whose children were read.
  void CollectBranchPaths(int32_t node, std::vector<std::wstring>& paths);

  // --- renames, moves and removals done elsewhere ---
  bool RenameFolderNode(const std::wstring& oldPath, const std::wstring& newName, bool redraw);
  // The folder source was moved into target (with newName when not empty).
  // A move into itself or below it changes nothing.
  int32_t MoveFolderNode(const std::wstring& source, const std::wstring& target, const std::wstring& newName,
                         bool& created);
  bool RemovePathNode(const std::wstring& path, bool onlyWhenGone, bool redraw);
  bool CheckRootAvailable(const std::wstring& path);
  void HideFromTree(const std::wstring& path, bool update, bool siblings);

  // --- the list's location and the locked tree ---
  void SelectNode(const std::wstring& path, bool redraw, bool scrollIntoView);
  void SyncToPath(const std::wstring& path, bool keepOther, bool selectDirectly);
  void TrackLocation(bool locked, const std::wstring& location);
  void SetBrowsedLocation(const std::wstring& location) { BrowsedLocation = location; }
  void SetUnlockedBackColor(int32_t color) {
    UnlockedBackColor = color;
    LockColorApplied = true;
  }
  void RestoreBackColor();
  bool ShowPath(const std::wstring& path, bool browse);
  std::wstring DriveCaption(const std::wstring& path);
  std::wstring NearestNodePath(const std::wstring& path) const;
  POINT GetSelMenuPoint() const;
  bool IsLocked() const { return Locked; }

  // --- metrics, scrolling, painting, hit testing ---
  void CalcMetrics();
  void ApplyIconSize(bool redraw);
  void ApplyIndentStyle(bool narrow);
  void SetTopRow(int32_t row);
  void ScrollNodeIntoView(int32_t node, bool centre, int32_t offset, int32_t key, bool noMargin);
  void ScrollSelectionIntoView(bool centre, int32_t offset);
  void Redraw(int32_t flags);
  void Refresh(bool immediate = false, bool focusOnly = false, bool hoverOnly = false);
  void RebuildRowMap();
  void RepaintNode(int32_t node);
  int32_t HitTest(float x, float y, int32_t part, bool* onText, bool textOnly) const;
  void HitTestPath(float x, float y, bool realPath, int32_t& row, int32_t& node, std::wstring& path) const;
  int32_t RowCount() const { return static_cast<int32_t>(RowNode.size()); }
  int32_t NodeAtRow(int32_t row) const { return IsValidRow(row) ? RowNode[row] : -1; }
  bool IsValidRow(int32_t row) const { return row >= 0 && row < RowCount(); }
  bool IsRowVisible(int32_t row) const;
  int32_t TopRow() const { return TopIndex; }
  int32_t VisibleRowCountValue() const { return VisibleRows; }
  int32_t RowHeightValue() const { return RowHeight; }
  // Geometry of a node's row (host client coordinates).
  int32_t LevelX(int32_t level) const;
  int32_t NodeX(int32_t node) const;
  int32_t RowTop(int32_t node) const;
  RECT RowRect(int32_t node) const;
  RECT CaptionRect(int32_t node) const;
  RECT GlyphRect(int32_t node) const;

  // --- mouse and keys ---
  void OnMouseDown(int button, int shift, float x, float y);
  void OnMouseUp(int button, int shift, float x, float y);
  void OnDblClick();
  void OnMouseWheel(int delta);
  // Hover tracking: the row under the pointer gets the hover mark.
  void OnMouseMove(int buttons, float x, float y);
  void OnMouseLeave();
  // Takes the hover mark off; release also gives the hover capture back.
  void ClearHover(bool release);
  void HoverCaptureLost();
  // Puts the hover mark on the row under the cursor (after scrolling); false when none.
  bool UpdateHoverFromCursor();
  int32_t HoveredNode() const { return HotRowPlus1 - 1; }
  bool IsHoverCaptured() const { return HoverCaptured; }
  bool OnKeyDown(UINT key, int shift);
  void OnKeyUp(UINT key, int shift);
  int32_t ExpanderHitTest(float x, float y) const;
  // A typed character: type-ahead find among the shown rows.
  void OnKeyChar(wchar_t c);
  // The row whose caption matches the text typed so far; -1 when none.
  int32_t TypeAheadFind(wchar_t c, std::wstring& searchText);
  // The top node of a node's section (just below the root, This PC,
  // Network or the container).
  int32_t SectionTopNode(int32_t node) const;
  bool CanRenameOnClick() const;

  // Border style 0..5 (-1: none given, no border), its colour; apply false does nothing.
  void SetBorderStyle(int32_t style, int32_t color, bool apply);
  int32_t BorderStyle() const { return BorderStyleValue; }
  int32_t BorderWidthValue() const { return BorderWidth; }
  // Marks the nodes whose locations are on the clipboard (check), or the
  // selected node with `mode` (1 cut, 2 copied; check false); clear first
  // takes every mark off. Repaints when a mark changed; returns how many did.
  int32_t UpdateClipboardMarks(bool check, bool clear, bool spare, int32_t mode);

  // The colour of the clipboard bar (set with the clipboard marks).
  int32_t ClipboardMarkerColor = 0x0080FF;

  // Pins on the shown rows among the first RLPCount recent locations.
  void DrawRecentLocationPins(HDC dc);
  // The recent-locations ring the pins show (the main window's; none: no pins).
  const RecentLocations* RecentList = nullptr;

  // Locations the main window sets.
  std::wstring BrowsedLocation;
  std::wstring OtherLocation;

private:
  friend struct TreePainter;
  int32_t NextNodeID();
  void NoteNodeAdded();
  void HideNode(int32_t node, bool children, bool update);
  bool HasChildNamed(int32_t parent, const std::wstring& name) const;
  void EnsureRenameBox();
  void StartRename(int32_t node, bool delayed, bool& cancelled);
  void CommitRename(std::wstring& newName, bool& cancelled);
  void UpdateRenameBadge(bool show);
  int32_t SiblingRow(int32_t node, bool forward) const;
  void UpdateLevels(int32_t node);
  int32_t InsertDriveNode(const std::wstring& drive);
  void FixHiddenSelection(int32_t node);
  bool ExpandLocked() const { return (OptionsBits & kOptLockExpansion) != 0; }
  void SetSyncLook(bool inSync);
  int32_t VisibleRowCount() const;
  void UpdateScrollBars(int32_t flags);
  void SetVScrollShown(bool shown);
  void SetHScrollShown(bool wanted);
  void PaintNode(HDC dc, int32_t node, int32_t& row, bool countOnly);
  void PaintPass(HDC dc, bool countOnly);
  void PaintRow(HDC dc, int32_t node);
  void DrawNodeIcon(HDC dc, int32_t node, int32_t x, int32_t y, int32_t mode = 0);
  void DrawClipboardMark(HDC dc, int32_t node);
  void DrawBorder(HDC dc);
  void SetClipAndBorder(bool drawBorder);
  void DrawTreeLines(HDC dc, int32_t node);
  void DrawVLine(HDC dc, int32_t x, int32_t y1, int32_t y2);
  void DrawHLine(HDC dc, int32_t y, int32_t x, int32_t length);
  void DrawExpansionGlyphs(HDC dc);
  void UpdateContentWidth(int32_t node);
  int32_t MeasureCaption(const std::wstring& caption);
  void ReadClientRect();
  RECT HostRect() const;
  void OnHostResize();
  void OnVScroll(int value);
  void OnHScroll(int value);
  void AutoExpandOnDragHover(float x, float y);
  void StartDragFromTree(int button);
  void TraceNode(HDC dc, int32_t node, bool visible);
  void HideGlider(bool refresh);
  RECT GliderMarkRect(int32_t node) const;
  void GliderPlace(HDC dc, int32_t x, int32_t y, bool repaintOnly);
  void DoGliderAction(HDC dc, int32_t x, int32_t y, int button, std::wstring& hotKey);
  // A press or release on the bar; true when the point was on it.
  bool GliderClick(int32_t x, int32_t y, int button, int shift, bool up);
  void PaintSectionAndBox(HDC dc, int32_t node, bool visible);
  void RefreshDropTarget();
  void RefreshDragSource();

  HostWindow Host;
  CScrollBars Bars;
  bool HostAttached = false;

  std::vector<TreeNodeRecord> Nodes;
  std::vector<int32_t> RowNode;
  std::vector<int32_t> NodeRow;
  int32_t FreeSlotHint = 0;
  int32_t SelNode = 0;
  int32_t PrevSelNode = 0;
  int32_t HotRowPlus1 = 0;

  int32_t BackColorRaw = 0, BackColor = 0, ForeColorRaw = 0, ForeColor = 0, LineColor = 0;
  int32_t HiliteColor = 0xC0FFFF, BoxColor = 0xC0C0C0;
  bool Locked = false;
  int32_t UnlockedBackColor = 0;
  bool LockColorApplied = false;
  bool InSync = true;
  bool SyncColorSaved = false;
  int32_t SyncSavedBackColor = 0;

  int32_t AddRedrawEvery = 0;
  int32_t AddedSinceRedraw = 0;
  bool BulkLoading = false;
  int32_t SortMode = 0;
  bool SortOnAdd = true;
  int32_t OptionsBits = 0x17;
  int32_t NodeIndentSetting = 0;

  bool LayoutReady = false;
  bool NoPaint = false;
  bool QuietBrowse = false;
  bool BrowseScrollMode = false;
  bool BrowseReadMode = false;
  bool ClickToggles = false;
  bool AutoOptimize = false;
  bool NoAutoScroll = false;
  bool ShowSelection = true;
  bool Busy = false;
  bool InitTreeBusy = false;
  bool RefreshBusy = false;
  bool Focused = false;

  HIMAGELIST ImageList = nullptr;
  HFONT Font = nullptr;

  // metrics
  int32_t ClientLeft = 0, ClientTop = 0, ClientRight = 0, ClientBottomEdge = 0;
  int32_t ClientWidth = 0, ClientBottom = 0;
  int32_t HScrollPos = 0;
  int32_t TopIndex = 0;
  int32_t TopMargin = 2;
  int32_t ContentHeight = 16;
  int32_t RowSpacing = 0;
  int32_t ExtraRowHeight = 0;
  int32_t RowHeight = 16;
  int32_t VisibleRows = 0;
  int32_t IconWidth = 16, IconHeight = 16, IconGap = 2;
  int32_t TextTop = 0, TextPadLeft = 3, TextPadRight = 6, IconTop = 0;
  int32_t Indent = 19, IndentExtra = 0;
  int32_t CaptionTail = 7;
  double ScrollUnit = 1.0;
  int32_t ContentWidth = 0;
  bool HScrollVisible = false, VScrollVisible = false;
  int32_t GlyphCenterX = 8, GlyphCenterY = 8, GlyphArm = 10, GlyphWidth = 9, GlyphHeight = 9;
  bool LargeGlyphs = false;
  int32_t TextFormat = 0x920;

  // mouse
  bool MouseDownInTree = false;
  float DownX = 0, DownY = 0;
  int32_t PressedRow = -1;
  bool ExpanderPressed = false;
  bool NodePressed = false;
  bool FirstClick = false;
  bool SkipNextClickUp = false;
  bool PointerOverActive = true;
  bool HoverTracked = false;
  bool HoverCaptured = false;
  bool InResize = false;
  int32_t LastHoverNodePlus1 = 0, LastHoverShift = 0, LastMouseX = 0, LastMouseY = 0;
  bool LastHoverOnCaption = false;
  int32_t SavedScrollPosValue = 0;
  UINT KeyDownCode = 0;
  double WheelRemainder = 0;
  std::wstring TafText, TafPending;
  wchar_t TafLastChar = 0;
  double TafLastTime = -1e9;

  std::wstring CurrentPath;

  // rename
  std::unique_ptr<CEdit> RenameEdit;
  bool Renaming = false, RenameIsLabel = false, RenameKeepOnce = false;
  bool RenameDelayActive = false, ClickDuringRenameDelay = false, LabelEditBusy = false;
  std::wstring RenameOriginal;
  HostWindow Badge;
  RenameBadgeState BadgeState = RenameBadgeState::Free;
  std::wstring BadgeText;
  int BadgeWidth = 0;

  // border
  int32_t BorderStyleValue = -1, BorderWidth = 0, BorderColor = 0;
  UniqueRegion ClipRegion;

  // glider
  int32_t GliderNode = -1;
  RECT GliderRect{};
  std::vector<RECT> GliderCells;
  std::vector<std::wstring> GliderKeys;
  int32_t GliderPerRow = 1, GliderColor = 0xF0D0B0, MoveCount = 0;
  std::wstring GliderHotButton;

  // sections
  int32_t SectionTextColors[6]{-1, -1, -1, -1, -1, -1}, SectionBackColors[6]{-1, -1, -1, -1, -1, -1};
  bool SectionColorsParsed = false;

  // path tracing
  std::wstring TPTPath;
  int32_t TPTScopeNode = -1, TPTLevel = 0, TPTVisibleAncestor = -1, TPTColor = 0;
  bool TPTDone = false;
  int32_t TPTBoxWidth = 17, TPTBoxHeight = 17, TPTBoxOffset = 0, TPTLineWidth = 2, TPTRowHeight = 16;
  int32_t TPTStubX = 0, TPTStubY = 0, TPTPad = 2;

  // drag and drop
  IDropTarget* DropTarget = nullptr;
  int32_t DropStatus = -1;
  bool DragOver = false;
  std::vector<bool> SavedExpansion;
  std::wstring DragSourceLocation, DropTargetPath, DropSources;
  int DragButton = 0;
  int32_t HoverExpandNode = -1;
  double HoverExpandSince = 0;
  bool DropOntoProgram = false;
  int32_t DropEffect = 0, DropStatusAtDrop = -1, DragSourceState = 0;
  DWORD DragOffered = 0;
  int32_t DragNode = -1;
  bool DropFinishing = false;
  std::wstring DragPath;
};

// The tree the root and drive builders reach (the one the main window made).
CTarnTree*& TreeObject();

}  // namespace nv
