#pragma once
// The folder tree's events: one numbering for the tree and the main
// window's handlers. The numbers are the events' positions in the tree's
// event interface; the comment names the main window's handler.
#include "platform/Win.h"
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

// Handlers the main window connects, in event order; an empty handler is
// not raised. Arguments passed by reference carry answers back.
struct TreeEvents {
  std::function<void(bool& handled)> DblClickOnWhite;                                                  // 1
  std::function<void(const std::wstring& target, const std::wstring& source, int32_t files)> DragStatus;  // 2
  std::function<void(const std::wstring& root, const std::wstring& oldName, const std::wstring& label)>
      DriveLabelChanged;                                                                               // 3
  std::function<void(const std::wstring& path, int32_t kind)> DragStarting;                             // 4
  std::function<void(const std::wstring& target, bool ontoProgram, const std::wstring& sources, int32_t effect,
                     int32_t status, int32_t dragState, int button, int shift)>
      DropFiles;                                                                                       // 5
  std::function<void(int32_t delayMs)> AfterDrop;                                                      // 6
  std::function<void(IDataObject* data, const std::wstring& target, int32_t effect)> DropData;          // 7
  std::function<void(int32_t id, const std::wstring& path, const std::wstring& tip, int32_t kind, int32_t attributes,
                     bool onCaption, bool clipped, int shift, int32_t left, int32_t top)>
      HoverNode;                                                                                       // 8
  std::function<void(int32_t entry, const std::wstring& location, bool flag, int a, int b)> FlyItemNotice;  // 9
  std::function<void(const std::wstring& path, const std::wstring& again, int32_t kind, int32_t flags)> OpenItem;  // 10
  std::function<void(const std::wstring& path)> FlyLinkChosen;                                          // 11
  std::function<void()> TreeGotFocus;                                                                  // 12
  std::function<void(int key, int shift)> TreeKeyUp;                                                   // 13
  std::function<void(int button, int shift, float x, float y)> TreeMouseDown;                          // 14
  std::function<void(int button, int shift, float x, float y)> MiddleClickOnWhite;                     // 15
  std::function<void(const std::wstring& path)> FlyNewFolder;                                           // 16
  std::function<void(bool onNode, int shift, bool byKeyboard, bool onGlyph)> ContextMenuRequest;       // 17
  std::function<void(const std::wstring& path, bool beforeRename, bool& cancel)> SelectedNodeClicked;  // 18
  std::function<void()> RenamingCurrentLocation;                                                       // 19
  std::function<void(const std::wstring& path, int32_t id)> NodeAdded;                                  // 20
  std::function<void(const std::wstring& oldPath, const std::wstring& newPath, bool merged)> FolderRenamed;  // 21
  std::function<void(const std::wstring& location, bool commit, bool missing, int button, int shift)>
      LocationSelected;                                                                                // 22
  std::function<void(const std::wstring& path, int button, int shift, bool& handled)> NodeClick;       // 23
  std::function<void(const std::wstring& target, bool flag)> OpenItemTarget;                            // 24
  std::function<void(const std::wstring& target, const std::wstring& second)> RunItemTarget;            // 25
  std::function<void(std::wstring& key, const std::wstring& location, bool hover, int& button, int& shift)>
      GliderButton;                                                                                    // 26
};

}  // namespace nv
