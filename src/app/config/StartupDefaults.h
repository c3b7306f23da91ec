#pragma once
// The settings completed on every start, whether or not a configuration was
// read: working folders, administrator restrictions, fonts, toolbars, log
// and name templates, ranges.
#include "platform/Win.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

inline std::wstring ScriptsFolder, IconsFolder, PaperFolder;
inline std::vector<std::wstring> LeadingWordsToIgnore;
// Font sizes in points by role: 0 main, 1 status bar base, 2 toolbar,
// 5 breadcrumb bar, 6 toolbar buttons, 7 status bar.
inline float FontSizes[8] = {};
// The status bar's base size in points (the main font's size unless set).
inline float StatusBarBaseFontSize = 0;

// Internal texts: a field separator, a marker pair and a single mark.
inline std::wstring InternalSeparator, InternalMarker, InternalMark;
// The user's term for search results (or the interface text).
inline std::wstring SearchResultsTerm;
// Accent colours adapted to the current look (0xCD6F10 and 0x1100CC as given).
inline COLORREF ThemedAccentColors[2] = {0xCD6F10, 0x1100CC};
// The working options of Sync Folders in the order that command lists them
// (truth values -1/0, then numbers), and the template of its log file.
inline std::int16_t SyncFoldersOptions[16] = {};
inline std::wstring SyncFoldersLogTemplate;

// Whether Windows reports dark applications for this user; tests replace
// the query.
bool OsAppsUseDarkTheme();
inline bool (*AppsUseDarkTheme)() = OsAppsUseDarkTheme;

void Hard1(bool configRead);
// Reads the cached network servers when "CacheServers" is 1.
void LoadServerCache();
// Applies the user's terms ("TermSearchResults", "UnitBytes") to the texts
// the program shows.
void ApplyTerms();
// The colours the current look paints the system colours and the accents in.
void InitThemedColours();
// Tab colours that were the button face when the configuration was saved
// follow a button face that has changed since.
void FollowButtonFace(COLORREF currentFace);
// The Mini Tree paths restricted to the allowed locations, with allowed
// locations that no path covers appended.
std::wstring FilterMiniTreePaths(const std::wstring& paths);
void CorrectColours();
// Colours and switches CorrectColours derives from the settings.
struct CorrectedColours {
  std::int32_t tabBarAccent = 0;
  std::int16_t addressBarAndPreview[4] = {};  // switches of the address bar and preview code
  std::int32_t lineNumSeparator = 0;           // "clrLineNumBack" a shade darker
  std::int32_t thumbsBase = 0;                 // the thumbnail base colour
  std::int32_t selNoFocusShade = 0;            // "clrSelNoFocusBack" a shade darker
};
inline CorrectedColours ColoursFromSettings;

// The factory texts of the named column layouts: Standard, Extended, Photo,
// Audio, Audio tags, User tags.
const std::array<std::wstring, 6>& FactoryColumnLayouts();

// A name taken literally where it is read as a date format: a backslash
// before every character from 33 to 255.
std::wstring EscapeForDateFormat(const std::wstring& text);
// Fills the new-item name templates when the configuration had none
// ([NewTemplates] version 0), and builds the date and time format lists:
// the fixed entries always, the user entries when their version is 0.
void InitNewItemTemplates();
void InitDateTimeFormatLists();

// "a;an;the" -> {"a ", "an ", "the "}; words ending with "'", "." or "_" get no blank.
std::vector<std::wstring> PrepareLeadingWords(const std::wstring& list);

}  // namespace nv
