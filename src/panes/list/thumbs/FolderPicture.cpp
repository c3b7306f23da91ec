#include "panes/list/thumbs/FolderPicture.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include "settings/CProfile.h"
#include "settings/SectionVars.h"
#include "util/arrays/NaturalKey.h"
#include "util/filetypes/FileTypeGroups.h"
#include "util/text/ExtList.h"
#include <cwctype>
#include <vector>

namespace nv {
namespace {

constexpr std::size_t kMaxNames = 20000;

// "psd.raw" or ".psd.raw." as the dotted list ExtInList reads.
std::wstring DottedList(const std::wstring& list) {
  if (list.empty()) return {};
  std::wstring s = list;
  if (s.front() != L'.') s.insert(s.begin(), L'.');
  if (s.back() != L'.') s.push_back(L'.');
  return s;
}

std::vector<std::wstring> Split(const std::wstring& text, wchar_t sep) {
  std::vector<std::wstring> parts;
  std::size_t p = 0;
  for (;;) {
    const std::size_t q = text.find(sep, p);
    parts.push_back(text.substr(p, q == std::wstring::npos ? std::wstring::npos : q - p));
    if (q == std::wstring::npos) return parts;
    p = q + 1;
  }
}

std::wstring Lower(std::wstring s) {
  for (wchar_t& c : s) c = static_cast<wchar_t>(std::towlower(c));
  return s;
}

// The folder's file names in the order the system lists them.
std::vector<std::wstring> FileNames(const std::wstring& folder, bool& anyEntry) {
  std::vector<std::wstring> names;
  anyEntry = false;
  WIN32_FIND_DATAW fd;
  UniqueFind find(::FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &fd, FindExSearchNameMatch, nullptr,
                                     FIND_FIRST_EX_LARGE_FETCH));
  if (!find) return names;
  do {
    const std::wstring name = fd.cFileName;
    if (name == L"." || name == L"..") continue;
    anyEntry = true;
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(name);
  } while (names.size() < kMaxNames && ::FindNextFileW(find.get(), &fd));
  return names;
}

}  // namespace

FolderPictureOptions FolderPictureOptionsFromSettings() {
  FolderPictureOptions o;
  o.desktopIni = thumbs::FolderThumbsSources[1] == 1;
  o.allImages = thumbs::FolderThumbsSources[2] == 1;
  o.allVideos = thumbs::FolderThumbsSources[3] == 1;
  if (!thumbs::FolderThumbsCustomExtensions.empty()) o.extensions = thumbs::FolderThumbsCustomExtensions;
  o.noThumb = thumbs::NoThumb;
  return o;
}

std::wstring GetFolderThumbImage(const std::wstring& folderPath, const FolderPictureOptions& options) {
  std::wstring folder = folderPath;
  while (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
  bool anyEntry = false;
  const std::vector<std::wstring> names = FileNames(folder, anyEntry);
  if (!anyEntry) return {};
  const std::wstring noThumb = DottedList(options.noThumb);
  auto excluded = [&](const std::wstring& name) { return !noThumb.empty() && ExtInList(noThumb, name); };
  const std::wstring base = folder.back() == L'\\' ? folder : folder + L"\\";

  if (options.desktopIni) {
    for (const std::wstring& n : names) {
      if (FoldTextKey(n) != FoldTextKey(L"desktop.ini")) continue;
      bool found = false;
      const std::wstring logo = IniKeyRW(L"Logo", L"ViewState", base + n, false, true, found);
      if (!logo.empty() && !excluded(logo)) return logo;
      break;
    }
  }

  std::vector<std::wstring> exts;
  for (const std::wstring& e : Split(options.extensions, L'.'))
    if (!e.empty() && !(noThumb.size() > 2 && ExtInList(noThumb, e, false))) exts.push_back(e);
  if (!exts.empty()) {
    const std::size_t slash = folder.rfind(L'\\');
    const std::wstring leaf = slash == std::wstring::npos ? folder : folder.substr(slash + 1);
    for (const std::wstring& stem : {std::wstring(L"folder"), leaf})
      for (const std::wstring& e : exts)
        for (const std::wstring& n : names)
          if (FoldTextKey(n) == FoldTextKey(stem + L"." + e)) return base + n;
    // A name with the extension as one of its dot-parts, in the name's own case.
    for (const std::wstring& e : exts) {
      const std::wstring want = Lower(e);
      for (const std::wstring& n : names) {
        const std::vector<std::wstring> parts = Split(n, L'.');
        for (std::size_t i = 1; i < parts.size(); ++i)
          if (parts[i] == want) return base + n;
      }
    }
  }

  const std::size_t first = std::min<std::size_t>(names.size(), 50);
  const auto& groups = FileTypeGroupExtensions();
  for (const auto& [on, group] : {std::pair{options.allImages, kGroupImage}, std::pair{options.allVideos, kGroupVideo}}) {
    if (!on) continue;
    for (std::size_t i = 0; i < first; ++i)
      if (!excluded(names[i]) && ExtInList(groups[group], names[i])) return base + names[i];
  }
  return {};
}

}  // namespace nv
