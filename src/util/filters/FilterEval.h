#pragma once
// Whether an item about to be listed passes the active visual filters.
#include "platform/Win.h"
#include "util/filters/FilterTypes.h"

#include <string>

namespace nv {

// folderPath ends with a backslash. detailsUnknown: the caller lists shell
// items whose attributes, times and size are not known. skipGlobalFilter
// leaves out slot 1; extraCount only adds to the progress text.
bool ItemPassesFilters(const std::wstring& folderPath, const std::wstring& name, const WIN32_FIND_DATAW& entry,
                       bool detailsUnknown, bool skipGlobalFilter, int32_t extraCount);

// One slot against one item; the prepared texts come from PrepareFilterTexts.
bool MatchFilterSlot(int32_t slot, const std::wstring& preparedPath, const std::wstring& preparedName,
                     const std::wstring& path, const std::wstring& name, const WIN32_FIND_DATAW& entry,
                     bool detailsUnknown);

// Folded when diacritics are ignored, lower-cased unless case matters.
void PrepareFilterTexts(const std::wstring& path, const std::wstring& name, std::wstring& preparedPath,
                        std::wstring& preparedName);

}  // namespace nv
