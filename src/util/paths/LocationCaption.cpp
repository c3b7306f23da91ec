#include "util/paths/LocationCaption.h"

#include "util/paths/Extensions.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/text/Split.h"
#include "util/text/Tokens.h"

namespace nv {

std::wstring LastPathPart(std::wstring_view text, bool keepExtension, std::wstring_view sep) {
  std::wstring s(text);
  if (!sep.empty() && s.size() >= sep.size() && EqualsText(std::wstring_view(s).substr(s.size() - sep.size()), sep))
    s.erase(s.size() - sep.size());
  size_t dot = keepExtension ? std::wstring::npos : s.rfind(L'.');
  size_t last = sep.empty() ? std::wstring::npos : s.rfind(sep);
  if (dot != std::wstring::npos && (last == std::wstring::npos || dot > last)) {
    size_t from = last == std::wstring::npos ? 0 : last + sep.size();
    return s.substr(from, dot - from);
  }
  if (last != std::wstring::npos) return s.substr(last + sep.size());
  return s;
}

std::wstring ReplaceChars(std::wstring_view text, std::wstring_view characters, std::wstring_view replacement) {
  if (text.find_first_of(characters) == std::wstring_view::npos) return std::wstring(text);
  std::wstring out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    if (characters.find(c) != std::wstring_view::npos) out.append(replacement);
    else out += c;
  }
  return out;
}

bool IsWhollyEnclosed(std::wstring_view text, std::wstring_view opening, std::wstring_view closing) {
  if (closing.size() != 1 || text.size() < 2) return false;
  if (!IsEnclosedBy(text, opening, closing)) return false;
  size_t close = text.find(closing, 1);
  return close != std::wstring_view::npos && close >= text.size() - 1;
}

std::wstring MakeLocationCaption(std::wstring_view location, bool lastPartOnly) {
  std::wstring text(location);
  const bool vi = IsViPath(text);
  if (vi) {
    size_t cut = text.find(L" //");
    if (cut != std::wstring::npos) {
      std::wstring comment = text.substr(cut + 3);
      text.erase(cut);
      if (!comment.empty() && Contains(comment, L"\"")) return TokenAt(comment, 2, L"\"");
    }
  }
  if (IsPaperPath(text)) text = GetPaperName(text);
  text = StripTrailing(text, L'\\');
  while (StartsWith(text, L"\r\n")) text.erase(0, 2);
  if (!Contains(text, L"*")) {
    size_t br = text.find(L"\r\n");
    if (br != std::wstring::npos) text.erase(br);
    else if (StartsWith(text, L"|")) text = TokenAt(text, 2, L"|") + L"|" + TokenAt(text, 3, L"|");
    else if (size_t bar = text.find(L'|'); bar != std::wstring::npos) text.erase(bar);
  }
  if (IsWhollyEnclosed(text, L"<", L">")) return text;
  std::wstring caption;
  if (text.empty()) caption = location;
  else if (Contains(text, L"*")) caption = text;
  else if (lastPartOnly) caption = LastPathPart(text, false, L"\\");
  else if (IsScriptText(text)) caption = text;
  else if (Contains(text, L"/")) caption = TailAfterLast(text, L"/");
  else caption = TailAfterLast(text, L"\\");
  if (vi) caption = ReplaceChars(caption, L"<>", L"");
  return caption;
}

bool FindPortableDevice(std::wstring_view path) {
  for (const auto& d : PortableDevices()) {
    if (IsSamePath(path, d.displayPath)) return false;
    if (IsPathUnder(d.displayPath, path)) return true;
  }
  return false;
}

bool IsInsideFolderSpecial(std::wstring_view folder, std::wstring_view path, bool specialForms) {
  if (!IsPathUnder(folder, path, specialForms)) return false;
  std::wstring rest;
  if (specialForms && !SpecialNs(kSfThisPC).empty() && folder == SpecialNs(kSfThisPC)) {
    rest = StripTrailing(path, L'\\');
  } else if (specialForms && !SpecialNs(kSfNetwork).empty() && folder == SpecialNs(kSfNetwork)) {
    rest = StripTrailing(path.size() >= 2 ? path.substr(2) : std::wstring_view(), L'\\');
  } else {
    std::wstring f = AddBackslash(folder);
    rest = StripTrailing(path.size() > f.size() ? path.substr(f.size()) : std::wstring_view(), L'\\');
  }
  return !Contains(rest, L"\\");
}

std::wstring GetLocationFolder(std::wstring_view location) {
  std::wstring s(location);
  if (IsPaperPath(s)) s = GetPaperName(s);
  if (!IsDriveOrUNC(s)) s = JoinLocation(PaperFolderHome(), s, false);
  return AddBackslash(s);
}

bool LocationFolderExists(std::wstring_view location, std::wstring& folder) {
  folder = GetLocationFolder(location);
  return FolderExists(folder);
}

}  // namespace nv
