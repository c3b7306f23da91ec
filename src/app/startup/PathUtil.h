#pragma once
// Path helpers only the start-up needs; the shared ones come from util/paths.
#include <optional>
#include <string>

#include "util/paths/EnvVars.h"      // deEnv
#include "util/paths/ExistTests.h"   // FileExists
#include "util/paths/FileQueries.h"  // FolderExists
#include "util/paths/PathText.h"     // AddBackslash

namespace nv {

// Makes a path from the start-up's own files and switches absolute against
// an explicit `base` (a folder ending with "\"); "/" are taken as "\"; "."
// and ".." are resolved; "C:rel" stays as written.
std::wstring ResolveStartupPath(const std::wstring& path, const std::wstring& base);
// The system's long form of an existing path (GetLongPathNameW: 8.3 parts
// spelled out); the path as given when the system cannot tell.
std::wstring SystemLongPath(const std::wstring& path);
// Creates a folder and any missing parents; true when it exists afterwards.
bool CreateFolderLevels(const std::wstring& path);
// Creates only the last level of a folder; true when it exists afterwards.
// `created` is set when this call made it.
bool EnsureFolder(const std::wstring& path, bool create, bool* created = nullptr);

// The canonical form of a path for comparisons: absolute, "\" only, no "."
// or ".." parts, no "\\?\" prefix, long names (the disk is asked only when a
// part may be a short name, with "~"), no trailing "\" except on a drive
// root. Empty when the path cannot be put in that form (relative, device
// paths, invalid characters).
std::optional<std::wstring> CanonicalPath(const std::wstring& path);

}  // namespace nv
