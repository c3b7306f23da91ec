#pragma once
// Shell item-id lists for what the file system cannot reach (portable
// devices), and a device parsing path ("\\?\usb#...") as its display path.
#include "platform/Unique.h"

#include <functional>
#include <string>

namespace nv {

// Item-id list of a parsing name; null on failure. With storage names in
// use and a display path given, the "SID-{...}" storage part is replaced
// by the display names first.
UniquePidl ParseDisplayNameToPidl(std::wstring parsingName, std::wstring displayPath = {});
// Everything from the "\SID-{" storage component on replaced by the display
// path's components after the device.
std::wstring ReplaceStorageIdPart(const std::wstring& parsingName, const std::wstring& displayPath);
// The shell's display name of the item; "" and success false on failure.
std::wstring GetPidlDisplayName(PCIDLIST_ABSOLUTE pidl, bool& success);

// The display name of one parsing path, as the shell gives it. Wine has no
// portable devices: tests install names of their own.
using DisplayNameQuery = std::function<bool(const std::wstring& parsingPath, std::wstring& displayName)>;
void SetDisplayNameQuery(DisplayNameQuery query);  // empty: the shell's

// The ring of the last 20 (display path, parsing path) pairs. reverse: look
// up / store by parsing path. Lookups give second and return true on a hit.
bool DeviceDisplayCache(const std::wstring& first, std::wstring& second, bool store, bool reverse);
// Switched on once the portable-device list is read; off clears the cache.
void EnableDeviceDisplayCache(bool on);
int DeviceDisplayCacheFill();

// Display names of the components joined by backslashes; what could be read
// when the walk stops before the device.
std::wstring GetDeviceDisplayPath(const std::wstring& parsingPath);

}  // namespace nv
