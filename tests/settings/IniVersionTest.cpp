#include "settings/IniVersion.h"
#include <gtest/gtest.h>

TEST(CompareVersionTexts, ComparesNumbersPartByPart) {
  struct Case { const wchar_t *a, *b; long expected; } cases[] = {
      {L"16.00.0232", L"16.0.232", 0}, {L"21.10", L"21.10.0.0", 0}, {L"9.90", L"10.00", -1},
      {L"", L"1", -1}, {L"1.2.3.4.5", L"1.2.3.4.9", 0}, {L"x.1", L"0.1", 0},
      {L"25.90.0124b", L"25.90.0124", 0}, {L"26.90.0301", L"26.80.0102", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(nv::CompareVersionTexts(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}
