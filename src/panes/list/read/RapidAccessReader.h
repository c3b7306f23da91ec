#pragma once
// The quick-locations list: one item per added entry of the special-folder
// table (entries 12 on), in table order, with the entry's real path beside it.
#include "panes/list/read/ReadTarget.h"

namespace nv {

// ghosted: handed to the global filter; filtered: one more per entry the
// visual filter hides (not reset here).
void ListRapidAccess(ItemStore& store, std::int32_t& ghosted, std::int32_t& filtered,
                     const FolderReadOptions& options);

}  // namespace nv
