#pragma once
// The picture that stands for a folder in the thumbnail views: the Logo of
// its desktop.ini, a file named "folder" or after the folder, a file with a
// preferred extension, else the first image or video among its first files.
#include <string>

namespace nv {

struct FolderPictureOptions {
  bool desktopIni = true;                       // "FolderThumbsDesktopIni"
  bool allImages = true, allVideos = true;      // "FolderThumbsAllImages", "FolderThumbsAllVideos"
  std::wstring extensions = L"jpg.jpeg.png.gif.pdf";  // "FolderThumbsCustomExtensions", in order of preference
  std::wstring noThumb;                         // "NoThumb": extensions that never get a thumbnail
};

// The options as the settings hold them.
FolderPictureOptions FolderPictureOptionsFromSettings();

// The full path of the file that stands for the folder; "" when none.
// Reads at most 20,000 names of the folder.
std::wstring GetFolderThumbImage(const std::wstring& folder, const FolderPictureOptions& options);

}  // namespace nv
