#pragma once
// Membership of an extension in a dotted extension list (".jpg.jpeg.png.").
#include <string_view>

namespace nv {

// `name` is a file name or path when nameIsFileName, else a bare extension.
// The list "*" holds everything; the item "<none>" stands for no extension.
bool ExtInList(std::wstring_view list, std::wstring_view name, bool nameIsFileName = true,
               bool wildcards = false, bool caseSensitive = false);

}  // namespace nv
