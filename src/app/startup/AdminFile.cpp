#include "app/startup/AdminFile.h"
#include "util/text/Like.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/IniRead.h"
#include "app/startup/PathUtil.h"
#include "app/util/StrSearch.h"
#include "platform/Win.h"
#include <wincrypt.h>
#include <algorithm>
#include <cwchar>

namespace nv {

std::wstring Md5Hex(const std::wstring& text) {
  int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
  return Md5HexOfBytes(bytes);
}

std::wstring Md5HexOfBytes(std::string_view bytes) {
  HCRYPTPROV prov = 0;
  if (!::CryptAcquireContextW(&prov, nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT)) return {};
  std::wstring out;
  HCRYPTHASH hash = 0;
  if (::CryptCreateHash(prov, CALG_MD5, 0, 0, &hash)) {
    BYTE digest[16];
    DWORD len = sizeof digest;
    if (::CryptHashData(hash, reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()), 0) &&
        ::CryptGetHashParam(hash, HP_HASHVAL, digest, &len, 0)) {
      wchar_t hex[3];
      for (DWORD i = 0; i < len; ++i) {
        std::swprintf(hex, 3, L"%02x", digest[i]);
        out += hex;
      }
    }
    ::CryptDestroyHash(hash);
  }
  ::CryptReleaseContext(prov, 0);
  return out;
}

std::vector<std::wstring> SplitAccessList(const std::wstring& value) {
  std::vector<std::wstring> items;
  std::wstring cur;
  bool quoted = false;
  auto flush = [&] {
    size_t a = cur.find_first_not_of(L" \t"), b = cur.find_last_not_of(L" \t");
    std::wstring t = a == std::wstring::npos ? std::wstring() : cur.substr(a, b - a + 1);
    if (t.size() >= 2 && t.front() == L'"' && t.back() == L'"') t = t.substr(1, t.size() - 2);
    if (!t.empty()) items.push_back(t);
    cur.clear();
  };
  for (wchar_t c : value) {
    if (c == L'"') quoted = !quoted;
    if (c == L'|' && !quoted) flush();
    else cur += c;
  }
  flush();
  return items;
}

namespace {
// A location as the administrator typed it, in the file-system form the
// checks compare with: variables resolved, canonical. A location that has
// no such form keeps its text, so it never matches a canonical path.
std::wstring MapAccessLocation(const std::wstring& item) {
  std::wstring p = deEnv(item);
  if (auto c = CanonicalPath(p)) return *c;
  return p;
}

void ReadDirList(const std::wstring& file, const wchar_t* key, std::vector<std::wstring>& list,
                 std::vector<std::wstring>& mapped, long& count, long maskBit) {
  std::wstring v = IniReadString(file, L"AccessControl", key);
  if (v.empty()) return;
  list = SplitAccessList(v);
  mapped.clear();
  for (const std::wstring& item : list) mapped.push_back(MapAccessLocation(deEnv(item)));
  count = static_cast<long>(list.size());
  AccessControlMask |= maskBit;
}

std::wstring PathValue(const std::wstring& file, const wchar_t* key) {
  std::wstring v = IniReadString(file, L"Paths", key);
  return v.empty() ? v : deEnv(v);
}
}  // namespace

bool ReadAdminFile(const std::wstring& password) {
  TagDatSafeSave = 1;
  AdminIniPath = AppPath + L"Admin.ini";
  if (!FileExists(AdminIniPath)) return false;
  std::wstring redirect = IniReadString(AdminIniPath, L"Redirect", L"Path");
  if (!redirect.empty() && FileExists(redirect)) AdminIniPath = redirect;
  const std::wstring& f = AdminIniPath;

  if (!password.empty()) {
    std::wstring stored = IniReadString(f, L"Admin_AccessControl", L"Password");
    if (!stored.empty() && TextEquals(Md5Hex(password), stored, kCompareText)) {
      ProfileFlags = IniReadLong(f, L"Admin_AccessControl", L"Profile", ProfileFlags);
      TagFlags = IniReadLong(f, L"Admin_AccessControl", L"TagFlags", TagFlags);
      return true;
    }
  }

  ProfileFlags = IniReadLong(f, L"Settings", L"Profile", ProfileFlags);
  DevMode = IniReadLong(f, L"Settings", L"Dev", DevMode);
  if (ProfileFlags & 8192) StartMode |= kStartReadOnly;

  CatalogsPath = PathValue(f, L"Catalogs");
  NewItemsPath = PathValue(f, L"NewItems");
  FileTagDatPath = PathValue(f, L"FileTagDat");
  ScriptsPath = PathValue(f, L"Scripts");
  PaperPath = PathValue(f, L"Paper");
  DefaultProfilePath = PathValue(f, L"DefaultProfilePath");
  LogfilePath = PathValue(f, L"LogfilePath");
  if (!LogfilePath.empty())
    LogfilePath = EnsureFolder(LogfilePath, !IsReadOnlyStart()) && FolderExists(LogfilePath) ? AddBackslash(LogfilePath)
                                                                                             : std::wstring();
  LogHeartbeatMsecs = IniReadLong(f, L"Paths", L"LogHeartbeatMsecs", LogHeartbeatMsecs);

  TagsList = IniReadString(f, L"Tags", L"TagsList");
  TagDatOpenTryMsecs = IniReadLong(f, L"Tags", L"TagDatOpenTryMsecs", TagDatOpenTryMsecs);
  TagDatSafeSave = IniReadLong(f, L"Tags", L"TagDatSafeSave", 1);
  TagFlags = IniReadLong(f, L"Tags", L"TagFlags", 9999);
  TagDatModCheckMsecs = IniReadLong(f, L"Tags", L"TagDatModCheckMsecs", TagDatModCheckMsecs);

  UlmCount = std::max(0L, std::min(IniReadLong(f, L"UniversalLocalMapping", L"Count", 0), 10000L));
  UlmFrom.assign(static_cast<size_t>(UlmCount) + 1, {});
  UlmTo.assign(static_cast<size_t>(UlmCount) + 1, {});
  for (long i = 1; i <= UlmCount; ++i) {
    std::wstring v = IniReadString(f, L"UniversalLocalMapping", L"ULM" + std::to_wstring(i));
    UlmFrom[static_cast<size_t>(i)] = GetTextBefore(v, L">", true);
    UlmTo[static_cast<size_t>(i)] = GetTextAfter(v, L">");
  }

  AccessNoticeStyle = 8;
  ReadDirList(f, L"AllowedDirs", AllowedDirsList, AllowedDirsMapped, AllowedDirsCount, 1);
  ReadDirList(f, L"DisallowedDirs", DisallowedDirsList, DisallowedDirsMapped, DisallowedDirsCount, 2);
  if (AllowedDirsCount > 0) {
    AllowedDirsOn = 1;
    AccessControlMask |= 16;
  }
  std::wstring except = IniReadString(f, L"AccessControl", L"DisallowedDirsExcept");
  if (!except.empty()) {
    std::wstring lower = except;
    ::CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    DisallowedDirsExceptList.clear();
    RejectedExceptPatterns.clear();
    // A malformed pattern is not taken: it could never be matched safely.
    for (std::wstring& item : SplitAccessList(lower))
      (IsValidLikePattern(item) ? DisallowedDirsExceptList : RejectedExceptPatterns).push_back(item);
    DisallowedDirsExceptCount = static_cast<long>(DisallowedDirsExceptList.size());
  }
  DisallowedOperations = IniReadLong(f, L"AccessControl", L"DisallowedOperations", DisallowedOperations);
  if (DisallowedOperations) AccessControlMask |= 4;
  DisabledFeatures = IniReadLong(f, L"AccessControl", L"DisabledFeatures", DisabledFeatures);
  if (DisabledFeatures) AccessControlMask |= 8;
  HiddenItems = IniReadString(f, L"AccessControl", L"HiddenItems");
  ReadonlyTagsDB = IniReadString(f, L"AccessControl", L"ReadonlyTagsDB");
  if (TagFlags == 9999) TagFlags = IniReadLong(f, L"AccessControl", L"TagsFlags", TagFlags);
  FixedMiniTree = IniReadLong(f, L"AccessControl", L"FixedMiniTree", FixedMiniTree);
  return true;
}

}  // namespace nv
