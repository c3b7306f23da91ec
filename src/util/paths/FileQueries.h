#pragma once
// Small file-system queries of the location services.
#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

// Attributes, or all bits set (INVALID_FILE_ATTRIBUTES) when the item does
// not exist; lastError receives the system's error code of the query.
uint32_t GetAttributesW(std::wstring_view path, uint32_t* lastError = nullptr);
bool FolderExists(std::wstring_view path);
bool ItemExists(std::wstring_view path, bool& isFolder);
// 0 when the size cannot be read.
double GetItemSize(std::wstring_view path);
// File-system name of the path's drive ("NTFS"); empty when unknown or not
// a drive path. The last drive's answer is kept.
std::wstring GetFileSystemName(std::wstring_view path);
// The system's drive type of a drive-letter path's drive (5 = CD-ROM); 0
// for any other path. The last drive's answer is kept unless refresh.
unsigned GetDriveTypeOf(std::wstring_view path, bool refresh = false);

}  // namespace nv
