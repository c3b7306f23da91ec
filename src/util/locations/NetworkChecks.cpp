#include "util/locations/NetworkChecks.h"

#include "app/ErrorReport.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveState.h"
#include "util/locations/LongPaths.h"
#include "util/locations/PathStrings.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "util/paths/PathText.h"
#include "util/text/TextEnv.h"

#include <cstdlib>

namespace nv {

namespace {
struct ServerAnswer {
  std::wstring server;  // empty: nothing remembered
  bool answer = false;
  uint32_t time = 0;
};
ServerAnswer& Remembered() {
  static ServerAnswer remembered;
  return remembered;
}
constexpr int64_t kRememberMs = 20000;

std::function<uint32_t()>& Clock() {
  static std::function<uint32_t()> clock;
  return clock;
}
uint32_t Now() {
  if (Clock()) return Clock()();
  // winmm is not linked: the tick count runs on the same millisecond counter.
  return ::GetTickCount();
}

std::function<int(const std::wstring&)>& Warning() {
  static std::function<int(const std::wstring&)> ask;
  return ask;
}
int AskGoOn(const std::wstring& text) {
  if (Warning()) return Warning()(text);
  return ::MessageBoxW(::GetActiveWindow(), text.c_str(), L"Norvanta", MB_OKCANCEL | MB_ICONSTOP);
}
}  // namespace

void SetNetworkClock(std::function<uint32_t()> clock) { Clock() = std::move(clock); }
void SetNetworkWarning(std::function<int(const std::wstring& text)> ask) { Warning() = std::move(ask); }
void ForgetServerAnswer() { Remembered() = ServerAnswer{}; }

bool IsServerAvailable(const std::wstring& location, bool useRememberedAnswer, bool& assumed) {
  const std::wstring server = StripTrailing(FirstPathPart(location), L'\\');
  ServerAnswer& r = Remembered();
  const uint32_t now = Now();
  if (useRememberedAnswer && !r.server.empty()) {
    if (static_cast<int32_t>(r.time) > 0 && static_cast<int32_t>(r.time) > static_cast<int32_t>(now)) r.time = now;
    const int64_t elapsed = std::llabs(static_cast<int64_t>(static_cast<int32_t>(now)) - static_cast<int32_t>(r.time));
    if (elapsed > kRememberMs) r.server.clear();
    else if (IsSamePath(r.server, server)) return r.answer;
  }
  bool answer = true;
  bool judged = false;
  if (!IsUncIPAddress(location) && !TextStartsWith(location, L"\\\\LOCALHOST\\") && NetObject()) {
    const std::vector<std::wstring> servers = NetObject()->GetServerList(L"");
    if (!servers.empty()) {
      judged = true;
      answer = false;
      for (const std::wstring& s : servers)
        if (IsSamePath(s, server)) {
          answer = true;
          break;
        }
    }
  }
  if (!judged) assumed = true;
  r.server = server;
  r.answer = answer;
  r.time = now;
  return answer;
}

bool CheckNetworkLocation(std::wstring location, bool check, bool strict, bool showMessage, bool defaultAnswer,
                          bool useRememberedAnswer, bool& unavailable) {
  if (!check) return defaultAnswer;
  if (!IsUNC(location)) {
    const std::wstring unc = GetDriveConnection(location.substr(0, 2));
    if (!unc.empty()) location = StripTrailing(unc, L'\\') + location.substr(std::min<size_t>(2, location.size()));
  }
  for (const wchar_t* never : {L"\\\\wsl$", L"\\\\wsl.", L"\\\\tsclient", L"\\\\vmware-host"})
    if (TextStartsWith(location, never)) return true;
  if (settings::AssumeServersExist == 1 && !strict && (IsUncServer(location) || IsUncShare(location))) return true;
  bool assumed = false;
  if (IsServerAvailable(location, useRememberedAnswer, assumed)) return assumed ? defaultAnswer : true;
  unavailable = true;
  if (!showMessage) return false;
  std::wstring text = Translate(L"The network location seems to be unavailable:\n\n<$path>\n\nClick OK to continue anyway.");
  text = ReplaceAll(text, L"<$path>", location);
  if (AskGoOn(text) == IDOK) {
    unavailable = false;
    return true;
  }
  return false;
}

bool CheckPathAccess(std::wstring location, uint32_t& attributes, std::wstring& foundPath, std::wstring& errorText,
                     WIN32_FIND_DATAW* foundEntry) {
  if (location.size() < 2) return false;
  if (IsUncServer(location) || IsUncShare(location)) return false;
  if (settings::NetworkPrecheckServers == 1 && IsNetworkLocation(location, false, true)) {
    bool unavailable = false;
    if (!CheckNetworkLocation(location, true, true, false, true, true, unavailable)) return false;
  }
  location = StripTrailing(location, L'\\');
  const AppPlaces& places = Places();
  WIN32_FIND_DATAW entry{};
  HANDLE h;
  if (!places.system32AliasPath.empty() && IsSamePath(location, places.system32AliasPath)) {
    h = ::FindFirstFileW(places.system32Path.c_str(), &entry);
    LastSystemError() = ::GetLastError();
  } else if (!places.system32Path.empty() && IsSamePath(location, places.system32Path)) {
    h = ::FindFirstFileW(location.c_str(), &entry);
    LastSystemError() = ::GetLastError();
  } else {
    h = FindFirstW(location, entry, L"", false, true, true);
  }
  if (h == INVALID_HANDLE_VALUE) {
    if (LastSystemError() != 0) errorText = GetErrorText(LastSystemError(), true);
    return false;
  }
  UniqueFind search(h);
  attributes = entry.dwFileAttributes;
  if (foundEntry) *foundEntry = entry;
  StripLongPathPrefix(location);
  const std::wstring name = TrimAtNull(std::wstring_view(entry.cFileName, MAX_PATH));
  if (IsDriveOrUNC(location) && location.find(L'*') != std::wstring::npos) foundPath = HeadThruLast(location, L"\\") + name;
  else if (IsDriveOrUNC(location)) foundPath = location;  // the location itself was found
  else foundPath = name;
  return true;
}

}  // namespace nv
