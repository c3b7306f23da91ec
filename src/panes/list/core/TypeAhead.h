#pragma once
// Type-ahead find: typed characters collect into a search text within a
// time-out; the next item whose name matches is found, wrapping once around
// the list. Repeating one character cycles through the items it begins.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace nv {

// Match modes: 0 at the beginning, 1 anywhere, 2 beginning then anywhere,
// 3 as 2 for one character, else anywhere.
struct TypeAheadState {
  std::wstring text;     // collected search text
  std::wstring pending;  // repeats of a one-character text
  std::int32_t startPos = 0;
  wchar_t lastChar = 0;
  std::uint32_t lastTime = 0;
  bool notFoundShown = false;
  void Reset() { *this = TypeAheadState{}; }
};

// Takes one typed character at tick `now`; returns the search text and
// sets `base`, the position after which the search begins.
std::wstring FeedTypeAhead(TypeAheadState& state, wchar_t c, std::uint32_t now, std::int32_t focusPos,
                           std::int32_t mode, std::uint32_t timeoutMs, bool allowRepeatedChars, std::int32_t& base);

// The first position after `base` (wrapping, ending with the stop position)
// whose text matches `search`, -1 when none. Texts holding "*", "?" or "#"
// are patterns. Case is ignored.
std::int32_t FindTypeAheadMatch(std::int32_t count, const std::function<std::wstring(std::int32_t)>& textAt,
                                std::wstring_view search, std::int32_t base, std::int32_t mode, bool backwards);

}  // namespace nv
