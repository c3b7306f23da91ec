#pragma once
// The settings completed on every start, whether or not a configuration was
// read: working folders, administrator restrictions, fonts, toolbars, log
// and name templates, ranges.
#include <array>
#include <string>
#include <vector>

namespace nv {

inline std::wstring ScriptsFolder, IconsFolder, PaperFolder;
inline std::vector<std::wstring> LeadingWordsToIgnore;
inline float FontSizes[8] = {};

void Hard1(bool configRead);
// The Mini Tree paths restricted to the allowed locations, with allowed
// locations that no path covers appended.
std::wstring FilterMiniTreePaths(const std::wstring& paths);
void CorrectColours();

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
