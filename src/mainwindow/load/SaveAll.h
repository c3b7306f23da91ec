#pragma once
// Saves the configuration file and both pane files; the names of the parts
// that could not be written (none for a read-only start).
#include "settings/PaneFiles.h"
#include <functional>
#include <string>
#include <vector>

namespace nv {

// paneSnapshot: the live tabs of a pane; unset, the tabs as loaded.
std::vector<std::wstring> SaveAllSettings(const std::function<PaneSnapshot(int pane)>& paneSnapshot = {});

}  // namespace nv
