#pragma once
// Attribute questions about one item. ItemExists and GetAttributesW are in
// util/paths/FileQueries.h.
#include "platform/Win.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

// The item exists and carries every bit of mask (mask 0: it exists).
bool HasAttributes(std::wstring_view path, uint32_t mask);
// As HasAttributes, false for bare servers and drive roots (never queried).
bool hasItemAttribute(const std::wstring& path, uint32_t mask);
// The "." or ".." pseudo-entry of a directory search.
bool IsDotEntry(const WIN32_FIND_DATAW& entry);
bool IsDotEntry(const wchar_t* fileName);
bool IsWin8OrLater();

}  // namespace nv
