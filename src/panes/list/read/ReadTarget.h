#pragma once
// What every list reader writes into: the item store of the list being
// filled and the filters a reader applies on the way (the same options the
// folder reader takes). Built-in columns sit at the index equal to their id,
// so readers set cells by column id.
#include "panes/list/core/FolderReader.h"
#include "panes/list/model/ColumnIds.h"
#include "panes/list/model/ItemStore.h"
#include <string>

namespace nv {

// Item flag: the item is shared on the network.
constexpr std::int32_t kItemFlagShared = 256;

// Whether the visual filter keeps an entry known only by its name.
inline bool VisualFilterKeeps(const FolderReadOptions& options, const std::wstring& folder, const std::wstring& name,
                              DWORD attributes = 0) {
  if (!options.visualFilter) return true;
  WIN32_FIND_DATAW e{};
  e.dwFileAttributes = attributes;
  name.copy(e.cFileName, std::min<std::size_t>(name.size(), MAX_PATH - 1));
  return options.visualFilter(folder, e);
}

}  // namespace nv
