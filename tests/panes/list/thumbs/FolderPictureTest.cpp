#include "panes/list/thumbs/FolderPicture.h"
#include "panes/list/thumbs/ThumbCache.h"
#include "panes/list/thumbs/ThumbTestImages.h"
#include "settings/AtomicFile.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <vector>

namespace nv {
namespace {

std::wstring MakeFolder(const std::wstring& name, const std::vector<std::wstring>& files) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\" + name;
  ::CreateDirectoryW(dir.c_str(), nullptr);
  for (const std::wstring& f : files) WriteFileAtomic(dir + L"\\" + f, "x", 1);
  return dir;
}

TEST(FolderPicture, TheFileThatStandsForAFolder) {
  FolderPictureOptions o;
  o.noThumb = L"psd";
  struct Case { const wchar_t* folder; std::vector<std::wstring> files; const wchar_t* picture; };
  const Case cases[] = {
      {L"Empty", {}, L""},
      // The extension order decides before the listing order; names compare without case.
      {L"Both", {L"folder.png", L"FOLDER.JPG", L"a.jpg"}, L"FOLDER.JPG"},
      // Named after the folder beats another picture.
      {L"Trip", {L"a.jpg", L"Trip.png"}, L"Trip.png"},
      // A dot-part equal to the extension, in the name's own case.
      {L"Parts", {L"notes.txt", L"photo.jpg.txt"}, L"photo.jpg.txt"},
      // Only a capitalised picture: found among the first files as an image.
      {L"Caps", {L"readme.txt", L"PHOTO.JPG"}, L"PHOTO.JPG"},
      {L"None", {L"readme.txt", L"data.bin"}, L""},
  };
  for (const Case& c : cases) {
    const std::wstring dir = MakeFolder(c.folder, c.files);
    const std::wstring want = *c.picture ? dir + L"\\" + c.picture : L"";
    EXPECT_EQ(GetFolderThumbImage(dir, o), want) << c.folder;
  }
  // desktop.ini's Logo first, unless its type never gets a thumbnail.
  const std::wstring logo = MakeFolder(L"Logo", {L"folder.jpg"});
  ASSERT_EQ(WriteFileAtomic(logo + L"\\desktop.ini", "[ViewState]\r\nLogo=C:\\pics\\cover.png\r\n", 37), 0u);
  EXPECT_EQ(GetFolderThumbImage(logo, o), L"C:\\pics\\cover.png");
  ASSERT_EQ(WriteFileAtomic(logo + L"\\desktop.ini", "[ViewState]\r\nLogo=C:\\pics\\cover.psd\r\n", 37), 0u);
  EXPECT_EQ(GetFolderThumbImage(logo, o), logo + L"\\folder.jpg");
  o.allImages = false;
  EXPECT_EQ(GetFolderThumbImage(MakeFolder(L"Caps", {}), o), L"");
}

TEST(FolderPicture, AFolderIsPicturedByItsPicture) {
  const std::wstring dir = MakeFolder(L"Album", {});
  ASSERT_TRUE(testing_images::WritePicture(dir + L"\\folder.jpg", L"image/jpeg", 80, 60, RGB(0, 90, 200),
                                           RGB(0, 90, 200)));
  ThumbCache cache;
  cache.SetSource(&GdiplusThumbnails());
  const ThumbCache::AddResult r = cache.addIFF(dir, true, false);
  ASSERT_GE(r.id, 0);
  EXPECT_TRUE(cache.IsHeld(r.id));
  EXPECT_EQ(cache.addIFF(dir, true, false).existed, true);  // made once
}

}  // namespace
}  // namespace nv
