#include "util/text/Split.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {

// Applies the item options to one candidate and stores it at items[count].
void AddSplitItem(std::wstring item, int& count, ItemArray& items, const SplitOptions& opt,
                  int growthStep) {
  if (opt.trim) item = Trim(item);
  if (opt.unquote) item = Unquote(item, opt.unescapeQuotes, false);
  if (opt.skipEmpty && item.empty()) return;
  if (growthStep > 0) {
    if (items.size() <= static_cast<size_t>(count)) items.resize(items.size() + growthStep);
  } else {
    items.resize(static_cast<size_t>(count) + 1);
  }
  items[count] = std::move(item);
  ++count;
}

}  // namespace

int SplitParse(std::wstring_view text, std::wstring_view delimiter, ItemArray& items,
               const SplitOptions& opt, int growthStep) {
  if (text.empty() && opt.skipEmpty) {
    TraceLog(L"!!! SplitParse EMPTY (array not erased)");
    return 0;
  }
  if (delimiter.empty()) {
    items.resize(1);
    items[0] = std::wstring(text);
    return 1;
  }
  if (growthStep > 0) items.resize(growthStep);
  const wchar_t delim = delimiter[0];
  int count = 0;
  bool inQuotes = false;
  size_t itemStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c == L'"') inQuotes = !inQuotes;
    if (c == delim && !inQuotes && c != L'"') {
      AddSplitItem(std::wstring(text.substr(itemStart, i - itemStart)), count, items, opt, growthStep);
      itemStart = i + 1;
    }
  }
  AddSplitItem(std::wstring(text.substr(itemStart)), count, items, opt, growthStep);
  if (growthStep > 0 && count > 0) items.resize(count);
  return count;
}

int SplitParseFat(std::wstring_view text, std::wstring_view delimiter, ItemArray& items,
                  const SplitOptions& opt, CompareMode mode) {
  if (text.empty() && opt.skipEmpty) {
    TraceLog(L"!!! SplitParseFat EMPTY");
    return 0;
  }
  int count = 0;
  if (delimiter.empty()) {
    TraceLog(L"!!! SplitParseFat NO DELIM: ", text);
    AddSplitItem(std::wstring(text), count, items, opt, 0);
    return count;
  }
  auto delimStartsWith = [&](std::wstring_view buf) {
    if (buf.size() > delimiter.size()) return false;
    auto head = delimiter.substr(0, buf.size());
    return mode == CompareMode::Text ? EqualsText(head, buf) : head == buf;
  };
  std::wstring match;
  bool inQuotes = false;
  size_t itemStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c == L'"') {
      match.clear();
      inQuotes = !inQuotes;
    } else if (c == L'\'') {
      match.clear();
    } else if (!inQuotes) {
      match.push_back(c);
      if (delimStartsWith(match)) {
        if (match.size() == delimiter.size()) {
          size_t itemEnd = i + 1 - delimiter.size();
          AddSplitItem(std::wstring(text.substr(itemStart, itemEnd - itemStart)), count, items, opt, 0);
          itemStart = i + 1;
          match.clear();
        }
      } else {
        match.erase(0, 1);
      }
    }
  }
  AddSplitItem(std::wstring(text.substr(itemStart)), count, items, opt, 0);
  return count;
}

int SplitToArray(std::wstring_view text, ItemArray& items, std::wstring_view separator,
                 bool dropTrailingEmpty) {
  if (separator.empty()) {
    items.resize(1);
    items[0] = std::wstring(text);
    return 0;
  }
  std::vector<size_t> hits;
  for (size_t p = text.find(separator); p != std::wstring_view::npos;
       p = text.find(separator, p + separator.size()))
    hits.push_back(p);
  int n = static_cast<int>(hits.size());
  items.resize(static_cast<size_t>(n) + 1);
  size_t from = 0;
  for (int i = 0; i < n; ++i) {
    items[i] = std::wstring(text.substr(from, hits[i] - from));
    from = hits[i] + separator.size();
  }
  items[n] = std::wstring(text.substr(from));
  if (dropTrailingEmpty && n > 0 && items[n].empty()) {
    --n;
    items.resize(static_cast<size_t>(n) + 1);
  }
  return n;
}

std::wstring TrimAllTrailing(std::wstring_view text, std::wstring_view suffix) {
  if (suffix.empty() || text.size() < suffix.size()) return std::wstring(text);
  size_t p = text.size();
  while (p >= suffix.size() && text.substr(p - suffix.size(), suffix.size()) == suffix) {
    p -= suffix.size();
    if (p < suffix.size()) break;
  }
  return std::wstring(text.substr(0, p));
}

bool IsQuoted(std::wstring_view text) {
  return text.size() >= 2 && text.front() == L'"' && text.back() == L'"';
}

bool IsEnclosedBy(std::wstring_view text, std::wstring_view opener, std::wstring_view closer) {
  if (text.size() < 2 || !StartsWith(text, opener)) return false;
  return EqualsText(text.substr(text.size() - 1), closer);
}

std::wstring Unquote(std::wstring_view text, bool unescapeDoubled, bool singleQuotesToo) {
  if (IsQuoted(text)) {
    auto inner = text.substr(1, text.size() - 2);
    return unescapeDoubled ? ReplaceAll(inner, L"\"\"", L"\"") : std::wstring(inner);
  }
  if (singleQuotesToo && IsEnclosedBy(text, L"'", L"'"))
    return std::wstring(text.substr(1, text.size() - 2));
  return std::wstring(text);
}

std::wstring UnquoteSingle(std::wstring_view text, std::wstring_view opener, std::wstring_view closer) {
  if (IsEnclosedBy(text, opener, closer)) return std::wstring(text.substr(1, text.size() - 2));
  return std::wstring(text);
}

}  // namespace nv
