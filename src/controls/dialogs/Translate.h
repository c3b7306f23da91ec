#pragma once
// Interface texts: plain texts come from the text services' Translate
// (util/text/TextEnv.h; the dialogs themselves use Tr, controls/dialogs/Tr.h).
#include "util/text/TextEnv.h"
#include <string>
#include <string_view>

namespace nv {

// Fills the first, second and third distinct "<$...>" placeholder of `text`,
// in the order they occur, with the values; an empty value leaves its
// placeholder as it is. (The language module's FillPlaceholders goes by
// names: "name:value", or "<$1>" for a plain value.)
std::wstring FillNamedPlaceholders(std::wstring text, std::wstring_view v1,
                                   std::wstring_view v2 = {}, std::wstring_view v3 = {});

}  // namespace nv
