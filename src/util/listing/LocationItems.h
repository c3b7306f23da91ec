#pragma once
// What lies inside any location the program opens: This PC, the special
// folders, the network, servers and shares, folders, paper and virtual
// folders, portable devices and multi-line location lists.
#include "util/arrays/StringArrays.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

struct LocationListOptions {
  int32_t what = 3;              // 1 files, 2 folders
  int32_t nameForm = 1;          // 1, 2, 4, 8 as for folders; 16 drive roots without captions
  bool applyVisibility = false;  // hidden, system and junction items follow the settings
  int32_t maximum = 0;
  int32_t sort = -1;
  std::wstring captionSeparator = L" - ";
};

struct LocationListResult {
  bool drivesListed = false;
  int32_t filtered = 0;
  int32_t filteredUncounted = 0;  // after an empty share list: the network object's last error
  std::wstring summary;
  uint32_t error = 0;
  std::wstring message;           // in: "-" suppresses the access and Recycle Bin refusals
  std::wstring resolvedLocation;  // set when nested junctions were resolved
};

int32_t ListLocationItems(std::wstring location, StringArray& items, const LocationListOptions& options,
                          LocationListResult& result);

// The folders (and files) of a portable-device location.
int32_t ListPortableDeviceItems(const std::wstring& location, StringArray& items, bool fullPaths, bool withFiles,
                                int32_t& fileCount);

// The first character is a letter a-z (either case).
bool IsDriveLetterChar(std::wstring_view text);

// byLetter: the drive letter is in HideDrivesByLetter; else the path's root
// is among the drives the drive enumeration left out (exact case).
bool IsHiddenDrive(std::wstring_view path, bool byLetter);

// Removes the items the global filter rejects; returns the new count.
int32_t FilterListByGlobalFilter(StringArray& items, int32_t count, const std::wstring& folder, bool stripBackslash,
                                 int32_t& filteredUncounted);

// What the listing asks of features outside it; the defaults are the real
// calls where the program has them.
struct LocationListServices {
  // The drive roots ("C:\"), leaving out what is asked.
  std::function<StringArray(bool hideHidden, bool hideFloppies, bool hideCdrom, const std::wstring& hideLetters)>
      driveRoots;
  // The shell's display name of a drive root.
  std::function<std::wstring(const std::wstring& root)> driveDisplayName;
  // The shares of a server ("\\server\share" paths); lastError when none.
  std::function<StringArray(const std::wstring& server, uint32_t& lastError)> serverShares;
  std::function<StringArray(const std::wstring& location)> paperFolderItems;   // a paper folder's stored list
  std::function<std::wstring(const std::wstring& location)> virtualFolderContent;
  std::function<bool(const std::wstring& location)> locationAllowed;
};
LocationListServices& LocationListSeams();
void ResetLocationListSeams();

}  // namespace nv
