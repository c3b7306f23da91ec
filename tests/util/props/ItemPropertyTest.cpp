#include "Fixtures.h"
#include "ImageFixtures.h"
#include "testing/Harness.h"
#include "util/props/ItemProperty.h"
#include "util/text/TextEnv.h"

#include <gtest/gtest.h>
#include <regex>

namespace nv {
namespace {

using nvtest::Bytes;
using nvtest::TiffBuilder;

std::wstring Dir() {
  static const std::wstring dir = [] {
    const std::wstring d = nvtest::ScratchDir() + L"\\rps\\";
    ::CreateDirectoryW(d.c_str(), nullptr);
    return d;
  }();
  return dir;
}

void MakeFolder(const std::wstring& rel) { ::CreateDirectoryW((Dir() + rel).c_str(), nullptr); }
std::wstring MakeFile(const std::wstring& rel, const std::string& content) {
  return nvtest::WriteScratchFile(L"rps\\" + rel, Bytes(content.begin(), content.end()));
}

struct Answer {
  std::wstring text, error;
  bool notApplicable = false;
};

Answer Ask(const std::wstring& prop, const std::wstring& name, bool sortKey = false,
           const std::wstring& folder = Dir()) {
  Answer a;
  a.text = RPS(prop, folder, name, a.error, a.notApplicable, sortKey);
  return a;
}

class ItemPropertyTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    MakeFolder(L"emptydir");
    MakeFolder(L"withsub");
    MakeFolder(L"withsub\\inner");
    MakeFolder(L"withfile");
    MakeFile(L"withfile\\a.txt", "hello");
    MakeFolder(L"onlyfolder");
    MakeFolder(L"onlyfolder\\notes.txt");
    MakeFile(L"zero.bin", "");
    MakeFile(L"abc.txt", "abc");
  }
  void SetUp() override {
    ResetItemPropertyCaches();
    saved_ = ItemPropertyHooks();
  }
  void TearDown() override { ItemPropertyHooks() = saved_; }
  ItemPropertyServices saved_;
};

TEST_F(ItemPropertyTest, StatusCodes) {
  struct Case { const wchar_t* name; const wchar_t* empty; const wchar_t* nosubs; const wchar_t* nofiles; };
  const Case cases[] = {
      {L"emptydir", L"2", L"2", L"2"}, {L"withsub", L"6", L"6", L"2"}, {L"withfile", L"6", L"2", L"6"},
      {L"zero.bin", L"1", L"1", L"1"}, {L"abc.txt", L"5", L"5", L"5"}, {L"missing", L"0", L"0", L"0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Ask(L"empty", c.name).text, c.empty) << c.name;
    EXPECT_EQ(Ask(L"nosubs", c.name).text, c.nosubs) << c.name;
    EXPECT_EQ(Ask(L"nofiles", c.name).text, c.nofiles) << c.name;
  }
}

TEST_F(ItemPropertyTest, ContainsCountsFilesOnly) {
  EXPECT_EQ(Ask(L"contains.*.txt", L"abc.txt").text, L"2");
  EXPECT_EQ(Ask(L"contains.*.txt", L"withfile").text, L"1");
  EXPECT_EQ(Ask(L"contains.*.txt", L"onlyfolder").text, L"0");
  EXPECT_EQ(Ask(L"contains.*.txt", L"missing").text, L"2");
}

TEST_F(ItemPropertyTest, NamesAreExactAndUnknownOnesReported) {
  struct Case { const wchar_t* prop; const wchar_t* name; const wchar_t* error; };
  const Case cases[] = {
      {L"Empty", L"abc.txt", L"Property does not exist: Empty."},
      {L"AUDIO.bitrate", L"abc.txt", L"Property does not exist: AUDIO.bitrate"},
      {L"date.x", L"abc.txt", L"Property does not exist: date.x"},
      {L"hash.sha3", L"abc.txt", L"Property does not exist: hash.sha3"},
      {L"audio.bitrate", L"abc.txt", L""},   // not a media file: nothing to report
      {L"audio.nonsense", L"abc.txt", L""},
      {L"version", L"abc.txt", L""},
  };
  for (const auto& c : cases) {
    const Answer a = Ask(c.prop, c.name);
    EXPECT_EQ(a.text, L"") << c.prop;
    EXPECT_EQ(a.error, c.error) << c.prop;
  }
}

TEST_F(ItemPropertyTest, AttributesAndCounts) {
  ::SetFileAttributesW((Dir() + L"abc.txt").c_str(), FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(Ask(L"attrhex", L"abc.txt").text, L"0x00000020");
  EXPECT_EQ(Ask(L"attrdec", L"abc.txt").text, L"32");
  EXPECT_EQ(Ask(L"attr", L"abc.txt").text, L"----A--------------");
  EXPECT_EQ(Ask(L"attrdos", L"abc.txt").text, L"A");
  EXPECT_EQ(Ask(L"attrhex", L"missing").text, L"0xFFFFFFFF");
  EXPECT_EQ(Ask(L"attrdec", L"missing").text, L"-1");
  EXPECT_EQ(Ask(L"hardlinks", L"abc.txt").text, L"1");
  EXPECT_NE(Ask(L"hardlinks", L"missing").text, L"");  // the system's error text

  Answer a = Ask(L"itemcount", L"abc.txt");
  EXPECT_EQ(a.text, L"");
  EXPECT_TRUE(a.notApplicable);
  a = Ask(L"itemcount", L"emptydir");
  EXPECT_EQ(a.text, L"0");
  EXPECT_FALSE(a.notApplicable);
  EXPECT_EQ(Ask(L"itemcount", L"withfile").text, L"1");
}

TEST_F(ItemPropertyTest, Hashes) {
  struct Case { const wchar_t* prop; const wchar_t* hex; };
  const Case cases[] = {
      {L"hash.md5", L"900150983cd24fb0d6963f7d28e17f72"},
      {L"hash.sha1", L"a9993e364706816aba3e25717850c26c9cd0d89d"},
      {L"hash.SHA256", L"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {L"hash.sha384", L"cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
      {L"hash.sha512", L"ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
      {L"hash.crc32", L"352441c2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Ask(c.prop, L"abc.txt").text, c.hex) << c.prop;
  const Answer missing = Ask(L"hash.md5", L"missing");
  EXPECT_EQ(missing.text, L"");
  EXPECT_NE(missing.error, L"");
}

TEST_F(ItemPropertyTest, FileTimesInUsEnglishForm) {
  const std::wstring path = MakeFile(L"dated.txt", "x");
  SYSTEMTIME local{2021, 3, 0, 4, 13, 5, 9, 0};
  FILETIME lft, utc;
  ::SystemTimeToFileTime(&local, &lft);
  ::LocalFileTimeToFileTime(&lft, &utc);
  HANDLE h = ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_TRUE(::SetFileTime(h, &utc, nullptr, &utc));
  ::CloseHandle(h);
  EXPECT_EQ(Ask(L"date.m", L"dated.txt").text, L"3/4/2021 1:05:09 PM");
  EXPECT_EQ(Ask(L"date.modified", L"dated.txt").text, L"3/4/2021 1:05:09 PM");
  EXPECT_EQ(Ask(L"date.c", L"dated.txt").text, L"3/4/2021 1:05:09 PM");
  const Answer missing = Ask(L"date.a", L"missing");
  EXPECT_EQ(missing.text, L"");
  EXPECT_NE(missing.error, L"");
}

TEST_F(ItemPropertyTest, VersionOfTheProgram) {
  const std::wstring exe = L"Norvanta.exe";
  const std::wstring folder = nvtest::BinDir() + L"\\";
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW((folder + exe).c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<uint8_t> data(size);
  ::GetFileVersionInfoW((folder + exe).c_str(), 0, size, data.data());
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  ASSERT_TRUE(::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &len));
  const std::wstring expected = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                                std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                                std::to_wstring(HIWORD(fixed->dwFileVersionLS));
  EXPECT_EQ(Ask(L"version", exe, false, folder).text, expected);
}

TEST_F(ItemPropertyTest, ImageDimensionsRatiosAndHashes) {
  ASSERT_TRUE(nvtest::WriteTestImage(Dir() + L"wide.png", 16, 9, nvtest::ImageKind::Png));
  ASSERT_TRUE(nvtest::WriteTestImage(Dir() + L"wide.bmp", 16, 9, nvtest::ImageKind::Bmp));
  ASSERT_TRUE(nvtest::WriteTestImage(Dir() + L"tall.jpg", 9, 16, nvtest::ImageKind::Jpeg));
  ASSERT_TRUE(nvtest::WriteTestImage(Dir() + L"mirror.png", 16, 9, nvtest::ImageKind::Png, true));
  struct Case { const wchar_t* prop; const wchar_t* name; bool sortKey; const wchar_t* text; };
  const Case cases[] = {
      {L"image.dimensions", L"wide.png", false, L"16 x 9"},
      {L"image.dimensions", L"wide.bmp", false, L"16 x 9"},
      {L"image.dimensions", L"tall.jpg", false, L"9 x 16"},
      {L"image.width", L"tall.jpg", false, L"9"},
      {L"image.height", L"tall.jpg", false, L"16"},
      {L"image.dimensions", L"wide.png", true, L"0000000144|16 x 9"},
      {L"aspectratio", L"wide.png", false, L"16:9"},
      {L"aspectratio", L"tall.jpg", false, L"9:16"},
      {L"aspectratio", L"wide.png", true, L"017778|16:9"},
      {L"aspectratio", L"abc.txt", false, L""},
      {L"image.dimensions", L"abc.txt", false, L""},
  };
  for (const auto& c : cases) EXPECT_EQ(Ask(c.prop, c.name, c.sortKey).text, c.text) << c.prop << " " << c.name;

  const std::wstring png = Ask(L"image.hash", L"wide.png").text;
  EXPECT_TRUE(std::regex_match(png, std::wregex(L"[0-9a-f]{16}"))) << png;
  EXPECT_EQ(Ask(L"image.hash", L"wide.bmp").text, png);  // same pixels, other format
  EXPECT_NE(Ask(L"image.hash", L"mirror.png").text, png);
}

// A Fujifilm maker note: "FUJIFILM", the directory offset, 12-byte entries.
Bytes FujiNote() {
  Bytes b = {'F', 'U', 'J', 'I', 'F', 'I', 'L', 'M', 12, 0, 0, 0};
  struct E { uint16_t tag, type; uint32_t value; };
  const E entries[] = {{0x1001, 3, 0x8000}, {0x1002, 3, 0xFF00}, {0x1401, 3, 0x600}, {0x1040, 9, 0xFFFFFFF0u},
                       {0x1041, 9, 0x20}};
  b.push_back(5);
  b.push_back(0);
  for (const E& e : entries) {
    const uint8_t raw[12] = {uint8_t(e.tag), uint8_t(e.tag >> 8), uint8_t(e.type), 0, 1, 0, 0, 0,
                             uint8_t(e.value), uint8_t(e.value >> 8), uint8_t(e.value >> 16), uint8_t(e.value >> 24)};
    b.insert(b.end(), raw, raw + 12);
  }
  b.insert(b.end(), 4, 0);
  return b;
}

TEST_F(ItemPropertyTest, PhotoFieldsFromExif) {
  TiffBuilder t(false);
  t.ifds.push_back({TiffBuilder::Ascii(0x0110, "Cam One")});
  t.exif = {TiffBuilder::Ascii(0x9003, "2021:03:04 05:06:07"), t.Rational(0x829D, 28, 10),
            t.Rational(0x920A, 50, 1),  t.Rational(0x829A, 1, 250), t.Short(0x8822, 3),
            t.Short(0x8827, 51200),     TiffBuilder::Entry{0x9204, 10, 1, {0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}},
            TiffBuilder::Entry{0x927C, 7, static_cast<uint32_t>(FujiNote().size()), FujiNote()}};
  ASSERT_TRUE(nvtest::WriteTestImage(Dir() + L"photo.jpg", 8, 8, nvtest::ImageKind::Jpeg));
  ASSERT_TRUE(nvtest::AddExifBlock(Dir() + L"photo.jpg", t.Build()));
  TiffBuilder raw(true);
  raw.ifds.push_back({TiffBuilder::Ascii(0x0110, "Cam Two")});
  raw.exif = {raw.Rational(0x829A, 10, 1), raw.Short(0x8822, 9)};
  nvtest::WriteScratchFile(L"rps\\shot.nef", raw.Build());

  SYSTEMTIME st{2021, 3, 0, 4, 5, 6, 7, 0};
  wchar_t date[64], time[64];
  ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, date, 64);
  ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, nullptr, time, 64);
  struct Case { const wchar_t* prop; const wchar_t* name; std::wstring text; };
  const Case cases[] = {
      {L"image.cameramodel", L"photo.jpg", L"Cam One"},
      {L"image.datetaken", L"photo.jpg", std::wstring(date) + L" " + time},
      {L"image.fstop", L"photo.jpg", L"\u0192/2.8"},
      {L"image.focallength", L"photo.jpg", L"50 mm"},
      {L"image.exposuretime", L"photo.jpg", L"1/250 s"},
      {L"image.exposureprog", L"photo.jpg", L"Aperture"},
      {L"image.isospeed", L"photo.jpg", L"ISO 51200"},
      {L"image.exposurebias", L"photo.jpg", L"-0.67 EV"},
      {L"image.cameramodel", L"shot.nef", L"Cam Two"},  // GDI+ cannot open it: our own reader
      {L"image.exposuretime", L"shot.nef", L"10 s"},
      {L"image.exposureprog", L"shot.nef", L"Exposure9"},
      {L"image.datetaken", L"shot.nef", L""},
      {L"image.fuji.sharpness", L"photo.jpg", L"Film Simulation"},
      {L"image.fuji.whitebalance", L"photo.jpg", L"Kelvin"},
      {L"image.fuji.filmmode", L"photo.jpg", L"Classic Chrome"},
      {L"image.fuji.shadowtone", L"photo.jpg", L"+1"},
      {L"image.fuji.highlighttone", L"photo.jpg", L"-2"},
      {L"image.fuji.color", L"photo.jpg", L""},
      {L"image.fuji.filmmode", L"shot.nef", L""},  // no maker note
  };
  for (const auto& c : cases) {
    const Answer a = Ask(c.prop, c.name);
    EXPECT_EQ(a.text, c.text) << c.prop << " " << c.name;
    EXPECT_EQ(a.error, L"") << c.prop << " " << c.name;
  }
  EXPECT_EQ(Ask(L"image.nonsense", L"photo.jpg").error, L"Property does not exist: image.nonsense");
  ASSERT_TRUE(nvtest::WriteTestImage(Dir() + L"plain.png", 4, 4, nvtest::ImageKind::Png));
  const Answer png = Ask(L"image.nonsense", L"plain.png");
  EXPECT_EQ(png.text, L"");
  EXPECT_EQ(png.error, L"");
}

TEST_F(ItemPropertyTest, AudioCacheFollowsTheFileOnDisk) {
  int reads = 0;
  ItemPropertyHooks().getAudioInfo = [&](const std::wstring&, const std::wstring& name, bool useShell) {
    ++reads;
    EXPECT_FALSE(useShell) << "mp3 files have a reader of their own";
    AudioInfo a;
    a.BitRate = L"320 kbps";
    a.Length = 3723004;
    a.Title = name;
    return a;
  };
  ItemPropertyHooks().getVorbisComment = [](const std::wstring&, const std::wstring& field, std::wstring& value) {
    if (field != L"mood") return false;
    value = L"calm";
    return true;
  };
  MakeFile(L"song.mp3", "ID3");
  MakeFile(L"other.mp3", "ID3");
  MakeFile(L"song.flac", "fLaC");
  EXPECT_EQ(Ask(L"audio.bitrate", L"song.mp3").text, L"320 kbps");
  EXPECT_EQ(Ask(L"audio.length", L"song.mp3").text, L"01:02:03.004");
  EXPECT_EQ(Ask(L"mp3.title", L"song.mp3").text, L"song.mp3");
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(Ask(L"audio.bitrate", L"other.mp3").text, L"320 kbps");
  EXPECT_EQ(Ask(L"audio.bitrate", L"song.mp3").text, L"320 kbps");
  EXPECT_EQ(reads, 3);
  MakeFile(L"song.mp3", "ID3 changed");  // same path, new content: read again
  EXPECT_EQ(Ask(L"audio.bitrate", L"song.mp3").text, L"320 kbps");
  EXPECT_EQ(reads, 4);

  EXPECT_EQ(Ask(L"audio.nonsense", L"song.mp3").error, L"Property does not exist: audio.nonsense");
  Answer a = Ask(L"tag.mood", L"song.flac");
  EXPECT_EQ(a.text, L"calm");
  EXPECT_EQ(a.error, L"");
  a = Ask(L"tag.nonsense", L"song.mp3");
  EXPECT_EQ(a.text, L"");
  EXPECT_EQ(a.error, L"");
}

TEST_F(ItemPropertyTest, TagFieldsAndLinks) {
  ItemPropertyHooks().getItemTagField = [](const std::wstring& path, int field) {
    return path.substr(path.find_last_of(L'\\') + 1) + L"#" + std::to_wstring(field);
  };
  EXPECT_EQ(Ask(L"label", L"abc.txt").text, L"abc.txt#0");
  EXPECT_EQ(Ask(L"tags", L"abc.txt").text, L"abc.txt#1");
  EXPECT_EQ(Ask(L"comment", L"abc.txt").text, L"abc.txt#2");
  EXPECT_EQ(Ask(L"junctiontarget", L"abc.txt").text, L"");
  EXPECT_EQ(Ask(L"shortcuttarget", L"abc.txt").text, L"");
  EXPECT_EQ(Ask(L"resolvejunctions", L"abc.txt").text, Dir() + L"abc.txt");
}

TEST(SpecialProperties, FindByNameOrCaption) {
  std::wstring text = L"Bit Rate", other;
  EXPECT_EQ(FindSpecialProperty(text, other), 1);
  EXPECT_EQ(other, L"audio.bitrate");
  text = L"AUDIO.BITRATE";
  EXPECT_EQ(FindSpecialProperty(text, other), 1);
  EXPECT_EQ(other, L"Bit Rate");
  text = L"no such thing";
  other = L"kept";
  EXPECT_EQ(FindSpecialProperty(text, other), -1);
  EXPECT_EQ(other, L"kept");
  EXPECT_EQ(SpecialPropertyTable()[32].name, L"shortcuttarget");

  // After a language change the captions are the interface texts by number.
  GetTextEnv().interfaceString = [](int n) { return n == 439 ? std::wstring(L"Bitrate (de)") : std::wstring(); };
  FillSpecialPropertyTable();
  text = L"Bitrate (de)";
  EXPECT_EQ(FindSpecialProperty(text, other), 1);
  EXPECT_EQ(other, L"audio.bitrate");
  text = L"Bit Rate";
  EXPECT_EQ(FindSpecialProperty(text, other), -1);
  GetTextEnv().interfaceString = nullptr;
  FillSpecialPropertyTable();
  EXPECT_EQ(SpecialPropertyTable()[1].caption, L"Bit Rate");
}

}  // namespace
}  // namespace nv
