#pragma once
// Texts translated together with a context ("Open{menu}"), and small
// helpers every form uses while it loads.
#include "platform/Win.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

// Looks up text + "{" + context + "}"; without an entry the text is returned
// as given (no escapes turned, no placeholders filled unless values are
// given). A context marker left in the translation is cut off with all that
// follows it.
std::wstring TranslateInContext(const std::wstring& context, const std::wstring& text,
                                int lineBreakMode = 0, std::wstring_view value1 = {},
                                std::wstring_view value2 = {}, std::wstring_view value3 = {});

// The characters of s for a platform call, or nullptr for an empty string.
inline const wchar_t* StrPtrOrZero(const std::wstring& s) noexcept {
  return s.empty() ? nullptr : s.c_str();
}

// low's 16 bits in the low word, high's in the high word.
constexpr std::int32_t MakeLong(std::int16_t low, std::int16_t high) noexcept {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16) |
                                   static_cast<std::uint16_t>(low));
}

// Makes a form always show its access-key underlines and focus rectangles
// (show false hides them until the keyboard is used).
void ShowKeyboardCues(HWND form, bool show = true);

}  // namespace nv
