#pragma once
// Clean-ups and checks of typed or stored location text: slashes and
// doubled backslashes, location lists, new file names, and locations
// written with a volume label ("Data:\Photos"). IsLocationList(text, sep)
// and the part-returning SplitLocationList are in util/paths/PathText.h.
#include <functional>
#include <string>
#include <string_view>

namespace nv {

// Forbidden in a bare file or folder name, and in paths and paper-folder names.
inline constexpr std::wstring_view kNameForbidden = L"\\/:*?\"<>|\t";
inline constexpr std::wstring_view kPathForbidden = L"*?\"<>|\t";

// "/" to "\", runs of backslashes to one (the leading pair of a UNC path
// kept), a lower-case drive letter upper-cased. "\\?\" paths, "vi:"
// locations and location lists keep their form.
std::wstring NormalizePath(std::wstring path);

// A list of locations: CR LF, else "|", else ";" (";" only when accepted or
// what follows it is a location). separator is set when true.
bool SplitLocationList(std::wstring_view text, std::wstring& separator, bool acceptSemicolon);

// A name Windows accepts: none of `forbidden`, no control character, no
// reserved device name ("con", "lpt1.txt"), no trailing dot or blank.
// showMessage: the user is told why not.
bool CheckFileName(std::wstring_view name, std::wstring_view forbidden, bool showMessage);
// Where CheckFileName's message goes (title, text); the default is a message box.
using FileNameMessage = std::function<void(const std::wstring& title, const std::wstring& text)>;
void SetFileNameMessage(FileNameMessage show);

// With VolumeLabelsInPaths on: true when the location is written with a
// volume label (1..32 characters before ":\" or a final ":"); with resolve,
// the label is replaced by the letter of the drive that carries it.
bool ResolveDriveLabelPath(std::wstring& location, bool resolve, std::wstring& label);

}  // namespace nv
