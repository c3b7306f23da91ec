#pragma once
// A small folder tree made once per test program: files with known sizes,
// times and attributes, and two subfolders.
#include "platform/Win.h"

#include <cstdint>
#include <string>

namespace nvtest {

struct FixtureFile {
  const wchar_t* name;   // relative; a trailing "\" makes a folder
  uint32_t size;
  int dayOfMonth;        // last-write time: 2024-05-<day> 12:00 UTC
  uint32_t attributes;   // added to the default ones
};

// Makes root + each entry. Returns root with a trailing backslash.
std::wstring MakeTree(const std::wstring& root, const FixtureFile* files, size_t count);

}  // namespace nvtest
