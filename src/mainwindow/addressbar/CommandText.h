#pragma once
// Texts typed into a location field that are commands rather than locations.
#include <string_view>

namespace nv {

// True when the text, trimmed, begins with ">", "@", "!" or "*", or is script
// text; paper-folder and virtual-folder paths are never command texts.
bool IsCommandText(std::wstring_view text);

}  // namespace nv
