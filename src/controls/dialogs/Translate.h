#pragma once
// Interface texts in the user's language. The language module installs the
// real translator; until then texts stay English. Placeholders look like
// "<$p1>" or "<$m>".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nv {

// context: "" for plain interface texts, "menu" for menu texts.
using Translator = std::function<std::optional<std::wstring>(std::wstring_view text,
                                                             std::wstring_view context)>;
void SetTranslator(Translator t);

// The translation of `text` (the text itself when there is none). With
// escapes, the language files' escapes "\n" (line break) and "\t" (tab)
// become real characters.
std::wstring Translate(std::wstring_view text, bool escapes = false,
                       std::wstring_view context = {});

// Fills the first, second and third distinct placeholder of `text` with the
// values; an empty value leaves its placeholder as it is.
std::wstring FillNamedPlaceholders(std::wstring text, std::wstring_view v1, std::wstring_view v2 = {},
                              std::wstring_view v3 = {});

}  // namespace nv
