#pragma once
// Dropped data as text: the dropped files, or plain text.
#include "platform/Win.h"

#include <cstdint>
#include <string>

namespace nv {

// Files first: mode 1 gives the first file, any other mode every file with a
// NUL after each. Else, with allowText, the text (mode 1: its first line).
// True when the text is not empty.
bool DataObjectToText(IDataObject* data, std::wstring& text, int32_t mode, bool allowText);

}  // namespace nv
