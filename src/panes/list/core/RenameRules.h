#pragma once
// What a typed name in the rename box would do, and renaming on disk
// without ever losing the target before the rename can succeed.
#include "util/locations/TypedLocations.h"  // kNameForbidden, kPathForbidden
#include <cstdint>
#include <string>
#include <string_view>

namespace nv {

enum class RenameVerdict { Invalid, Move, TooLong, Unchanged, Capitalisation, Taken, Available };

struct RenameHintInput {
  std::wstring boxText;       // as typed
  std::wstring hiddenExt;     // extension kept out of the box ("" when shown)
  std::wstring originalText;  // the box's text when it opened
  std::wstring folder;        // the list's folder with its trailing backslash
  bool allowMove = false;     // "AllowMoveOnRename"
  bool searchLike = false;    // list types 6 and 7: never a move
};

struct RenameHint {
  RenameVerdict verdict = RenameVerdict::Invalid;
  std::wstring text;    // translated verdict text
  std::wstring info;    // hidden extension and the lengths
  unsigned long back = 0, fore = 0;  // COLORREF
};


// A single name Windows accepts: not empty, not "." or "..", none of the
// name set, no control character, no trailing dot or blank, no reserved
// device name.
bool IsValidItemName(std::wstring_view name);

// The verdict for the live hint. The length (name plus folder) is always
// tested against the path limit; showLength only adds the numbers to info.
RenameHint ValidateRenameName(const RenameHintInput& in, bool showLength);

// The name a commit uses: the typed text with blanks trimmed (leading ones
// kept when allowed) and the hidden extension added.
std::wstring CommittedName(std::wstring_view boxText, std::wstring_view hiddenExt, bool allowLeadingSpaces);

// Renames oldPath to newPath. With replace, an existing file at newPath is
// replaced in one atomic step and only when the move itself succeeds; a
// folder is never replaced. Returns 0 or the system error code.
std::uint32_t RenameOnDisk(const std::wstring& oldPath, const std::wstring& newPath, bool replace);

// The label of a drive root ("C:\") as it is edited: the bare volume label.
std::wstring DriveLabelForEdit(const std::wstring& driveRoot);
// The root ("C:\") of a drive entry named "C:", "C:\" or "Label (C:)"; "" when none.
std::wstring DriveRootOf(std::wstring_view entry);

}  // namespace nv
