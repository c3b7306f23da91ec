#include "controls/dialogs/Translate.h"
#include <utility>
#include <vector>

namespace nv {
namespace {
Translator& Current() {
  static Translator t;
  return t;
}
std::wstring Unescape(std::wstring s) {
  std::wstring out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == L'\\' && i + 1 < s.size() && (s[i + 1] == L'n' || s[i + 1] == L't')) {
      out += s[i + 1] == L'n' ? L"\r\n" : L"\t";
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}
}  // namespace

void SetTranslator(Translator t) { Current() = std::move(t); }

std::wstring Translate(std::wstring_view text, bool escapes, std::wstring_view context) {
  std::wstring out(text);
  if (Current())
    if (auto t = Current()(text, context)) out = std::move(*t);
  return escapes ? Unescape(std::move(out)) : out;
}

std::wstring FillNamedPlaceholders(std::wstring text, std::wstring_view v1, std::wstring_view v2,
                              std::wstring_view v3) {
  const std::wstring_view values[] = {v1, v2, v3};
  std::vector<std::wstring> names;
  for (size_t p = text.find(L"<$"); p != std::wstring::npos && names.size() < 3;
       p = text.find(L"<$", p + 2)) {
    size_t end = text.find(L'>', p);
    if (end == std::wstring::npos) break;
    std::wstring name = text.substr(p, end - p + 1);
    bool seen = false;
    for (const auto& n : names) seen = seen || n == name;
    if (!seen) names.push_back(name);
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (values[i].empty()) continue;
    for (size_t p = text.find(names[i]); p != std::wstring::npos;
         p = text.find(names[i], p + values[i].size()))
      text.replace(p, names[i].size(), values[i]);
  }
  return text;
}

}  // namespace nv
