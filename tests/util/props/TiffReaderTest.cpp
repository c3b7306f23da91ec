#include "Fixtures.h"
#include "platform/Unique.h"
#include "util/props/ByteReaders.h"
#include "util/props/TiffReader.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace nv {
namespace {

using nvtest::Bytes;
using nvtest::TiffBuilder;
using nvtest::WriteScratchFile;

TEST(ByteReaders, Conversions) {
  const uint8_t w[] = {0x34, 0x12};
  int16_t s = 0;
  BytesToWord(s, w, 0, false);
  EXPECT_EQ(s, 0x1234);
  BytesToWord(s, w, 0, true);
  EXPECT_EQ(s, 0x3412);
  const uint8_t ff[] = {0xFF, 0xFF};
  BytesToWord(s, ff, 0, true);
  EXPECT_EQ(s, -1);
  const uint8_t one[] = {7};
  BytesToWord(s, one, 0, false);
  EXPECT_EQ(s, 0);
  EXPECT_THROW(BytesToWord(s, w, 1, false), std::out_of_range);

  const uint8_t l[] = {0x78, 0x56, 0x34, 0x12};
  int32_t v = 0;
  BytesToLong(v, l, 0, false);
  EXPECT_EQ(v, 305419896);
  const uint8_t neg[] = {0, 0, 0, 0x80};
  BytesToLong(v, neg, 0, false);
  EXPECT_EQ(v, INT32_MIN);
  BytesToLong(v, l, 1, false);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(SwapLongBytes(-1), -1);
  EXPECT_EQ(SwapLongBytes(0x12345678), 0x78563412);
  EXPECT_EQ(SwapWordBytes(0x00FF), static_cast<int16_t>(0xFF00));
}

TEST(ByteReaders, FileReads) {
  const std::wstring path = WriteScratchFile(L"bytes.bin", {'I', 'I', 2, 0, 4, 0, 0, 0, 9, 9});
  UniqueFile h(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(h);
  EXPECT_EQ(ReadWordAt(h.get(), 0), 0x4949);  // consecutive reads at the file pointer
  EXPECT_EQ(ReadWordAt(h.get(), 0), 2);
  EXPECT_EQ(ReadLongAt(h.get(), 0), 4);
  EXPECT_EQ(ReadWordAt(h.get(), 1), 0x4949);
  EXPECT_EQ(ReadWordAt(h.get(), 100), 0);
  std::wstring text(19, L' ');
  DWORD err = 1;
  EXPECT_TRUE(ReadBytesAt(h.get(), 1, text, true, err));
  EXPECT_EQ(err, 0u);
  ASSERT_EQ(text.size(), 19u);
  EXPECT_EQ(text.substr(0, 2), L"II");
  EXPECT_EQ(text.substr(10), std::wstring(9, L'\0'));
}

struct TiffCase {
  const char* what;
  bool big;
  uint16_t tag;
  bool found;
  const wchar_t* text;
};

TiffBuilder Camera(bool big) {
  TiffBuilder t(big);
  t.ifds.push_back({TiffBuilder::Ascii(0x0110, "Model X"), t.Short(274, 6), TiffBuilder::Ascii(306, "2021:03:04 05:06:07"),
                    TiffBuilder::Ascii(0x010F, "AB")});
  t.ifds.push_back({t.Long(0x0201, 1234)});
  t.exif = {TiffBuilder::Ascii(36867, "2020:01:02 03:04:05"), t.Short(0x8827, 51200)};
  return t;
}

TEST(TiffReader, TagsInBothByteOrders) {
  const TiffCase cases[] = {
      {"date in IFD0", false, 306, true, L"2021:03:04 05:06:07"},
      {"date in IFD0", true, 306, true, L"2021:03:04 05:06:07"},
      {"model", true, 0x0110, true, L"Model X"},
      {"orientation SHORT", true, 274, true, L"6"},
      {"orientation SHORT", false, 274, true, L"6"},
      {"short ASCII in the field", true, 0x010F, true, L"AB"},
      {"Exif IFD via pointer", true, 36867, true, L"2020:01:02 03:04:05"},
      {"ISO 51200 is unsigned", false, 0x8827, true, L"51200"},
      {"missing tag", false, 0x9999, false, L""},
  };
  for (const auto& c : cases) {
    const std::wstring path = WriteScratchFile(c.big ? L"mm.nef" : L"ii.tif", Camera(c.big).Build());
    std::wstring text, error;
    EXPECT_EQ(ReadTiffTag(path, c.tag, text, error), c.found) << c.what;
    EXPECT_EQ(text, c.text) << c.what;
    EXPECT_EQ(error, L"") << c.what;
  }
}

TEST(TiffReader, FollowsTheIfdChainWithoutExifPointer) {
  TiffBuilder t(false);
  t.ifds.push_back({TiffBuilder::Ascii(0x0110, "M")});
  t.ifds.push_back({t.Long(0x0201, 1234)});
  const std::wstring path = WriteScratchFile(L"chain.tif", t.Build());
  std::wstring text, error;
  EXPECT_TRUE(ReadTiffTag(path, 0x0201, text, error));
  EXPECT_EQ(text, L"1234");
  EXPECT_FALSE(ReadTiffTag(path, 0x0202, text, error));
}

TEST(TiffReader, DamagedFilesEndTheSearch) {
  std::wstring text, error;
  EXPECT_FALSE(ReadTiffTag(WriteScratchFile(L"empty.tif", {}), 306, text, error));
  EXPECT_FALSE(ReadTiffTag(WriteScratchFile(L"other.tif", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}), 306, text,
                           error));
  EXPECT_EQ(error, L"");

  // A chain that leads back to IFD0 would never end.
  TiffBuilder loop(false);
  loop.ifds.push_back({TiffBuilder::Ascii(0x0110, "M")});
  loop.lastNext = 8;
  EXPECT_FALSE(ReadTiffTag(WriteScratchFile(L"loop.tif", loop.Build()), 306, text, error));

  // A value offset and length far beyond the end of the file: the read is cut at the end.
  TiffBuilder big(false);
  big.ifds.push_back({TiffBuilder::Ascii(306, "2021:03:04 05:06:07")});
  Bytes bytes = big.Build();
  bytes[8 + 2 + 4] = 0xFF; bytes[8 + 2 + 5] = 0xFF; bytes[8 + 2 + 6] = 0xFF; bytes[8 + 2 + 7] = 0x7F;  // count
  EXPECT_TRUE(ReadTiffTag(WriteScratchFile(L"huge.tif", bytes), 306, text, error));
  EXPECT_LE(text.size(), bytes.size());
  bytes[8 + 2 + 8] = 0xF0; bytes[8 + 2 + 9] = 0xFF; bytes[8 + 2 + 10] = 0xFF; bytes[8 + 2 + 11] = 0x7F;  // offset
  EXPECT_TRUE(ReadTiffTag(WriteScratchFile(L"far.tif", bytes), 306, text, error));
  EXPECT_EQ(text, L"");

  EXPECT_FALSE(ReadTiffTag(L"Z:\\no\\such\\file.tif", 306, text, error));
  EXPECT_NE(error, L"");
}

}  // namespace
}  // namespace nv
