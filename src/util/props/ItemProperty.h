#pragma once
// Named properties of file-system items as display text: "empty",
// "aspectratio", "attrhex", "version", "audio.bitrate", "image.dimensions",
// "hash.sha256", "date.m", "contains.*.txt" and the rest of the vocabulary,
// plus the table of the 33 special properties that menus, columns and
// filters offer.
#include <array>
#include <functional>
#include <string>

namespace nv {

// What the audio readers give for a file.
struct AudioInfo {
  std::wstring Path;
  std::wstring BitDepth, BitRate, Channels, SampleRate;
  double Length = 0;  // milliseconds
  std::wstring Album, Artist, Comments, Composer, Genre, Title, Track, Year;
};

// Services of other parts of the program that the lookup calls. Each has a
// default here; the owning part replaces it when it starts.
struct ItemPropertyServices {
  // Audio properties (useShell: ask the shell for formats without a reader
  // of our own). Default: our WAVE header reader, nothing for other files.
  std::function<AudioInfo(const std::wstring& folder, const std::wstring& name, bool useShell)> getAudioInfo;
  // A FLAC or Ogg Vorbis comment field. Default: none.
  std::function<bool(const std::wstring& path, const std::wstring& field, std::wstring& value)> getVorbisComment;
  // Field 0 label caption, 1 tags, 2 comment of the tags database. Default: "".
  std::function<std::wstring(const std::wstring& path, int field)> getItemTagField;
  // The extension lists of the file-type groups (".a.b."): image, video and
  // media. Defaults: the built-in lists.
  std::function<std::wstring(int group)> fileTypeGroup;
};
ItemPropertyServices& ItemPropertyHooks();

// File-type group numbers.
inline constexpr int kGroupImage = 2;
inline constexpr int kGroupVideo = 5;
inline constexpr int kGroupMedia = 6;

// The property text of one item (folder ends in "\"). sError is written only
// when something is reported (an unknown name: "Property does not exist:
// ..."); bNotApplicable is set only by "itemcount". bSortKey asks for a
// sortable prefix where the property has one. Never throws.
std::wstring RPS(std::wstring sProp, std::wstring sFolder, std::wstring sName, std::wstring& sError,
                 bool& bNotApplicable, bool bSortKey = false);

struct SpecialProperty {
  int textNumber;        // the interface text of the caption
  std::wstring caption;  // in the current language
  std::wstring name;     // the property name RPS answers
};
inline constexpr int kSpecialPropertyCount = 33;
// Filled with the English captions; FillSpecialPropertyTable re-reads the
// captions (the interface texts by number, in the current language) at
// start-up and after a language change.
std::array<SpecialProperty, kSpecialPropertyCount>& SpecialPropertyTable();
void FillSpecialPropertyTable();

// The index (0..32) whose name or caption equals text ignoring case, or -1;
// other receives the caption (name matched) or the name (caption matched).
int FindSpecialProperty(std::wstring& sText, std::wstring& sOther);

// Forgets the cached audio and photo records (for tests).
void ResetItemPropertyCaches();

}  // namespace nv
