#pragma once
// Icons of tree nodes (and list rows) from the system image list: folders
// from their attributes wherever possible, so that large branches and slow
// drives draw without touching the folders; and the display text of a
// shortcut's target.
#include <cstdint>
#include <string>

namespace nv {

// The system icon index a node of this path and attributes shows.
int32_t GetNodeIconIndex(const std::wstring& path, uint32_t attributes);
// The system icon index; useAttributes: decided from the attributes alone.
int32_t GetTreeIconIndex(std::wstring path, uint32_t attributes, bool useAttributes);
// The shortcut's target (or its fallback location), optionally followed by
// a blank and its arguments.
std::wstring GetLinkTargetText(const std::wstring& shortcutPath, bool specialLinks, bool withArguments);

// True while the location a pane shows lies on a CD/DVD drive (item icons
// are then never read from the items).
bool& CurrentOnOpticalDrive();

}  // namespace nv
