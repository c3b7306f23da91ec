#pragma once
// Small value and string helpers shared by nearly every part of the program:
// choosing, quoting and defaulting texts, splitting delimited lists, and
// hexadecimal literals.
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

// whenTrue for any non-zero condition, else whenFalse.
std::wstring IIfStr(int condition, const std::wstring& whenTrue, const std::wstring& whenFalse);

// The text between two double quotes; inner quotes are left as they are.
std::wstring Quote(const std::wstring& text);

// value unless it is empty (a value of blanks is not empty).
std::wstring DefaultIfEmpty(const std::wstring& value, const std::wstring& fallback);

// How SplitEx matches its delimiter.
enum SplitCompare : int {
  kSplitBinary = 0,  // code unit by code unit
  kSplitText = 1,    // ignoring case, kana type and width (user locale)
};

// Splits text at every delimiter into items. With trimItems, blanks (U+0020,
// U+3000) are cut from both ends of each item; with unquoteItems one pair of
// enclosing double quotes is removed; with skipEmpty empty items are dropped.
// Returns the number of items in use. An empty text gives one empty item
// (count 1, or 0 with skipEmpty while the array still holds that item).
int SplitEx(const std::wstring& text, const std::wstring& delimiter, std::vector<std::wstring>& items,
            bool trimItems = false, bool skipEmpty = false, bool unquoteItems = false,
            int compareMode = kSplitBinary);

// True for "0x" followed by one to eight hexadecimal digits (exact "0x", any
// case of the digits); value receives the 32-bit pattern. value is left
// unchanged on false.
bool ParseHexLiteral(const std::wstring& text, int32_t& value);

// True when every character of text occurs in allowed (exact comparison).
bool ContainsOnlyChars(const std::wstring& text, const std::wstring& allowed);

// Reads hexadecimal digits (after an optional "0x" or "&H" in any case) as a
// 32-bit pattern; blanks among them are ignored, reading stops at the first
// other non-digit. More than eight digits keep the low 32 bits.
int32_t HexToLong(const std::wstring& text);

// A 16-bit word (0..65535) read as a signed 16-bit integer. Throws
// std::overflow_error for values below -32768 or of 98304 and above.
int16_t WordToInteger(int32_t value);

}  // namespace nv
