#include "util/locations/DriveCaptions.h"

#include "platform/Win.h"
#include "util/locations/DriveState.h"
#include "util/locations/Primitives.h"
#include "util/locations/Registry.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/PathText.h"
#include "util/text/Like.h"
#include "util/text/TextEnv.h"

#include <optional>

namespace nv {

namespace {
std::optional<int>& LettersFirstCache() {
  static std::optional<int> value;
  return value;
}
bool LettersFirst() { return (GetShowDriveLettersFirst() & 4) != 0; }

std::wstring DriveWord() {
  std::wstring word = InterfaceString(156);
  return word.empty() ? std::wstring(L"Drive") : word;
}
}  // namespace

int GetShowDriveLettersFirst() {
  if (!LettersFirstCache())
    LettersFirstCache() = RegReadNumber(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer",
                                        L"ShowDriveLettersFirst");
  return *LettersFirstCache();
}

void ResetShowDriveLettersFirst() { LettersFirstCache().reset(); }
void SetShowDriveLettersFirst(int value) { LettersFirstCache() = value; }

std::wstring GetMappedDriveLabel(const std::wstring& drive) {
  std::wstring unc = StripTrailing(GetDriveConnection(drive), L'\\');
  if (unc.empty()) return L"";
  std::wstring key = ReplaceAll(ReplaceAll(unc, L"#", L" "), L"\\", L"#");
  return RegReadString(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\MountPoints2\\" + key,
                       L"_LabelFromReg", REG_SZ);
}

std::wstring FormatDriveCaption(const std::wstring& drive, bool isNetworkDrive) {
  const std::wstring x = drive.substr(0, 2);
  const bool first = LettersFirst();
  if (isNetworkDrive) {
    const std::wstring label = GetMappedDriveLabel(drive);
    if (!label.empty()) return first ? L"(" + x + L") " + label : label + L" (" + x + L")";
    const std::wstring unc = StripTrailing(GetDriveConnection(drive), L'\\');
    const std::wstring share = TailAfterLast(unc, L"\\");
    const std::wstring server = StripTrailing(HeadThruLast(unc, L"\\"), L'\\');
    return first ? L"(" + x + L") " + share + L" (" + server + L")" : share + L" (" + server + L") (" + x + L")";
  }
  return first ? L"(" + x + L") " + DriveWord() : DriveWord() + L" (" + x + L")";
}

std::wstring GetDriveDisplayName(const std::wstring& driveIn, bool labelOnly) {
  std::wstring drive = driveIn;
  if (drive.size() == 1) drive += L":\\";
  else if (drive.size() == 2) drive += L"\\";
  if (!IsDriveLetterPath(drive)) return L"";
  const std::wstring root = drive.substr(0, 3);
  std::wstring caption;
  if (IsDriveReady(root, true)) {
    if (IsNetworkPath(root, true)) {
      caption = FormatDriveCaption(root, true);
    } else {
      SHFILEINFOW info{};
      if (GetShellFileInfo(root, 0, info, SHGFI_DISPLAYNAME))
        caption = TrimAtNull(std::wstring_view(info.szDisplayName, MAX_PATH));
    }
  }
  if (caption.empty()) {
    if (labelOnly) return L"";
    caption = FormatDriveCaption(root, false);
  }
  if (labelOnly) {
    if (LettersFirst()) {
      if (caption.size() >= 5 && Like(caption.substr(0, 5), L"(?:) ")) caption.erase(0, 5);
    } else if (caption.size() >= 5 && Like(caption.substr(caption.size() - 5), L" (?:)")) {
      caption.resize(caption.size() - 5);
    } else if (Like(caption, L"* (?:) *")) {
      caption = caption.substr(caption.find(L":) ") + 3);
    }
  }
  return caption;
}

std::wstring FindDriveByLabel(const std::wstring& label) {
  for (wchar_t letter = L'C'; letter <= L'Z'; ++letter) {
    const std::wstring drive(1, letter);
    if (IsSameStr(GetDriveDisplayName(drive, true), label, StrCompare::Text)) return drive;
  }
  return L"";
}

}  // namespace nv
