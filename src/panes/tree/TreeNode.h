#pragma once
// One record of the folder tree's node table. Nodes point at each other by
// table index; a node's id is its index, -1 stands for no node.
#include "platform/Win.h"
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

// What a node stands for.
enum TreeNodeKind : int32_t {
  kTreeFolder = 0,        // ordinary folder; Path holds its own name
  kTreeDrive = 1,         // Path "C:"
  kTreeSpecial = 2,       // special folder under This PC; Path = its namespace name
  kTreeServer = 3,        // Path "\\server"
  kTreeContainer = 5,     // tree root, This PC, container, Links, Recycle Bin, Network
  kTreeDevice = 6,        // portable device
  kTreeOtherDevice = 7,   // a further device node, treated like drives
  kTreeDeviceFolder = 8,  // folder on a portable device
  kTreeFullPath = 9,      // node under This PC whose Path is its whole location
  kTreeItem = 10,         // an item that is not a folder; Path is a whole location
};

struct TreeNodeRecord {
  int32_t CaptionWidth = 0;
  int32_t IconIndex = 0;
  int32_t OpenIconIndex = 0;
  int32_t ChildCount = 0;
  int32_t OverlayFlags = 0;
  int32_t ShellOverlay = 0;
  int32_t Attributes = 0;
  int32_t CustomIcon = 0;
  // Child ids in elements 1..ChildCount; element 0 is unused.
  std::vector<int32_t> Children = std::vector<int32_t>(1, 0);
  int32_t Parent = -1;
  int32_t Self = -1;  // -1: free slot
  int32_t Kind = 0;
  int32_t DriveType = 0;
  int32_t Level = 0;
  bool Expanded = false;
  bool NeedsSort = false;
  bool ChildrenPending = false;
  bool Missing = false;
  bool Favorite = false;
  bool Detached = false;
  int32_t ClipboardMark = 0;
  bool Boxed = false;
  bool HasBoxColor = false;
  int32_t BoxColorOwn = 0, BoxColorOwn2 = 0;
  bool Highlighted = false;
  bool HasHiliteColors = false;
  int32_t HiliteBackOwn = 0, HiliteTextOwn = 0;
  bool CFCached = false;
  int32_t CFTextCache = 0, CFBackCache = 0, CFShapeCache = 0, CFStyleCache = 0;
  int32_t CFRuleIndex = 0;
  FILETIME Dates[3]{};  // created, modified, accessed
  std::wstring Caption;
  std::wstring Path;
  std::wstring TargetPath;
};

}  // namespace nv
