#pragma once
// The user's Recent folder listed as the items its shortcuts point to, and
// the name of a virtual folder.
#include <string>

namespace nv {

// The targets of the shortcuts in `folder` (default: the user's Recent
// folder), one per line; a shortcut whose target is gone gives an empty line.
std::wstring RecentFolderTargets(const std::wstring& folder = {});

// The browse reaches the Recent folder in a form that lists its targets: by
// the Links entry, "%user%\Recent" or the profile's Recent folder, with a
// display path that is no drive or UNC path.
bool IsRecentFolderBrowse(const std::wstring& displayOrig, const std::wstring& display, const std::wstring& real);

// "vi:|name|..." gives "name"; anything else "".
std::wstring VirtualFolderName(const std::wstring& location);

}  // namespace nv
