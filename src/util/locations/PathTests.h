#pragma once
// Pure path tests beside the ones in util/paths/PathText.h (IsUNC,
// IsDriveOrUNC, IsDriveRoot, IsDriveLetterPath, FirstPathPart, IsSamePath,
// StripLongPathPrefix, EndsWithChar): exact volume-GUID forms, name
// equality, and the System32 rewrite for a redirected 32-bit process.
#include <string>
#include <string_view>

namespace nv {

// exact: "\\?\Volume{8-4-4-4-12}" and nothing more. Otherwise anything may
// follow, and without prefixRequired the form without "\\?\" counts too.
bool IsVolumeGuidPath(std::wstring_view path, bool exact, bool prefixRequired);

// Equal names: exact when FilenamesCaseSensitive is 1, else ignoring case.
bool IsSameName(std::wstring_view a, std::wstring_view b);

// Rewrites paths below System32 to the alias folder through which a
// redirected 32-bit process reaches the real folder (Places().system32Path,
// system32AliasPath, system32Redirected). True when the rewrite step ran.
bool MapSystem32Path(std::wstring& path);

}  // namespace nv
