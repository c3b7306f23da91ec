#pragma once
// System texts the property code needs: error messages and ANSI decoding.
#include "platform/Win.h"

#include <string>

namespace nv::props {

// The system's message for an error code without its trailing line break;
// "" for 0, "Unknown error." when the system has none.
std::wstring SystemErrorText(DWORD code);

// Bytes decoded with the system's ANSI code page.
std::wstring AnsiToWide(const char* bytes, size_t count);

}  // namespace nv::props
