#include "util/paths/PathText.h"
#include "settings/keys/SettingVars.h"

#include "platform/Win.h"
#include "util/paths/LocationTables.h"
#include "util/locations/ItemIdLists.h"
#include "util/locations/PathStrings.h"
#include "util/locations/PathTests.h"
#include "util/locations/SpecialPlaces.h"
#include "util/locations/SpecialRoots.h"
#include "util/locations/TypedLocations.h"

#include <algorithm>

namespace nv {

namespace {
bool IsAsciiLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

bool NamesEqual(std::wstring_view a, std::wstring_view b) {
  if (settings::FilenamesCaseSensitive == 1) return a == b;
  return EqualsText(a, b);
}
}  // namespace

bool TextStartsWith(std::wstring_view s, std::wstring_view prefix) {
  if (prefix.size() > s.size()) return false;
  return EqualsText(s.substr(0, prefix.size()), prefix);
}

size_t FindNoCase(std::wstring_view s, std::wstring_view needle, size_t from) {
  if (needle.empty()) return from <= s.size() ? from : std::wstring::npos;
  std::wstring ls = LowerText(s), ln = LowerText(needle);
  return ls.find(ln, from);
}

std::wstring ReplaceAllNoCase(std::wstring_view s, std::wstring_view what, std::wstring_view with) {
  if (what.empty()) return std::wstring(s);
  std::wstring ls = LowerText(s), lw = LowerText(what);
  std::wstring out;
  size_t pos = 0;
  for (;;) {
    size_t hit = ls.find(lw, pos);
    if (hit == std::wstring::npos) break;
    out.append(s.substr(pos, hit - pos)).append(with);
    pos = hit + what.size();
  }
  if (pos == 0) return std::wstring(s);
  out.append(s.substr(pos));
  return out;
}

bool Contains(std::wstring_view s, std::wstring_view what) { return s.find(what) != std::wstring_view::npos; }

std::wstring AddBackslash(std::wstring_view path) {
  std::wstring r(path);
  if (r.empty() || r.back() != L'\\') r += L'\\';
  return r;
}

std::wstring StripTrailing(std::wstring_view s, wchar_t ch) {
  if (!s.empty() && s.back() == ch) s.remove_suffix(1);
  return std::wstring(s);
}

bool EndsWithChar(std::wstring_view s, wchar_t ch) { return !s.empty() && s.back() == ch; }

std::wstring TailAfterLast(std::wstring_view s, std::wstring_view sep) {
  size_t p = s.rfind(sep);
  if (p == std::wstring_view::npos || sep.empty()) return std::wstring(s);
  // From one character after the start of the last occurrence: a longer
  // separator keeps its remaining characters.
  return std::wstring(s.substr(p + 1));
}

std::wstring HeadThruLast(std::wstring_view s, std::wstring_view sep) {
  size_t p = s.rfind(sep);
  if (p == std::wstring_view::npos || sep.empty()) return std::wstring(s);
  return std::wstring(s.substr(0, p + sep.size()));
}

std::wstring TrimAtNull(std::wstring_view s) {
  size_t p = s.find(L'\0');
  return std::wstring(p == std::wstring_view::npos ? s : s.substr(0, p));
}

std::wstring FixTrailingBackslash(std::wstring_view path, bool add) {
  if (add) return AddBackslash(path);
  if (IsDriveRoot(path) || IsPathList(path)) return std::wstring(path);
  return StripTrailing(path, L'\\');
}

bool IsUNC(std::wstring_view p) {
  if (StartsWith(p, L"\\\\?\\")) return StartsWith(p, L"\\\\?\\UNC\\");  // exact: "\\?\unc\" is no UNC path
  return p.size() > 2 && p[0] == L'\\' && p[1] == L'\\';
}

bool IsDriveLetterPath(std::wstring_view p) {
  if (p.size() < 2 || !IsAsciiLetter(p[0]) || p[1] != L':') return false;
  return p.size() == 2 || p[2] == L'\\';
}

bool IsDriveOrUNC(std::wstring_view p) {
  if (p.size() >= 2 && (IsAsciiLetter(p[0]) || p[0] == L'?') && p[1] == L':') return true;
  return IsUNC(p);
}

bool IsDriveRoot(std::wstring_view p) {
  return p.size() < 4 && p.size() >= 2 && IsAsciiLetter(p[0]) && p[1] == L':' &&
         (p.size() == 2 || p[2] == L'\\');
}

namespace {
// The text after "\\" of a UNC path, or npos when it is none.
size_t UncBodyStart(std::wstring_view p) {
  if (TextStartsWith(p, L"\\\\?\\UNC\\")) return 8;
  if (IsUNC(p)) return 2;
  return std::wstring_view::npos;
}
}  // namespace

bool IsUncServer(std::wstring_view p) {
  size_t b = UncBodyStart(p);
  if (b == std::wstring_view::npos) return false;
  std::wstring_view body = p.substr(b);
  if (!body.empty() && body.back() == L'\\') body.remove_suffix(1);
  return !body.empty() && body.find(L'\\') == std::wstring_view::npos;
}

bool IsUncShare(std::wstring_view p) {
  size_t b = UncBodyStart(p);
  if (b == std::wstring_view::npos) return false;
  std::wstring_view body = p.substr(b);
  if (!body.empty() && body.back() == L'\\') body.remove_suffix(1);
  size_t s = body.find(L'\\');
  return s != std::wstring_view::npos && s > 0 && s + 1 < body.size() &&
         body.find(L'\\', s + 1) == std::wstring_view::npos;
}

std::wstring FirstPathPart(std::wstring_view p) {
  size_t s = p.size() > 2 ? p.find(L'\\', 2) : std::wstring_view::npos;
  return std::wstring(s == std::wstring_view::npos ? p : p.substr(0, s));
}

std::wstring GetPathRoot(std::wstring_view path) {
  std::wstring copy(path);
  StripLongPathPrefix(copy);
  copy = TrimAtNull(copy);
  // How many backslashes the root spans: device and storage, server and
  // share, or the drive.
  int n;
  if (IsInPortableDevice(copy, false)) {
    n = 2;
  } else if (IsDeviceIdPath(copy, true)) {
    copy = GetDeviceDisplayPath(copy);
    n = 2;
  } else if (IsVolumeGuidPath(copy, false, false)) {
    return copy.substr(0, copy.find(L'\\')) + L"\\";
  } else if (!IsDriveOrUNC(copy)) {
    return copy;
  } else {
    n = IsUNC(copy) ? 4 : 1;
  }
  size_t pos = std::wstring::npos;
  for (int i = 1; i <= n; ++i) {
    pos = copy.find(L'\\', i == 1 ? 0 : pos + 1);
    if (pos == std::wstring::npos) break;
  }
  std::wstring root = pos != std::wstring::npos ? copy.substr(0, pos + 1) : AddBackslash(copy);
  if (IsDriveRoot(root)) root[0] = static_cast<wchar_t>(::towupper(root[0]));
  return root;
}

bool IsViPath(std::wstring_view location) {
  const std::wstring mapped = MapSpecialFolderPath(location);
  std::wstring_view m = mapped;
  if (!StartsWith(m, L"vi:")) return false;  // exact: "VI:" is no virtual folder
  return !StartsWith(m, L"vi:\\") || StartsWith(m, L"vi:\\\\");
}

bool IsPaperPath(std::wstring_view location, bool checkName) {
  const std::wstring mapped = MapSpecialFolderPath(location);
  std::wstring_view m = mapped;
  if (!StartsWith(m, L"paper:") || StartsWith(m, L"paper:\\")) return false;
  if (!checkName) return true;
  const std::wstring name = GetPaperName(m);
  return !name.empty() && CheckFileName(name, kPathForbidden, true);
}

std::wstring GetPaperName(std::wstring_view location) {
  if (StartsWith(location, L"paper:")) return Trim(location.substr(6));
  if (StartsWith(location, L"vi:")) return Trim(location.substr(3));
  return L"";
}

bool IsVolumeGuidPath(std::wstring_view p) {
  std::wstring_view s = p;
  if (StartsWith(s, L"\\\\?\\")) s.remove_prefix(4);
  if (!TextStartsWith(s, L"Volume{")) return false;
  return s.size() >= 7 + 37 && s[7 + 36] == L'}';
}

bool IsDeviceIdPath(std::wstring_view p, bool anyDepth) {
  // "\\?\usb#..." alone or after the This PC namespace form; the prefix is
  // compared exactly (lower case).
  constexpr std::wstring_view kUsb = L"\\\\?\\usb#";
  constexpr std::wstring_view kThisPC = L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\";
  size_t body;
  if (StartsWith(p, kUsb)) body = kUsb.size();
  else if (StartsWith(p, kThisPC) && StartsWith(p.substr(kThisPC.size()), kUsb)) body = kThisPC.size() + kUsb.size();
  else return false;
  if (anyDepth || StorageNamesInPath()) return true;
  // The device itself: "{...}" at the end, up to two trailing backslashes ignored.
  if (p.find(L'{', body) == std::wstring_view::npos) return false;
  std::wstring_view s = p.substr(0, std::min(p.size(), p.find(L'\0')));
  for (int i = 0; i < 2 && !s.empty() && s.back() == L'\\'; ++i) s.remove_suffix(1);
  return !s.empty() && s.back() == L'}';
}

void StripLongPathPrefix(std::wstring& path) {
  if (StartsWith(path, L"\\\\?\\UNC\\")) path = L"\\\\" + path.substr(8);
  else if (StartsWith(path, L"\\\\?\\")) path.erase(0, 4);
}

void AddLongPathPrefix(std::wstring& path) {
  if (StartsWith(path, L"\\\\?\\")) return;
  if (IsUNC(path)) path = L"\\\\?\\UNC\\" + path.substr(2);
  else if (IsDriveLetterPath(path)) path = L"\\\\?\\" + path;
}

bool HasDotOrBlankEnd(std::wstring_view p) {
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find(L'\\', start);
    if (end == std::wstring_view::npos) end = p.size();
    std::wstring_view part = p.substr(start, end - start);
    if (!part.empty() && part != L"." && part != L".." && (part.back() == L'.' || part.back() == L' ')) return true;
    start = end + 1;
  }
  return false;
}

bool IsSamePath(std::wstring_view a, std::wstring_view b) {
  size_t la = a.size(), lb = b.size();
  if ((la > lb ? la - lb : lb - la) > 1) return false;
  if (!a.empty() && a.back() == L'\\') a.remove_suffix(1);
  if (!b.empty() && b.back() == L'\\') b.remove_suffix(1);
  return NamesEqual(a, b);
}

int FindSpecialFolder(std::wstring_view location) {
  auto& t = SpecialFolders();
  auto under = [&](const std::wstring& root) {
    if (root.empty() || !TextStartsWith(location, root)) return false;
    return location.size() == root.size() || location[root.size()] == L'\\' || root.back() == L'\\';
  };
  for (int i = 1; i < static_cast<int>(t.size()); ++i) {
    if (under(t[i].nsForm) || under(t[i].fsPath)) return i;
  }
  return 0;
}

bool IsSpecialFolderPath(std::wstring_view location) {
  if (IsDriveOrUNC(location)) return false;
  auto& t = SpecialFolders();
  for (int i = 1; i < static_cast<int>(t.size()); ++i) {
    const auto& ns = t[i].nsForm;
    if (ns.empty() || !TextStartsWith(location, ns)) continue;
    if (location.size() == ns.size() || location[ns.size()] == L'\\') return true;
  }
  return false;
}

std::wstring ToFileSystemLocation(std::wstring_view location) {
  return FindSpecialFolder(location) ? MapSpecialRootPath(location) : std::wstring(location);
}

bool IsInPortableDevice(std::wstring_view path, bool acceptDeviceId, bool excludeSpecialFolders) {
  if (excludeSpecialFolders && IsSpecialFolderPath(path, false)) return false;
  if (acceptDeviceId && IsDeviceIdPath(path, true)) return true;
  for (const auto& d : PortableDevices()) {
    if (d.displayPath.empty()) continue;
    if (IsSamePath(path, d.displayPath)) return true;
    std::wstring root = AddBackslash(d.displayPath);
    if (path.size() > root.size() && NamesEqual(path.substr(0, root.size()), root)) return true;
  }
  return false;
}

bool SplitLocationList(std::wstring_view text, std::vector<std::wstring>* parts) {
  std::wstring separator;
  if (!SplitLocationList(text, separator, false)) return false;
  if (parts) {
    parts->clear();
    size_t pos = 0;
    for (;;) {
      size_t hit = text.find(separator, pos);
      std::wstring item = Trim(text.substr(pos, hit == std::wstring_view::npos ? std::wstring_view::npos : hit - pos));
      if (!item.empty()) parts->push_back(std::move(item));
      if (hit == std::wstring_view::npos) break;
      pos = hit + separator.size();
    }
  }
  return true;
}

}  // namespace nv
