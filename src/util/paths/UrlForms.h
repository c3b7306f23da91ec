#pragma once
// "file:" URLs, the program-drive placeholder "?:\" and web URLs.
#include <string>
#include <string_view>

namespace nv {

// The file-system path named by a "file:/" URL; any other text unchanged.
std::wstring FileUrlToPath(std::wstring_view url);
// True when the text begins with "?:\" (the program's own drive).
bool StartsWithDrivePlaceholder(std::wstring_view text);
// True for "http://" and "https://" texts (also written with "\\").
bool IsURL(std::wstring_view text);
// Decodes %XX escapes as UTF-8 bytes; "+" stays.
std::wstring UnescapeUrl(std::wstring_view text);

}  // namespace nv
