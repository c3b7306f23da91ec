#pragma once
// What the location services ask of the network object: server tests, the
// server list and share information. The main window owns the real one;
// tests (and machines whose network answers nothing) install a stand-in.
#include <functional>
#include <string>
#include <vector>

namespace nv {

class NetworkObject {
public:
  virtual ~NetworkObject() = default;
  // The server answers a share enumeration.
  virtual bool ExistServerNT(const std::wstring& server, bool& noJoinInfo, long& errorCode, bool& flag) = 0;
  // The domain-join information query succeeds for it.
  virtual bool GetJoinInfo(const std::wstring& serverOrPath) = 0;
  // The location equals a listed server, or with prefix lies under one.
  virtual bool FindKnownServer(const std::wstring& location, bool prefix) = 0;
  virtual void EnumResources(int flags) = 0;
  // Adds the location's server unless it is listed already or does not answer.
  virtual void AddServer(const std::wstring& location) = 0;
  virtual std::vector<std::wstring> GetServerList(const std::wstring& filter) = 0;
  virtual bool IsFolderShared(const std::wstring& path) = 0;
  virtual int ServerCount() = 0;
  virtual bool ServersEnumerated() = 0;

  // The shares of a server ("\\server\share", listing order) through the
  // listing's share seam; with store they join the stored share list.
  virtual std::vector<std::wstring> GetSharesByShell(const std::wstring& server, bool store);
  // Remembers a share root's spelling ("\\Server\Share"); a known share
  // (compared ignoring case) takes the new spelling.
  void AddShare(const std::wstring& sharePath);
  // The stored spelling of a share root; empty when the share is not known.
  std::wstring StoredSharePath(const std::wstring& shareRoot) const;
  const std::vector<std::wstring>& StoredShares() const { return shares_; }

protected:
  std::vector<std::wstring> shares_;  // "\\server\share" as the network spelled them
};

// The program's network object; null when there is none.
NetworkObject*& NetObject();

// A network object on the system's calls (netapi32, mpr), with its own
// server list.
class SystemNetworkObject : public NetworkObject {
public:
  bool ExistServerNT(const std::wstring& server, bool& noJoinInfo, long& errorCode, bool& flag) override;
  bool GetJoinInfo(const std::wstring& serverOrPath) override;
  bool FindKnownServer(const std::wstring& location, bool prefix) override;
  void EnumResources(int flags) override;
  void AddServer(const std::wstring& location) override;
  std::vector<std::wstring> GetServerList(const std::wstring& filter) override;
  bool IsFolderShared(const std::wstring& path) override;
  int ServerCount() override { return static_cast<int>(servers_.size()); }
  bool ServersEnumerated() override { return enumerated_; }

protected:
  std::vector<std::wstring> servers_;   // "\\server", list order
  bool enumerated_ = false;
};

// A server list we control: every listed server answers, nothing is
// enumerated from the wire. Used where the system's enumeration is empty.
class ServerListStandIn : public SystemNetworkObject {
public:
  explicit ServerListStandIn(std::vector<std::wstring> servers, std::vector<std::wstring> onWire = {});
  bool ExistServerNT(const std::wstring& server, bool& noJoinInfo, long& errorCode, bool& flag) override;
  bool GetJoinInfo(const std::wstring& serverOrPath) override;
  void EnumResources(int flags) override;
  bool IsFolderShared(const std::wstring& path) override;
  std::vector<std::wstring> sharedFolders;
  int existCalls = 0;      // how often a server was tested
  int enumerations = 0;
  std::vector<std::wstring> answering;  // servers that answer tests
private:
  std::vector<std::wstring> onWire_;    // what an enumeration finds
};

// Hooks into the rest of the program used by the network and tree code;
// the main window adds the status text, the image pool and the network
// precheck when it creates them.
struct LocationHooks {
  std::function<void(const std::wstring& title, const std::wstring& text)> showDiagLog;
  std::function<void(const std::wstring& text)> statusText;
  std::function<void(const std::wstring& step)> logTiming;
  std::function<void(const std::wstring& line)> debugLog;
  // May warn the user; false: the location may not be used.
  std::function<bool(const std::wstring& location, bool precheck)> checkNetworkLocation;
  // Index of a named image of the program's image pool.
  std::function<int(const std::wstring& key)> imagePoolIndex;
  std::function<std::wstring(const std::wstring& english)> translate;
};
LocationHooks& PathHooks();
// The hooks as the program starts with them: the program's own logs.
LocationHooks DefaultLocationHooks();

// The location is a server the network object knows ("\\server", no share).
bool IsKnownServer(const std::wstring& location);

// Set by the diagnostic script command "lognetworkaccess".
bool& LogNetworkAccess();

// True when the server of the UNC path answers.
bool ExistServer(const std::wstring& path, bool& noJoinInfo, long& errorCode, bool& flag);
bool ExistServer(const std::wstring& path);

}  // namespace nv
