#pragma once
// The folder tree's events: one numbering for the tree and the main
// window's handlers. The numbers are the events' positions in the tree's
// event interface; the comment names the main window's handler.
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

enum class TreeEvent : int {
  DblClickOnWhite = 1,          // TreeWhiteDblClick
  DragStatus = 2,               // TreeDropInfo (status part)
  DriveLabelChanged = 3,        // TreeItemRenamedEx
  DragStarting = 4,             // not handled
  DropFiles = 5,                // TreeDropInfo
  AfterDrop = 6,                // TreeDropMenuRequest
  DropData = 7,                 // TreeDropOntoRequest / TreeDataDropped
  HoverNode = 8,                // TreeItemHover
  FlyItemNotice = 9,            // not handled
  OpenItem = 10,                // TreeItemActivate
  FlyLinkChosen = 11,           // TreeLinkActivate
  TreeGotFocus = 12,            // TreeSetTabOrder
  TreeKeyUp = 13,               // not handled
  TreeMouseDown = 14,           // TreeMouseDown
  MiddleClickOnWhite = 15,      // TreeMouseUpWhite
  FlyNewFolder = 16,            // TreeNewItem
  ContextMenuRequest = 17,      // TreeRightClick
  SelectedNodeClicked = 18,     // TreeBeforeRename
  RenamingCurrentLocation = 19, // TreeRenameEnded
  NodeAdded = 20,               // TreeNodeRecorded
  FolderRenamed = 21,           // TreeItemRenamed
  LocationSelected = 22,        // TreeFolderChosen
  NodeClick = 23,               // TreeFolderClick
  OpenItemTarget = 24,          // TreeGoToItem
  RunItemTarget = 25,           // TreeOpenFile
  GliderButton = 26,            // (glider)
};

// Handlers the main window connects; an empty handler is not raised.
struct TreeEvents {
  std::function<void(bool& handled)> DblClickOnWhite;
  std::function<void(const std::wstring& path, int32_t id)> NodeAdded;
  std::function<void(int button, int shift, float x, float y)> TreeMouseDown;
  std::function<void(int button, int shift, float x, float y)> MiddleClickOnWhite;
  std::function<void(bool onNode, int shift, bool byKeyboard, bool onGlyph)> ContextMenuRequest;
  std::function<void(const std::wstring& path, bool beforeRename, bool& cancel)> SelectedNodeClicked;
  std::function<void(const std::wstring& path, int button, int shift, bool& handled)> NodeClick;
  std::function<void(const std::wstring& location, bool commit, bool missing, int button, int shift)>
      LocationSelected;
  std::function<void(const std::wstring& target, bool flag)> OpenItemTarget;
  std::function<void(const std::wstring& target, const std::wstring& second)> RunItemTarget;
  std::function<void(int key, int shift)> TreeKeyUp;
  std::function<void()> TreeGotFocus;
};

}  // namespace nv
