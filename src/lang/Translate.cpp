#include "lang/Translate.h"
#include "platform/Win.h"
#include <algorithm>
#include <numeric>

namespace nv {

std::vector<LanguageEntry> LanguageEntries;
std::vector<int> LanguageIndex;
int LanguageEntryCount = 0;
bool TranslationActive = false;
std::wstring ContextOpen = L"{";
std::wstring ContextClose = L"}";

namespace {

void ReplaceAll(std::wstring& s, std::wstring_view find, std::wstring_view with) {
  for (size_t at = s.find(find); at != s.npos; at = s.find(find, at + with.size()))
    s.replace(at, find.size(), with);
}

// Replaces `find` only where it lies outside double-quoted parts.
void ReplaceNotQuoted(std::wstring& s, std::wstring_view find, std::wstring_view with) {
  std::wstring out;
  out.reserve(s.size());
  bool quoted = false;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == L'"') quoted = !quoted;
    if (!quoted && s.compare(i, find.size(), find) == 0) {
      out += with;
      i += find.size();
    } else {
      out += s[i++];
    }
  }
  s = std::move(out);
}

// Case-insensitive replacement of every occurrence (placeholder names).
void ReplaceAllNoCase(std::wstring& s, std::wstring_view find, std::wstring_view with) {
  if (find.empty()) return;
  for (size_t at = 0; at + find.size() <= s.size();) {
    if (::CompareStringOrdinal(s.data() + at, static_cast<int>(find.size()), find.data(),
                               static_cast<int>(find.size()), TRUE) == CSTR_EQUAL) {
      s.replace(at, find.size(), with);
      at += with.size();
    } else {
      ++at;
    }
  }
}

std::wstring EscapeLangKey(std::wstring key) {
  if (key.find(L"\r\n") != key.npos) ReplaceAll(key, L"\r\n", L"\\n");
  if (key.find(L'\r') != key.npos) ReplaceAll(key, L"\r", L"\\n");
  if (key.find(L'\n') != key.npos) ReplaceAll(key, L"\n", L"\\n");
  if (key.find(L'\t') != key.npos) ReplaceAll(key, L"\t", L"\\t");
  return key;
}

std::wstring FillPlaceholder(std::wstring text, std::wstring_view value, int number) {
  if (text.find(L"<$") == text.npos) return text;
  std::wstring name, replacement;
  if (const size_t colon = value.find(L':'); colon != value.npos) {
    name = value.substr(0, colon);
    replacement = value.substr(colon + 1);
  } else {
    name = std::to_wstring(number);
    replacement = value;
  }
  std::wstring mark = L"<$" + name + L">";
  // An empty value takes the blank after it along, so no double blank stays.
  if (replacement.empty() && text.find(mark + L" ") != text.npos) mark += L" ";
  ReplaceAllNoCase(text, mark, replacement);
  return text;
}

}  // namespace

int FindLangIndex(std::wstring_view key) {
  int lo = 0, hi = LanguageEntryCount - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const int entry = LanguageIndex[mid];
    const int c = std::wstring_view(LanguageEntries[entry].English).compare(key);
    if (c < 0) lo = mid + 1;
    else if (c > 0) hi = mid - 1;
    else return entry;
  }
  return -1;
}

std::wstring UnescapeLangText(std::wstring text, int flags) {
  const wchar_t* lineBreak = (flags & kLangLineFeedOnly) ? L"\n" : L"\r\n";
  const auto replace = (flags & kLangKeepQuotedEscapes) ? ReplaceNotQuoted : ReplaceAll;
  replace(text, L"\\n", lineBreak);
  if (text.find(L'\\') != text.npos) replace(text, L"\\t", L"\t");
  return text;
}

std::wstring FillPlaceholders(std::wstring text, std::wstring_view value1,
                              std::wstring_view value2, std::wstring_view value3) {
  const std::wstring_view values[] = {value1, value2, value3};
  for (int i = 0; i < 3; ++i)
    if (!values[i].empty()) text = FillPlaceholder(std::move(text), values[i], i + 1);
  return text;
}

std::wstring Translate(const std::wstring& text, int flags, bool& done, std::wstring_view value1,
                       std::wstring_view value2, std::wstring_view value3) {
  std::wstring result = text;
  if (LanguageEntryCount > 0 && TranslationActive) {
    const int entry = FindLangIndex(EscapeLangKey(text));
    if (entry >= 0) {
      result = LanguageEntries[entry].Translation;
      done = true;
    }
  }
  if (result.find(L'\\') != result.npos) result = UnescapeLangText(std::move(result), flags);
  if (!value1.empty()) {
    result = FillPlaceholders(std::move(result), value1, value2, value3);
    done = true;
  }
  return result;
}

void SetLanguageTable(std::vector<LanguageEntry> entries) {
  LanguageEntries = std::move(entries);
  LanguageEntryCount = static_cast<int>(LanguageEntries.size());
  LanguageIndex.resize(LanguageEntries.size());
  std::iota(LanguageIndex.begin(), LanguageIndex.end(), 0);
  std::stable_sort(LanguageIndex.begin(), LanguageIndex.end(), [](int a, int b) {
    return LanguageEntries[a].English < LanguageEntries[b].English;
  });
  TranslationActive = LanguageEntryCount > 0;
}

}  // namespace nv
