#pragma once
// The cached list of network servers ("servers.ini" in the data folder):
// read once at start-up so the tree need not wait for the network.
#include <string>
#include <vector>

namespace nv {

// Entries 1..n, each "\\name"; entry 0 unused.
inline std::vector<std::wstring> ServerList{1};

// read true: fills `list` from the file's [Servers] section ("Count" and
// the keys "1".."n") and returns true; a missing file leaves the list as it
// is and returns false. read false: replaces the file with a comment line
// and the list; returns whether the write worked.
bool WriteServerCache(const std::wstring& path, std::vector<std::wstring>& list, bool read);

}  // namespace nv
