#include "util/paths/LongPathCase.h"

#include "platform/Win.h"
#include "util/locations/LongPaths.h"
#include "util/locations/Primitives.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/LocationTables.h"
#include "util/paths/NetworkObject.h"
#include "util/text/TextCore.h"
#include "util/paths/PathText.h"

namespace nv {
namespace {

// A share path's server part takes the spelling the network object keeps for
// that server ("\\fileSRV\x" becomes "\\FileSrv\x" when it knows "\\FileSrv").
// A share root then takes the spelling of the share list it keeps.
std::wstring RespellNetworkRoot(const std::wstring& rootIn) {
  NetworkObject* net = NetObject();
  if (!net || !IsUNC(rootIn)) return rootIn;
  std::wstring root = rootIn;
  const std::wstring server = FirstPathPart(root);
  for (const std::wstring& known : net->GetServerList(L"")) {
    if (!known.empty() && known.size() == server.size() && EqualsText(known, server)) {
      root = known + root.substr(known.size());
      break;
    }
  }
  if (const std::wstring share = net->StoredSharePath(root); !share.empty()) root = share;
  return root;
}

}  // namespace

// One directory entry per component; "*" components take the first match
// and later components are looked up under the real name.
std::wstring GetLongPathCase(std::wstring_view pathIn, bool addBackslash, bool shortNames, bool keepUnresolvedRest) {
  std::wstring path = NormalizePath(std::wstring(pathIn));
  if (!IsDriveOrUNC(path)) return path;
  const bool endedInBackslash = EndsWithChar(path, L'\\');
  std::wstring root = StripTrailing(GetPathRoot(path), L'\\');
  path = AddBackslash(path);
  const std::wstring storedRoot = RespellNetworkRoot(root);
  std::wstring acc, rest;
  size_t sep = path.find(L'\\', root.size() + 1);
  WIN32_FIND_DATAW entry{};
  bool lastIsFile = false;
  const AppPlaces& places = Places();
  while (sep != std::wstring::npos) {
    const std::wstring partial = path.substr(0, sep);
    uint32_t error = 0;
    if (!GetItemFindData(partial, entry, error, shortNames)) {
      if (keepUnresolvedRest) {
        const size_t before = partial.rfind(L'\\');
        rest = path.substr(before == std::wstring::npos ? 0 : before);
      } else {
        rest = L"\\";
      }
      lastIsFile = false;
      break;
    }
    std::wstring name;
    if (shortNames) name = entry.cAlternateFileName[0] ? std::wstring(entry.cAlternateFileName) : UpperText(entry.cFileName);
    else name = entry.cFileName;
    // Under redirection the entry read for System32 describes the redirected folder.
    if (places.system32Redirected && !places.system32Path.empty() && IsSamePath(partial, places.system32Path)) {
      name = shortNames ? UpperText(TailAfterLast(places.system32AliasPath, L"\\")) : TailAfterLast(places.system32Path, L"\\");
    }
    if (!IsDotName(name)) acc += L"\\" + name;
    lastIsFile = entry.dwFileAttributes != 0 && !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    if (partial.find(L'*') != std::wstring::npos) {
      path = ReplaceAll(path, partial, root + acc);
      sep = (root + acc).size();
    }
    sep = path.find(L'\\', sep + 1);
  }
  if (addBackslash) rest = AddBackslash(rest);
  else if (lastIsFile && rest.empty()) rest = StripTrailing(rest, L'\\');
  else if (endedInBackslash) rest = AddBackslash(rest);
  else rest = StripTrailing(rest, L'\\');
  return storedRoot + acc + rest;
}

}  // namespace nv
