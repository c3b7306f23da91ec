#include "util/paths/Extensions.h"
#include "settings/keys/SettingVars.h"

#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

namespace nv {

std::wstring GetExtension(std::wstring_view path, bool lowerCase) {
  size_t dot = path.rfind(L'.');
  if (dot == std::wstring_view::npos) return L"";
  if (path.find(L'\\', dot) != std::wstring_view::npos) return L"";
  std::wstring ext(path.substr(dot + 1));
  return lowerCase ? LowerText(ext) : ext;
}

void AppendExtension(std::wstring& path, std::wstring_view ext, bool force) {
  if (!force) {
    if (GetExtension(path).empty()) path.append(L".").append(ext);
    return;
  }
  if (GetExtension(path, true) != LowerText(ext)) path.append(L".").append(ext);
}

bool IsPathUnder(std::wstring_view folder, std::wstring_view path, bool specialRoots, bool caseSensitive) {
  if (folder.empty()) return false;
  std::wstring f = AddBackslash(folder), p = AddBackslash(path);
  bool result = false;
  if (p.size() >= f.size()) {
    std::wstring_view head(p.data(), f.size());
    result = (caseSensitive || settings::FilenamesCaseSensitive == 1) ? head == f : EqualsText(head, f);
  }
  if (!result && specialRoots) {
    const std::wstring& pc = SpecialNs(kSfThisPC);
    const std::wstring& net = SpecialNs(kSfNetwork);
    if (!pc.empty() && folder == pc) {
      result = !(path == net || IsUNC(path) || path == SpecialNs(kSfQuickRoot));
      if (result) {
        for (int i = kSfFirstExtraRoot; i < SpecialFolderCount(); ++i) {
          const std::wstring& extra = SpecialNs(i);
          if (!extra.empty() && StartsWith(p, extra + L"\\")) { result = false; break; }
        }
      }
    } else if (!net.empty() && folder == net) {
      result = IsUNC(path);
    }
  }
  return result;
}

}  // namespace nv
