#include "util/paths/NetworkObject.h"
#include "settings/keys/SettingVars.h"

#include "app/diag/Logs.h"
#include "platform/Win.h"
#include "util/paths/LocationTables.h"
#include "util/listing/LocationItems.h"
#include "util/paths/PathText.h"
#include "util/shell/ControlText.h"
#include "util/text/TextEnv.h"

#include <lm.h>
#include <winnetwk.h>

#include <algorithm>

namespace nv {

NetworkObject*& NetObject() {
  static NetworkObject* object = nullptr;
  return object;
}

LocationHooks DefaultLocationHooks() {
  LocationHooks h;
  h.showDiagLog = [](const std::wstring& title, const std::wstring& text) { ShowDiagLog(title, text); };
  h.logTiming = [](const std::wstring& step) { LogTiming(step); };
  h.debugLog = [](const std::wstring& line) { DebugLog(line); };
  h.translate = [](const std::wstring& english) { return Translate(english); };
  return h;
}

LocationHooks& PathHooks() {
  static LocationHooks hooks = DefaultLocationHooks();
  return hooks;
}

bool& LogNetworkAccess() {
  static bool on = false;
  return on;
}

namespace {
std::wstring ServerOf(const std::wstring& location) {
  std::wstring s = StripTrailing(location, L'\\');
  if (!IsUNC(s)) return L"";
  return FirstPathPart(s);
}
}  // namespace

std::vector<std::wstring> NetworkObject::GetSharesByShell(const std::wstring& server, bool store) {
  std::wstring name = ServerOf(server);
  for (const auto& known : GetServerList(L""))
    if (EqualsText(known, name)) name = known;  // the spelling the server list keeps
  auto& list = LocationListSeams().serverShares;
  if (name.empty() || !list) return {};
  uint32_t lastError = 0;
  std::vector<std::wstring> shares = list(name, lastError);
  if (store)
    for (const auto& share : shares) AddShare(share);
  return shares;
}

void NetworkObject::AddShare(const std::wstring& sharePath) {
  const std::wstring share = StripTrailing(sharePath, L'\\');
  if (!IsUncShare(share)) return;
  for (auto& known : shares_)
    if (EqualsText(known, share)) {
      known = share;
      return;
    }
  shares_.push_back(share);
}

std::wstring NetworkObject::StoredSharePath(const std::wstring& shareRoot) const {
  const std::wstring root = StripTrailing(shareRoot, L'\\');
  for (const auto& known : shares_)
    if (known.size() == root.size() && EqualsText(known, root)) return known;
  return L"";
}

bool IsKnownServer(const std::wstring& location) {
  NetworkObject* net = NetObject();
  const std::wstring server = StripTrailing(location, L'\\');
  return net && IsUncServer(server) && net->FindKnownServer(server, false);
}

bool SystemNetworkObject::ExistServerNT(const std::wstring& server, bool& noJoinInfo, long& errorCode, bool& flag) {
  (void)noJoinInfo;
  flag = false;
  std::wstring name = ServerOf(server);
  if (name.empty()) return false;
  LPBYTE buffer = nullptr;
  DWORD read = 0, total = 0, resume = 0;
  NET_API_STATUS status = ::NetShareEnum(const_cast<LPWSTR>(name.c_str()), 1, &buffer, 1, &read, &total, &resume);
  if (buffer) ::NetApiBufferFree(buffer);
  errorCode = static_cast<long>(status);
  return status == NERR_Success || status == ERROR_MORE_DATA || status == ERROR_ACCESS_DENIED;
}

bool SystemNetworkObject::GetJoinInfo(const std::wstring& serverOrPath) {
  std::wstring name = ServerOf(serverOrPath);
  LPWSTR domain = nullptr;
  NETSETUP_JOIN_STATUS join{};
  NET_API_STATUS status = ::NetGetJoinInformation(name.empty() ? nullptr : name.c_str(), &domain, &join);
  if (domain) ::NetApiBufferFree(domain);
  return status == NERR_Success;
}

bool SystemNetworkObject::FindKnownServer(const std::wstring& location, bool prefix) {
  std::wstring loc = StripTrailing(location, L'\\');
  for (const auto& s : servers_) {
    if (EqualsText(loc, s)) return true;
    if (prefix && TextStartsWith(loc, s + L"\\")) return true;
  }
  return false;
}

void SystemNetworkObject::EnumResources(int) {
  HANDLE e = nullptr;
  if (::WNetOpenEnumW(RESOURCE_CONTEXT, RESOURCETYPE_DISK, 0, nullptr, &e) == NO_ERROR) {
    std::vector<unsigned char> buf(16384);
    for (;;) {
      DWORD count = static_cast<DWORD>(-1), size = static_cast<DWORD>(buf.size());
      if (::WNetEnumResourceW(e, &count, buf.data(), &size) != NO_ERROR) break;
      auto* res = reinterpret_cast<NETRESOURCEW*>(buf.data());
      for (DWORD i = 0; i < count; ++i)
        if (res[i].lpRemoteName && res[i].dwDisplayType == RESOURCEDISPLAYTYPE_SERVER) {
          std::wstring s = res[i].lpRemoteName;
          if (!FindKnownServer(s, false)) servers_.push_back(s);
        }
    }
    ::WNetCloseEnum(e);
  }
  enumerated_ = true;
}

void SystemNetworkObject::AddServer(const std::wstring& location) {
  std::wstring server = ServerOf(location);
  if (server.empty() || FindKnownServer(server, false)) return;
  bool noJoin = false, flag = false;
  long code = 0;
  if (ExistServerNT(server, noJoin, code, flag)) servers_.push_back(server);
}

std::vector<std::wstring> SystemNetworkObject::GetServerList(const std::wstring& filter) {
  if (filter.empty()) return servers_;
  std::vector<std::wstring> out;
  for (const auto& s : servers_)
    if (FindNoCase(s, filter) != std::wstring::npos) out.push_back(s);
  return out;
}

bool SystemNetworkObject::IsFolderShared(const std::wstring& path) {
  if (!IsDriveLetterPath(path)) return false;
  LPBYTE buffer = nullptr;
  DWORD read = 0, total = 0, resume = 0;
  bool shared = false;
  if (::NetShareEnum(nullptr, 2, &buffer, MAX_PREFERRED_LENGTH, &read, &total, &resume) == NERR_Success && buffer) {
    auto* info = reinterpret_cast<SHARE_INFO_2*>(buffer);
    for (DWORD i = 0; i < read && !shared; ++i)
      shared = info[i].shi2_path && IsSamePath(info[i].shi2_path, path);
  }
  if (buffer) ::NetApiBufferFree(buffer);
  return shared;
}

ServerListStandIn::ServerListStandIn(std::vector<std::wstring> servers, std::vector<std::wstring> onWire)
    : answering(servers), onWire_(std::move(onWire)) {
  servers_ = std::move(servers);
}

bool ServerListStandIn::ExistServerNT(const std::wstring& server, bool&, long& errorCode, bool& flag) {
  ++existCalls;
  flag = false;
  std::wstring name = ServerOf(server);
  bool ok = std::any_of(answering.begin(), answering.end(), [&](const std::wstring& s) { return EqualsText(s, name); });
  errorCode = ok ? 0 : ERROR_BAD_NETPATH;
  return ok;
}

bool ServerListStandIn::GetJoinInfo(const std::wstring& serverOrPath) {
  bool a = false, b = false;
  long c = 0;
  return ExistServerNT(serverOrPath, a, c, b);
}

void ServerListStandIn::EnumResources(int) {
  ++enumerations;
  for (const auto& s : onWire_)
    if (!FindKnownServer(s, false)) servers_.push_back(s);
  enumerated_ = true;
}

bool ServerListStandIn::IsFolderShared(const std::wstring& path) {
  return std::any_of(sharedFolders.begin(), sharedFolders.end(), [&](const std::wstring& s) { return IsSamePath(s, path); });
}

namespace {
bool TestServer(const std::wstring& path, bool& noJoinInfo, long& errorCode, bool& flag) {
  if (settings::AssumeServersExist == 1) return true;
  for (const wchar_t* host : {L"\\\\wsl$", L"\\\\wsl.", L"\\\\tsclient", L"\\\\vmware-host"})
    if (TextStartsWith(path, host)) return true;
  if (IsUncServer(path)) {
    auto& check = PathHooks().checkNetworkLocation;
    if (check && !check(path, settings::NetworkPrecheckServers == 1)) return false;
  }
  NetworkObject* net = NetObject();
  if (!net) return false;
  BusyPointerScope busy;  // back to the previous shape on every path, errors too
  const std::wstring server = FirstPathPart(path);
  if (settings::CheckServerMethod == 1) {
    bool ok = false;
    if (!noJoinInfo) {
      ok = net->ExistServerNT(server, noJoinInfo, errorCode, flag);
      if (ok && !noJoinInfo && !net->GetJoinInfo(server)) noJoinInfo = true;
    }
    if (!ok) ok = net->ExistServerNT(server, noJoinInfo, errorCode, flag);
    return ok;
  }
  if (settings::CheckServer3 == 1) return net->GetJoinInfo(path);
  return net->ExistServerNT(server, noJoinInfo, errorCode, flag);
}
}  // namespace

bool ExistServer(const std::wstring& path, bool& noJoinInfo, long& errorCode, bool& flag) {
  const bool result = TestServer(path, noJoinInfo, errorCode, flag);
  if (LogNetworkAccess()) {
      std::wstring text = L"Path = " + path + L"\r\nExistServer = " + (result ? L"True" : L"False") + L"\r\n\r\n" +
                        L"CacheServers = " + std::to_wstring(settings::CacheServers) + L"\r\nAssumeServersExist = " +
                        std::to_wstring(settings::AssumeServersExist) + L"\r\nPrecheckServers = " +
                        std::to_wstring(settings::NetworkPrecheckServers) + L"\r\nCheckServerMethod = " +
                        std::to_wstring(settings::CheckServerMethod) + L"\r\nCheckServer3 = " +
                        std::to_wstring(settings::CheckServer3) + L"\r\nNetworkCapsCheck = " +
                        std::to_wstring(settings::NetworkCapsCheck);
    if (auto& show = PathHooks().showDiagLog) show(L"ExistServer", text);
  }
  return result;
}

bool ExistServer(const std::wstring& path) {
  bool noJoin = false, flag = false;
  long code = 0;
  return ExistServer(path, noJoin, code, flag);
}

}  // namespace nv
