#pragma once
// The settings driver: one routine that carries the whole main INI file
// between the file and the setting variables, section by section in file
// order, in the profile's direction.
#include "settings/CProfile.h"
#include <cstdint>

namespace nv {

// direction kExchangeLoad (-1) or kExchangeSave (0). The caller has loaded
// the profile's buffer (load) or set up its write buffer (save). A load of a
// file that has no "LastVer" and does not begin with a comment line sets
// notConfigFile and changes no other setting. Load: frees the buffer at the
// end; save: writes the file. Returns false on any failure (a failed save
// writes nothing).
bool IniWRFlesh(CProfile& profile, std::int16_t direction, bool& notConfigFile);

// True when the file's first bytes read as exactly ";" (the first character
// of a file this program wrote, UTF-16 with its byte-order mark).
bool BeginsLikeConfigFile(const std::wstring& path);

}  // namespace nv
