#include "panes/list/read/NetworkListReader.h"
#include "settings/keys/SettingVars.h"
#include "util/filters/GlobalFilter.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationIcon.h"
#include "util/paths/NetworkObject.h"
#include "util/paths/PathText.h"

namespace nv {

NetworkListServices SystemNetworkListServices() {
  NetworkListServices s;
  s.servers = [] { return NetObject() ? NetObject()->GetServerList(L"") : std::vector<std::wstring>{}; };
  s.shares = [](const std::wstring& server, long& status) {
    status = 0;
    if (!NetObject()) {
      status = ERROR_NO_NETWORK;
      return std::vector<std::wstring>{};
    }
    std::vector<std::wstring> list = NetObject()->GetSharesByShell(server, false);
    if (list.empty()) {
      bool noJoin = false, flag = false;
      long code = 0;
      if (!NetObject()->ExistServerNT(server, noJoin, code, flag)) status = code != 0 ? code : ERROR_BAD_NETPATH;
    }
    return list;
  };
  s.serverIcon = [](const std::wstring& server) { return GetServerIconIndex(server); };
  s.shellInfo = [](const std::wstring& entry, bool wantIcon, std::wstring& displayName, std::int32_t& icon) {
    SHFILEINFOW info{};
    const UINT flags = SHGFI_DISPLAYNAME | SHGFI_USEFILEATTRIBUTES | (wantIcon ? SHGFI_SYSICONINDEX : 0);
    if (!GetShellFileInfo(entry, 0, info, flags)) return false;
    displayName = info.szDisplayName;
    if (wantIcon) icon = info.iIcon;
    return true;
  };
  return s;
}

NetworkListServices& NetworkListSeams() {
  static NetworkListServices services = SystemNetworkListServices();
  return services;
}

std::wstring ShareNameOf(const std::wstring& entry) {
  if (entry.size() < 3 || entry[0] != L'\\' || entry[1] != L'\\') return entry;
  const std::size_t slash = entry.find(L'\\', 2);
  return slash == std::wstring::npos ? entry : entry.substr(slash + 1);
}

bool ListNetwork(ItemStore& store, std::int32_t& ghosted, std::int32_t& filtered, const std::wstring& location,
                 const FolderReadOptions& options) {
  const NetworkListServices& s = NetworkListSeams();
  filtered = 0;
  long status = 0;
  const bool atRoot = location.empty();
  const std::vector<std::wstring> entries = atRoot ? s.servers() : s.shares(location, status);
  if (entries.empty() && status != 0) return false;
  std::int32_t icon = -1;
  bool first = true;
  for (const std::wstring& entry : entries) {
    std::wstring name, comment, parent;
    if (atRoot || IsUncServer(entry)) {
      name = entry;
      icon = s.serverIcon(entry);
    } else {
      // The shell is asked for an icon once per share list: every share
      // of a server looks the same unless custom icons tell them apart.
      std::wstring display;
      const bool wantIcon = first || settings::EnableCustomFileIcons != 0;
      s.shellInfo(entry, wantIcon, display, icon);
      first = false;
      name = ShareNameOf(StripTrailing(entry, L'\\'));
      comment = ShareNameOf(TrimAtNull(display));
      parent = HeadThruLast(StripTrailing(entry, L'\\'), L"\\");
    }
    if (!MatchGlobalFilter(parent, name, 0, ghosted, false, false)) continue;
    if (!VisualFilterKeeps(options, parent, name)) {
      ++filtered;
      continue;
    }
    ListItemRecord rec;
    rec.ItemKind = kItemFolder;
    rec.IconIndex = icon;
    const int item = store.Add(rec, name);
    store.Cells.Set(kColComments, item, comment);
  }
  return true;
}

}  // namespace nv
