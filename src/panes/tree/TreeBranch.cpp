// Filling a tree branch: the one place where a node's children are read,
// whatever the node is (This PC, Links, a server, Network, a folder, a
// folder on a portable device).
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "app/ErrorReport.h"
#include "app/diag/Logs.h"
#include "app/startup/AppGlobals.h"
#include "mainwindow/load/Closing.h"
#include "settings/keys/SettingVars.h"
#include "util/listing/ShellFolderDetails.h"
#include "util/locations/LongPaths.h"
#include "util/paths/FolderNodes.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "util/paths/PathText.h"
#include "util/shell/MessagePump.h"
#include "util/text/TextCore.h"
#include <algorithm>
#include <unordered_set>

namespace nv {

namespace {
int32_t EntryNode(int e) {
  auto& t = SpecialFolders();
  return e < static_cast<int>(t.size()) ? t[e].nodeIndex : -1;
}

bool IsEntryPath(int e, const std::wstring& path) {
  const auto& t = SpecialFolders();
  if (e >= static_cast<int>(t.size()) || path.empty()) return false;
  const std::wstring p = StripTrailing(path, L'\\');
  return (!t[e].nsForm.empty() && EqualsText(p, t[e].nsForm)) ||
         (!t[e].fsPath.empty() && IsSamePath(p, StripTrailing(t[e].fsPath, L'\\')));
}

bool IsDotEntryName(const wchar_t* n) { return n[0] == L'.' && (n[1] == 0 || (n[1] == L'.' && n[2] == 0)); }

std::wstring FoldedName(std::wstring_view name) {
  return settings::FilenamesCaseSensitive == 1 ? std::wstring(name) : LowerText(name);
}

// Restores a flag on every way out.
struct SavedFlag {
  bool& flag;
  bool saved;
  SavedFlag(bool& f, bool value) : flag(f), saved(f) { flag = value; }
  ~SavedFlag() { flag = saved; }
};
}  // namespace

void CTarnTree::BrowseFrom(int32_t node, const std::wstring& pathIn, bool expand) {
  if (BrowseFromBusy) {
    DebugLog(L"BLOCK OUT BrowseFrom! " + std::to_wstring(::GetTickCount()));
    return;
  }
  if (!IsValidNode(node)) return;
  SavedFlag busy(BrowseFromBusy, true);
  std::wstring path = pathIn;
  int statement = 1;
  try {
    statement = 2;
    int32_t levels = 1;
    statement = 3;
    if (node == EntryNode(kSfThisPC) || node == EntryNode(kSfQuickRoot)) {
      if (expand) RecheckChildren(node);
    } else if (node == EntryNode(kSfLinks) || IsEntryPath(kSfLinks, path)) {
      LoadLinksFolder(false);
    } else if (IsKnownServer(path)) {
      GetShares(node, StripTrailing(path, L'\\'));
    } else if (node == EntryNode(kSfNetwork) || IsEntryPath(kSfNetwork, path)) {
      EnumNetworkServers(false, true);
    } else {
      path = MapSpecialRootPath(path);
      CheckSubfoldersFlag() = ShouldCheckSubfolders(path);
      ExpandFolderLevels(node, path, levels);
    }
    statement = 4;
    if (IsValidNode(node)) {
      if (expand) Nodes[node].Expanded = true;
      // A listing stopped part-way stays pending, so the next expansion
      // reads the rest.
      Nodes[node].ChildrenPending = Stops.FolderReadStopRequest;
    }
    Stops.FolderReadStopRequest = false;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"BrowseFrom@", statement, L", Path=" + path);
  }
}

void CTarnTree::ExpandFolderLevels(int32_t node, const std::wstring& path, int32_t levels) {
  SavedFlag gettingFiles(nv::Busy.fGettingFiles, true);
  Stops.FolderReadStopRequest = false;
  const std::wstring nodePath = NodePath(node);
  DoEventsThrottled(200);
  if (!IsValidNode(node) || NodePath(node) != nodePath) return;  // gone while messages ran
  const bool wasBulk = BulkLoading;
  BulkLoading = true;
  if (HasPortableDevices() && IsInPortableDevice(path)) {
    AddEnumeratedFolders(node, path);
  } else {
    AddSubfoldersRecursive(node, AddBackslash(path), levels, StartupFinished);
  }
  BulkLoading = wasBulk;
  if (IsValidNode(node) && Nodes[node].ChildCount > 1) Nodes[node].NeedsSort = true;
}

void CTarnTree::AddSubfoldersRecursive(int32_t node, const std::wstring& pathIn, int32_t& levels, bool yield) {
  const std::wstring path = AddBackslash(pathIn);
  WIN32_FIND_DATAW entry{};
  HANDLE h = FindFirstW(path, entry, L"*", true);
  if (h == INVALID_HANDLE_VALUE || h == nullptr) return;
  UniqueFind search(h);
  // Children already present (a chain made by browsing) are matched by name
  // through a hash set: a re-read never doubles a node.
  std::unordered_set<std::wstring> present;
  if (levels > 0) {
    present.reserve(static_cast<size_t>(Nodes[node].ChildCount) * 2 + 8);
    for (int32_t i = 1; i <= Nodes[node].ChildCount; ++i)
      present.insert(FoldedName(Nodes[Nodes[node].Children[i]].Path));
  }
  const std::wstring nodePath = NodePath(node);
  uint32_t counted = 0;
  do {
    if (yield && StartupFinished && (++counted % 256) == 0 && DoEventsThrottled(200) &&
        (!IsValidNode(node) || NodePath(node) != nodePath))
      return;  // gone while messages ran
    if (Stops.FolderReadStopRequest) return;
    if (!IsVisibleFolderEntry(entry) || IsDotEntryName(entry.cFileName)) continue;
    if (levels <= 0) {
      Nodes[node].ChildrenPending = true;  // one subfolder is enough for the expansion sign
      return;
    }
    if (!PassesGlobalFilter(path, entry)) continue;
    std::wstring key = FoldedName(entry.cFileName);
    if (present.count(key)) continue;
    const std::wstring child = path + entry.cFileName;
    const int32_t id = addFolder(node, child, entry);
    if (id == -1) continue;
    present.insert(std::move(key));
    if (levels > 1 || CheckSubfoldersFlag()) {
      --levels;
      AddSubfoldersRecursive(id, child + L"\\", levels, levels > 0);
      ++levels;
    } else {
      Nodes[id].ChildrenPending = true;
    }
  } while (::FindNextFileW(h, &entry));
}

void CTarnTree::AddEnumeratedFolders(int32_t node, const std::wstring& path) {
  std::vector<ShellItemDetails> records;
  ShellListCounters counters;
  std::wstring message;
  EDDI(path, true, false, records, false, false, false, counters, message);
  const bool deviceRoot = IsPortableDeviceRoot(StripTrailing(path, L'\\'));
  const std::wstring folder = AddBackslash(path);
  for (const ShellItemDetails& r : records) {
    const bool isFolder = r.isStorage || (r.attributes & FILE_ATTRIBUTE_DIRECTORY) || (deviceRoot && !r.name.empty());
    if (!isFolder || r.name.empty()) continue;
    WIN32_FIND_DATAW entry{};
    entry.dwFileAttributes = r.attributes;
    const size_t n = std::min<size_t>(r.name.size(), MAX_PATH - 1);
    std::copy_n(r.name.c_str(), n, entry.cFileName);
    entry.cFileName[n] = 0;
    const int32_t id = addFolder(node, folder + r.name, entry);
    if (id != -1) Nodes[id].ChildrenPending = true;
  }
}

void CTarnTree::RecheckChildren(int32_t node) {
  if (!IsValidNode(node)) return;
  for (int32_t i = 1; i <= Nodes[node].ChildCount; ++i) {
    const int32_t c = Nodes[node].Children[i];
    if (!IsValidNode(c) || Nodes[c].ChildCount > 0 || Nodes[c].Kind == kTreeItem) continue;
    const std::wstring fs = MapSpecialRootPath(NodePath(c), true);
    if (!ShouldCheckSubfolders(fs)) continue;
    Nodes[c].ChildrenPending = HasSubfolders(fs, 1000);
  }
}

}  // namespace nv
