#pragma once
// Separator-delimited texts, value cycling and recent-entry lists.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

int CountTokens(std::wstring_view text, std::wstring_view separator,
                bool ignoreTrailingSeparator = false, bool skipEmpty = false);

// 1-based position of the first entry of `list` that matches `token` (or the
// number of matches with countAll); 0 when none. start < 0 scans backwards
// from entry count + start; compare 1 lower-cases both sides first.
int GetTokenIndex(std::wstring_view list, std::wstring token, std::wstring_view separator,
                  bool trim = false, bool wildcard = false, bool countAll = false, int start = 0,
                  bool plainSplit = false, int compare = 0);

// Field n of a delimited text (or fields 1..n with upToField, or n..end with
// toEnd). open/close: one character each to skip delimiters inside brackets.
std::wstring GetField(std::wstring_view text, int n, std::wstring_view delimiter,
                      bool upToField = false, bool toEnd = false, std::wstring open = {},
                      std::wstring close = {});

// Steps an Integer setting: toggles (maxValue <= 0), counts 0..maxValue, or
// walks a value list ("0,2,4", or "0,2,4|ro": r reverses, o wraps).
void CycleValue(int16_t& value, int16_t maxValue, bool wrap, bool backwards,
                std::wstring steps = {}, std::wstring range = {});

// Puts `item` at the top of a recent-entry list, below element 0 or below an
// anchor line; moves it there when present; keeps at most maxCount (-1: any).
void AddToMruList(std::vector<std::wstring>& list, std::wstring item, int maxCount,
                  bool moveToTop = true, bool skipEmpty = true, bool keepPlace = false,
                  std::wstring anchor = {}, int compare = 1);

// The number at the start of a text as VB reads it (blanks ignored, &H and &O).
double ReadNumber(std::wstring_view text);
std::vector<std::wstring> SplitText(std::wstring_view text, std::wstring_view separator,
                                    bool trim = false);

}  // namespace nv
