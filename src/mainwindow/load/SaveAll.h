#pragma once
// Saves the configuration file and both pane files; the names of the parts
// that could not be written ("Configuration", "Tabs").
#include <string>
#include <vector>

namespace nv {

std::vector<std::wstring> SaveAllSettings();

}  // namespace nv
