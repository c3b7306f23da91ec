#pragma once
// The path a location text stands for: a location alias ("@name", also
// followed by "\more") is replaced by its value; any other text, special
// locations included, is returned as it is.
#include <string>

namespace nv {

std::wstring MapLocationPath(const std::wstring& location);

}  // namespace nv
