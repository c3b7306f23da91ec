#pragma once
#include "platform/Win.h"
#include <string_view>

namespace nv {
// The start procedure: everything the program does from its command line to
// the end of its message loop. Returns the process exit code.
int Main(HINSTANCE instance, std::wstring_view commandLine);
}
