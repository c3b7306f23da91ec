#pragma once
// Small item helpers of the filters and the shell listings: location texts
// that are no plain folder, the paper-folder list, names the shell showed
// without their extension, and filling a find record from shell values.
#include "platform/Win.h"
#include "util/arrays/StringArrays.h"
#include "util/dates/DateCore.h"

#include <string>

namespace nv {

// ">", "@", "!" forms, paper and virtual folders, script code, class ids and "*".
bool IsSpecialLocationText(const std::wstring& text);

// The "*.txt" files of the location's paper-folder directory (the program's
// own when location is empty): full paths, or names with their extension.
// names is left alone when there are none.
void ListPaperFolders(StringArray& names, const std::wstring& location, bool fullPaths);

// Gives name back the extension the address-bar form of the item shows.
void RestoreExtension(std::wstring& name, IShellFolder* folder, PCUITEMID_CHILD item);
// The text rule of it: addressBarName is the shell's address-bar name.
void RestoreExtensionFrom(std::wstring& name, const std::wstring& addressBarName);

// A date as a FILETIME (date 0: the zero FILETIME); localToUtc converts
// from local time.
FILETIME DateValueToFileTime(Date date, bool localToUtc);

// Bytes into the two size fields of a find record.
void SizeToFindData(double size, WIN32_FIND_DATAW& entry);

}  // namespace nv
