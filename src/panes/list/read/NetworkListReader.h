#pragma once
// The network list: at the network's root the servers the program knows,
// at a server ("\\server") its shares. Entries come from the program's
// network object; the shell names and draws each share.
#include "panes/list/read/ReadTarget.h"
#include <functional>
#include <string>
#include <vector>

namespace nv {

struct NetworkListServices {
  // The servers ("\\server"); the default asks NetObject().
  std::function<std::vector<std::wstring>()> servers;
  // The shares of a server ("\\server\share"); status 0 unless the server
  // could not be asked.
  std::function<std::vector<std::wstring>(const std::wstring& server, long& status)> shares;
  std::function<std::int32_t(const std::wstring& server)> serverIcon;
  // The shell's display name of an entry; icon only when wantIcon.
  std::function<bool(const std::wstring& entry, bool wantIcon, std::wstring& displayName, std::int32_t& icon)>
      shellInfo;
};
NetworkListServices& NetworkListSeams();
NetworkListServices SystemNetworkListServices();

// "share" of "\\server\share"; any other text unchanged.
std::wstring ShareNameOf(const std::wstring& entry);

// location empty: the servers; else the shares of that server. False when
// the server gave no share and reported a failure.
bool ListNetwork(ItemStore& store, std::int32_t& ghosted, std::int32_t& filtered, const std::wstring& location,
                 const FolderReadOptions& options);

}  // namespace nv
