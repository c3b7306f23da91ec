#include "ImgPoolTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace nv {
namespace {
using testing_imgpool::Canvas;
using testing_imgpool::TestPool;

LONG WidthOf(const RECT& r) { return r.right - r.left; }

TEST(ImgPoolDraw, SizeModesAndScalesGiveThePictureItsSize) {
  CImgPool& pool = TestPool();
  struct Case {
    const wchar_t* key;
    int32_t mode;
    double scale;
    int32_t size;
    int32_t box;  // the picture's room: it is drawn inside and fills most of it
  };
  const Case cases[] = {
      {L"find", 0, 1.0, 0, 16},   {L"find", 1, 1.0, 0, 24},   {L"find", 2, 1.0, 0, 48},
      {L"copy", 0, 2.0, 0, 32},   // large art chosen by itself from scale 1.25
      {L"quok", 0, 1.0, 0, 24},   {L"quok", 0, 1.0, 16, 16},  // taller than the size: shrunk
      {L"quok", 0, 1.0, 24, 24},  {L"quinfo", 0, 1.5, 0, 36}, // the 128-pixel art at quinfo's size
      {L"chkboxon", 0, 3.0, 0, 13}, // blit pictures never scale
      {L"menu", 1, 1.0, 0, 12},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    pool.DrawImage(c.key, canvas.dc(), 10, 10, c.mode, c.scale, c.size, false);
    const RECT r = canvas.Drawn();
    EXPECT_GE(r.left, 9) << c.key << " " << c.mode;
    EXPECT_LE(r.right, 10 + c.box + 1) << c.key << " " << c.mode << " " << c.scale;
    EXPECT_GE(WidthOf(r), c.box * 3 / 4) << c.key << " " << c.mode << " " << c.scale;
  }
}

TEST(ImgPoolDraw, NothingForMissingKeysBadIndexesAndUnknownModes) {
  CImgPool& pool = TestPool();
  Canvas canvas;
  pool.DrawImage(L"nope", canvas.dc(), 10, 10, 0, 1.0, 0, false);
  pool.DrawImage(L"copy", canvas.dc(), 10, 10, 3, 1.0, 0, false);
  pool.DrawEntry(-1, canvas.dc(), 10, 10, 1.0, 0, false);
  pool.DrawEntryLarge(pool.Count(), canvas.dc(), 10, 10, 1.0, 0, false, false);
  pool.DrawIconKey(L"::find", canvas.dc(), 10, 10, 16);
  EXPECT_EQ(WidthOf(canvas.Drawn()), 0);
  pool.DrawIconKey(L":find", canvas.dc(), 10, 10, 16);
  EXPECT_GT(WidthOf(canvas.Drawn()), 8);
}

TEST(ImgPoolDraw, DarkVariantsAreLighterPictures) {
  CImgPool& pool = TestPool();
  auto brightness = [&](const wchar_t* key) {
    Canvas canvas(40, 40, 0);
    pool.DrawImage(key, canvas.dc(), 0, 0, 0, 1.0, 0, false);
    long sum = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const uint32_t p = canvas.At(x, y);
        sum += (p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF);
      }
    return sum;
  };
  for (const std::wstring light : {L"menu", L"labels", L"findlabel"})
    EXPECT_GT(brightness((light + L"dark").c_str()), brightness(light.c_str())) << light;
}

TEST(ImgPoolDraw, MaskedBlitPicturesKeepTheBackground) {
  CImgPool& pool = TestPool();
  const uint32_t blue = 0x000000C0;
  Canvas canvas(40, 40, blue);
  pool.DrawImage(L"ovUnavail", canvas.dc(), 10, 10, 0, 1.0, 0, false);
  EXPECT_EQ(canvas.At(10, 10), blue);                  // a transparent corner
  EXPECT_EQ(canvas.At(14, 11), 0x00D42020u);  // the red disc
  EXPECT_EQ(canvas.At(12, 14), 0x00FFFFFFu);  // its white bar
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {
using testing_imgpool::Canvas;
using testing_imgpool::kWhite;

TEST(ImgPoolDraw, BarberPoleFramesShiftTheStripes) {
  CImgPool& pool = testing_imgpool::TestPool();
  auto frame = [&](const wchar_t* key) {
    Canvas canvas(20, 20);
    pool.DrawImage(key, canvas.dc(), 2, 2, 0, 1.0, 0, false);
    std::vector<uint32_t> px;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) px.push_back(canvas.At(x, y));
    EXPECT_LE(canvas.Drawn().right, 2 + 16) << key;
    return px;
  };
  const auto one = frame(L"barb1"), two = frame(L"barb2"), six = frame(L"barb6");
  EXPECT_NE(one, two);
  EXPECT_NE(std::count(one.begin(), one.end(), kWhite), 400);
  EXPECT_NE(one, six);
}

TEST(ImgPoolDraw, FrameDrawsTheEdgesAndLeavesTheInside) {
  CImgPool& pool = testing_imgpool::TestPool();
  for (int width : {60, 300}) {
    Canvas canvas(400, 200);
    pool.DrawFrame(canvas.dc(), 20, 20, width, 100);
    EXPECT_NE(canvas.At(20 + width / 2, 19), kWhite) << width;          // top edge
    EXPECT_NE(canvas.At(20 + width + 1, 20 + 50), kWhite) << width;     // right edge
    EXPECT_EQ(canvas.At(20 + width / 2, 20 + 50), kWhite) << width;     // inside
    EXPECT_EQ(canvas.Drawn().right, 20 + width + 3) << width;
  }
}

TEST(ImgPoolLifecycle, GreyIconsAndTheReleasePass) {
  ImgPoolDisplaySettings().greyIcons = true;
  CImgPool pool;
  SetUpImgPool(pool);
  ImgPoolDisplaySettings().greyIcons = false;
  auto coloured = [&](double scale) {
    Canvas canvas(60, 60);
    pool.DrawImage(L"find", canvas.dc(), 0, 0, 0, scale, 0, false);
    int n = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) {
        const uint32_t p = canvas.At(x, y);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (std::abs(r - b) > 24 || std::abs(g - b) > 24) ++n;
      }
    return n;
  };
  EXPECT_EQ(coloured(1.0), 0);  // scale 1 blends from the greyed bitmap
  EXPECT_GT(coloured(1.3), 0);  // other scales draw the image in colour

  pool.PrepareDrawing(true);
  Canvas canvas;
  pool.DrawImage(L"find", canvas.dc(), 10, 10, 0, 1.0, 0, false);
  EXPECT_EQ(canvas.Drawn().right, 0);
  pool.DrawImage(L"chkboxon", canvas.dc(), 10, 10, 0, 1.0, 0, false);
  EXPECT_EQ(canvas.Drawn().right, 23);  // the blit pictures stay
}

}  // namespace
}  // namespace nv
