#include "panes/list/thumbs/ThumbCache.h"
#include "panes/list/thumbs/ThumbCacheFile.h"
#include "settings/AtomicFile.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>

namespace nv {
namespace {

// Opaque pictures of one colour, counting what it was asked for.
struct ColourSource : ThumbnailSource {
  int calls = 0;
  std::uint32_t argb = 0xFF20C040;
  bool Make(const std::wstring&, int w, int h, int, ThumbPicture& out, DWORD& error) override {
    ++calls;
    error = 0;
    void* bits = nullptr;
    out.bitmap = MakeDibSection(w - 3, h - 5, &bits);  // odd sizes: padded rows
    out.width = w - 3;
    out.height = h - 5;
    auto* p = static_cast<std::uint32_t*>(bits);
    for (int i = 0; i < out.width * out.height; ++i) p[i] = argb;
    return true;
  }
};

std::wstring Folder(const std::wstring& name) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\" + name;
  ::CreateDirectoryW(dir.c_str(), nullptr);
  return dir;
}

std::wstring WriteFile(const std::wstring& path, std::string_view bytes) {
  EXPECT_EQ(WriteFileAtomic(path, bytes.data(), bytes.size()), 0u);
  return path;
}

std::string ReadAll(const std::wstring& path) {
  std::string bytes;
  ReadWholeFile(path, bytes);
  return bytes;
}

// The colour the cache draws at the centre of a thumbnail.
COLORREF DrawnCentre(ThumbCache& cache, int id) {
  UniqueDC dc(::CreateCompatibleDC(nullptr));
  void* bits = nullptr;
  UniqueBitmap target = MakeDibSection(cache.Width + 2, cache.Height + 2, &bits);
  HGDIOBJ old = ::SelectObject(dc.get(), target.get());
  RECT icon{};
  bool failed = false;
  cache.DrawThumbByID(id, dc.get(), 0, 0, icon, RGB(255, 255, 255), true, 0, failed);
  ::GdiFlush();
  const COLORREF c = ::GetPixel(dc.get(), (icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2);
  ::SelectObject(dc.get(), old);
  return c;
}

TEST(ThumbCacheFile, NamesKeysAndRowLayout) {
  EXPECT_EQ(ThumbSizeKey(160, 120), L"160x120");
  EXPECT_EQ(ThumbRowStride(5), 16);
  EXPECT_EQ(ThumbBitsUnits(5, 3), 12);
  EXPECT_EQ(ThumbBitsUnits(96, 96), 96 * 3 * 96 / 4);
  EXPECT_EQ(ThumbCacheKey(L"C:\\Pics\\*", 96, 96, true), L"C:\\Pics\\**96x96z");
  const std::wstring id = ThumbCacheId(L"C:\\Pics", 160, 120, false);
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of(L"0123456789abcdef"), std::wstring::npos);
  EXPECT_EQ(id, ThumbCacheId(L"C:\\Pics", 160, 120, false));
  EXPECT_NE(id, ThumbCacheId(L"C:\\Pics", 160, 120, true));
  EXPECT_NE(id, ThumbCacheId(L"C:\\Pics", 120, 160, false));
  EXPECT_EQ(ThumbIndexEntry(L"?:\\Photos", 160, 120, true, L"ab"), L"?:\\Photos|160x120z|ab");

  // The first three lines are anyone's; the search ends past the folder's block.
  const std::wstring index = L"whatever\r\n\r\nnote\r\n"
                             L"C:\\A|96x96|id1\r\nC:\\A\\|96X96Z|id2\r\nC:\\B|96x96|id3\r\nC:\\A|64x64|late";
  struct Case { const wchar_t* folder; int w; bool zoom; const wchar_t* id; };
  for (const Case& c : {Case{L"c:\\a", 96, false, L"id1"}, Case{L"C:\\A", 96, true, L"id2"},
                        Case{L"C:\\B\\", 96, false, L"id3"}, Case{L"C:\\A", 64, false, L""},
                        Case{L"C:\\C", 96, false, L""}})
    EXPECT_EQ(FindThumbIndexEntry(index, c.folder, c.w, c.w, c.zoom), c.id) << c.folder << c.w;
}

TEST(ThumbCacheFile, IndexEntriesAreAddedSortedAndCorrected) {
  const std::wstring index = Folder(L"idx") + L"\\" + kThumbIndexName;
  ASSERT_EQ(AddThumbIndexEntry(index, L"C:\\Zed", 96, 96, false, L"1"), 0u);
  ASSERT_EQ(AddThumbIndexEntry(index, L"C:\\Alpha", 96, 96, false, L"2"), 0u);
  ASSERT_EQ(AddThumbIndexEntry(index, L"C:\\Zed", 96, 96, false, L"3"), 0u);  // corrected
  const std::string bytes = ReadAll(index);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);  // UTF-16LE with a BOM
  const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
  EXPECT_TRUE(text.starts_with(L"Norvanta Thumbs Index v1\r\n")) << text;
  EXPECT_TRUE(text.ends_with(L"\r\n\r\nC:\\Alpha|96x96|2\r\nC:\\Zed|96x96|3")) << text;
}

class ThumbCacheDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int n = 0;
    const std::wstring tag = std::to_wstring(++n);
    pics = Folder(L"pics" + tag);
    cacheDir = nvtest::ScratchDir() + L"\\cache" + tag + L"\\";
    a = WriteFile(pics + L"\\a.jpg", "aaaa");
    b = WriteFile(pics + L"\\b.png", "bbbb");
  }
  std::unique_ptr<ThumbCache> Open(ColourSource& src) {
    auto cache = std::make_unique<ThumbCache>();
    cache->Width = 37;
    cache->Height = 29;
    cache->SetSource(&src);
    cache->SetCacheLocation(cacheDir);
    opened = cache->OpenFolder(pics);
    return cache;
  }
  // A cache of both pictures written to disk.
  void WriteCache() {
    ColourSource src;
    auto cache = Open(src);
    ASSERT_GE(cache->addIFF(a, false, false).id, 0);
    ASSERT_GE(cache->addIFF(b, false, false).id, 0);
    ASSERT_EQ(cache->CacheWrite(), 0u);
    bits = cache->CachePath();
  }
  std::wstring pics, cacheDir, a, b, bits;
  bool opened = false;
};

TEST_F(ThumbCacheDiskTest, ThumbnailsComeBackFromTheCacheFilesInsteadOfBeingMadeAgain) {
  WriteCache();
  EXPECT_EQ(GetFileAttributesW((cacheDir + kThumbIndexName).c_str()) != INVALID_FILE_ATTRIBUTES, true);
  // 34 x 24 pixels: rows of 104 bytes, two records.
  EXPECT_EQ(ReadAll(bits).size(), 2u * 104 * 24);

  ColourSource again;
  auto cache = Open(again);
  ASSERT_TRUE(opened) << cache->LastCacheProblem;
  const ThumbCache::AddResult r = cache->addIFF(b, false, false);
  ASSERT_GE(r.id, 0);
  EXPECT_TRUE(r.existed);
  EXPECT_EQ(again.calls, 0);
  EXPECT_EQ(cache->ReadFromDiskCount(), 1);
  EXPECT_EQ(DrawnCentre(*cache, r.id), RGB(0x20, 0xC0, 0x40));

  // A changed file is made anew; writing keeps the other one stored.
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER t{{now.dwLowDateTime, now.dwHighDateTime}};
  t.QuadPart += 100'000'000ULL;  // 10 s on
  const FILETIME later{t.LowPart, t.HighPart};
  {
    UniqueFile f(::CreateFileW(a.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(::SetFileTime(f.get(), nullptr, nullptr, &later));
  }
  again.argb = 0xFFC02020;
  const ThumbCache::AddResult remade = cache->addIFF(a, false, false);
  EXPECT_FALSE(remade.existed);
  EXPECT_EQ(again.calls, 1);
  ASSERT_EQ(cache->CacheWrite(), 0u);

  ColourSource third;
  auto reopened = Open(third);
  ASSERT_TRUE(opened);
  const int idA = reopened->addIFF(a, false, false).id, idB = reopened->addIFF(b, false, false).id;
  EXPECT_EQ(third.calls, 0);
  EXPECT_EQ(DrawnCentre(*reopened, idA), RGB(0xC0, 0x20, 0x20));
  EXPECT_EQ(DrawnCentre(*reopened, idB), RGB(0x20, 0xC0, 0x40));
}

TEST_F(ThumbCacheDiskTest, CachesFollowARenamedFolderAndItsSubfolders) {
  WriteCache();
  // A neighbour whose name starts the same and a subfolder, each with its own cache.
  const std::wstring sub = Folder(pics.substr(pics.rfind(L'\\') + 1) + L"\\sub");
  const std::wstring neighbour = Folder(pics.substr(pics.rfind(L'\\') + 1) + L"x");
  for (const std::wstring& f : {sub, neighbour}) {
    ColourSource src;
    ThumbCache c;
    c.Width = 37;
    c.Height = 29;
    c.SetSource(&src);
    c.SetCacheLocation(cacheDir);
    c.OpenFolder(f);
    ASSERT_GE(c.addIFF(WriteFile(f + L"\\p.jpg", "pppp"), false, false).id, 0);
    ASSERT_EQ(c.CacheWrite(), 0u);
  }
  const std::wstring renamed = pics + L"-new";
  ASSERT_TRUE(::MoveFileW(pics.c_str(), renamed.c_str()));
  ColourSource src;
  auto cache = Open(src);  // open on the old path: it follows the rename
  EXPECT_TRUE(cache->RenameCachedFolder(pics, renamed));
  EXPECT_EQ(cache->Folder(), renamed);
  EXPECT_GE(cache->addIFF(renamed + L"\\a.jpg", false, false).id, 0);
  EXPECT_EQ(src.calls, 0);  // read back from the moved files

  std::string bytes = ReadAll(cacheDir + kThumbIndexName);
  const std::wstring index(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
  const std::wstring newSub = renamed + L"\\sub";
  EXPECT_EQ(FindThumbIndexEntry(index, newSub, 37, 29, false), ThumbCacheId(newSub, 37, 29, false));
  EXPECT_EQ(FindThumbIndexEntry(index, sub, 37, 29, false), L"");
  EXPECT_EQ(FindThumbIndexEntry(index, neighbour, 37, 29, false), ThumbCacheId(neighbour, 37, 29, false));
  EXPECT_NE(::GetFileAttributesW((cacheDir + ThumbCacheId(newSub, 37, 29, false) + L".dbits").c_str()),
            INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(::GetFileAttributesW((cacheDir + ThumbCacheId(sub, 37, 29, false) + L".dbits").c_str()),
            INVALID_FILE_ATTRIBUTES);
}

TEST_F(ThumbCacheDiskTest, ADamagedCacheIsRefusedAsAWholeAndReplacedByTheNextWrite) {
  WriteCache();
  const std::wstring ini = bits.substr(0, bits.size() - 6) + L".ini";
  const std::string goodIni = ReadAll(ini), goodBits = ReadAll(bits);
  auto iniText = [&] {
    return std::wstring(reinterpret_cast<const wchar_t*>(goodIni.data() + 2), (goodIni.size() - 2) / 2);
  };
  auto asBytes = [](const std::wstring& t) {
    return std::string("\xFF\xFE") + std::string(reinterpret_cast<const char*>(t.data()), t.size() * 2);
  };
  auto replaced = [&](const std::wstring& from, const std::wstring& to) {
    std::wstring t = iniText();
    const std::size_t at = t.find(from);
    EXPECT_NE(at, std::wstring::npos) << from;
    return asBytes(at == std::wstring::npos ? t : t.replace(at, from.size(), to));
  };
  struct Damage { const char* what; std::string ini, bits; };
  const Damage cases[] = {
      {"bits cut short", goodIni, goodBits.substr(0, goodBits.size() - 4)},
      {"bits grown", goodIni, goodBits + "0000"},
      {"empty bits", goodIni, std::string()},
      {"record past the end", replaced(L"Dbits=624", L"Dbits=999999"), goodBits},
      {"record size not its rows", replaced(L"DbitsC=624", L"DbitsC=600"), goodBits},
      {"picture larger than the box", replaced(L"Width=34", L"Width=5000"), goodBits},
      {"count beyond the file", replaced(L"CountThumbs=2", L"CountThumbs=900000"), goodBits},
      {"SizeDbits not a number", replaced(L"SizeDbits=1248", L"SizeDbits=12x8"), goodBits},
      {"not an ini at all", std::string("\x01\x02garbage\xFF\xFF\x00", 11), goodBits},
  };
  for (const Damage& d : cases) {
    WriteFile(ini, d.ini);
    WriteFile(bits, d.bits);
    ColourSource src;
    auto cache = Open(src);
    EXPECT_FALSE(opened) << d.what;
    EXPECT_FALSE(cache->LastCacheProblem.empty()) << d.what;
    // Pictures are made afresh and the next write leaves a sound cache.
    EXPECT_GE(cache->addIFF(a, false, false).id, 0);
    EXPECT_EQ(src.calls, 1) << d.what;
    ASSERT_EQ(cache->CacheWrite(), 0u);
    ColourSource check;
    Open(check);
    EXPECT_TRUE(opened) << d.what;
  }
  // An id in the index that is no file name is not followed.
  const std::wstring index = cacheDir + kThumbIndexName;
  ASSERT_EQ(WriteUtf16FileAtomic(index, L"\r\n\r\n\r\n" + pics + L"|37x29|..\\..\\elsewhere"), 0u);
  ColourSource src;
  auto cache = Open(src);
  EXPECT_TRUE(opened);  // the computed id's files are still sound
}

}  // namespace
}  // namespace nv
