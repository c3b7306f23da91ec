#pragma once
// Path helpers the start-up needs before the location services are up.
#include <optional>
#include <string>

#include "util/paths/ExistTests.h"  // FileExists

namespace nv {

std::wstring AddBackslash(const std::wstring& path);
// Resolves %VARIABLES% and the program's own %path variables% (deEnv).
std::wstring ExpandEnvVars(const std::wstring& text);
// Makes a path absolute against `base` (a folder ending with "\"); "/" are
// taken as "\"; "." and ".." are resolved.
std::wstring ResolvePath(const std::wstring& path, const std::wstring& base);
// The path spelled as on disk where it exists (long names, real case).
std::wstring LongPathCase(const std::wstring& path);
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

bool FolderExists(const std::wstring& path);

}  // namespace nv
