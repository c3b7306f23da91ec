#pragma once
// Pieces between the property code and the shell: recycle-bin paths and
// their own column titles, one extended property of a shell item, and
// shell-property column identifiers ("*Album_artist").
#include "platform/Variant.h"

#include <string>
#include <vector>

namespace nv {

class ShellItemObject;

// "?:\$RECYCLE.BIN\*" on Vista and later, "?:\RECYCLER\*" before; set once
// at start-up (by default from the running system).
const std::wstring& RecycleBinPattern();
void SetRecycleBinPattern(bool vistaOrLater);

// The path lies in a recycle bin: it matches RecycleBinPattern or
// "?:\RECYCLED\*", ignoring case.
bool IsInRecycleBin(const std::wstring& path);

// The recycle bin's own column titles by index, loaded once per run.
const std::vector<std::wstring>& FolderDetailNames();
int FolderDetailNamesLast();
void LoadFolderDetailNames(const std::wstring& folder);
void ResetFolderDetailNamesForTesting();

// The item's ExtendedProperty(name): "" for an empty value, the text, the
// texts "[DataObject]" / "[Object]" for objects, "[UnknownType]" when the
// read fails, and any other value as it is.
Variant GetExtendedPropertyValue(ShellItemObject& item, const std::wstring& name);

// "*Album_artist extra" -> the shell column titled "Album artist"
// (FindShellColumn), or -1.
int ColumnPropertyIndex(const std::wstring& columnId);

}  // namespace nv
