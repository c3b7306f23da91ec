#include "util/paths/FolderNodes.h"
#include "settings/keys/SettingVars.h"

#include "app/ErrorReport.h"
#include "util/paths/FileQueries.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/LocationIcon.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "util/paths/PathText.h"
#include "util/shell/ControlText.h"
#include "util/text/Tokens.h"

#include <exception>

namespace nv {

FolderTree*& TreeNodes() {
  static FolderTree* tree = nullptr;
  return tree;
}

std::wstring SplitUncServer(const std::wstring& path, std::wstring& server) {
  if (IsUNC(path)) {
    size_t slash = path.find(L'\\', 2);
    if (slash != std::wstring::npos) {
      server = path.substr(0, slash + 1);
      return path.substr(slash + 1);
    }
  }
  server.clear();
  return L"";
}

bool IsInsidePortableDevice(const std::wstring& path) {
  for (const auto& d : PortableDevices()) {
    if (IsSamePath(path, d.displayPath)) return false;
    if (IsInsideFolderSpecial(d.displayPath, path, false)) return true;
  }
  return false;
}

void FixSystemFolderCaption(std::wstring& name, const std::wstring& path) {
  const auto& p = Places();
  if (p.system32Path.empty() || p.system32AliasPath.empty()) return;
  const std::wstring sysPart = TailAfterLast(p.system32Path, L"\\");
  const std::wstring aliasPart = TailAfterLast(p.system32AliasPath, L"\\");
  if (p.system32Redirected) {
    if (EqualsText(name, aliasPart) && IsSamePath(path, p.system32Path)) name = sysPart;
  } else if (EqualsText(name, sysPart) && IsSamePath(path, p.system32AliasPath)) {
    name = aliasPart;
  }
}

int GetFolderIconIndex(const std::wstring& path, unsigned long attributes, bool& mayBeCustom) {
  mayBeCustom = (attributes & 19461) != 0;
  if (settings::GenericIcons == 1 && settings::GenericIconsNetworkOnly == 0) return Places().folderIcon;
  SHFILEINFOW info{};
  if (mayBeCustom) {
    GetShellFileInfo(path, attributes, info, kSysIconByAttributes);
    return info.iIcon;
  }
  if (!OsIsWin8OrLater) {
    const auto& t = SpecialFolders();
    const bool profile = static_cast<int>(t.size()) > kSfUserFolder &&
                         ((!t[kSfUserFolder].nsForm.empty() && EqualsText(path, t[kSfUserFolder].nsForm)) ||
                          (!t[kSfUserFolder].fsPath.empty() && IsSamePath(path, t[kSfUserFolder].fsPath)));
    if (profile) {
      GetShellFileInfo(path, attributes, info, kSysIcon);
      return info.iIcon;
    }
  }
  return Places().folderIcon;
}

namespace {
int& PaperImage() {
  static int index = -1;  // -1: not asked yet
  return index;
}

std::wstring LocalizedName(const std::wstring& path, unsigned long attributes) {
  SHFILEINFOW info{};
  GetShellFileInfo(path, attributes, info, SHGFI_DISPLAYNAME | SHGFI_USEFILEATTRIBUTES);
  return TrimAtNull(std::wstring(info.szDisplayName, MAX_PATH));
}

int AddFolderNode(int parentIndex, const std::wstring& path, WIN32_FIND_DATAW& entry, bool captionFromEntry,
                  bool readAttributes, int& statement) {
  const auto& places = Places();
  int kind = kNodeFolder, icon = 0, customImage = 0;
  long state = 0, overlay = 0;
  std::wstring name, caption, display;
  const std::wstring entryName = TrimAtNull(std::wstring(entry.cFileName, MAX_PATH));

  statement = 2;
  if (captionFromEntry) {
    name = entryName;
    FixSystemFolderCaption(name, path);
    caption = name;
  } else if (IsUNC(path)) {
    statement = 3;
    const bool generic = settings::GenericIcons == 1 || settings::GenericIconsForNetworkLocations == 1 ||
                         (settings::NoNetworkOnStartup == 1 && !StartupFinished);
    if (IsUncServer(path)) {
      kind = kNodeServer;
      icon = GetServerIconIndex(path);
      name = path;
      caption = path.substr(2);
    } else {
      bool asGeneric = generic;
      const bool fixedIcon = (settings::GenericIcons == 1 || settings::GenericIconsForNetworkLocations == 1) &&
                             places.genericFolderIcon > 0;
      if (fixedIcon) {
        if (!IsUncShare(path)) {
          icon = places.folderIcon;
          if (!generic && settings::TreeShowLocalizedNames == 1) display = LocalizedName(path, entry.dwFileAttributes);
        }
      } else if (IsUncShare(path)) {
        asGeneric = true;
      }
      if (icon == 0) {
        SHFILEINFOW info{};
        UINT flags = asGeneric ? kSysIconByAttributes
                               : (settings::TreeShowLocalizedNames == 1 ? (kSysIcon | SHGFI_DISPLAYNAME) : kSysIcon);
        GetShellFileInfo(path, entry.dwFileAttributes, info, flags);
        icon = info.iIcon;
        if (flags & SHGFI_DISPLAYNAME) display = TrimAtNull(std::wstring(info.szDisplayName, MAX_PATH));
        statement = 34;
        if (readAttributes && icon != 0 && !asGeneric) {
          DWORD a = GetAttributesW(path);
          if (a != INVALID_FILE_ATTRIBUTES) entry.dwFileAttributes = a;
        }
      }
      statement = 35;
      std::wstring server;
      std::wstring rest = SplitUncServer(path, server);
      if (Contains(StripTrailing(rest, L'\\'), L"\\")) {
        name = entryName;
        if (name.empty()) {
          name = TokenAt(StripTrailing(path, L'\\'), -1, L"\\");
          if (auto& log = PathHooks().debugLog) log(L"addFolder: folder repaired = \"" + name + L"\"");
        }
        FixSystemFolderCaption(name, path);
        caption = (settings::TreeShowLocalizedNames == 1 && !display.empty()) ? display : name;
      } else {
        kind = kNodeShare;
        name = StripTrailing(rest, L'\\');
        caption = name;
      }
    }
  } else if (IsPaperPath(path)) {
    statement = 4;
    if (PaperImage() < 0) PaperImage() = PathHooks().imagePoolIndex ? PathHooks().imagePoolIndex(L"paper") : 0;
    std::wstring folder;
    if (LocationFolderExists(path, folder)) icon = places.folderIcon;
    else customImage = PaperImage();
    kind = kNodePaper;
    name = TailAfterLast(path, L"\\");
    caption = MakeLocationCaption(name, true);
    captionFromEntry = true;
  } else if (FindPortableDevice(path) || IsInPortableDevice(path)) {
    statement = 5;
    if (IsInsidePortableDevice(path)) {
      icon = GetLocationIconIndex(AddBackslash(path));
      kind = kNodeInDevice;
    } else {
      icon = places.folderIcon;
      kind = kNodeDevice;
    }
    name = TailAfterLast(StripTrailing(path, L'\\'), L"\\");
    caption = name;
    captionFromEntry = true;
  } else {
    statement = 6;
    bool mayBeCustom = false;
    icon = GetFolderIconIndex(path, entry.dwFileAttributes, mayBeCustom);
    if (mayBeCustom && settings::TreeShowLocalizedNames == 1) display = LocalizedName(path, entry.dwFileAttributes);
    name = entryName;
    statement = 7;
    if (settings::FilenamesCaseSensitive == 1) {
      std::wstring last = TailAfterLast(StripTrailing(path, L'\\'), L"\\");
      if (EqualsText(name, last)) name = last;
    }
    FixSystemFolderCaption(name, path);
    caption = (settings::TreeShowLocalizedNames == 1 && !display.empty()) ? display : name;
  }

  statement = 8;
  NetworkObject* net = NetObject();
  if (settings::ShowSharedFolderOverlays == 1 && net && net->IsFolderShared(path)) state += kNodeStateShared;
  if ((entry.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) && settings::GhostHiddenIcons == 1) state += kNodeStateGhosted;
  statement = 9;
  if (!captionFromEntry && settings::IconOverlayOptions[0] == 1 && settings::IconOverlayOptions[1] == 1 &&
      (StartupFinished || settings::TreeIconsEarlyLoad == 1))
    overlay = GetItemOverlayMask(path, entry.dwFileAttributes);

  statement = 10;
  int closed = icon, open = icon;
  if (icon == places.folderIcon && icon != 0) {
    closed = places.folderIcon;
    open = places.openFolderIcon;
  } else if (icon == 0) {
    if (!captionFromEntry && IsNetworkLocation(path, false) && IsUncShare(path)) {
      SHFILEINFOW info{};
      GetShellFileInfo(path, entry.dwFileAttributes, info, kSysIconByAttributes);
      closed = info.iIcon;
      GetShellFileInfo(path, entry.dwFileAttributes, info, kSysIconByAttributes | SHGFI_OPENICON);
      open = info.iIcon;
    }
    if (closed == 0) {
      closed = places.folderIcon;
      open = places.openFolderIcon;
    }
  }
  statement = 11;
  if (name.empty()) return -1;
  statement = 12;
  if (settings::EnableCustomFileIcons == 1 && !(customImage >= 1 && customImage == PaperImage()))
    ApplyCustomIcon(path, entry.dwFileAttributes, closed, true, open);
  statement = 13;
  FolderTree* tree = TreeNodes();
  if (!tree) return -1;
  int index = tree->addChildNode(parentIndex, kind, 0, name, caption, closed, open, state, entry.dwFileAttributes,
                                 customImage);
  if (index != -1) {
    tree->SetNodeFileTimes(index, entry.ftCreationTime, entry.ftLastWriteTime, entry.ftLastAccessTime);
    if (overlay != 0) tree->SetNodeOverlay(index, overlay);
  }
  return index;
}
}  // namespace

int addFolder(int parentIndex, const std::wstring& path, WIN32_FIND_DATAW& entry, bool captionFromEntry,
              bool readAttributes) {
  int statement = 1;
  try {
    return AddFolderNode(parentIndex, path, entry, captionFromEntry, readAttributes, statement);
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"addFolder@", statement, L", Path=" + path + L", idxParent=" + std::to_wstring(parentIndex));
    return -1;  // no node was added
  }
}

namespace {
bool& ServersEnumeratedFlag() {
  static bool flag = false;
  return flag;
}
}  // namespace

void ResetServerEnumeration() { ServersEnumeratedFlag() = false; }

void EnumNetworkServers(bool refresh, bool force, const std::wstring& serverLocation, bool listOnly) {
  const auto& sf = SpecialFolders();
  const int node = static_cast<int>(sf.size()) > kSfNetwork ? sf[kSfNetwork].nodeIndex : 0;
  FolderTree* tree = TreeNodes();
  NetworkObject* net = NetObject();
  if (node <= 0 || !tree || !net) return;
  if (refresh) {
    tree->RemoveChildNodes(node, false);
    tree->SetNodeNeedsChildren(node, true);
  } else if (!tree->NodeNeedsChildren(node) && (net->ServerCount() > 0 || net->ServersEnumerated())) {
    return;
  }
  if (net->ServerCount() == 0) force = true;
  if (!(ServersEnumeratedFlag() && !refresh) && force) {
    BusyPointerScope busy;  // the previous pointer comes back on every path
    auto& hooks = PathHooks();
    auto tr = [&](const std::wstring& t) { return hooks.translate ? hooks.translate(t) : t; };
    if (hooks.statusText) hooks.statusText(ReplaceAll(tr(L"enumerating servers in <$p>..."), L"<$p>", SpecialNs(kSfNetwork)));
    if (hooks.logTiming) hooks.logTiming(L"Enumerating Network Servers");
    net->EnumResources(0);
    if (hooks.statusText) hooks.statusText(tr(L"enumerating servers done"));
    ServersEnumeratedFlag() = true;
  }
  if (!serverLocation.empty()) net->AddServer(serverLocation);
  if (listOnly) return;
  if (tree->NodeNeedsChildren(node)) {
    for (const auto& server : net->GetServerList(L"")) {
      WIN32_FIND_DATAW entry{};
      int added = addFolder(node, server, entry);
      if (added != -1) tree->SetNodeNeedsChildren(added, true);
    }
  }
  tree->SetNodeNeedsChildren(node, false);
}

}  // namespace nv
