#include "util/locations/ItemIdLists.h"

#include "platform/Win.h"
#include "util/locations/LongPaths.h"
#include "util/locations/Primitives.h"
#include "util/locations/SpecialPlaces.h"

#include <array>

namespace nv {

namespace {
std::wstring WithoutOneBackslash(std::wstring s) { return StripTrailing(s, L'\\'); }

bool ShellDisplayName(const std::wstring& parsingPath, std::wstring& name) {
  UniquePidl pidl = ParseDisplayNameToPidl(parsingPath);
  if (!pidl) return false;
  bool ok = false;
  name = GetPidlDisplayName(pidl.get(), ok);
  return ok;
}

DisplayNameQuery& NameQuery() {
  static DisplayNameQuery query;
  return query;
}

struct DisplayCache {
  bool enabled = false;
  std::wstring lastParsing, lastDisplay;
  struct Pair {
    std::wstring display, parsing;
  };
  std::array<Pair, 20> ring;
  int write = 0;
  int fill = 0;
};
DisplayCache& Cache() {
  static DisplayCache cache;
  return cache;
}
}  // namespace

std::wstring ReplaceStorageIdPart(const std::wstring& parsingName, const std::wstring& displayPath) {
  TokenOptions rest;
  rest.rest = true;
  const std::wstring tail = TokenAt(displayPath, 2, L"\\", rest);
  if (tail.empty()) return parsingName;
  size_t sid = parsingName.find(L"\\SID-{");
  if (sid == std::wstring::npos) return parsingName;
  return parsingName.substr(0, sid + 1) + tail;
}

UniquePidl ParseDisplayNameToPidl(std::wstring parsingName, std::wstring displayPath) {
  parsingName = WithoutOneBackslash(std::move(parsingName));
  displayPath = WithoutOneBackslash(std::move(displayPath));
  if (StorageNamesInPath() && !displayPath.empty()) parsingName = ReplaceStorageIdPart(parsingName, displayPath);
  if (parsingName.empty()) return UniquePidl();
  PIDLIST_ABSOLUTE pidl = nullptr;
  HRESULT hr = ::SHParseDisplayName(parsingName.c_str(), nullptr, &pidl, 0, nullptr);
  LastSystemError() = ::GetLastError();
  return UniquePidl(SUCCEEDED(hr) ? pidl : nullptr);
}

std::wstring GetPidlDisplayName(PCIDLIST_ABSOLUTE pidl, bool& success) {
  success = false;
  if (!pidl) return L"";
  SHFILEINFOW info{};
  DWORD_PTR r = ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pidl), 0, &info, sizeof info, SHGFI_PIDL | SHGFI_DISPLAYNAME);
  LastSystemError() = ::GetLastError();
  if (!r) return L"";
  success = true;
  return TrimAtNull(std::wstring_view(info.szDisplayName, MAX_PATH));
}

void SetDisplayNameQuery(DisplayNameQuery query) { NameQuery() = std::move(query); }

void EnableDeviceDisplayCache(bool on) {
  Cache() = DisplayCache{};
  Cache().enabled = on;
}

int DeviceDisplayCacheFill() { return Cache().fill; }

bool DeviceDisplayCache(const std::wstring& first, std::wstring& second, bool store, bool reverse) {
  DisplayCache& c = Cache();
  if (store) {
    auto& slot = c.ring[c.write];
    slot.display = reverse ? second : first;
    slot.parsing = reverse ? first : second;
    c.write = (c.write + 1) % 20;
    if (c.fill < 20) ++c.fill;
    return true;
  }
  // Newest first: down from the slot before the write position, then (once
  // wrapped) from slot 19 down to the write position.
  for (int n = 0; n < c.fill; ++n) {
    const int i = (c.write - 1 - n + 20) % 20;
    const auto& slot = c.ring[i];
    if (IsSamePath(reverse ? slot.parsing : slot.display, first)) {
      second = reverse ? slot.display : slot.parsing;
      return !second.empty();
    }
  }
  return false;
}

std::wstring GetDeviceDisplayPath(const std::wstring& parsingPath) {
  DisplayCache& c = Cache();
  if (c.enabled) {
    if (!c.lastParsing.empty() && IsSamePath(parsingPath, c.lastParsing)) return c.lastDisplay;
    std::wstring found;
    if (DeviceDisplayCache(parsingPath, found, false, true)) return found;
  }
  const DisplayNameQuery& query = NameQuery() ? NameQuery() : DisplayNameQuery(ShellDisplayName);
  std::wstring current = WithoutOneBackslash(parsingPath);
  std::wstring display;
  bool reachedDevice = false;
  while (!current.empty()) {
    if (current.back() == L'?') {  // "\\?" of "\\?\usb#...": the device is named
      reachedDevice = true;
      break;
    }
    std::wstring name;
    if (!query(current, name)) break;
    display = display.empty() ? name : name + L"\\" + display;
    size_t slash = current.rfind(L'\\');
    if (slash == std::wstring::npos) break;
    current.resize(slash);
  }
  if (reachedDevice && c.enabled) {
    c.lastParsing = parsingPath;
    c.lastDisplay = display;
    std::wstring parsing = parsingPath;
    DeviceDisplayCache(display, parsing, true, false);
  }
  return display;
}

}  // namespace nv
