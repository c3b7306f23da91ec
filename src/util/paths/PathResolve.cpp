#include "util/paths/PathResolve.h"

#include "platform/Win.h"
#include "util/paths/Extensions.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/paths/UrlForms.h"
#include "util/locations/TypedLocations.h"

#include <vector>

namespace nv {

namespace {
bool IsVirtualRoot(std::wstring_view p) {
  for (int id : {kSfThisPC, kSfRecycleBin, kSfNetwork, kSfQuickRoot})
    if (!SpecialNs(id).empty() && p == SpecialNs(id)) return true;
  return false;
}
}  // namespace

namespace {
// Resolves "." and ".." of a full path without touching names that end in
// a dot or a blank, which the system would strip.
std::wstring NormalizeKeepingDots(const std::wstring& pathIn) {
  std::wstring path = pathIn;
  StripLongPathPrefix(path);  // the root is given without the prefix
  std::wstring root = GetPathRoot(path);
  if (root.empty()) return L"";
  std::vector<std::wstring> parts;
  size_t pos = root.size();
  while (pos <= path.size()) {
    size_t end = path.find(L'\\', pos);
    if (end == std::wstring::npos) end = path.size();
    std::wstring part = path.substr(pos, end - pos);
    if (part == L"..") { if (!parts.empty()) parts.pop_back(); }
    else if (!part.empty() && part != L".") parts.push_back(std::move(part));
    pos = end + 1;
  }
  std::wstring out = root;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? L"\\" : L"") + parts[i];
  if (path.back() == L'\\' && !parts.empty()) out += L'\\';
  return out;
}
}  // namespace

std::wstring GetFullPath(std::wstring_view path) {
  if (path.empty()) return L"";
  std::wstring in(path);
  if (HasDotOrBlankEnd(in) && IsDriveOrUNC(in) && !StartsWith(in, L"?")) return NormalizeKeepingDots(in);
  // Grow the buffer to what the system asks for: long paths are never cut.
  std::wstring buf(MAX_PATH, L'\0');
  for (int tries = 0; tries < 3; ++tries) {
    DWORD n = ::GetFullPathNameW(in.c_str(), static_cast<DWORD>(buf.size()), buf.data(), nullptr);
    if (n == 0) return L"";
    if (n < buf.size()) {
      buf.resize(n);
      StripLongPathPrefix(buf);
      return buf;
    }
    buf.assign(n + 1, L'\0');
  }
  return L"";
}

std::wstring JoinLocation(std::wstring_view base, std::wstring_view relative, bool onlyRelative) {
  if (onlyRelative && !relative.empty() && !IsRelativeLocation(relative)) return std::wstring(relative);
  if (relative == L".." && (IsDriveRoot(base) || (!SpecialNs(kSfThisPC).empty() && base == SpecialNs(kSfThisPC))))
    return SpecialNs(kSfThisPC);
  std::wstring joined;
  if (IsDriveOrUNC(relative)) joined = relative;
  else if (StartsWith(relative, L"\\")) joined = StripTrailing(GetPathRoot(base), L'\\') + L"\\" + std::wstring(relative.substr(1));
  else joined = std::wstring(base) + std::wstring(relative);
  if (IsInPortableDevice(joined) || IsPaperPath(joined) || IsViPath(joined)) return joined;
  return GetFullPath(joined);
}

std::wstring PaperFolderFile(std::wstring_view location) {
  std::wstring s = StripTrailing(location, L'\\');
  if (IsPaperPath(s)) s = GetPaperName(s);
  if (!IsDriveOrUNC(s)) s = JoinLocation(PaperFolderHome(), s, false);
  AppendExtension(s, L"txt", true);
  return s;
}

namespace {
// "Label:\rest" to the same path on the drive that carries the label.
bool ResolveLabel(std::wstring& path) {
  std::wstring label;
  return ResolveDriveLabelPath(path, true, label);
}
}  // namespace

std::wstring ResolvePath(std::wstring_view pathIn, std::wstring_view baseIn, bool* combined, bool specialFolders) {
  std::wstring path(pathIn);
  if (StartsWith(path, L"\"")) return path;
  if (IsVirtualRoot(path)) return path;
  if (IsDriveOrUNC(path) && !StartsWith(path, L"?") && !Contains(path, L"\\..")) return path;
  if (IsClsidPath(path, false) || IsVolumeGuidPath(path) || IsInPortableDevice(path, true) || IsPaperPath(path) ||
      IsViPath(path))
    return path;

  std::wstring base;
  if (baseIn.empty()) base = AppFolder();
  else if (baseIn.size() == 1 && baseIn[0] == L'\0') return path;
  else if (IsPaperPath(baseIn)) base = HeadThruLast(PaperFolderFile(baseIn), L"\\");
  else base = baseIn;

  // The Network root is no place for drive labels: a bare name there is a server.
  const bool networkBase = !SpecialNs(kSfNetwork).empty() && base == SpecialNs(kSfNetwork);
  if (IsVirtualRoot(base) && !networkBase && !EndsWith(path, L"..")) {
    if (path.empty()) return base;
    ResolveLabel(path);
    return path;
  }
  if (IsSpecialFolderPath(path) && !specialFolders) return path;
  if (IsURL(path)) return path;
  if (path.empty()) return base;
  if (StartsWithDrivePlaceholder(path)) {
    if (IsUNC(base)) return GetPathRoot(base) + path.substr(3);
    path[0] = base.empty() ? L'?' : base[0];
    return path;
  }
  if (ResolveLabel(path)) return path;
  if (StartsWith(path, L"?") || StartsWith(path, L"|")) return path;
  if (!IsDriveOrUNC(path)) {
    if (networkBase) return L"\\\\" + path;
    if (Contains(path, L":")) return path;
    if (combined) *combined = true;
    return JoinLocation(base, path, false);
  }
  if (Contains(path, L"\\..")) {
    if (EndsWith(path, L"..")) return JoinLocation(path.substr(0, path.size() - 2), L"..", false);
    return JoinLocation(L"", path, false);
  }
  return path;
}

}  // namespace nv
