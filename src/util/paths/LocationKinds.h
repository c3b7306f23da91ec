#pragma once
// What kind of text a typed or stored location is. Pure text tests against
// the special-folder and portable-device tables.
#include <string>
#include <string_view>

namespace nv {

bool IsRelativeLocation(std::wstring_view text);
bool IsSpecialRoot(std::wstring_view text);
bool IsPortableDeviceRoot(std::wstring_view text);
bool IsClsidPath(std::wstring_view location, bool exact = false);
bool IsScriptText(std::wstring_view text);
bool HasPortableDevices();
bool IsPortableDevicePath(std::wstring_view path);

// The recent-locations separator line of location lists.
inline constexpr std::wstring_view kMruSeparator = L"-----> mru";

}  // namespace nv
