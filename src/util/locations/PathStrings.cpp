#include "util/locations/PathStrings.h"

#include "util/paths/LocationSwitches.h"
#include "util/paths/PathText.h"
#include "util/text/Like.h"

namespace nv {

bool IsLnkFile(std::wstring_view path) {
  if (path.size() < 5) return false;
  if (!EqualsText(path.substr(path.size() - 4), L".lnk")) return false;
  return !HasWildcards(path);
}

bool IsPathList(std::wstring_view location) {
  if (location.find(L"||") == std::wstring_view::npos) return false;
  if (location.find(L" || ") != std::wstring_view::npos) return false;
  return FindNotQuoted(location, L"||") != std::wstring_view::npos;
}

std::wstring SplitAtFirst(std::wstring_view text, std::wstring_view separator, bool trimHead, bool outsideQuotes,
                          std::wstring& rest) {
  const size_t p = separator.empty() ? std::wstring_view::npos
                   : outsideQuotes  ? FindNotQuoted(text, separator)
                                    : text.find(separator);
  if (p == std::wstring_view::npos) {
    rest.clear();
    return std::wstring(text);
  }
  std::wstring_view head = text.substr(0, p);
  if (trimHead)
    while (!head.empty() && IsBlank(head.back())) head.remove_suffix(1);
  rest = std::wstring(text.substr(p));
  return std::wstring(head);
}

bool IsUncIPAddress(std::wstring_view path) {
  if (path.size() < 5 || path[0] != L'\\' || path[1] != L'\\') return false;
  auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
  size_t i = 2, digits = 0;
  while (i < path.size() && digit(path[i]) && digits < 3) ++i, ++digits;
  // "\\#.#*", "\\##.#*", "\\###.#*": the dot must follow the digits read.
  return digits >= 1 && i + 1 < path.size() && path[i] == L'.' && digit(path[i + 1]);
}

}  // namespace nv
