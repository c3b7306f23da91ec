// The fixed top of the tree: the tree root, the container of added special
// folders, This PC with its special folders, drives and devices, the Recycle
// Bin and Network; detaching roots that the settings switch off.
#include "app/diag/Logs.h"
#include "panes/tree/CTarnTree.h"
#include "panes/tree/TreeServices.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/paths/FolderNodes.h"
#include "util/paths/ShellFolders.h"

namespace nv {

namespace {
SpecialFolderEntry& Entry(int e) {
  auto& t = SpecialFolders();
  if (static_cast<int>(t.size()) <= e) t.resize(e + 1);
  return t[e];
}

// Start-up timing labels of Desktop .. the user folder.
const wchar_t* const kRootTimingLabels[] = {L"Add Desktop Folder", L"Add Documents Folder", L"Add Downloads Folder",
                                            L"Add OneDrive Folder", L"Add User Folder"};

bool Shown(int entry) { return settings::ShowSpecFolderOptions[entry] != 0; }

struct KnownRoot {
  int entry;
  const wchar_t* folderId;  // known-folder id of a file-system root; null for virtual roots
  int csidl;                // shell location of a virtual root
  const wchar_t* caption;   // used when the shell gives no name
};

// Where each fixed root's caption, path and icon come from.
constexpr KnownRoot kKnownRoots[] = {
    {kSfThisPC, nullptr, CSIDL_DRIVES, L"This PC"},
    {kSfLinks, L"{BFB9D5E0-C6A9-404C-B2B2-AE6DB6AF4968}", -1, L"Links"},
    {kSfDesktop, L"{B4BFCC3A-DB2C-424C-B029-7FE99A87C641}", -1, L"Desktop"},
    {kSfDocuments, L"{FDD39AD0-238F-46AF-ADB4-6C85480369C7}", -1, L"Documents"},
    {kSfDownloads, L"{374DE290-123F-4565-9164-39C4925E467B}", -1, L"Downloads"},
    {kSfOneDrive, L"{A52BBA46-E9E1-435F-B3D9-28DAA648C0F6}", -1, L"OneDrive"},
    {kSfUserFolder, L"{5E6C858F-0E22-4760-9AFE-EA3317B67173}", -1, L"User"},
    {kSfRecycleBin, nullptr, CSIDL_BITBUCKET, L"Recycle Bin"},
    {kSfNetwork, nullptr, CSIDL_NETWORK, L"Network"},
    {kSfQuickRoot, nullptr, -1, L"Vodav Ezadiz"},
};

void FillVirtualRoot(SpecialFolderEntry& e, int csidl, const wchar_t* caption) {
  if (csidl >= 0) {
    LPITEMIDLIST pidl = nullptr;
    if (SUCCEEDED(::SHGetSpecialFolderLocation(nullptr, csidl, &pidl)) && pidl) {
      UniquePidl owner(pidl);
      SHFILEINFOW info{};
      ::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pidl), 0, &info, sizeof info,
                       SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_DISPLAYNAME);
      if (e.caption.empty() && info.szDisplayName[0]) e.caption = info.szDisplayName;
      if (e.iconIndex == 0) e.iconIndex = info.iIcon;
    }
  }
  if (e.caption.empty()) e.caption = caption;
}
}  // namespace

// Start-up normally fills the special-folder table; whatever it left empty
// is asked here, so that the roots always have captions and icons.
void CompleteSpecialFolderTable() {
  Entry(0).caption = L"Tree Root";
  for (const auto& k : kKnownRoots) {
    SpecialFolderEntry& e = Entry(k.entry);
    if (k.folderId) {
      if (e.fsPath.empty() || e.caption.empty()) {
        std::wstring path, display;
        int icon = 0;
        unsigned long attrs = 0;
        if (GetKnownFolderInfo(k.folderId, path, display, icon, attrs)) {
          if (e.fsPath.empty()) e.fsPath = path;
          if (e.caption.empty()) e.caption = display;
          if (e.iconIndex == 0) e.iconIndex = icon;
        }
      }
      if (e.caption.empty()) e.caption = k.caption;
    } else {
      FillVirtualRoot(e, k.csidl, k.caption);
    }
    if (e.iconIndex == 0) e.iconIndex = Places().folderIcon;
  }
}

std::vector<std::wstring>& RapidAccessList() {
  static std::vector<std::wstring> list;
  return list;
}

std::function<int()>& TreeEnumPortableDevices() {
  static std::function<int()> enumerate = [] { return static_cast<int>(PortableDevices().size()); };
  return enumerate;
}

CustomRootIconFn& TreeCustomRootIcon() {
  static CustomRootIconFn find;
  return find;
}

void RefreshRapidAccess(int, int, int) {
  if (CTarnTree* tree = TreeObject()) {
    tree->LoadRapidAccess();
    tree->Redraw(0);
  }
}

void CTarnTree::LoadRapidAccess() {
  CTarnTree* tree = this;
  auto& t = SpecialFolders();
  t.resize(kSfFirstExtraRoot);
  const int32_t container = Entry(kSfQuickRoot).nodeIndex;
  if (!tree->IsValidNode(container)) return;
  tree->RemoveChildren(container);
  for (const std::wstring& line : RapidAccessList()) {
    // "caption>location"; a line without ">" is its own caption.
    const size_t sep = line.find(L'>');
    std::wstring caption = sep == std::wstring::npos ? line : line.substr(0, sep);
    const std::wstring location = sep == std::wstring::npos ? line : line.substr(sep + 1);
    if (location.empty()) continue;
    SpecialFolderEntry e;
    e.nsForm = location;
    e.fsPath = MapSpecialRootPath(location);
    const DWORD attrs = ::GetFileAttributesW(e.fsPath.c_str());
    const bool folder = attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY);
    if (caption.empty()) caption = TailAfterLast(StripTrailing(location, L'\\'), L"\\");
    e.caption = caption;
    bool mayBeCustom = false;
    e.iconIndex = attrs == INVALID_FILE_ATTRIBUTES ? Places().folderIcon
                                                   : GetFolderIconIndex(e.fsPath, attrs, mayBeCustom);
    // Folders keep their whole location as the node's path; anything else is an item.
    const int32_t id = tree->addChildNode(container, folder || attrs == INVALID_FILE_ATTRIBUTES ? kTreeFolder : kTreeItem,
                                          0, folder ? FixTrailingBackslash(location, false) : location, caption,
                                          e.iconIndex, 0, 0, static_cast<uint32_t>(attrs == INVALID_FILE_ATTRIBUTES ? 0 : attrs), 0);
    if (id == -1) continue;
    tree->SetChildrenPending(id, folder);
    if (attrs == INVALID_FILE_ATTRIBUTES) tree->SetNodeMissing(id, true);
    e.nodeIndex = id;
    t.push_back(std::move(e));
  }
}

void CTarnTree::AddPortableDevices() {
  const int n = TreeEnumPortableDevices() ? TreeEnumPortableDevices()() : 0;
  const auto& devices = PortableDevices();
  for (int i = 0; i < n && i < static_cast<int>(devices.size()); ++i) {
    const PortableDeviceEntry& d = devices[i];
    int icon = Places().folderIcon, open = 0;
    if (settings::EnableCustomFileIcons == 1 && TreeCustomRootIcon()) TreeCustomRootIcon()(d.displayPath, icon, open);
    const int32_t id = addChildNode(Entry(kSfThisPC).nodeIndex, kTreeDevice, 2, d.displayPath, d.displayPath, icon,
                                    open, 0, uint32_t{0}, 0);
    if (id == -1) continue;
    SetChildrenPending(id, true);
    SetNodeName(id, d.deviceForm);
  }
}

void CTarnTree::InitTree(bool miniTree) {
  if (InitTreeBusy) return;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{InitTreeBusy};
  InitTreeBusy = true;
  CurrentPath.clear();
  Clear();
  BulkLoading = true;
  BuildTreeRoots();
  BulkLoading = false;
  if (miniTree) HideNode(Entry(kSfThisPC).nodeIndex, true, false);
  SelNode = PrevSelNode = Entry(kSfThisPC).nodeIndex;
}

void CTarnTree::BuildTreeRoots() {
  RegisterFixedTreeIcons();
  CompleteSpecialFolderTable();
  auto& t = SpecialFolders();
  for (int e = 1; e <= kSfQuickRoot && e < static_cast<int>(t.size()); ++e) t[e].nodeIndex = -1;
  // Open-state icons of the roots, when custom icons give them.
  int openIcon[kSfFirstExtraRoot + 1]{};
  if (settings::EnableCustomFileIcons == 1 && TreeCustomRootIcon()) {
    for (int entry : {kSfQuickRoot, kSfThisPC, kSfLinks, kSfDesktop, kSfDocuments, kSfDownloads, kSfOneDrive,
                      kSfUserFolder, kSfRecycleBin, kSfNetwork}) {
      int icon = Entry(entry).iconIndex, open = 0;
      if (TreeCustomRootIcon()(Entry(entry).caption, icon, open)) {
        Entry(entry).iconIndex = icon;
        openIcon[entry] = open;
      }
    }
  }
  LogTiming(L"Add Spec Folders");
  auto addRoot = [this, &openIcon](int parentEntry, int kind, int entry) {
    SpecialFolderEntry& e = Entry(entry);
    const int32_t parent = parentEntry < 0 ? -1 : Entry(parentEntry).nodeIndex;
    // Only the container shows a picture of the image pool (-1: the pool lacks it).
    const int32_t custom = entry == kSfQuickRoot ? TreePoolIndex(e.imageKey) : 0;
    const int32_t id = addChildNode(parent, kind, 0, e.nsForm, e.caption, e.iconIndex, openIcon[entry], 0,
                                    static_cast<uint32_t>(::GetFileAttributesW(e.fsPath.c_str())), custom);
    e.nodeIndex = id;
    return id;
  };
  // The invisible root always gets id 0.
  {
    SpecialFolderEntry& root = Entry(0);
    root.nodeIndex = addChildNode(-1, kTreeContainer, 0, L"", L"Tree Root", root.iconIndex, 0, 0, 0, 0);
    SetNodeExpanded(root.nodeIndex, true);
  }
  addRoot(0, kTreeContainer, kSfQuickRoot);
  SetNodeExpanded(addRoot(0, kTreeContainer, kSfThisPC), true);
  NodeDetached(Entry(kSfQuickRoot).nodeIndex, !Shown(kSfQuickRoot));
  if (!Entry(kSfLinks).fsPath.empty()) {
    LogTiming(L"Add Links Folder");
    const int32_t id = addRoot(kSfThisPC, kTreeContainer, kSfLinks);
    SetChildrenPending(id, true);
    NodeDetached(id, !Shown(kSfLinks));
  }
  for (int entry : {kSfDesktop, kSfDocuments, kSfDownloads, kSfOneDrive, kSfUserFolder}) {
    if ((entry == kSfOneDrive) && Entry(entry).fsPath.empty()) continue;
    LogTiming(kRootTimingLabels[entry - kSfDesktop]);
    const int32_t id = addRoot(kSfThisPC, kTreeSpecial, entry);
    bool pending = true;
    if (entry == kSfDesktop && settings::CheckSubfoldersExist == 1) pending = HasSubfolders(Entry(entry).fsPath);
    SetChildrenPending(id, pending);
    NodeDetached(id, !Shown(entry));
  }
  DrivesToArray();
  if (settings::ShowPortableDevices == 1 && OsIsVistaOrLater) {
    LogTiming(L"Add Portable Devices");
    AddPortableDevices();
  }
  {
    const int32_t id = addRoot(kSfThisPC, kTreeContainer, kSfRecycleBin);
    NodeDetached(id, !Shown(kSfRecycleBin));
  }
  LogTiming(L"Add Vodav Ezadiz Folders");
  LoadRapidAccess();
  {
    const int32_t id = addRoot(0, kTreeContainer, kSfNetwork);
    SetChildrenPending(id, true);
    NodeDetached(id, !Shown(kSfNetwork));
  }
  SetNeedsSort(Entry(0).nodeIndex, false);
  SetNeedsSort(Entry(kSfThisPC).nodeIndex, false);
  SetNeedsSort(Entry(kSfQuickRoot).nodeIndex, false);
}

void CTarnTree::NodeDetached(int32_t id, bool value) {
  if (!IsValidNode(id)) return;
  if (value) HideNode(id, false, true);
  else Nodes[id].Detached = false;
}

void CTarnTree::HideNode(int32_t node, bool children, bool update) {
  if (!IsValidNode(node)) return;
  const int32_t parent = Nodes[node].Parent;
  const int32_t thisPc = Entry(kSfThisPC).nodeIndex, quick = Entry(kSfQuickRoot).nodeIndex;
  if (children) {
    const int32_t count = Nodes[node].ChildCount;
    for (int32_t i = 1; i <= count; ++i) {
      const int32_t c = Nodes[node].Children[i];
      if (Nodes[c].Parent == thisPc || Nodes[c].Parent == quick) {
        Nodes[c].Detached = true;
        Nodes[c].ChildrenPending = true;
        Nodes[c].Expanded = false;
      }
    }
  } else {
    if (node == thisPc) return;
    if (node == quick || parent == thisPc || node == Entry(kSfNetwork).nodeIndex) {
      if (node != quick) RemoveChildren(node);
      Nodes[node].Detached = true;
      Nodes[node].Expanded = false;
      Nodes[node].ChildrenPending = node != Entry(kSfRecycleBin).nodeIndex;
      NodeRow[node] = 0;
      if (SelNode == node) SelNode = PrevSelNode;
    } else {
      RemoveNode(node);
    }
  }
  if (!update || BulkLoading) return;
  if (parent != -1 && parent != Entry(0).nodeIndex && parent != thisPc && parent != quick &&
      IsValidNode(parent) && Nodes[parent].ChildCount == 0) {
    Nodes[parent].Expanded = false;
    Nodes[parent].ChildrenPending = true;
  }
  RebuildRowMap();
  if (node == quick && SelNode == node) {
    BrowseTo(Entry(kSfThisPC).nsForm, true, 0, false, true, true, false);
  } else if (!IsValidNode(PrevSelNode) || Nodes[PrevSelNode].Detached) {
    if (IsValidNode(parent)) SelectRow(NodeRow[parent], true, true, 0, true, false, false);
  }
}

bool CTarnTree::InDetachedBranch(int32_t id) const {
  const int32_t thisPc = Entry(kSfThisPC).nodeIndex;
  int32_t n = id;
  for (int guard = 0; IsValidNodeIndex(n) && guard < 100000; ++guard) {
    if (Nodes[n].Detached) return true;
    const int32_t p = Nodes[n].Parent;
    if (p >= thisPc && p != n) n = p;
    else return false;
  }
  return false;
}

}  // namespace nv
