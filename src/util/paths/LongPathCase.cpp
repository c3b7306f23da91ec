#include "util/paths/LongPathCase.h"

#include "platform/Unique.h"
#include "platform/Win.h"
#include "util/paths/PathText.h"

namespace nv {

std::wstring GetLongPathCase(std::wstring_view path, bool addBackslash, bool shortNames, bool) {
  std::wstring in(path);
  std::wstring root = GetPathRoot(in);
  if (root.empty() || !IsDriveOrUNC(in)) return addBackslash ? AddBackslash(in) : in;
  std::wstring out = root;
  size_t pos = root.size();
  bool first = true;
  while (pos < in.size()) {
    size_t end = in.find(L'\\', pos);
    if (end == std::wstring::npos) end = in.size();
    std::wstring part = in.substr(pos, end - pos);
    if (!part.empty()) {
      std::wstring probe = out + (first ? L"" : L"\\") + part;
      std::wstring query = probe;
      if (query.size() >= MAX_PATH) AddLongPathPrefix(query);
      WIN32_FIND_DATAW fd{};
      UniqueFind find(::FindFirstFileExW(query.c_str(), FindExInfoStandard, &fd, FindExSearchNameMatch, nullptr, 0));
      std::wstring name = part;
      if (find && part.find_first_of(L"*?") == std::wstring::npos) {
        name = (shortNames && fd.cAlternateFileName[0]) ? fd.cAlternateFileName : fd.cFileName;
      }
      out += (first ? L"" : L"\\") + name;
      first = false;
    }
    pos = end + 1;
  }
  return addBackslash ? AddBackslash(out) : out;
}

}  // namespace nv
