#pragma once
// Locations the folder tree leaves out (hidden special folders, hidden or
// system folders, junctions): the go-to routines browse the list directly.
#include <cstdint>
#include <string>

namespace nv {

// 1: UNC paths and the Network, Recycle Bin and added-folders roots the tree
// hides are browsed directly.
inline int HiddenSpecialFolderRule = 1;

bool HiddenLocationRule(const std::wstring& location, bool checkSpecialFolders);
// The local path or one of its parent folders (never the drive root) carries
// every bit of the mask.
bool HasAttributeUpwards(const std::wstring& path, uint32_t mask);

}  // namespace nv
