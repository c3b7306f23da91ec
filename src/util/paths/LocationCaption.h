#pragma once
// Short captions of locations for tabs, buttons and the tree, and small
// tests that place a path among portable devices or below a folder.
#include <string>
#include <string_view>

namespace nv {

std::wstring MakeLocationCaption(std::wstring_view location, bool lastPartOnly = false);
// Last component; without keepExtension, without its extension.
std::wstring LastPathPart(std::wstring_view text, bool keepExtension = false, std::wstring_view separator = L"\\");
// Every character of `characters` replaced by `replacement`.
std::wstring ReplaceChars(std::wstring_view text, std::wstring_view characters, std::wstring_view replacement);
// The characters forbidden in file names.
inline constexpr std::wstring_view kFileNameForbidden = L"\\/:*?\"<>|\t";
bool IsWhollyEnclosed(std::wstring_view text, std::wstring_view opening, std::wstring_view closing);
bool FindPortableDevice(std::wstring_view path);
bool IsInsideFolderSpecial(std::wstring_view folder, std::wstring_view path, bool specialForms = false);
bool LocationFolderExists(std::wstring_view location, std::wstring& folder);
std::wstring GetLocationFolder(std::wstring_view location);

}  // namespace nv
