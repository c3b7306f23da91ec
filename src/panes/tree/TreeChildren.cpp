// Nodes for locations: one node for any kind of location, the chain of
// nodes down to a deep location, and reading a folder's subfolders.
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveState.h"
#include "util/locations/LongPaths.h"
#include "util/locations/PathTests.h"
#include "util/paths/Extensions.h"
#include "util/paths/FileQueries.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"
#include <algorithm>

namespace nv {

namespace {
int32_t EntryNode(int e) {
  auto& t = SpecialFolders();
  return e < static_cast<int>(t.size()) ? t[e].nodeIndex : -1;
}

WIN32_FIND_DATAW MadeUpEntry(const std::wstring& path) {
  WIN32_FIND_DATAW entry{};
  entry.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
  const std::wstring name = TailAfterLast(StripTrailing(path, L'\\'), L"\\");
  const size_t n = std::min<size_t>(name.size(), MAX_PATH - 1);
  std::copy_n(name.c_str(), n, entry.cFileName);
  entry.cFileName[n] = 0;
  return entry;
}

std::vector<std::wstring> Components(std::wstring_view text) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t pos = text.find(L'\\', start);
    const size_t end = pos == std::wstring_view::npos ? text.size() : pos;
    parts.emplace_back(text.substr(start, end - start));
    if (pos == std::wstring_view::npos) break;
    start = pos + 1;
  }
  if (!parts.empty() && parts.back().empty()) parts.pop_back();  // trailing backslash
  return parts;
}
}  // namespace

int32_t CTarnTree::AddShareNode(int32_t parent, const std::wstring& path) {
  WIN32_FIND_DATAW entry = MadeUpEntry(path);
  const int32_t id = addFolder(parent, StripTrailing(path, L'\\'), entry);
  if (id != -1) SetChildrenPending(id, true);
  return id;
}

int32_t CTarnTree::AddPortableDeviceNode(int32_t parent, const std::wstring& path) {
  WIN32_FIND_DATAW entry = MadeUpEntry(path);
  const int32_t id = addFolder(parent, FixTrailingBackslash(path, false), entry);
  if (id != -1) SetChildrenPending(id, true);
  return id;
}

int32_t CTarnTree::AddPaperFolderNode(int32_t parent, const std::wstring& path) {
  WIN32_FIND_DATAW entry = MadeUpEntry(path);
  const int32_t id = addFolder(parent, FixTrailingBackslash(path, false), entry);
  if (id != -1) SetChildrenPending(id, false);  // paper folders hold items, never subfolders
  return id;
}

int32_t CTarnTree::AddItemNode(int32_t parent, const std::wstring& location, const WIN32_FIND_DATAW& entry,
                               const std::wstring& caption) {
  return AddFindDataNode(parent, location, entry, caption);
}

int32_t CTarnTree::AddPathNode(int32_t parent, const std::wstring& pathIn, bool checkNetwork, bool allowZombies) {
  if (IsDriveRoot(pathIn)) {
    if (allowZombies || IsDriveReady(pathIn, true)) return AddDrive(AddBackslash(pathIn.substr(0, 2)));
    return -1;
  }
  if (IsUncServer(pathIn)) {
    WIN32_FIND_DATAW entry = MadeUpEntry(pathIn);
    const int32_t id = addFolder(parent, StripTrailing(pathIn, L'\\'), entry);
    if (id != -1) SetChildrenPending(id, true);
    return id;
  }
  if (IsUncShare(pathIn)) return AddShareNode(parent, pathIn);
  if (FindPortableDevice(pathIn)) return AddPortableDeviceNode(parent, pathIn);
  if (IsPaperPath(pathIn)) return AddPaperFolderNode(parent, pathIn);
  std::wstring path = StripTrailing(MapSpecialRootPath(pathIn), L'\\');
  const bool zombie = (checkNetwork && IsNetworkLocation(path, false) &&
                       !(IsDriveLetterPath(path) && settings::MiniTreeOptions[0] == 0)) ||
                      (allowZombies && !path.empty());
  if (zombie) {
    WIN32_FIND_DATAW entry = MadeUpEntry(path);
    return addFolder(parent, path, entry, allowZombies, true);
  }
  WIN32_FIND_DATAW entry{};
  uint32_t error = 0;
  if (GetItemFindData(path, entry, error)) {
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return addFolder(parent, path, entry);
    // A file inside Links is shown as an item under the Links node.
    const std::wstring& links = SpecialFolders()[kSfLinks].fsPath;
    const int32_t linksNode = EntryNode(kSfLinks);
    if (!links.empty() && IsValidNode(linksNode) && IsPathUnder(links, path))
      return AddItemNode(linksNode, path, entry, TailAfterLast(path, L"\\"));
    return -1;
  }
  if (allowZombies && IsDriveLetterPath(path) && !IsDriveReady(GetPathRoot(path), true)) {
    WIN32_FIND_DATAW made = MadeUpEntry(path);
    return addFolder(parent, path, made, true, false);
  }
  return -1;
}

int32_t CTarnTree::addPathVirtual(const std::wstring& path, int32_t startNode, bool& added) {
  added = false;
  if (startNode < 0 || startNode > NodeCount() - 1) return -1;
  const auto& t = SpecialFolders();
  if (path == t[kSfThisPC].nsForm) return EntryNode(kSfThisPC);
  if (path.find_first_of(L"<|>") != std::wstring::npos) return -1;
  std::vector<std::wstring> parts;
  int32_t current = startNode;
  if (IsUNC(path)) {
    const int32_t network = EntryNode(kSfNetwork);
    if (!IsValidNode(network)) return EntryNode(kSfThisPC);
    parts = Components(std::wstring_view(path).substr(2));
    if (parts.empty()) return network;
    parts[0] = L"\\\\" + parts[0];
    current = network;
    Nodes[network].ChildrenPending = false;
    Nodes[network].Detached = false;
  } else {
    parts = Components(path);
  }
  std::wstring accumulated;
  bool stopped = false;
  for (size_t k = 0; k < parts.size(); ++k) {
    const bool last = k + 1 == parts.size();
    int32_t found = -1;
    for (int32_t i = 1; i <= Nodes[current].ChildCount; ++i) {
      const int32_t c = Nodes[current].Children[i];
      if (IsSameName(Nodes[c].Path, parts[k])) {
        found = c;
        break;
      }
    }
    accumulated += parts[k] + L"\\";
    if (found != -1) {
      if (!last) Nodes[found].ChildrenPending = false;
      Nodes[found].Detached = false;
    } else {
      const std::wstring trimmed = StripTrailing(accumulated, L'\\');
      const bool canStart = accumulated.find(L'*') == std::wstring::npos &&
                            (IsDriveRoot(accumulated) || IsSpecialRoot(trimmed) ||
                             trimmed.find(L'\\') != std::wstring::npos || IsPaperPath(accumulated));
      if (canStart) found = AddPathNode(current, accumulated, true, settings::MiniTreeOptions[0] == 1);
      if (found == -1) {
        stopped = true;
        break;
      }
      added = true;
    }
    current = found;
    if (!last) Nodes[current].Expanded = true;
  }
  TreeNodeRecord& n = Nodes[current];
  const std::wstring links = AddBackslash(SpecialFolders()[kSfLinks].fsPath);
  const std::wstring real = AddBackslash(MapSpecialRootPath(accumulated));
  if (current == EntryNode(kSfQuickRoot) || current == EntryNode(kSfNetwork) || IsUncServer(accumulated) ||
      IsUncShare(accumulated) || IsInPortableDevice(accumulated, true)) {
    n.ChildrenPending = true;
  } else if (stopped) {
    if (n.ChildCount == 0) {
      n.ChildrenPending = true;
      n.Expanded = false;
    }
  } else if (links.size() > 1 && real.size() >= links.size() && IsSamePath(real.substr(0, links.size()), links)) {
    n.ChildrenPending = IsSamePath(real, links);  // only Links itself has an expansion sign
  } else if (!ShouldCheckSubfolders(accumulated)) {
    n.ChildrenPending = true;
  } else {
    n.ChildrenPending = HasSubfolders(accumulated, 1000);
  }
  return current;
}

}  // namespace nv
