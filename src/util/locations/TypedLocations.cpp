#include "util/locations/TypedLocations.h"

#include "platform/Win.h"
#include "settings/keys/SettingVars.h"
#include "util/locations/DriveCaptions.h"
#include "util/locations/Primitives.h"
#include "util/locations/SpecialPlaces.h"
#include "util/paths/PathText.h"
#include "util/text/Like.h"
#include "util/text/Split.h"
#include "util/text/TextEnv.h"

namespace nv {

namespace {
constexpr std::wstring_view kReservedNames =
    L",con,prn,aux,nul,com1,com2,com3,com4,com5,com6,com7,com8,com9,lpt1,lpt2,lpt3,lpt4,lpt5,lpt6,lpt7,lpt8,lpt9,";

FileNameMessage& MessageSink() {
  static FileNameMessage sink;
  return sink;
}

void Show(const std::wstring& title, const std::wstring& text) {
  if (MessageSink()) return MessageSink()(title, text);
  ::MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

void RefuseName(std::wstring_view name, const std::wstring& more = {}) {
  Show(Translate(L"Bad Filename"), Translate(L"This is not a valid filename: ") + L"\r\n\r\n" + std::wstring(name) + more);
}
}  // namespace

std::wstring NormalizePath(std::wstring path) {
  if (path.find(L"\\\\?\\") != std::wstring::npos || IsViPath(path)) return path;
  for (auto& c : path)
    if (c == L'/') c = L'\\';
  std::wstring separator;
  if (!SplitLocationList(path, separator, false)) {
    while (path.size() > 1 && path.find(L"\\\\", 1) != std::wstring::npos)
      path = path.substr(0, 1) + ReplaceAll(std::wstring_view(path).substr(1), L"\\\\", L"\\");
  }
  if (path.size() >= 2 && path[0] >= L'a' && path[0] <= L'z' && path[1] == L':') path[0] = static_cast<wchar_t>(path[0] - 32);
  return path;
}

bool SplitLocationList(std::wstring_view text, std::wstring& separator, bool acceptSemicolon) {
  if (IsViPath(text)) return false;
  if (text.find(L"\r\n") != std::wstring_view::npos) {
    separator = L"\r\n";
    return true;
  }
  if (text.find(L'|') != std::wstring_view::npos) {
    separator = L"|";
    return true;
  }
  if (text.find(L';') == std::wstring_view::npos) return false;
  if (acceptSemicolon || IsLocationList(text, L";")) {
    separator = L";";
    return true;
  }
  return false;
}

bool IsLocationList(std::wstring_view text, std::wstring_view sep) {
  if (sep.empty()) return false;
  const std::wstring s(sep);
  // Like treats "[", "?", "*" and "#" in the separator as pattern characters; no separator uses them.
  for (const std::wstring& pattern :
       {L"*" + s + L"?:*", L"*" + s + L"*:\\*", L"*" + s + L"\\\\?*", L"*" + s + L"%*%*", L"*" + s + L"paper:*"})
    if (Like(text, pattern)) return true;
  ItemArray items;
  if (sep.size() >= 2) SplitParseFat(text, sep, items);
  else SplitParse(text, sep, items);
  for (size_t i = 1; i < items.size(); ++i) {
    std::wstring item = items[i], label;
    if (ResolveDriveLabelPath(item, true, label) || IsDriveOrUNC(item) || IsSpecialFolderPath(item, false) ||
        IsPaperPath(item, false) || IsInPortableDevice(item, false))
      return true;
  }
  return false;
}

bool CheckFileName(std::wstring_view name, std::wstring_view forbidden, bool showMessage) {
  if (!forbidden.empty() && name.find_first_of(forbidden) != std::wstring_view::npos) {
    if (showMessage) {
      std::wstring list;
      for (wchar_t c : forbidden)
        if (!FirstCharBelow(std::wstring_view(&c, 1), 32)) list.append(L" ").push_back(c);
      RefuseName(name, L"\r\n\r\n" + Translate(L"The following characters are not allowed: ") + list);
    }
    return false;
  }
  // Windows refuses these too: control characters anywhere, a dot or blank at the end.
  bool refused = false;
  for (wchar_t c : name)
    if (c < 32) refused = true;
  if (!name.empty() && (name.back() == L'.' || name.back() == L' ')) refused = true;
  const std::wstring base(name.substr(0, name.find(L'.')));
  if (!base.empty() && FindNoCase(kReservedNames, L"," + base + L",") != std::wstring::npos) refused = true;
  if (refused) {
    if (showMessage) RefuseName(name);
    return false;
  }
  return true;
}

void SetFileNameMessage(FileNameMessage show) { MessageSink() = std::move(show); }

bool ResolveDriveLabelPath(std::wstring& location, bool resolve, std::wstring& label) {
  if (settings::VolumeLabelsInPaths == 0) return false;
  const size_t colon = location.find(L':');
  if (colon == std::wstring::npos || colon < 2) return false;
  if (!IsViPath(location)) {
    const size_t last = location.rfind(L":\\");
    if (last != std::wstring::npos && last >= 2) label = location.substr(0, last);
    else if (!IsPaperPath(location, false) && EndsWithChar(location, L':')) label = location.substr(0, location.size() - 1);
  }
  if (label.empty() || label.size() > 32) {
    label.clear();
    return false;
  }
  if (resolve) {
    const std::wstring drive = FindDriveByLabel(label);
    // The label stands before the colon: the letter takes its place.
    if (!drive.empty() && StartsWith(location, label)) location = drive + location.substr(label.size());
  }
  return true;
}

}  // namespace nv
