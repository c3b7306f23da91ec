#include "controls/dialogs/CaptionText.h"
#include "controls/edit/TextSearch.h"
#include <algorithm>

namespace nv {

std::wstring TruncateWithSuffix(std::wstring_view text, int n, std::wstring_view suffix) {
  if (n >= 1 && static_cast<size_t>(n) < text.size())
    return std::wstring(text.substr(0, n)) + std::wstring(suffix);
  return std::wstring(text);
}

std::wstring ShortenPath(std::wstring text, int maxLength, bool showLineBreaks) {
  if (showLineBreaks && text.find(L"\r\n") != std::wstring::npos)
    text = ReplaceAll(std::move(text), L"\r\n", L"\u00b6");
  if (maxLength <= 0 || text.size() <= static_cast<size_t>(maxLength)) return text;
  const bool quoted = text.size() >= 2 && text.front() == L'"' && text.back() == L'"';
  if (quoted) text = text.substr(1, text.size() - 2);
  const bool trailing = !text.empty() && text.back() == L'\\';
  const std::wstring body = trailing ? text.substr(0, text.size() - 1) : text;
  const size_t slash = body.rfind(L'\\');
  const std::wstring head = slash == std::wstring::npos ? body : body.substr(0, slash + 1);
  std::wstring tail = slash == std::wstring::npos ? body : body.substr(slash + 1);
  if (trailing) tail += L'\\';
  const int keep = std::max(0, maxLength - static_cast<int>(tail.size()) - 4);
  const std::wstring candidate = TruncateWithSuffix(head, keep) + L"\\" + tail;
  std::wstring result = candidate.size() < text.size() ? candidate
                                                       : TruncateWithSuffix(text, maxLength);
  return quoted ? L"\"" + result + L"\"" : result;
}

std::wstring StripAccel(std::wstring_view caption) {
  std::wstring s(caption);
  if (s.find(L'&') == std::wstring::npos || s.find(L" & ") != std::wstring::npos) return s;
  const bool escaped = s.find(L"&&") != std::wstring::npos;
  if (escaped) s = ReplaceAll(std::move(s), L"&&", L"\u00b0\u00b0");
  s.erase(std::remove(s.begin(), s.end(), L'&'), s.end());
  if (escaped) s = ReplaceAll(std::move(s), L"\u00b0\u00b0", L"&");
  return s;
}

bool IsRegExpPattern(std::wstring_view pattern, bool skip) {
  if (skip || pattern.empty()) return false;
  for (std::wstring_view prefix : {L"\\|", L"!\\|", L"*|", L"!*|"}) {
    if (pattern.substr(0, prefix.size()) == prefix) {
      pattern.remove_prefix(prefix.size());
      break;
    }
  }
  return pattern.substr(0, 1) == L">" || pattern.substr(0, 2) == L"!>";
}

}  // namespace nv
