#include "util/locations/Registry.h"

#include "platform/Unique.h"
#include "util/locations/LongPaths.h"
#include "util/locations/Primitives.h"

#include <vector>

namespace nv {

LONG RegReadValue(HKEY root, const std::wstring& keyPath, const std::wstring& valueName, std::wstring& value,
                  DWORD expectedType, REGSAM extraAccess) {
  HKEY raw = nullptr;
  LONG rc = ::RegOpenKeyExW(root, keyPath.c_str(), 0, KEY_READ | extraAccess, &raw);
  LastSystemError() = ::GetLastError();
  if (rc != ERROR_SUCCESS) return rc;
  UniqueHKey key(raw);
  if (expectedType == REG_BINARY || expectedType == REG_DWORD) {
    DWORD number = 0, size = sizeof number;
    rc = ::RegQueryValueExW(key.get(), valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size);
    value = std::to_wstring(static_cast<int32_t>(number));  // a failed query leaves 0
    return rc;
  }
  if (expectedType != REG_SZ) return ERROR_SUCCESS;
  // Ask for the size first so that no text is cut off, whatever its length.
  DWORD type = 0, size = 0;
  rc = ::RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size);
  std::vector<BYTE> data;
  for (int attempt = 0; rc == ERROR_SUCCESS && attempt < 3; ++attempt) {
    data.resize(size + sizeof(wchar_t));
    DWORD got = size;
    rc = ::RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, data.data(), &got);
    if (rc == ERROR_MORE_DATA) {  // grew meanwhile
      size = got;
      rc = ERROR_SUCCESS;
      continue;
    }
    size = got;
    break;
  }
  LastSystemError() = ::GetLastError();
  if (rc != ERROR_SUCCESS || type != REG_SZ) {
    value.clear();
    return rc == ERROR_SUCCESS ? ERROR_UNSUPPORTED_TYPE : rc;
  }
  // Up to the first NUL: a stored terminator (or none) loses nothing.
  value = TrimAtNull(std::wstring_view(reinterpret_cast<const wchar_t*>(data.data()), size / sizeof(wchar_t)));
  return rc;
}

std::wstring RegReadString(HKEY root, const std::wstring& keyPath, const std::wstring& valueName, DWORD expectedType,
                           HKEY fallbackRoot) {
  std::wstring value;
  LONG rc = RegReadValue(root, keyPath, valueName, value, expectedType);
  if (fallbackRoot && value.empty()) rc = RegReadValue(fallbackRoot, keyPath, valueName, value, expectedType);
  return rc == ERROR_SUCCESS ? value : L"";
}

int32_t RegReadNumber(HKEY root, const std::wstring& keyPath, const std::wstring& valueName, DWORD expectedType) {
  std::wstring value;
  if (RegReadValue(root, keyPath, valueName, value, expectedType) != ERROR_SUCCESS) return 0;
  bool valid = false;
  return ExtractNumber(value, valid);
}

}  // namespace nv
