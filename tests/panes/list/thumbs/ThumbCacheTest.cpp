#include "panes/list/thumbs/ThumbCache.h"
#include "panes/list/thumbs/ThumbIcon.h"
#include "panes/list/thumbs/ThumbTestImages.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

// Pictures of a fixed colour, counting what it was asked for.
struct FakeSource : ThumbnailSource {
  int calls = 0;
  bool Make(const std::wstring& path, int w, int h, int, ThumbPicture& out, DWORD& error) override {
    ++calls;
    error = 0;
    if (path.ends_with(L".txt")) return false;
    void* bits = nullptr;
    out.bitmap = MakeDibSection(w, h, &bits);
    out.width = w;
    out.height = h;
    auto* p = static_cast<std::uint32_t*>(bits);
    for (int i = 0; i < w * h; ++i) p[i] = 0xFF00FF00;  // opaque green
    return true;
  }
};

std::wstring MakeFile(const std::wstring& name, const char* content = "x") {
  const std::wstring path = nvtest::ScratchDir() + L"\\" + name;
  UniqueFile f(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  DWORD written = 0;
  ::WriteFile(f.get(), content, static_cast<DWORD>(strlen(content)), &written, nullptr);
  return path;
}

TEST(ThumbCache, MakesOnceKeepsReusesAndRemakesChangedFiles) {
  FakeSource source;
  ThumbCache cache;
  cache.SetSource(&source);
  const std::wstring a = MakeFile(L"a.jpg"), b = MakeFile(L"b.jpg"), t = MakeFile(L"c.txt");
  const ThumbCache::AddResult ra = cache.addIFF(a, false, false);
  EXPECT_EQ(ra.id, 0);
  EXPECT_FALSE(ra.existed);
  EXPECT_EQ(cache.addIFF(b, false, false).id, 1);
  const ThumbCache::AddResult again = cache.addIFF(a, false, false);
  EXPECT_EQ(again.id, 0);
  EXPECT_TRUE(again.existed);
  EXPECT_EQ(source.calls, 2);
  EXPECT_EQ(cache.addIFF(t, false, false).id, -1);  // no picture: none
  EXPECT_FALSE(cache.addIFF(a, false, true).existed);  // recreate
  MakeFile(L"b.jpg", "changed");                       // size differs: made again
  EXPECT_FALSE(cache.addIFF(b, false, false).existed);
  EXPECT_EQ(cache.addIFF(nvtest::ScratchDir() + L"\\gone.jpg", false, false).id, -1);
  EXPECT_EQ(cache.ThumbCount(), 2);

  EXPECT_TRUE(cache.MoveThumb(a, nvtest::ScratchDir() + L"\\a2.jpg"));
  EXPECT_FALSE(cache.MoveThumb(a, nvtest::ScratchDir() + L"\\a3.jpg"));
  cache.ResetCache();
  EXPECT_EQ(cache.ThumbCount(), 0);
  EXPECT_FALSE(cache.IsHeld(0));
}

TEST(ThumbCache, LimitsAndMemoryBudgetDropTheLeastRecentlyUsed) {
  FakeSource source;
  ThumbCache cache;
  cache.SetSource(&source);
  cache.Width = cache.Height = 32;  // 4 KiB a picture
  cache.MemoryBudget = 2 * 32 * 32 * 4;
  const std::wstring p1 = MakeFile(L"m1.jpg"), p2 = MakeFile(L"m2.jpg"), p3 = MakeFile(L"m3.jpg");
  const int id1 = cache.addIFF(p1, false, false).id, id2 = cache.addIFF(p2, false, false).id;
  HDC dc = ::CreateCompatibleDC(nullptr);
  RECT r{};
  bool failed = false;
  EXPECT_TRUE(cache.DrawThumbByID(id1, dc, 0, 0, r, 0, true, 0, failed));  // id1 is now the more recent
  const int id3 = cache.addIFF(p3, false, false).id;
  EXPECT_TRUE(cache.IsHeld(id1));
  EXPECT_FALSE(cache.IsHeld(id2));
  EXPECT_TRUE(cache.IsHeld(id3));
  EXPECT_LE(cache.MemoryUsed(), cache.MemoryBudget);
  EXPECT_FALSE(cache.DrawThumbByID(id2, dc, 0, 0, r, 0, true, 0, failed));
  EXPECT_FALSE(failed);  // dropped for room is no failure
  EXPECT_FALSE(cache.DrawThumbByID(99, dc, 0, 0, r, 0, true, 0, failed));
  EXPECT_TRUE(failed);
  ::DeleteDC(dc);

  cache.SetLimits(1, 0);  // files above 1 byte get none
  EXPECT_EQ(cache.addIFF(MakeFile(L"big.jpg", "0123"), false, false).id, -1);
}

TEST(ThumbSource, GdiplusScalesImagesKeepingTheirShape) {
  const std::wstring path = nvtest::ScratchDir() + L"\\wide.bmp";
  ASSERT_TRUE(testing_images::WriteSolidBmp(path, 200, 100, RGB(255, 0, 0)));
  ThumbPicture pic;
  DWORD error = 0;
  ASSERT_TRUE(GdiplusThumbnails().Make(path, 96, 96, 3, pic, error));
  EXPECT_EQ(pic.width, 96);
  EXPECT_EQ(pic.height, 48);
  DIBSECTION ds{};
  ASSERT_TRUE(::GetObjectW(pic.bitmap.get(), sizeof ds, &ds));
  const auto* px = static_cast<const std::uint8_t*>(ds.dsBm.bmBits) + (24 * 96 + 48) * 4;
  EXPECT_EQ(px[2], 255);  // red
  EXPECT_EQ(px[1], 0);
  EXPECT_EQ(px[3], 255);  // opaque
  // The shell first (its picture where it has one), GDI+ otherwise: the same picture either way.
  ThumbPicture viaDefault;
  ASSERT_TRUE(DefaultThumbnails().Make(path, 64, 64, 1, viaDefault, error));
  EXPECT_EQ(viaDefault.width, 64);
  EXPECT_EQ(viaDefault.height, 32);

  struct Case { int w, h, bw, bh, ew, eh; };
  for (const Case& c : {Case{200, 100, 96, 96, 96, 48}, Case{50, 40, 96, 96, 50, 40}, Case{100, 400, 96, 96, 24, 96},
                        Case{1000, 1, 96, 96, 96, 1}, Case{0, 10, 96, 96, 1, 1}}) {
    const SIZE s = FitPictureSize(c.w, c.h, c.bw, c.bh);
    EXPECT_EQ(s.cx, c.ew) << c.w << "x" << c.h;
    EXPECT_EQ(s.cy, c.eh) << c.w << "x" << c.h;
  }
}

TEST(ThumbSource, WhatCannotBeAPictureNeverReachesTheDecoder) {
  using namespace std::string_view_literals;
  struct Case { std::string_view head; bool image; };
  const std::string pad(48, '\x20');
  const Case cases[] = {
      {"\xFF", false},                                    // the one-byte ".jpg"
      {"\xFF\xD8\xFF\xE0"sv, false},                      // too short for any picture
      {std::string_view("\xFF\xD8\xFF\xE0\0\x10JFIF\0\1\1\0\0\1", 18), true},
      {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0"sv, true}, {"GIF89a..........."sv, true},
      {"BM6\0\0\0\0\0\0\0""6\0\0\0(\0"sv, true},        {"II*\0\x08\0\0\0............"sv, true},
      {"<html><body>hello</body></html>"sv, false},       {"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasImageSignature(c.head), c.image) << c.head.size();
  // A one-byte and a truncated ".jpg" give no picture and no error (GDI+
  // under Wine can hang on them; it is never asked).
  ThumbPicture pic;
  DWORD error = 1;
  EXPECT_FALSE(GdiplusThumbnails().Make(MakeFile(L"one.jpg", "\xFF"), 96, 96, 3, pic, error));
  EXPECT_EQ(error, 0u);
  EXPECT_FALSE(DefaultThumbnails().Make(MakeFile(L"cut.jpg", "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00"), 96,
                                        96, 3, pic, error));
}

TEST(ThumbSource, ADecodeThatHangsIsGivenUpAndTheNextPictureIsMade) {
  // Hangs on "stuck" files until released, pictures the others.
  struct StuckSource : FakeSource {
    UniqueHandle release{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    DWORD thread = 0;
    bool Make(const std::wstring& path, int w, int h, int q, ThumbPicture& out, DWORD& error) override {
      thread = ::GetCurrentThreadId();
      if (path.find(L"stuck") != std::wstring::npos) ::WaitForSingleObject(release.get(), INFINITE);
      return FakeSource::Make(path, w, h, q, out, error);
    }
  } inner;
  TimeLimitedSource timed(inner, 200);
  ThumbPicture pic;
  DWORD error = 0;
  ASSERT_TRUE(timed.Make(L"first.png", 8, 8, 3, pic, error));
  EXPECT_EQ(pic.width, 8);
  EXPECT_NE(inner.thread, ::GetCurrentThreadId());  // decoded on the worker
  const DWORD firstWorker = inner.thread;
  EXPECT_FALSE(timed.Make(L"stuck.jpg", 8, 8, 3, pic, error));
  EXPECT_EQ(timed.AbandonedWorkers(), 1);
  // While it is stuck nothing else is decoded: told busy at once (a cache
  // defers the item).
  ThumbPicture next;
  EXPECT_FALSE(timed.Make(L"next.png", 4, 4, 3, next, error));
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_BUSY));
  ThumbCache cache;
  cache.SetSource(&timed);
  EXPECT_EQ(cache.addIFF(MakeFile(L"later.png"), false, false).id, -2);
  // Once it has returned, pictures are made again, on a fresh worker.
  ::SetEvent(inner.release.get());
  bool made = false;
  for (int i = 0; i < 200 && !made; ++i) {
    made = timed.Make(L"next.png", 4, 4, 3, next, error);
    if (!made) ::Sleep(10);
  }
  ASSERT_TRUE(made);
  EXPECT_EQ(next.width, 4);
  EXPECT_NE(inner.thread, firstWorker);
}

TEST(ThumbIcon, SystemImageListsBySize) {
  struct Case { int kind, side; };
  for (const Case& c : {Case{kIconsSmall, ::GetSystemMetrics(SM_CXSMICON)}, Case{kIconsLarge, ::GetSystemMetrics(SM_CXICON)},
                        Case{kIconsExtraLarge, 48}, Case{kIconsJumbo, 256}}) {
    HIMAGELIST list = SystemImageList(c.kind);
    ASSERT_NE(list, nullptr) << c.kind;
    int w = 0, h = 0;
    ASSERT_TRUE(::ImageList_GetIconSize(list, &w, &h));
    EXPECT_EQ(w, c.side) << c.kind;
    EXPECT_EQ(SystemImageList(c.kind), list);  // asked once, kept
  }
  EXPECT_EQ(SystemImageList(3), nullptr);
}

TEST(ThumbIcon, SizeByImageBox) {
  struct Case { int box; bool same; int kind, size; };
  const Case cases[] = {
      {24, false, kIconsSmall, 16},  {40, false, kIconsLarge, 32},       {48, false, kIconsExtraLarge, 48},
      {60, false, kIconsExtraLarge, 48}, {64, false, kIconsJumbo, 64},   {96, false, kIconsJumbo, 64},
      {128, false, kIconsJumbo, 85}, {200, false, kIconsJumbo, 128},     {200, true, kIconsJumbo, 200},
      {400, false, kIconsJumbo, 256},
  };
  for (const Case& c : cases) {
    ThumbIconInputs in;
    in.imageWidth = in.imageHeight = c.box;
    in.iconsSameSize = c.same;
    const ThumbIconChoice got = ChooseThumbIcon(in);
    EXPECT_EQ(got.kind, c.kind) << c.box;
    EXPECT_EQ(got.size, c.size) << c.box;
  }
}

}  // namespace
}  // namespace nv
