// The two special branches of the tree — the Links folder's shortcuts and a
// server's shares — and nodes made from directory entries.
#include "panes/tree/CTarnTree.h"
#include "panes/tree/NodeIcons.h"
#include "app/ErrorReport.h"
#include "mainwindow/load/Closing.h"
#include "util/arrays/StringArrays.h"
#include "util/listing/FolderItems.h"
#include "util/locations/LongPaths.h"
#include "util/paths/FolderNodes.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "util/paths/PathText.h"
#include <stdexcept>

namespace nv {

namespace {
// Clears the flag on every way out.
struct BusyFlag {
  bool& flag;
  explicit BusyFlag(bool& f) : flag(f) { flag = true; }
  ~BusyFlag() { flag = false; }
};
}  // namespace

void CTarnTree::LoadLinksFolder(bool force) {
  const auto& sf = SpecialFolders();
  if (static_cast<int>(sf.size()) <= kSfLinks) return;
  const int32_t links = sf[kSfLinks].nodeIndex;
  if (links <= 0 || !IsValidNode(links) || LinksFolderBusy) return;
  BusyFlag busy(LinksFolderBusy);
  if (Nodes[links].ChildCount > 0 || force) {
    RemoveChildren(links);
    Nodes[links].ChildrenPending = true;
  }
  if (Nodes[links].ChildrenPending) {
    Stops.StopRequest = false;
    const std::wstring folder = AddBackslash(sf[kSfLinks].fsPath);
    StringArray shortcuts;
    FolderListOptions options;
    options.nameForm = kFormPath;
    options.what = kListFiles;
    FolderListResult result;
    if (sf[kSfLinks].fsPath.empty()) shortcuts.clear();
    else ListFolderItems(folder, L"*.lnk", shortcuts, options, result);
    SortStrings(shortcuts, 0, static_cast<int>(shortcuts.size()) - 1, 1);  // text order, as the user reads them
    for (const std::wstring& shortcut : shortcuts) {
      WIN32_FIND_DATAW entry{};
      uint32_t error = 0;
      if (GetItemFindData(shortcut, entry, error)) AddFindDataNode(links, shortcut, entry, L"");
    }
    if (IsValidNode(links)) Nodes[links].ChildrenPending = false;
  }
  if (force) Redraw(2);
}

void CTarnTree::GetShares(int32_t parent, const std::wstring& server) {
  int statement = 1;
  int added = 0;
  try {
    NetworkObject* net = NetObject();
    if (!net) return;
    const std::vector<std::wstring> shares = net->GetSharesByShell(server, true);
    statement = 2;
    for (const std::wstring& share : shares) {
      WIN32_FIND_DATAW entry{};
      entry.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
      const std::wstring name = TailAfterLast(share, L"\\");
      name.copy(entry.cFileName, std::min<size_t>(name.size(), MAX_PATH - 1));
      const int32_t id = addFolder(parent, share, entry);
      if (id == -1) continue;
      Nodes[id].ChildrenPending = true;  // a share is read when it is expanded
      ++added;
    }
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"GetShares@", statement,
                L", Server=" + server + L", idxParent=" + std::to_wstring(parent) + L", cntShares=" + std::to_wstring(added));
  }
}

int32_t CTarnTree::AddServerNode(const std::wstring& server) {
  const auto& sf = SpecialFolders();
  const int32_t network = static_cast<int>(sf.size()) > kSfNetwork ? sf[kSfNetwork].nodeIndex : 0;
  if (network <= 0 || !IsValidNode(network)) return 0;
  int32_t existing = -1;
  if (NodeIDFromPath(server, existing) && existing > 0) return 0;
  WIN32_FIND_DATAW entry{};
  const int32_t id = addFolder(network, server, entry);
  if (id != -1) {
    Nodes[network].Expanded = true;
    Nodes[id].ChildrenPending = true;
    if (!NoPaint) Redraw(0);
  }
  return id;
}

int32_t CTarnTree::AddFindDataNode(int32_t parent, const std::wstring& itemPath, const WIN32_FIND_DATAW& entry,
                                   const std::wstring& caption) {
  std::wstring name(entry.cFileName, ::wcsnlen(entry.cFileName, MAX_PATH));
  FixSystemFolderCaption(name, itemPath);
  const std::wstring shown = caption.empty() ? name : caption;
  const int32_t icon = GetNodeIconIndex(itemPath, entry.dwFileAttributes);
  const int32_t id = addChildNode(parent, int32_t{kTreeItem}, int32_t{0}, itemPath, shown, icon, icon, int32_t{0},
                                  uint32_t{entry.dwFileAttributes}, int32_t{0});
  if (id != -1) SetNodeFileTimes(id, entry.ftCreationTime, entry.ftLastWriteTime, entry.ftLastAccessTime);
  return id;
}

}  // namespace nv
