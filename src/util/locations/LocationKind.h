#pragma once
// What kind of thing a location is, and whether it exists: form tests
// first, the file system only when the form does not settle it.
#include "platform/Win.h"

#include <string>

namespace nv {

enum LocationKind : int {
  kKindFile = 1, kKindFolder = 2, kKindDrive = 3, kKindServer = 4, kKindShare = 5,
  kKindQuickRoot = 6, kKindThisPC = 7, kKindNetwork = 8, kKindRecycleBin = 9, kKindClsid = 10,
  kKindMissing = 11, kKindUncheckedNetwork = 12, kKindPaper = 13, kKindPaperMissing = 14, kKindVirtual = 15,
  kKindDeviceRoot = 16, kKindInDevice = 17, kKindListedDevice = 18, kKindDeviceId = 19, kKindInLinks = 20,
};

// text: the access error text, or the folder found for a missing location
// (searchWhenMissing: a folder whose name begins, else ends, with the typed name).
LocationKind GetLocationKind(std::wstring location, bool normalise, WIN32_FIND_DATAW& entry, bool searchWhenMissing,
                             std::wstring& text, bool uncheckedNetwork = false);
// The first entry of pattern's search that is a folder (wantFolder) or not;
// fullPath is the pattern's folder part and the entry's name.
bool FindFirstEntryOfKind(const std::wstring& pattern, bool wantFolder, WIN32_FIND_DATAW& entry, std::wstring& fullPath);
// 1-based index of the portable device whose display path is or holds path; 0: none.
int PortableDeviceIndex(const std::wstring& path);

}  // namespace nv
