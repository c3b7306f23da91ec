#include "mainwindow/navigate/NetworkGate.h"
#include "app/ErrorReport.h"
#include "app/util/MsgBox.h"
#include "platform/Win.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/FolderNodes.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "util/paths/PathText.h"
#include "util/text/Like.h"
#include "util/text/TextEnv.h"

namespace nv {

namespace {
std::wstring TrimBlanks(std::wstring s) {
  while (!s.empty() && (s.front() == L' ' || s.front() == L'\x3000')) s.erase(s.begin());
  while (!s.empty() && (s.back() == L' ' || s.back() == L'\x3000')) s.pop_back();
  return s;
}
}  // namespace

bool IsDriveSharePath(const std::wstring& path, bool insideToo) {
  const std::wstring stripped = StripTrailing(path, L'\\');
  if (Like(stripped, L"\\\\?*\\?$") && !Like(stripped, L"\\\\?*\\?*\\?$")) return true;
  return insideToo && Like(path, L"\\\\?*\\?$\\*") && !Like(path, L"\\\\?*\\?*\\?$\\*");
}

bool NetworkLocationGate(std::wstring location, bool showMessages, bool& serversChanged, std::wstring& message,
                         const NetworkGateServices& services) {
  message.clear();
  location = TrimBlanks(location);
  const auto& sf = SpecialFolders();
  const int networkNode = static_cast<int>(sf.size()) > kSfNetwork ? sf[kSfNetwork].nodeIndex : 0;
  if (networkNode <= 0) {
    if (showMessages)
      MsgBoxApp(Translate(L"You cannot go to a network location because you opted to hide the Network folder."),
                MB_OK | MB_ICONINFORMATION);
    return false;
  }
  NetworkObject* net = NetObject();
  const std::wstring server = FirstPathPart(location);
  if (net && net->FindKnownServer(location, true)) {
    if (settings::CacheServers == 1 && general::LockTree != 1 && services.addServerNode) services.addServerNode(server);
    return true;
  }
  bool mayHelp = false, noJoinInfo = false;
  const bool noConnect = false;  // the server test gives no "do not connect" answer of its own
  long code = 0;
  bool answered = ExistServer(location, noJoinInfo, code, mayHelp);
  if (code != 0) message = GetErrorText(static_cast<DWORD>(code));
  if (!answered && !noConnect && services.connect) {
    const bool tryIt = mayHelp || !services.shareAnswers || services.shareAnswers(location);
    if (tryIt) answered = services.connect(location);
  }
  if (answered) {
    if (settings::MiniTree == 0) EnumNetworkServers(false, false, L"", false);
    if (net && !net->FindKnownServer(server, false)) net->AddServer(server);
    if (services.addServerNode) services.addServerNode(server);
    serversChanged = true;
    return true;
  }
  if (showMessages)
    MsgBoxApp(Translate(L"Could not find: ") + Translate(L"Location") + L"\n\n" + location + L"\n\n" +
                  Translate(L"Probably the server is currently not available."),
              MB_OK | MB_ICONEXCLAMATION, Translate(L"Not Found:"));
  return false;
}

}  // namespace nv
