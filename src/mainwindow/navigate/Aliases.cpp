#include "mainwindow/navigate/Aliases.h"
#include "platform/Win.h"
#include "util/text/Split.h"
#include "util/text/TextEnv.h"
#include <algorithm>

namespace nv {

std::vector<std::wstring>& AliasList() {
  static std::vector<std::wstring> list;
  return list;
}

namespace {
// The first "=" outside double or single quotes.
size_t EqualsOutsideQuotes(const std::wstring& text) {
  wchar_t quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == L'"' || c == L'\'') {
      quote = c;
    } else if (c == L'=') {
      return i;
    }
  }
  return std::wstring::npos;
}
}  // namespace

bool FindAlias(const std::wstring& name, std::wstring& entry) {
  const std::wstring key = name + L"=";
  for (const std::wstring& e : AliasList())
    if (e.compare(0, key.size(), key) == 0) {
      entry = e;
      return true;
    }
  return false;
}

bool DefineAlias(const std::wstring& definition, std::wstring& message) {
  const size_t eq = EqualsOutsideQuotes(definition);
  if (eq == std::wstring::npos) return false;
  const std::wstring name = definition.substr(0, eq);
  if (name.find_first_of(L"/ ") != std::wstring::npos) {
    message = Translate(L"Spaces and slashes are not allowed in alias names.");
    return false;
  }
  auto& list = AliasList();
  std::wstring entry;
  for (int removed = 0; removed < 10 && FindAlias(name, entry); ++removed)
    list.erase(std::find(list.begin(), list.end(), entry));
  const std::wstring value = definition.substr(eq + 1);
  if (!value.empty()) {
    list.push_back(definition);
    message = Translate(L"alias defined: ") + L"@" + definition;
  } else {
    message = Translate(L"alias undefined: ") + L"@" + name;
  }
  if (AliasListSorted == 1) std::sort(list.begin(), list.end(), [](const std::wstring& a, const std::wstring& b) {
      return ::CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_LESS_THAN;
    });
  return true;
}

std::wstring ExpandAliasCall(const std::wstring& text) {
  const std::wstring name = !text.empty() && text[0] == L'@' ? text.substr(1) : text;
  std::wstring entry;
  if (name.empty() || !FindAlias(name, entry)) return text;
  return entry.substr(name.size() + 1);
}

}  // namespace nv
