#pragma once
// Turning relative locations into full ones.
#include <string>
#include <string_view>

namespace nv {

// A base made of this one character means: do not resolve.
inline std::wstring NoResolveBase() { return std::wstring(1, L'\0'); }

// Resolves a location against base (empty: the program folder). combined is
// set to true when the path was joined to the base.
std::wstring ResolvePath(std::wstring_view path, std::wstring_view base = {}, bool* combined = nullptr,
                         bool specialFolders = false);
// base + relative, normalised; relative ".." gives the parent of base.
std::wstring JoinLocation(std::wstring_view base, std::wstring_view relative, bool onlyRelative = false);
// The system's full form of a path; empty on failure. Long paths and
// names ending in a dot or a blank are kept.
std::wstring GetFullPath(std::wstring_view path);
// The list file behind a paper folder.
std::wstring PaperFolderFile(std::wstring_view location);

}  // namespace nv
