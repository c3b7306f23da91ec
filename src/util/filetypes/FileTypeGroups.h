#pragma once
// File-type groups: named sets of extensions ("text", "image" ...) that a
// pattern list names with a token "{:" + name + "}", the table of their
// extensions, the expansion of such lists and the types a group leaves out
// of preview.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

enum FileTypeGroupId : int32_t {
  kGroupAll = 0, kGroupText = 1, kGroupImage = 2, kGroupPhoto = 3, kGroupAudio = 4, kGroupVideo = 5,
  kGroupMediaAll = 6, kGroupFont = 7, kGroupVector = 8, kGroupWeb = 9, kGroupDocument = 10, kGroupArchive = 11,
  kGroupExecutable = 12, kGroupThumbnailPreview = 13,
};

// Entries 1..12 the groups' ".a.b." lists, 13 the types previewed as a
// thumbnail; entry 0 stays empty.
std::array<std::wstring, 14>& FileTypeGroupExtensions();

// Each entry its built-in list followed by the extensions of its setting;
// the configuration code calls it at start-up and after every change.
void InstallFileTypeGroupExtensions();

// toName: a number 0..12 replaces name with the group's name; other numbers
// leave it. Otherwise number receives the number of name (case-insensitive;
// "office" is 10; unknown names and "all" give 0).
void FileTypeGroup(std::wstring& name, int32_t& number, bool toName);

// Splits the list at separator and replaces each group token by the group's
// extensions ("*." in front with starDot, unless they hold wildcards).
// dropNoPreview leaves out the types whose preview is switched off.
int32_t ExpandFileTypeGroups(const std::wstring& patternList, const std::wstring& separator,
                             std::vector<std::wstring>& result, bool dropNoPreview, bool starDot);

// The file's extension is in the no-preview list of the group.
bool IsNoPreviewType(const std::wstring& fileName, int32_t group);

}  // namespace nv
