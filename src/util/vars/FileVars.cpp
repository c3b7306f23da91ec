// File tags: "<file path>" replaced by the contents of the file.
#include "util/paths/LocationTables.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"
#include "util/text/Tokens.h"
#include "util/vars/VarContext.h"
#include "util/vars/VariableResolver.h"

#include <vector>

namespace nv {

namespace {
// Deep enough for any real chain of includes, small enough that a file
// including itself through others ends quickly.
constexpr int kMaxIncludeDepth = 16;

std::wstring ExpandTags(const std::wstring& text, std::vector<std::wstring>& chain, int depth) {
  auto& read = VarServices().readTextFile;
  std::wstring out;
  size_t done = 0;  // text[0..done) has been copied or replaced
  int position = 0;
  for (;;) {
    int end = 0;
    std::wstring argument;
    if (!FindVarTag(text, L"file", position, end, argument)) break;
    const size_t tag = static_cast<size_t>(position - 1), tagEnd = static_cast<size_t>(end);  // one past ">"
    std::wstring path = ResolvePath(argument, ScriptsPath.empty() ? std::wstring() : ScriptsPath);
    std::wstring contents;
    bool included = false;
    for (const auto& p : chain) included = included || EqualsText(p, path);
    if (!included && depth < kMaxIncludeDepth && read && read(path, contents)) {
      chain.push_back(path);
      std::wstring expanded = ExpandTags(contents, chain, depth + 1);
      chain.pop_back();
      out.append(text, done, tag - done).append(expanded);
      done = tagEnd;
      position = static_cast<int>(tagEnd) + 1;
    } else {
      position = static_cast<int>(tag) + 2;  // past this tag's "<"; the tag stays
    }
    if (static_cast<size_t>(position) > text.size()) break;
  }
  out.append(text, done, std::wstring::npos);
  return out;
}
}  // namespace

std::wstring ExpandFileVariables(std::wstring& text) {
  std::vector<std::wstring> chain;
  text = ExpandTags(text, chain, 0);
  return text;
}

}  // namespace nv
