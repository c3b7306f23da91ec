#include "panes/list/core/TypeAhead.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nv {
namespace {

const std::vector<std::wstring> kNames = {L"alpha", L"Beta", L"bravo", L"charlie", L"delta", L"b2.txt"};

std::int32_t Find(std::wstring_view text, std::int32_t base, std::int32_t mode, bool backwards = false) {
  return FindTypeAheadMatch(static_cast<int>(kNames.size()), [](std::int32_t p) { return kNames[p]; }, text, base,
                            mode, backwards);
}

TEST(TypeAheadMatch, FindsAfterTheBaseAndWrapsOnce) {
  struct Case {
    const wchar_t* text;
    int base, mode;
    bool backwards;
    int want;
  } cases[] = {
      {L"b", 0, 0, false, 1},      // case ignored
      {L"b", 1, 0, false, 2},      // the next one after the base
      {L"b", 5, 0, false, 1},      // wraps around the end
      {L"b", 1, 0, true, 5},       // backwards wraps before 0
      {L"br", -1, 0, false, 2},
      {L"lta", -1, 0, false, -1},  // beginning only
      {L"lta", -1, 1, false, 4},   // anywhere
      {L"lta", -1, 2, false, 4},   // second pass anywhere
      {L"*.txt", -1, 0, false, 5}, // pattern
      {L"b#*", -1, 0, false, 5},
      {L"alpha", 0, 0, false, 0},  // the base itself is tested last
      {L"zzz", 0, 2, false, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Find(c.text, c.base, c.mode, c.backwards), c.want) << std::string(c.text, c.text + wcslen(c.text));
}

TEST(TypeAheadFeed, RepeatsCycleAndATimeoutStartsAgain) {
  TypeAheadState s;
  std::int32_t base = -9;
  EXPECT_EQ(FeedTypeAhead(s, L'b', 10000, 0, 0, 1000, false, base), L"b");
  EXPECT_EQ(base, 0);
  // The same character again: the text stays "b" and the search moves on
  // from the focused item.
  EXPECT_EQ(FeedTypeAhead(s, L'b', 10100, 1, 0, 1000, false, base), L"b");
  EXPECT_EQ(base, 1);
  EXPECT_EQ(FeedTypeAhead(s, L'b', 10200, 2, 0, 1000, false, base), L"b");
  // Another character joins the repeats to the text; the focused item is tested again.
  EXPECT_EQ(FeedTypeAhead(s, L'r', 10300, 2, 0, 1000, false, base), L"bbbr");
  EXPECT_EQ(base, 1);
  // After the time-out a new burst begins at the focus.
  EXPECT_EQ(FeedTypeAhead(s, L'd', 12000, 3, 0, 1000, false, base), L"d");
  EXPECT_EQ(base, 3);
  // Allowed repeats are text; a wrapped tick counter is no time-out.
  s.Reset();
  FeedTypeAhead(s, L'a', 500, 0, 0, 1000, true, base);
  EXPECT_EQ(FeedTypeAhead(s, L'a', 600, 0, 0, 1000, true, base), L"aa");
  s.lastTime = 0xFFFFFF00u;
  EXPECT_EQ(FeedTypeAhead(s, L'b', 100, 0, 0, 1000, true, base), L"aab");
}

}  // namespace
}  // namespace nv
