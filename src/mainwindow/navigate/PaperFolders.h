#pragma once
// Creating a new, empty paper folder (a list file in the paper folders
// folder, or at the full path its name gives).
#include <functional>
#include <string>

namespace nv {

// name: "paper:Name" (or a full path). An empty name asks pickFile for the
// list file (the save dialog); without one nothing is created. Returns true
// when the empty list file was written; name then holds the paper folder.
bool CreatePaperFolder(std::wstring& name, const std::function<std::wstring()>& pickFile = {});

}  // namespace nv
