#include "util/text/Tokens.h"

namespace nv {

std::wstring JoinStrArray(const std::vector<std::wstring>& items, std::wstring_view separator,
                          int count) {
  if (items.empty()) return {};
  long long high = static_cast<long long>(items.size()) - 1;
  if (count != -1) high = std::min<long long>(high, static_cast<long long>(count) - 1);
  if (high < 0) return {};
  size_t length = static_cast<size_t>(high) * separator.size();
  for (long long i = 0; i <= high; ++i) length += items[i].size();
  std::wstring out;
  if (length == 0) return out;
  out.reserve(length);
  for (long long i = 0; i <= high; ++i) {
    if (i > 0) out.append(separator);
    out.append(items[i]);
  }
  return out;
}

std::wstring GetTokenAt(std::wstring_view text, int n, std::wstring_view separator) {
  if (n <= 0 || separator.empty() || text.empty()) return {};
  size_t start = 0;
  for (int i = 1; i < n; ++i) {
    size_t p = text.find(separator, start);
    if (p == std::wstring_view::npos) return {};
    start = p + separator.size();
  }
  size_t end = text.find(separator, start);
  return std::wstring(text.substr(start, end == std::wstring_view::npos ? text.npos : end - start));
}

std::wstring TokenAt(std::wstring_view text, int n, std::wstring_view separator) {
  if (n >= 0) return GetTokenAt(text, n, separator);
  if (separator.empty() || text.empty()) return {};
  int tokens = 1;
  for (size_t p = text.find(separator); p != std::wstring_view::npos;
       p = text.find(separator, p + separator.size()))
    ++tokens;
  int index = tokens + n + 1;
  return index >= 1 ? GetTokenAt(text, index, separator) : std::wstring();
}

namespace {
// First 0-based position at or after `from` where `what` occurs outside
// double- and single-quoted parts.
size_t FindNotQuoted(std::wstring_view text, std::wstring_view what, size_t from) {
  bool inDouble = false, inSingle = false;
  for (size_t i = 0; i + what.size() <= text.size(); ++i) {
    if (i >= from && !inDouble && !inSingle && text.substr(i, what.size()) == what) return i;
    wchar_t c = text[i];
    if (c == L'"' && !inSingle) inDouble = !inDouble;
    else if (c == L'\'' && !inDouble) inSingle = !inSingle;
  }
  return std::wstring_view::npos;
}
}  // namespace

bool FindVarTag(std::wstring_view text, std::wstring_view name, int& position, int& endPosition,
                std::wstring& arguments) {
  std::wstring open = L"<" + std::wstring(name);
  size_t from = position > 0 ? static_cast<size_t>(position - 1) : 0;
  size_t p = text.find(open, from);
  if (p == std::wstring_view::npos) {
    position = 0;
    return false;
  }
  position = static_cast<int>(p) + 1;
  size_t end;
  if (FindNotQuoted(text, open, 0) != std::wstring_view::npos)
    end = FindNotQuoted(text, L">", p + 1);
  else
    end = text.find(L'>', p + 1);
  endPosition = end == std::wstring_view::npos ? 0 : static_cast<int>(end) + 1;
  if (endPosition > position + 1) {
    std::wstring_view inner = text.substr(p + 1, end - p - 1);
    size_t blank = inner.find(L' ');
    arguments = blank == std::wstring_view::npos ? std::wstring() : std::wstring(inner.substr(blank + 1));
    return true;
  }
  return false;
}

double GetFileSizeByHandle(HANDLE file) {
  LARGE_INTEGER size{};
  if (file == nullptr || file == INVALID_HANDLE_VALUE || !::GetFileSizeEx(file, &size)) return 0;
  return static_cast<double>(size.QuadPart);
}

}  // namespace nv
