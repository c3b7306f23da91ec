#include "panes/list/core/RenameRules.h"
#include "platform/Win.h"
#include "util/locations/TypedLocations.h"
#include "util/text/TextEnv.h"

namespace nv {

namespace {

constexpr int kMaxPath = 259;

struct VerdictLook {
  const wchar_t* text;
  COLORREF back, fore;
};

VerdictLook Look(RenameVerdict v) {
  switch (v) {
    case RenameVerdict::Invalid: return {L"Invalid filename!", 0x3542D9, 0x00FFFF};
    case RenameVerdict::Move: return {L"Move on rename.", 0x11A3FE, 0xFFFFFF};
    case RenameVerdict::TooLong: return {L"Name is too long!", 0x3542D9, 0xFFFFFF};
    case RenameVerdict::Unchanged: {
      COLORREF back = ::GetSysColor(COLOR_WINDOWFRAME), fore = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
      if (back == 0 && fore == 0) fore = 0xFFFFFF;
      return {L"Same as source name.", back, fore};
    }
    case RenameVerdict::Capitalisation: return {L"Change in capitalization.", 0xFBB961, 0xFFFFFF};
    case RenameVerdict::Taken: return {L"Name exists.", 0xCF53CC, 0xFFFFFF};
    case RenameVerdict::Available: break;
  }
  return {L"Name is available.", 0x52C16D, 0xFFFFFF};
}

bool SameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() &&
         ::CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
             CSTR_EQUAL;
}

bool PathExists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Every component of a typed relative or absolute path is a valid name
// ("." and ".." are allowed as steps; a drive "C:" as the first one).
bool IsValidMovePath(std::wstring_view path) {
  if (path.find_first_of(kPathForbidden) != std::wstring_view::npos) return false;
  std::size_t start = 0;
  if (path.size() > 1 && path[1] == L':') start = 2;  // the drive of an absolute path
  while (start <= path.size()) {
    std::size_t end = path.find(L'\\', start);
    if (end == std::wstring_view::npos) end = path.size();
    const std::wstring_view part = path.substr(start, end - start);
    if (!part.empty() && part != L"." && part != L".." && !IsValidItemName(part)) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

bool IsValidItemName(std::wstring_view name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  return CheckFileName(name, kNameForbidden, false);
}

RenameHint ValidateRenameName(const RenameHintInput& in, bool showLength) {
  RenameHint h;
  const std::wstring name = in.boxText + in.hiddenExt;
  const std::size_t total = name.size() + in.folder.size();
  if (showLength) {
    if (!in.hiddenExt.empty()) h.info = in.hiddenExt + L"  ";
    h.info += std::to_wstring(name.size()) + L" (" + std::to_wstring(total) + L")";
  } else {
    h.info = in.hiddenExt;
  }
  if (name.empty()) {
    h.verdict = RenameVerdict::Invalid;
  } else if (in.allowMove && !in.searchLike && name.find_first_of(L"\\/") != std::wstring::npos) {
    std::wstring path = name;
    for (wchar_t& c : path)
      if (c == L'/') c = L'\\';
    h.verdict = IsValidMovePath(path) ? RenameVerdict::Move : RenameVerdict::Invalid;
  } else if (!IsValidItemName(name)) {
    h.verdict = RenameVerdict::Invalid;
  } else if (total > kMaxPath) {
    h.verdict = RenameVerdict::TooLong;
  } else if (in.boxText == in.originalText) {
    h.verdict = RenameVerdict::Unchanged;
  } else if (SameIgnoringCase(in.boxText, in.originalText)) {
    h.verdict = RenameVerdict::Capitalisation;
  } else if (PathExists(in.folder + name)) {
    h.verdict = RenameVerdict::Taken;
  } else {
    h.verdict = RenameVerdict::Available;
  }
  const VerdictLook look = Look(h.verdict);
  h.text = Translate(look.text);
  h.back = look.back;
  h.fore = look.fore;
  return h;
}

std::wstring CommittedName(std::wstring_view boxText, std::wstring_view hiddenExt, bool allowLeadingSpaces) {
  std::size_t end = boxText.size();
  while (end > 0 && boxText[end - 1] == L' ') --end;
  std::size_t start = 0;
  if (!allowLeadingSpaces)
    while (start < end && boxText[start] == L' ') ++start;
  return std::wstring(boxText.substr(start, end - start)) + std::wstring(hiddenExt);
}

std::uint32_t RenameOnDisk(const std::wstring& oldPath, const std::wstring& newPath, bool replace) {
  const DWORD target = ::GetFileAttributesW(newPath.c_str());
  const bool caseOnly = SameIgnoringCase(oldPath, newPath);
  if (target != INVALID_FILE_ATTRIBUTES && !caseOnly) {
    // Check first: only a file may be replaced, and only by a move that
    // swaps it out in the same step.
    if (!replace || (target & FILE_ATTRIBUTE_DIRECTORY)) return ERROR_ALREADY_EXISTS;
    if (::GetFileAttributesW(oldPath.c_str()) & FILE_ATTRIBUTE_DIRECTORY) return ERROR_ALREADY_EXISTS;
    if (!::MoveFileExW(oldPath.c_str(), newPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return ::GetLastError();
    return 0;
  }
  if (caseOnly && oldPath != newPath) {
    // Some file systems take a change of capitalisation as a no-op: go
    // through a free temporary name in the same folder.
    const std::wstring temp = oldPath + L".nv-rename-" + std::to_wstring(::GetCurrentProcessId());
    if (!::MoveFileExW(oldPath.c_str(), temp.c_str(), 0)) return ::GetLastError();
    if (!::MoveFileExW(temp.c_str(), newPath.c_str(), 0)) {
      const DWORD e = ::GetLastError();
      ::MoveFileExW(temp.c_str(), oldPath.c_str(), 0);
      return e;
    }
    return 0;
  }
  if (!::MoveFileExW(oldPath.c_str(), newPath.c_str(), 0)) return ::GetLastError();
  return 0;
}

std::wstring DriveLabelForEdit(const std::wstring& driveRoot) {
  std::wstring root = driveRoot;
  if (root.size() == 2 && root[1] == L':') root += L'\\';
  wchar_t label[MAX_PATH + 1] = {};
  if (!::GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0)) return {};
  return label;
}

std::wstring DriveRootOf(std::wstring_view entry) {
  auto isLetter = [](wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); };
  const bool root = entry.size() == 2 || (entry.size() == 3 && entry[2] == L'\\');
  if (root && isLetter(entry[0]) && entry[1] == L':')
    return std::wstring(entry.substr(0, 2)) + L"\\";
  // A display name ends with the drive in brackets.
  if (entry.size() >= 4 && entry.back() == L')' && entry[entry.size() - 2] == L':' &&
      entry[entry.size() - 4] == L'(' && isLetter(entry[entry.size() - 3]))
    return std::wstring(1, entry[entry.size() - 3]) + L":\\";
  return {};
}

}  // namespace nv
