#pragma once
// Reading registry values as text or number. Nothing here writes.
#include "platform/Win.h"

#include <cstdint>
#include <string>

namespace nv {

// Reads one value of the expected type (REG_SZ; REG_DWORD or REG_BINARY as
// a 32-bit number, delivered as decimal text) into value. Returns the
// registry's result code; value is untouched when the key does not open or
// the type is not one of these. Texts of any length are read whole.
LONG RegReadValue(HKEY root, const std::wstring& keyPath, const std::wstring& valueName, std::wstring& value,
                  DWORD expectedType, REGSAM extraAccess = 0);
// "" on failure; an empty text under root is read again under fallbackRoot.
std::wstring RegReadString(HKEY root, const std::wstring& keyPath, const std::wstring& valueName,
                           DWORD expectedType = REG_SZ, HKEY fallbackRoot = nullptr);
// 0 on failure.
int32_t RegReadNumber(HKEY root, const std::wstring& keyPath, const std::wstring& valueName,
                      DWORD expectedType = REG_DWORD);

}  // namespace nv
