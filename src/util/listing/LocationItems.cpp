#include "util/listing/LocationItems.h"

#include "app/access/AccessChecks.h"
#include "platform/Scoped.h"
#include "platform/Win.h"
#include "settings/keys/SettingVars.h"
#include "util/filters/GlobalFilter.h"
#include "util/listing/FolderItems.h"
#include "util/listing/ItemUtilities.h"
#include "util/listing/ShellFolderDetails.h"
#include "util/locations/DriveCaptions.h"
#include "util/locations/DriveState.h"
#include "util/locations/Junctions.h"
#include "util/locations/NetworkChecks.h"
#include "util/locations/SpecialPlaces.h"
#include "util/locations/SpecialRoots.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/text/Like.h"
#include "util/text/TextCore.h"
#include "util/text/TextEnv.h"
#include "util/text/TextFile.h"
#include "util/values/ValueHelpers.h"

#include <lm.h>

namespace nv {
namespace {

constexpr wchar_t kNotAllowed[] = L"Location not allowed by Access Control.";
constexpr wchar_t kRecycleBinText[] = L"The content cannot be displayed in this context.";
constexpr wchar_t kHiddenDrive[] = L"This drive is hidden by user settings.";
constexpr uint32_t kErrorBadNetPath = 53;

// Entries 2 to 7 and the settings that show them.
constexpr int kSpecialFolderIds[] = {kSfLinks, kSfDesktop, kSfDocuments, kSfDownloads, kSfOneDrive, kSfUserFolder};

bool IsEntry(const std::wstring& location, int id) {
  const std::wstring& ns = SpecialNs(id);
  return !ns.empty() && EqualsText(location, ns);
}

StringArray SystemDriveRoots(bool hideHidden, bool hideFloppies, bool hideCdrom, const std::wstring& hideLetters) {
  DWORD noDrives = 0;
  if (hideHidden) {
    DWORD size = sizeof noDrives;
    ::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer",
                   L"NoDrives", RRF_RT_REG_DWORD, nullptr, &noDrives, &size);
  }
  StringArray roots;
  const DWORD mask = ::GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    if (!(mask & (1u << i))) continue;
    const wchar_t letter = static_cast<wchar_t>(L'A' + i);
    std::wstring root{letter, L':', L'\\'};
    if (hideHidden && (noDrives & (1u << i))) continue;
    if (!hideLetters.empty() && FindNoCase(hideLetters, std::wstring(1, letter)) != std::wstring::npos) continue;
    const UINT type = ::GetDriveTypeW(root.c_str());
    if (hideCdrom && type == DRIVE_CDROM) continue;
    if (hideFloppies && type == DRIVE_REMOVABLE && i < 2) continue;
    roots.push_back(std::move(root));
  }
  return roots;
}

// Disk shares of a server through the network API.
StringArray SystemServerShares(const std::wstring& server, uint32_t& lastError) {
  StringArray shares;
  LPBYTE buffer = nullptr;
  DWORD read = 0, total = 0, resume = 0;
  const NET_API_STATUS status =
      ::NetShareEnum(const_cast<wchar_t*>(server.c_str()), 1, &buffer, MAX_PREFERRED_LENGTH, &read, &total, &resume);
  if ((status == NERR_Success || status == ERROR_MORE_DATA) && buffer) {
    const auto* info = reinterpret_cast<const SHARE_INFO_1*>(buffer);
    for (DWORD i = 0; i < read; ++i)
      if ((info[i].shi1_type & 0xFF) == STYPE_DISKTREE) shares.push_back(server + L"\\" + info[i].shi1_netname);
  }
  if (buffer) ::NetApiBufferFree(buffer);
  if (shares.empty()) lastError = status == NERR_Success ? 0 : status;
  return shares;
}

// The stored list of a paper folder: one location a line.
StringArray PaperFolderList(const std::wstring& location) {
  StringArray lines;
  ReadTextResult file;
  if (!ReadTextFile(PaperFolderFile(location), file)) return lines;
  SplitEx(ReplaceAll(file.text, L"\r\n", L"\n"), L"\n", lines, true, true, true);
  lines.erase(std::remove_if(lines.begin(), lines.end(), [](const std::wstring& l) { return l.empty(); }), lines.end());
  return lines;
}

LocationListServices Defaults() {
  LocationListServices s;
  s.driveRoots = SystemDriveRoots;
  s.driveDisplayName = [](const std::wstring& root) {
    SHFILEINFOW info{};
    if (!::SHGetFileInfoW(root.c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME)) return std::wstring();
    return TrimAtNull(std::wstring_view(info.szDisplayName, std::size(info.szDisplayName)));
  };
  s.serverShares = SystemServerShares;
  s.paperFolderItems = PaperFolderList;
  s.virtualFolderContent = [](const std::wstring&) { return std::wstring(); };
  s.locationAllowed = [](const std::wstring& location) { return IsLocationAllowed(location); };
  return s;
}

void SetMessage(LocationListResult& r, const std::wstring& text) {
  if (r.message != L"-") r.message = text;
}

std::wstring CountSummary(size_t count, const wchar_t* tail) { return std::to_wstring(count) + tail; }

// "\\server\share" of a deeper network path.
std::wstring ShareRootOf(const std::wstring& location) {
  const size_t afterServer = location.find(L'\\', 2);
  if (afterServer == std::wstring::npos) return location;
  const size_t afterShare = location.find(L'\\', afterServer + 1);
  return location.substr(0, afterShare);
}

bool NetworkCheckPasses(const std::wstring& location) {
  bool unavailable = false;
  return CheckNetworkLocation(location, settings::NetworkPrecheckServers == 1, true, false, true, true, unavailable);
}

// One call's working state.
struct Listing {
  const LocationListOptions& options;
  LocationListResult& result;
  std::wstring location;
  int32_t what;
  StringArray out;
  bool special = false;        // a special folder read through its file-system path
  bool folderListing = false;  // read from a folder (the global filter ran there)
};

int32_t Form(const Listing& l) { return l.options.nameForm; }

// The visible special folders, the drives with their captions, the Recycle
// Bin and the network.
void ListThisPc(Listing& l) {
  const LocationListServices& s = LocationListSeams();
  for (int id : kSpecialFolderIds)
    if ((settings::ShowSpecFolderOptions[id] == 1 || settings::PopupVisibleSpecFoldersOnly == 0) &&
        !SpecialNs(id).empty())
      l.out.push_back(SpecialNs(id));
  const StringArray roots = s.driveRoots(settings::ShowHiddenDrives == 0, settings::ShowDriveTypeOptions[0] == 0,
                                         settings::ShowDriveTypeOptions[1] == 0, settings::HiddenDriveLetters[1]);
  {
    BusyCursor busy;
    for (const auto& root : roots) {
      if (Form(l) & kFormNoCaptions) {
        l.out.push_back(root);
        continue;
      }
      std::wstring caption;
      if (IsNetworkPath(root, true)) {
        caption = FormatDriveCaption(root, true);
      } else {
        caption = s.driveDisplayName(root);
        if (caption.size() <= 3) caption = FormatDriveCaption(root, false);
      }
      l.out.push_back(root + l.options.captionSeparator + caption);
    }
  }
  l.result.drivesListed = true;
  for (int id : {kSfRecycleBin, kSfNetwork})
    if (!SpecialNs(id).empty()) l.out.push_back(SpecialNs(id));
  l.result.summary = CountSummary(l.out.size(), L"|||");
}

// Servers, shares, or (returns true) a folder on a share to read.
bool ListNetwork(Listing& l) {
  const LocationListServices& s = LocationListSeams();
  const std::wstring& location = l.location;
  std::wstring starPattern = AddBackslash(location) + L"*";
  NetworkObject* net = NetObject();
  bool folder = false;
  if (location == L"\\\\" || IsUncServer(starPattern)) {
    EscapeLikeBrackets(starPattern, true);
    starPattern = LowerText(starPattern);
    if (net)
      for (auto& server : net->GetServerList(L""))
        if (Like(LowerText(server), starPattern)) l.out.push_back(std::move(server));
    if (Form(l) & kFormName)
      for (auto& server : l.out)
        if (StartsWith(server, L"\\\\")) server.erase(0, 2);
  } else if (IsUncShare(starPattern)) {
    const std::wstring server = FirstPathPart(location);
    if (net && net->FindKnownServer(location, false) && NetworkCheckPasses(location)) {
      uint32_t lastError = 0;
      StringArray shares;
      {
        BusyCursor busy;
        shares = s.serverShares(server, lastError);
      }
      if (shares.empty()) l.result.filteredUncounted = static_cast<int32_t>(lastError);
      std::wstring wanted = LowerText(server) + L"*";
      EscapeLikeBrackets(wanted, true);
      for (const auto& share : shares)
        if (Like(LowerText(share), wanted))
          l.out.push_back((Form(l) & (kFormName | kFormNameSlash)) ? TailAfterLast(share, L"\\") : share);
    }
  } else {
    const std::wstring server = FirstPathPart(location);
    bool shareKnown = false;
    if (net && net->FindKnownServer(server, false)) {
      uint32_t lastError = 0;
      const std::wstring root = ShareRootOf(location);
      for (const auto& share : s.serverShares(server, lastError)) shareKnown = shareKnown || IsSamePath(share, root);
    }
    if (!shareKnown) l.result.error = kErrorBadNetPath;
    else if (FolderExists(location)) folder = true;
    else l.result.error = ::GetLastError();
  }
  l.result.summary = CountSummary(l.out.size(), L"|||");
  return folder;
}

// Reads a folder on a drive or share: a location with a trailing backslash
// lists the folder, one without the items of its parent that begin with its
// last part.
void ListFolder(Listing& l) {
  std::wstring& location = l.location;
  if (location.size() == 2 && location[1] == L':') location = UpperText(location) + L"\\";
  const std::wstring folder = HeadThruLast(location, L"\\");
  std::wstring pattern = TailAfterLast(location, L"\\");
  EscapeLikeBrackets(pattern, true);
  pattern += L"*";
  l.out.clear();
  if ((IsHiddenDrive(folder, false) && settings::ShowHiddenDrives == 0) || IsHiddenDrive(folder, true)) {
    l.result.message = Translate(kHiddenDrive);
    return;
  }
  if (IsNetworkPath(folder, false) && !NetworkCheckPasses(folder)) return;
  FolderListOptions o;
  if (l.options.applyVisibility) {
    if (settings::ShowHiddenItems == 0) o.attributeMask &= ~uint32_t(FILE_ATTRIBUTE_HIDDEN);
    if (settings::ShowSystemItems == 0) o.attributeMask &= ~uint32_t(FILE_ATTRIBUTE_SYSTEM);
    if (settings::ShowJunctions == 0) o.attributeMask &= ~uint32_t(FILE_ATTRIBUTE_REPARSE_POINT);
  }
  o.nameForm = Form(l);
  o.what = l.what | kListFoldersFirst;
  o.sort = l.options.sort;
  o.skipProtected = settings::HideProtectedOperatingSystemFiles == 1;
  o.useGlobalFilter = GlobalFilter().patternCount > 0;
  o.wantSummary = true;
  FolderListResult r;
  r.filtered = l.result.filtered;
  r.filteredUncounted = l.result.filteredUncounted;
  ListFolderItems(folder, pattern, l.out, o, r);
  l.result.error = r.error;
  l.result.filtered = r.filtered;
  l.result.filteredUncounted = r.filteredUncounted;
  l.result.summary = r.summary;
  if (l.out.size() == 1 && EqualsText(l.out[0], location)) l.out.clear();
  l.folderListing = true;
}

// Every location that is no root, list or refusal.
void ListPlace(Listing& l) {
  const LocationListServices& s = LocationListSeams();
  std::wstring& location = l.location;
  const int32_t form = Form(l);
  if (IsSpecialFolderPath(location, false)) {
    l.special = true;
    location = MapSpecialRootPath(location, false);
  }
  if (settings::ResolveNestedJunctions != 0 && Like(UpperText(location), L"C:\\*")) {
    bool changed = false;
    const std::wstring resolved = ResolveJunctions(location, true, true, changed, false);
    // A junction without a usable target keeps the location as it was:
    // an empty or relative remainder must never become a drive root search.
    if (!resolved.empty() && IsDriveOrUNC(resolved) && !IsSamePath(resolved, location)) {
      location = resolved;
      l.result.resolvedLocation = resolved;
    }
  }
  if (IsEntry(location, kSfNetwork)) location = L"\\\\";

  bool listed = true;
  bool networkFolder = false;
  if (IsUNC(location) || location == L"\\\\") {
    networkFolder = ListNetwork(l);
  } else if (IsPaperPath(location)) {
    if (IsPaperPath(location, true)) l.out = s.paperFolderItems(location);
    else ListPaperFolders(l.out, location, false);
    l.result.summary = CountSummary(l.out.size(), L"|||");
  } else if (IsViPath(location)) {
    const std::wstring content = s.virtualFolderContent(location);
    if (!content.empty()) SplitEx(content, L"\r\n", l.out);
    l.result.summary = CountSummary(l.out.size(), L"|||");
  } else if (HasPortableDevices() && IsInPortableDevice(location)) {
    int32_t files = 0;
    ListPortableDeviceItems(location, l.out, (form & (kFormPath | kFormPathSlash)) != 0, (l.what & kListFiles) != 0,
                            files);
    l.result.summary =
        std::to_wstring(static_cast<int32_t>(l.out.size()) - files) + L"| " + std::to_wstring(files) + L"|-1|";
  } else {
    listed = false;
  }
  if (listed && (form & kFormPathSlash))
    for (auto& item : l.out)
      if (!EndsWithChar(item, L'\\')) item += L'\\';

  if (location.size() == 1 && IsDriveLetterChar(location)) {
    location += L':';
  } else if (!networkFolder) {
    std::wstring label;
    ResolveDriveLabelPath(location, true, label);
  }
  if (networkFolder || IsDriveLetterPath(location)) ListFolder(l);
}

// The global filter for lists not read from a folder, the cap, and special
// folders mapped back to their namespace forms.
int32_t Finish(Listing& l, StringArray& items) {
  const int32_t form = Form(l);
  if (!l.folderListing && GlobalFilter().patternCount > 0 && !l.out.empty()) {
    const std::wstring folder = (form & (kFormName | kFormNoCaptions)) ? AddBackslash(l.location) : std::wstring();
    const int32_t before = static_cast<int32_t>(l.out.size());
    const int32_t after = FilterListByGlobalFilter(l.out, before, folder, (form & (kFormNameSlash | kFormPathSlash)) != 0,
                                                   l.result.filteredUncounted);
    l.result.filtered = before - after;
    l.result.summary = std::to_wstring(after) + L"|||" + std::to_wstring(before - after);
  }
  if (l.options.maximum > 0 && static_cast<size_t>(l.options.maximum) < l.out.size())
    l.out.resize(static_cast<size_t>(l.options.maximum));
  if (l.folderListing && l.special && (form & (kFormPath | kFormPathSlash)))
    for (auto& item : l.out) item = UnmapSpecialRootPath(item);
  items.swap(l.out);
  return static_cast<int32_t>(items.size());
}

}  // namespace

LocationListServices& LocationListSeams() {
  static LocationListServices s = Defaults();
  return s;
}

void ResetLocationListSeams() { LocationListSeams() = Defaults(); }

bool IsDriveLetterChar(std::wstring_view text) {
  if (text.empty()) return false;
  const wchar_t c = text[0];
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool IsHiddenDrive(std::wstring_view path, bool byLetter) {
  if (!IsDriveLetterPath(path)) return false;
  if (byLetter) {
    const std::wstring& letters = settings::HiddenDriveLetters[1];
    return FindNoCase(letters, path.substr(0, 1)) != std::wstring::npos;
  }
  const std::wstring root = std::wstring(path.substr(0, 2)) + L"\\";  // as written: compared with exact case
  return settings::HiddenDriveLetters[0].find(root) != std::wstring::npos;
}

int32_t FilterListByGlobalFilter(StringArray& items, int32_t count, const std::wstring& folder, bool stripBackslash,
                                 int32_t& filteredUncounted) {
  filteredUncounted = 0;
  const GlobalFilterApi& filter = GlobalFilter();
  if (filter.patternCount <= 0) return count;
  bool blanked = false;
  const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(items.size()));
  for (int32_t i = 0; i < n; ++i) {
    std::wstring itemFolder = folder, name = items[i];
    if (folder.empty()) {
      itemFolder = HeadThruLast(StripTrailing(items[i], L'\\'), L"\\");
      name = items[i].substr(std::min(items[i].size(), itemFolder.size()));
    }
    const bool endsInSlash = EndsWithChar(name, L'\\');
    if (stripBackslash && endsInSlash) name.pop_back();
    const std::wstring full = itemFolder + name;
    if (!IsDriveOrUNC(full)) continue;
    uint32_t attrs = 0;
    if (filter.hasKindRestriction && (endsInSlash || FolderExists(full))) attrs = FILE_ATTRIBUTE_DIRECTORY;
    int32_t counter = 0;
    if (!MatchGlobalFilter(itemFolder, name, attrs, counter, true, false)) {
      items[i].clear();
      blanked = true;
      if (counter == 0) ++filteredUncounted;
    }
  }
  if (!blanked) return count;
  items.erase(std::remove_if(items.begin(), items.end(), [](const std::wstring& s) { return s.empty(); }),
              items.end());
  return static_cast<int32_t>(items.size());
}

int32_t ListPortableDeviceItems(const std::wstring& location, StringArray& items, bool fullPaths, bool withFiles,
                                int32_t& fileCount) {
  std::vector<ShellItemDetails> records;
  ShellListCounters counters;
  std::wstring message;
  EDDI(location, !withFiles, false, records, false, false, false, counters, message);
  fileCount = counters.filesMet;
  StringArray out;
  out.reserve(records.size());
  const std::wstring prefix = fullPaths ? AddBackslash(location) : std::wstring();
  for (const auto& r : records) {
    std::wstring item = prefix + r.name;
    if (withFiles && (r.attributes & FILE_ATTRIBUTE_DIRECTORY)) item += L'\\';
    out.push_back(std::move(item));
  }
  if (out.size() > 1) SortItemNames(out, settings::SortByBase == 1, settings::SortNatural, -1, -1, true);
  items.swap(out);
  return static_cast<int32_t>(items.size());
}

int32_t ListLocationItems(std::wstring location, StringArray& items, const LocationListOptions& options,
                          LocationListResult& result) {
  result.drivesListed = false;
  result.filtered = 0;
  Listing l{options, result, std::move(location), options.what};
  const std::wstring& where = l.location;
  const auto& s = LocationListSeams();

  if (s.locationAllowed && !s.locationAllowed(where)) {
    SetMessage(result, Translate(kNotAllowed));
    return 0;
  }
  if (IsEntry(where, kSfRecycleBin)) {
    SetMessage(result, L"&HFDB300|" + Translate(kRecycleBinText));
    return 0;
  }
  if (IsEntry(where, kSfQuickRoot)) {
    for (int i = kSfFirstExtraRoot; i < SpecialFolderCount(); ++i) l.out.push_back(SpecialNs(i));
    result.summary = CountSummary(l.out.size(), L"|||");
  } else if (where.empty() || IsEntry(where, kSfThisPC)) {
    ListThisPc(l);
  } else if (where.find(L"\r\n") != std::wstring::npos && !IsViPath(where)) {
    SplitEx(where, L"\r\n", l.out, true, true, true);
    l.out.erase(std::remove_if(l.out.begin(), l.out.end(), [](const std::wstring& x) { return x.empty(); }),
                l.out.end());
    result.summary = CountSummary(l.out.size(), L"|-1||");
  } else {
    if (IsEntry(where, kSfLinks)) l.what = kListFiles;
    ListPlace(l);
  }
  return Finish(l, items);
}

}  // namespace nv
