#pragma once
// A typed or stored location with its references resolved: percent
// references first, then program variables, then (on request) file URLs.
#include <string>
#include <string_view>

namespace nv {

std::wstring ExpandLocation(std::wstring location, bool convertFileUrls = false, bool locationMode = false);

}  // namespace nv
