#include "ImgPoolTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "testing/Harness.h"

namespace nv {
namespace {
using testing_imgpool::TestPool;

TEST(ImgPoolGrid, PlacesKeysInRowsOfTheWrapWidth) {
  struct Case {
    int32_t wrap, cell, inset;
    POINT third;  // where the third key lands from origin (10, 20)
    int32_t width;
  };
  const Case cases[] = {
      {40, 18, 1, {11, 39}, 16},  // two columns: the third key starts row 2
      {180, 18, 1, {47, 21}, 16}, // ten columns
      {0, 18, 0, {10, 56}, 18},   // no wrap width: one column
      {10, 18, 0, {10, 56}, 18},  // narrower than a cell: one column
  };
  for (const Case& c : cases) {
    CImgPool pool;
    pool.AddGrid(L"a,b,c", 10, 20, c.cell, c.cell, c.wrap, kSrcSheet, false, c.inset);
    ASSERT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.Entry(2).X, c.third.x) << c.wrap;
    EXPECT_EQ(pool.Entry(2).Y, c.third.y) << c.wrap;
    EXPECT_EQ(pool.WidthAt(2), c.width);
  }
}

TEST(ImgPoolKeys, FindKeyByNameAliasAndIndex) {
  CImgPool pool;
  pool.AddGrid(L"**,qsoff|qnstgl,find,**,Find,x|find,menu,menudark", 0, 0, 18, 18, 180, kSrcSheet, true, 1);
  const struct {
    const wchar_t* key;
    int32_t index;
  } cases[] = {
      {L"qsoff", 1}, {L"QNSTGL", 1}, {L"find", 2},  // keys before aliases: "x|find" never wins
      {L"FIND", 2},  {L"**", 0},     {L"x", 5},     {L"menu", 6}, {L"menudark", 7},
      {L"nope", -1}, {L"", -1},      {L"#0", 0},    {L"#-1", -1}, {L"#8", -1},
      {L"#7", 7},    {L"#2.5", 2},   {L"#3.5", 4},  {L"#abc", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(pool.FindKey(c.key), c.index) << std::wstring(c.key).c_str();
  EXPECT_EQ(pool.KeyAt(1), L"qsoff");
  EXPECT_EQ(pool.KeyAt(8), L"");
  EXPECT_EQ(pool.WidthByKey(L"nope"), 0);
}

TEST(ImgPoolKeys, TheProgramsCatalogueHasEveryKeyWithItsSize) {
  CImgPool& pool = TestPool();
  EXPECT_EQ(pool.Count(), 4 + 3 + 4 + 6 + 6 + 6 + 6 + 4 + 205 + 6 + 47 + 8 + 8 + 2 + 1 + 1 + 4 + 4 + 3 + 1 + 1 + 1 + 5 + 1);
  const struct {
    const wchar_t* key;
    int32_t width;
  } cases[] = {
      {L"chkboxon", 13}, {L"xtab0", 12},     {L"ovUnavail", 9}, {L"barb6", 16},   {L"N-", 16},
      {L"ovMinusML", 14}, {L"back", 16},     {L"del2", 16},     {L"ghostdark***", 16}, {L"dp", 16},
      {L"menudark", 8},  {L"tabpluson", 16}, {L"quok", 24},     {L"quok2", 24},   {L"shadright", 7},
      {L"keyb32", 32},   {L"coffee", 180},   {L"script128", 128}, {L"script20", 20},
      {CImgPool::kFrameKey, 94},
  };
  for (const auto& c : cases) EXPECT_EQ(pool.WidthByKey(c.key), c.width) << std::wstring(c.key).c_str();
  // Dark pictures are keys of their own, next to the light ones.
  EXPECT_EQ(pool.FindKey(L"menudark"), pool.FindKey(L"menu") + 1);
  EXPECT_EQ(pool.FindKey(L"labelsdark"), pool.FindKey(L"labels") + 1);
  // The hi-res grid: column and row give the large art's place.
  const ImagePoolEntry& fore = pool.Entry(pool.FindKey(L"fore"));
  EXPECT_EQ(fore.X, 20);
  EXPECT_EQ(fore.Y, 2);
  EXPECT_TRUE(fore.HiRes);
  EXPECT_TRUE(pool.HasSheet());
}

TEST(ImgPoolScale, ThePrescaledCopyExistsOnlyForScalesOtherThanOneAndTwo) {
  CImgPool& pool = TestPool();
  EXPECT_FALSE(pool.SetScale(1.0));
  EXPECT_FALSE(pool.SetScale(2.0));
  EXPECT_FALSE(pool.HasPrescaledCopy());
  ASSERT_TRUE(pool.SetScale(1.5));
  EXPECT_EQ(pool.PrescaledSize().cx, 392);  // 391.5 and 976.5, halves to even
  EXPECT_EQ(pool.PrescaledSize().cy, 976);
  EXPECT_FALSE(pool.SetScale(0));
  EXPECT_FALSE(pool.HasPrescaledCopy());
  CImgPool empty;  // without a sheet there is nothing to scale
  EXPECT_FALSE(empty.SetScale(1.5));
}

// A 4 x 4 24-bit BMP file.
std::wstring WriteBmp(const std::wstring& name) {
  const std::wstring path = nvtest::ScratchDir() + L"\\" + name;
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  ih.biSize = sizeof ih;
  ih.biWidth = 4;
  ih.biHeight = 4;
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  std::vector<unsigned char> pixels(4 * 4 * 3, 0x40);
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof fh + sizeof ih;
  fh.bfSize = fh.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream f(std::filesystem::path(path), std::ios::binary);
  f.write(reinterpret_cast<const char*>(&fh), sizeof fh);
  f.write(reinterpret_cast<const char*>(&ih), sizeof ih);
  f.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
  return path;
}

TEST(ImgPoolCustom, SlotsShareOneImageAndKeepItForTheOtherSlot) {
  CImgPool pool;
  pool.AddGrid(L"find,copy", 1, 1, 18, 18, 180, kSrcSheet, true, 1);
  const std::wstring bmp = WriteBmp(L"pic.bmp");
  std::wstring error;

  EXPECT_FALSE(pool.SetCustomImage(L"nope", bmp, L"", error));
  EXPECT_EQ(error, L"Invalid key: nope.");

  ASSERT_TRUE(pool.SetCustomImage(L"find", bmp, L"sl", error));
  const ImagePoolEntry& e = pool.Entry(0);
  ASSERT_TRUE(e.SmallImage);
  EXPECT_EQ(e.SmallImage, e.LargeImage);
  EXPECT_EQ(e.SmallWidth, 4);
  EXPECT_EQ(e.CustomKind, 2);

  // A new small picture leaves the shared one in the large slot.
  const auto shared = e.LargeImage;
  ASSERT_TRUE(pool.SetCustomImage(L"find", WriteBmp(L"other.bmp"), L"s", error));
  EXPECT_EQ(e.LargeImage, shared);
  ASSERT_TRUE(e.SmallImage);
  EXPECT_NE(e.SmallImage, shared);

  // A file that cannot be loaded clears the chosen slot and is no error.
  ASSERT_TRUE(pool.SetCustomImage(L"find", nvtest::ScratchDir() + L"\\missing.ico", L"l", error));
  EXPECT_FALSE(e.LargeImage);
  EXPECT_TRUE(e.SmallImage);
  EXPECT_EQ(e.CustomKind, 1);

  // Neither letter: both slots; the release pass frees it once and clears both.
  ASSERT_TRUE(pool.SetCustomImage(L"copy", bmp, L"", error));
  EXPECT_EQ(pool.Entry(1).SmallImage, pool.Entry(1).LargeImage);
  pool.PrepareDrawing(true);
  EXPECT_FALSE(pool.Entry(1).SmallImage);
  EXPECT_FALSE(pool.Entry(1).LargeImage);
}

}  // namespace
}  // namespace nv
