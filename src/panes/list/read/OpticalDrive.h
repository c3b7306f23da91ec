#pragma once
// Whether the location a list reads lies on a CD or DVD drive: the readers
// then never read icons from the items themselves.
#include "platform/Win.h"
#include <functional>
#include <string>

namespace nv {

// The drive type of a root ("D:\\"); the default asks GetDriveTypeW. Tests
// put their own here.
std::function<UINT(const std::wstring& root)>& DriveTypeOfRoot();

// Records for the readers whether `path` lies on a CD or DVD drive
// (CurrentOnOpticalDrive); network and shell paths never do.
void SetOpticalDriveMode(const std::wstring& path);

}  // namespace nv
