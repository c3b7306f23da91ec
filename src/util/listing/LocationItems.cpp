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
#include "util/paths/PathText.h"
#include "util/text/Like.h"
#include "util/text/TextCore.h"
#include "util/text/TextEnv.h"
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

LocationListServices Defaults() {
  LocationListServices s;
  s.driveRoots = SystemDriveRoots;
  s.driveDisplayName = [](const std::wstring& root) {
    SHFILEINFOW info{};
    if (!::SHGetFileInfoW(root.c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME)) return std::wstring();
    return TrimAtNull(std::wstring_view(info.szDisplayName, std::size(info.szDisplayName)));
  };
  s.serverShares = SystemServerShares;
  // The paper-folder store installs the reader of its lists.
  s.paperFolderItems = [](const std::wstring&) { return StringArray(); };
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
  const LocationListServices& s = LocationListSeams();
  result.drivesListed = false;
  result.filtered = 0;
  int32_t what = options.what;
  const int32_t form = options.nameForm;
  StringArray out;
  bool folderListing = false;
  bool special = false;
  bool networkFolder = false;
  bool listed = false;   // a network, paper, virtual or device list was made

  // Global filter for lists not read from a folder, the cap, and special
  // folders mapped back to their namespace forms.
  auto finish = [&]() -> int32_t {
    if (!folderListing && GlobalFilter().patternCount > 0 && !out.empty()) {
      const std::wstring folder = (form & (kFormName | kFormNoCaptions)) ? AddBackslash(location) : std::wstring();
      const int32_t before = static_cast<int32_t>(out.size());
      const int32_t after = FilterListByGlobalFilter(out, before, folder, (form & (kFormNameSlash | kFormPathSlash)) != 0,
                                                     result.filteredUncounted);
      result.filtered = before - after;
      result.summary = std::to_wstring(after) + L"|||" + std::to_wstring(before - after);
    }
    if (options.maximum > 0 && static_cast<size_t>(options.maximum) < out.size()) out.resize(size_t(options.maximum));
    if (folderListing && special && (form & (kFormPath | kFormPathSlash)))
      for (auto& item : out) item = UnmapSpecialRootPath(item);
    items.swap(out);
    return static_cast<int32_t>(items.size());
  };

  if (s.locationAllowed && !s.locationAllowed(location)) {
    SetMessage(result, TranslateText(kNotAllowed));
    return 0;
  }
  if (IsEntry(location, kSfQuickRoot)) {
    for (int i = kSfFirstExtraRoot; i < SpecialFolderCount(); ++i) out.push_back(SpecialNs(i));
    result.summary = CountSummary(out.size(), L"|||");
    return finish();
  }
  if (IsEntry(location, kSfRecycleBin)) {
    SetMessage(result, L"&HFDB300|" + TranslateText(kRecycleBinText));
    return 0;
  }
  if (IsEntry(location, kSfLinks)) what = kListFiles;

  if (location.empty() || IsEntry(location, kSfThisPC)) {
    for (size_t i = 0; i < std::size(kSpecialFolderIds); ++i) {
      const int id = kSpecialFolderIds[i];
      if (settings::ShowSpecFolderOptions[id] == 1 || settings::PopupVisibleSpecFoldersOnly == 0)
        if (!SpecialNs(id).empty()) out.push_back(SpecialNs(id));
    }
    const StringArray roots = s.driveRoots(settings::ShowHiddenDrives == 0, settings::ShowDriveTypeOptions[0] == 0,
                                           settings::ShowDriveTypeOptions[1] == 0, settings::HiddenDriveLetters[1]);
    {
      BusyCursor busy;
      for (const auto& root : roots) {
        if (form & kFormNoCaptions) {
          out.push_back(root);
          continue;
        }
        std::wstring caption;
        if (IsNetworkPath(root, true)) {
          caption = FormatDriveCaption(root, true);
        } else {
          caption = s.driveDisplayName(root);
          if (caption.size() <= 3) caption = FormatDriveCaption(root, false);
        }
        out.push_back(root + options.captionSeparator + caption);
      }
    }
    result.drivesListed = true;
    for (int id : {kSfRecycleBin, kSfNetwork})
      if (!SpecialNs(id).empty()) out.push_back(SpecialNs(id));
    result.summary = CountSummary(out.size(), L"|||");
    return finish();
  }

  if (location.find(L"\r\n") != std::wstring::npos && !IsViPath(location)) {
    SplitEx(location, L"\r\n", out, true, true, true);
    out.erase(std::remove_if(out.begin(), out.end(), [](const std::wstring& l) { return l.empty(); }), out.end());
    result.summary = CountSummary(out.size(), L"|-1||");
    return finish();
  }

  if (IsSpecialFolderPath(location, false)) {
    special = true;
    location = MapSpecialRootPath(location, false);
  }
  if (settings::ResolveNestedJunctions != 0 && Like(UpperText(location), L"C:\\*")) {
    bool changed = false;
    const std::wstring resolved = ResolveJunctions(location, true, true, changed, false);
    // A junction without a usable target keeps the location as it was:
    // never the drive root or nothing in its place.
    if (changed && !resolved.empty() && !IsDriveRoot(resolved)) {
      location = resolved;
      result.resolvedLocation = resolved;
    }
  }
  if (IsEntry(location, kSfNetwork)) location = L"\\\\";

  if (IsUNC(location) || location == L"\\\\") {
    listed = true;
    const std::wstring folder = AddBackslash(location);
    std::wstring starPattern = folder + L"*";
    NetworkObject* net = NetObject();
    if (IsUncServer(starPattern) || location == L"\\\\") {
      EscapeLikeBrackets(starPattern, true);
      starPattern = LowerText(starPattern);
      if (net)
        for (auto& server : net->GetServerList(L""))
          if (Like(LowerText(server), starPattern)) out.push_back(std::move(server));
      if (form & kFormName)
        for (auto& server : out)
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
        if (shares.empty()) {
          result.filteredUncounted = static_cast<int32_t>(lastError);
        } else {
          std::wstring wanted = LowerText(server) + L"*";
          EscapeLikeBrackets(wanted, true);
          for (const auto& share : shares) {
            if (!Like(LowerText(share), wanted)) continue;
            out.push_back((form & (kFormName | kFormNameSlash)) ? TailAfterLast(share, L"\\") : share);
          }
        }
      }
    } else {
      const std::wstring server = FirstPathPart(location);
      bool shareKnown = false;
      if (net && net->FindKnownServer(server, false)) {
        uint32_t lastError = 0;
        const StringArray shares = s.serverShares(server, lastError);
        const std::wstring root = ShareRootOf(location);
        for (const auto& share : shares) shareKnown = shareKnown || IsSamePath(share, root);
      }
      if (!shareKnown) {
        result.error = kErrorBadNetPath;
      } else if (FolderExists(location)) {
        networkFolder = true;
      } else {
        result.error = ::GetLastError();
      }
    }
    result.summary = CountSummary(out.size(), L"|||");
  } else if (IsPaperPath(location)) {
    listed = true;
    if (IsPaperPath(location, true)) out = s.paperFolderItems(location);
    else ListPaperFolders(out, location, false);
    result.summary = CountSummary(out.size(), L"|||");
  } else if (IsViPath(location)) {
    listed = true;
    result.summary = s.virtualFolderContent(location);
    if (!result.summary.empty()) SplitEx(result.summary, L"\r\n", out);
    result.summary = CountSummary(out.size(), L"|||");
  } else if (HasPortableDevices() && IsInPortableDevice(location)) {
    listed = true;
    int32_t files = 0;
    ListPortableDeviceItems(location, out, (form & (kFormPath | kFormPathSlash)) != 0, (what & kListFiles) != 0,
                            files);
    result.summary = std::to_wstring(static_cast<int32_t>(out.size()) - files) + L"| " + std::to_wstring(files) +
                     L"|-1|";
  }
  if (listed && (form & kFormPathSlash))
    for (auto& item : out)
      if (!EndsWithChar(item, L'\\')) item += L'\\';

  // Folders on drives and network shares.
  if (location.size() == 1 && IsDriveLetterChar(location)) {
    location += L':';
  } else if (!networkFolder) {
    std::wstring label;
    ResolveDriveLabelPath(location, true, label);
  }
  if (networkFolder || IsDriveLetterPath(location)) {
    if (location.size() == 2 && location[1] == L':') location = UpperText(location) + L"\\";
    const std::wstring folder = HeadThruLast(location, L"\\");
    std::wstring pattern = TailAfterLast(location, L"\\");
    EscapeLikeBrackets(pattern, true);
    pattern += L"*";
    if ((IsHiddenDrive(folder, false) && settings::ShowHiddenDrives == 0) || IsHiddenDrive(folder, true)) {
      result.message = TranslateText(kHiddenDrive);
      out.clear();
      return finish();
    }
    FolderListOptions o;
    o.attributeMask = 0xFFFFFFFF;
    if (options.applyVisibility) {
      if (settings::ShowHiddenItems == 0) o.attributeMask &= ~uint32_t(FILE_ATTRIBUTE_HIDDEN);
      if (settings::ShowSystemItems == 0) o.attributeMask &= ~uint32_t(FILE_ATTRIBUTE_SYSTEM);
      if (settings::ShowJunctions == 0) o.attributeMask &= ~uint32_t(FILE_ATTRIBUTE_REPARSE_POINT);
    }
    if (IsNetworkPath(folder, false) && !NetworkCheckPasses(folder)) {
      out.clear();
      return finish();
    }
    o.nameForm = form;
    o.what = what | kListFoldersFirst;
    o.sort = options.sort;
    o.skipProtected = settings::HideProtectedOperatingSystemFiles == 1;
    o.useGlobalFilter = GlobalFilter().patternCount > 0;
    o.wantSummary = true;
    FolderListResult r;
    r.filtered = result.filtered;
    r.filteredUncounted = result.filteredUncounted;
    out.clear();
    ListFolderItems(folder, pattern, out, o, r);
    result.error = r.error;
    result.filtered = r.filtered;
    result.filteredUncounted = r.filteredUncounted;
    result.summary = r.summary;
    if (out.size() == 1 && EqualsText(out[0], location)) out.clear();
    folderListing = true;
  }

  return finish();
}

}  // namespace nv
