#include "util/paths/ExistTests.h"
#include "settings/keys/SettingVars.h"

#include "util/locations/ShellItems.h"

#include "platform/Unique.h"
#include "platform/Win.h"
#include "util/paths/FileQueries.h"
#include "util/paths/FolderNodes.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/locations/DriveState.h"

namespace nv {

namespace {
ShellItemProbe& Probe() {
  static ShellItemProbe probe;  // empty: the shell-only item test
  return probe;
}

bool EntryIs(const std::wstring& location, int id) {
  const std::wstring& ns = SpecialNs(id);
  return !ns.empty() && EqualsText(location, ns);
}
}  // namespace

void SetShellItemProbe(ShellItemProbe probe) { Probe() = std::move(probe); }

bool ShellItemExists(const std::wstring& path, int kind, const std::wstring& displayPath) {
  if (Probe()) return Probe()(path, kind);
  return ShellOnlyItemExists(path, kind, displayPath);
}

bool FileExists(const std::wstring& path) {
  if (IsPortableDevicePath(path)) return ShellItemExists(path, 1);
  uint32_t error = 0;
  uint32_t a = GetAttributesW(path, &error);
  if (!(a & FILE_ATTRIBUTE_DIRECTORY)) return true;
  // A file the system holds open exclusively still exists.
  return a == INVALID_FILE_ATTRIBUTES && error == ERROR_SHARING_VIOLATION;
}

bool UncFolderExists(const std::wstring& path, bool& noJoinInfo, long& errorCode, bool& flag, bool& serverAnswers) {
  if (!ExistServer(path, noJoinInfo, errorCode, flag)) return false;
  serverAnswers = true;
  return FolderExists(path);
}

bool PaperFolderExists(const std::wstring& location) {
  return FileExists(PaperFolderFile(ToFileSystemLocation(location)));
}

bool IsCdromDrive(const std::wstring& path) { return GetDriveTypeOf(path, false) == DRIVE_CDROM; }

bool IsSpecialRootFolder(const std::wstring& path) {
  for (int id : {kSfLinks, kSfDesktop, kSfDocuments, kSfDownloads, kSfOneDrive, kSfUserFolder})
    if (EntryIs(path, id)) return true;
  for (int i = kSfFirstExtraRoot; i < SpecialFolderCount(); ++i)
    if (EntryIs(path, i)) return true;
  return false;
}

bool LocationExists(std::wstring location, bool shareRoots, bool assumeNetwork, bool listOnly, bool skipEnumeration) {
  if (location.empty()) return false;
  if (!StartupFinished && settings::NoNetworkOnStartup == 1) assumeNetwork = true;
  if (IsUNC(location)) {
    if (assumeNetwork) return true;
    if (!skipEnumeration) EnumNetworkServers(false, false, L"", listOnly);
    NetworkObject* net = NetObject();
    if (!net) return true;
    if (net->FindKnownServer(location, false)) return true;
    if (net->FindKnownServer(location, true)) {
      if (IsUncShare(location) && shareRoots) return true;
      bool noJoin = false, flag = false, answers = false;
      long code = 0;
      return UncFolderExists(location, noJoin, code, flag, answers);
    }
    return false;
  }
  if (IsDriveLetterPath(location)) {
    if (assumeNetwork && IsNetworkPath(location, false)) return true;
    return FolderExists(location);
  }
  if (location == L"\\") return false;
  if (EntryIs(location, kSfThisPC)) return true;
  if (IsSpecialRootFolder(location)) return true;
  const auto& t = SpecialFolders();
  auto node = [&](int id) { return id < static_cast<int>(t.size()) ? t[id].nodeIndex : 0; };
  if (EntryIs(location, kSfNetwork)) return node(kSfNetwork) > 0 || settings::MiniTree == 1;
  if (EntryIs(location, kSfRecycleBin)) return node(kSfRecycleBin) != 0 || settings::MiniTree == 1;
  if (EntryIs(location, kSfQuickRoot)) return node(kSfQuickRoot) != 0 || settings::MiniTree == 1;
  if (IsViPath(location)) return true;
  if (FindSpecialFolder(location)) {
    std::wstring mapped = MapSpecialRootPath(location);
    if (IsUncServer(mapped) || IsUncShare(mapped) || IsViPath(mapped)) return true;
    if (IsPaperPath(mapped)) return PaperFolderExists(mapped);
    return FolderExists(mapped);
  }
  if (IsSpecialFolderPath(location)) return FolderExists(MapSpecialRootPath(location));
  if (IsPaperPath(location)) return PaperFolderExists(location);
  if (IsPortableDevicePath(location)) return true;
  return false;
}

}  // namespace nv
