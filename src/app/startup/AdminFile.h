#pragma once
// The administrator file "Admin.ini" beside the program: redirections,
// fixed paths, tag settings, location mappings and access control.
#include <string>
#include <string_view>
#include <vector>

namespace nv {

inline std::wstring AdminIniPath;
inline long ProfileFlags = 0, DevMode = 0, TagFlags = 0;
inline std::wstring CatalogsPath, NewItemsPath, FileTagDatPath, ScriptsPath, PaperPath, DefaultProfilePath,
    LogfilePath;
inline long LogHeartbeatMsecs = 0;
inline std::wstring TagsList;
inline long TagDatOpenTryMsecs = 0, TagDatSafeSave = 1, TagDatModCheckMsecs = 0;
inline long UlmCount = 0;
inline std::vector<std::wstring> UlmFrom, UlmTo;  // index 0 unused
inline std::vector<std::wstring> AllowedDirsList, AllowedDirsMapped, DisallowedDirsList, DisallowedDirsMapped,
    DisallowedDirsExceptList;
inline long AllowedDirsCount = 0, DisallowedDirsCount = 0, DisallowedDirsExceptCount = 0;
inline long DisallowedOperations = 0, DisabledFeatures = 0, FixedMiniTree = 0;
inline std::wstring HiddenItems, ReadonlyTagsDB;
inline long AccessControlMask = 0, AllowedDirsOn = 0, AccessNoticeStyle = 0;
// Exception patterns that were malformed and therefore not taken.
inline std::vector<std::wstring> RejectedExceptPatterns;

// Reads the administrator file; false when there is none beside the program.
bool ReadAdminFile(const std::wstring& password = {});

// Splits an access list: "|"-separated, not inside double quotes, items
// trimmed, empty ones dropped, one pair of enclosing quotes removed.
std::vector<std::wstring> SplitAccessList(const std::wstring& value);

// Lower-case hexadecimal MD5 digest of the text's UTF-8 bytes; "" when the
// system cannot hash.
std::wstring Md5Hex(const std::wstring& text);
// The same of raw bytes.
std::wstring Md5HexOfBytes(std::string_view bytes);

}  // namespace nv
