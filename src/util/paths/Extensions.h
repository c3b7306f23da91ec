#pragma once
// Extensions of names and whether one path lies at or below a folder.
#include <string>
#include <string_view>

namespace nv {

// Text after the last "." unless a "\" follows it; empty when none.
std::wstring GetExtension(std::wstring_view path, bool lowerCase = false);
// Appends "." and ext when the path has no extension (force: when it has
// another one, compared ignoring case).
void AppendExtension(std::wstring& path, std::wstring_view ext, bool force);
// True when path equals folder or lies below it. specialRoots: This PC holds
// drive paths, Network holds UNC paths.
bool IsPathUnder(std::wstring_view folder, std::wstring_view path, bool specialRoots = false,
                 bool caseSensitive = false);

}  // namespace nv
