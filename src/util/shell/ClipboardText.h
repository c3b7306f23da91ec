#pragma once
// The clipboard as text: its Unicode text, or the paths of the files it
// holds, one per separator. Every read stays inside the clipboard block.
#include <string>
#include <string_view>

namespace nv {

std::wstring ClipboardToText(std::wstring_view separator = L"\r\n", bool firstOnly = false);

}  // namespace nv
