#pragma once
// What the live filter box lets through: a name matches a pattern with "*"
// or "?" as a whole ("*.txt"), any other pattern anywhere in the name;
// patterns separated by ";" are alternatives. Case does not count.
#include <string>

namespace nv {

bool LiveFilterMatches(const std::wstring& name, const std::wstring& pattern);

}  // namespace nv
