#pragma once
// Small path helpers of the settings store.
#include <string>
#include <string_view>

namespace nv {

bool FileExistsAt(const std::wstring& path);    // an existing file (not a folder)
bool FolderExistsAt(const std::wstring& path);
// Creates a folder with all its missing levels; true when it exists after.
bool CreateFolderTree(const std::wstring& folder);
// The folder part of a path, up to and including its last "\" (or "/").
std::wstring FolderOf(std::wstring_view path);
// The file name part of a path.
std::wstring_view FileNameOf(std::wstring_view path);
// Adds a trailing backslash when missing (empty stays empty).
std::wstring FolderWithBackslash(std::wstring folder);
// Deletes a folder with everything in it; true when it is gone.
bool DeleteFolderTree(const std::wstring& folder);

}  // namespace nv
