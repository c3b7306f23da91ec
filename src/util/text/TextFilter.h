#pragma once
// The program-wide text filter that messages pass through before they are
// shown. The rules themselves belong to whoever installs them; with none
// installed the text is shown as it is.
#include <cstdint>
#include <functional>
#include <string>

namespace nv {

// marker, second and flag are passed on to the rules and may be changed by them.
using TextFilterRules =
    std::function<std::wstring(const std::wstring& text, std::wstring& marker, std::wstring& second, std::int32_t& flag)>;

// The installed rules (empty: none).
TextFilterRules& TextFilterRulesHook();

std::wstring ApplyTextFilter(const std::wstring& text, std::wstring& marker, std::wstring& second, std::int32_t& flag);

}  // namespace nv
