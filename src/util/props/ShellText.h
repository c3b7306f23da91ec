#pragma once
// Small text routines of the property code.
#include <string>

namespace nv::props {

// Same length and equal ignoring case (user locale, as the shell's titles).
bool SameTextIgnoreCase(const std::wstring& a, const std::wstring& b);
// The folder of the running program, with a trailing "\".
std::wstring ProgramFolder();
// Simple wildcard match: "?" one character, "*" any run, others exact.
bool WildcardMatch(const std::wstring& text, const std::wstring& pattern);

}  // namespace nv::props
