#pragma once
// The Recycle Bin list: the shell enumerates the recycled items; each
// becomes a list item with its full name (the extension put back where the
// shell hides it), its size, dates and attributes from the file inside the
// bin, its deletion date, original folder and recycled path.
#include "panes/list/read/ReadTarget.h"
#include "platform/Unique.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nv {

struct RecycledEntry {
  std::uint64_t deleted = 0;       // deletion time, FILETIME ticks UTC; 0 unknown
  std::wstring name;               // as the Recycle Bin shows it (details column 0)
  std::wstring originalLocation;   // the folder it was deleted from (details column 1)
  std::wstring recycledPath;       // its full path inside the bin
  // The item's id relative to the Recycle Bin (restore and the shell's
  // menus act on it); shared so the entry can be copied. Null: not known.
  std::shared_ptr<UniquePidl> itemId;
};

struct RecycleBinServices {
  // The bin's entries; lets input through every pumpMs and ends early on a
  // stop request. The default asks the shell.
  std::function<std::vector<RecycledEntry>(std::uint32_t pumpMs, const std::function<bool()>& stop)> enumerate;
  // Explorer's "HideFileExt" is "1".
  std::function<bool()> extensionsHidden;
  // The shell always hides this type's extension (shortcuts and the like).
  std::function<bool(const std::wstring& path)> alwaysHidesExtension;
};
RecycleBinServices& RecycleBinSeams();
RecycleBinServices SystemRecycleBinServices();

// The 16-byte identifier of a braced GUID text; false when it is none.
bool GuidFromString(const std::wstring& text, GUID& guid);

// The bin's entries through the seam; clears the folder-reading stop flag
// first, then lets input through every pumpMs and ends early on a stop.
std::vector<RecycledEntry> EnumRecycleBin(std::uint32_t pumpMs);

// The name listed for an entry: the bin's name with the extension of the
// recycled file put back where the shell hides it.
std::wstring RecycledItemName(const RecycledEntry& entry, bool isFolder, bool extensionsHidden,
                              bool alwaysHidden);

// Fills `store`. hidden and filtered start at 0; ghosted is handed to the
// global filter. withLength fills the Len column (only when it is shown).
// itemIds (when given) gets each added item's id list at its item index.
bool ReadRecycleBin(ItemStore& store, std::int32_t& hidden, std::int32_t& ghosted, std::int32_t& filtered,
                    const FolderReadOptions& options, bool withLength,
                    std::vector<std::shared_ptr<UniquePidl>>* itemIds = nullptr);

}  // namespace nv
