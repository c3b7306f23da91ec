#pragma once
// The picture that stands for a location as typed or stored: a system
// image-list index, or one of the program's own images by key, plus the two
// markers of its pattern split (a "?" search, a "|" visual filter). Plain
// paths go to the one icon resolver, GetLocationIconIndex.
#include <cstdint>
#include <string>

namespace nv {

enum LocationIconFlags : int32_t {
  kLocIconGeneric = 1,        // generic icons: decide by name and type
  kLocIconNoNetwork = 2,      // generic icons for network and device items (the resolver's own settings decide)
  kLocIconPlainPath = 8,      // no command prefixes, special forms or pattern split
  kLocIconListCode = 32,      // nothing found: a "|" or ";" text gives -5
  kLocIconNoneCode = 64,      // nothing found: -7
  kLocIconFolder = 128,       // the location is a folder
  kLocIconTrim = 256,         // trim blanks first
};

// Codes below 0 (besides the system indexes of 0 and more).
enum LocationIconCode : int32_t {
  kLocIconNone = -1,      // no system icon: draw the key's image when there is one
  kLocIconList = -5,      // a list or pseudo-entry
  kLocIconFlatSearch = -6,
  kLocIconNothing = -7,
  kLocIconSearch = -8,
};

// isSearch and isVisualFilter are written only by the pattern split; the
// caller clears them. iconKey is emptied on entry.
int32_t GetLocationIcon(std::wstring location, const std::wstring& baseFolder, int32_t flags, bool& isSearch,
                        bool& isVisualFilter, std::wstring& iconKey);

}  // namespace nv
