#pragma once
// The texts of the main toolbar's buttons: captions, long tooltips and the
// tooltips of drop-down arrows, each addressed by its entry number (0..139)
// and shown in the interface language.
#include <string>

namespace nv {

inline constexpr int kToolbarTextCount = 140;

// Caption entries the catalogue reads by number besides the fixed buttons.
inline constexpr int kCaptionDrive = 104;        // "Drive"
inline constexpr int kCaptionUserButton = 105;   // "User Button #"
inline constexpr int kCaptionBookmark = 136;     // "Bookmark #"

// Empty for an entry out of range or one the table leaves empty.
std::wstring ToolbarCaption(int index);
std::wstring ToolbarTip(int index);
std::wstring ToolbarArrowTip(int index);

}  // namespace nv
