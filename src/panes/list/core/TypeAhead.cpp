#include "panes/list/core/TypeAhead.h"
#include "platform/Win.h"
#include "util/text/Like.h"

namespace nv {

namespace {

std::wstring Lower(std::wstring s) {
  if (!s.empty()) ::CharLowerBuffW(s.data(), static_cast<DWORD>(s.size()));
  return s;
}

bool Matches(const std::wstring& textLower, const std::wstring& searchLower, bool pattern, bool anywhere) {
  if (pattern) return Like(textLower, searchLower);
  if (anywhere) return textLower.find(searchLower) != std::wstring::npos;
  return textLower.compare(0, searchLower.size(), searchLower) == 0;
}

}  // namespace

std::wstring FeedTypeAhead(TypeAheadState& s, wchar_t c, std::uint32_t now, std::int32_t focusPos,
                           std::int32_t mode, std::uint32_t timeoutMs, bool allowRepeatedChars, std::int32_t& base) {
  if (s.lastTime > now) s.lastTime = now;  // the tick counter wrapped
  const std::uint32_t elapsed = now - s.lastTime;
  if (elapsed < timeoutMs && s.text.size() == 1 && c == s.lastChar && !allowRepeatedChars) {
    s.pending += c;
    base = focusPos;
  } else if (elapsed < timeoutMs) {
    s.text += s.pending;
    if (c != L'*') s.text += c;
    s.pending.clear();
    base = (mode == 2 || mode == 3) ? s.startPos : focusPos - 1;
  } else {
    s.text.assign(1, c);
    s.pending.clear();
    base = s.startPos = focusPos;
    s.notFoundShown = false;
  }
  s.lastChar = c;
  s.lastTime = now;
  return s.text;
}

std::int32_t FindTypeAheadMatch(std::int32_t count, const std::function<std::wstring(std::int32_t)>& textAt,
                                std::wstring_view search, std::int32_t base, std::int32_t mode, bool backwards) {
  if (count <= 0 || search.empty()) return -1;
  std::int32_t stop = base < 0 ? count - 1 : base;
  if (stop > count - 1) stop = count - 1;
  if (base > count - 1) base = count - 1;
  const bool pattern = search.find_first_of(L"*?#") != std::wstring_view::npos;
  const std::wstring needle = Lower(std::wstring(search));
  bool anywhere = mode == 1 || (mode == 3 && search.size() > 1);
  const bool secondPass = mode == 2 || (mode == 3 && search.size() == 1);
  for (int pass = 0; pass < (secondPass ? 2 : 1); ++pass) {
    std::int32_t current = pass == 0 ? base : stop;
    do {
      current += backwards ? -1 : 1;
      if (current > count - 1) current = 0;
      if (current < 0) current = count - 1;
      if (Matches(Lower(textAt(current)), needle, pattern, anywhere)) return current;
    } while (current != stop);
    anywhere = true;
  }
  return -1;
}

}  // namespace nv
