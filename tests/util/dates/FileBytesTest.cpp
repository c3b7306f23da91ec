#include "platform/Unique.h"
#include "testing/Harness.h"
#include "util/dates/FileBytes.h"
#include <gtest/gtest.h>

using nv::ByteBuffer;

namespace {

std::wstring Fixture(const std::wstring& name, size_t size) {
  std::wstring path = nvtest::ScratchDir() + L"\\" + name;
  nv::UniqueFile f(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  ByteBuffer bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i);
  DWORD written = 0;
  if (size) ::WriteFile(f.get(), bytes.data(), static_cast<DWORD>(size), &written, nullptr);
  return path;
}

TEST(ReadFileBytes, BoundsAndMessages) {
  ByteBuffer bytes;
  int read = -1;
  std::wstring err;
  const std::wstring empty = Fixture(L"empty.bin", 0);
  EXPECT_TRUE(nv::ReadFileBytes(empty, bytes, 0, 1, true, read, err));
  EXPECT_EQ(bytes, ByteBuffer{0});
  EXPECT_EQ(read, 0);
  EXPECT_FALSE(nv::ReadFileBytes(empty, bytes, 0, 1, false, read, err));
  EXPECT_EQ(err, L"File is empty.");

  const std::wstring ten = Fixture(L"ten.bin", 10);
  EXPECT_FALSE(nv::ReadFileBytes(ten, bytes, 0, 11, false, read, err));
  EXPECT_EQ(err, L"Cannot read beyond end of file.");
  EXPECT_TRUE(nv::ReadFileBytes(ten, bytes, 0, 10, false, read, err));
  EXPECT_EQ(bytes, ByteBuffer{9});
  EXPECT_TRUE(err.empty());

  EXPECT_TRUE(nv::ReadFileBytes(Fixture(L"150.bin", 150), bytes, 100, 100, false, read, err));
  EXPECT_EQ(read, 51);
  EXPECT_EQ(bytes.size(), 51u);
  EXPECT_EQ(bytes[0], 99);

  EXPECT_FALSE(nv::ReadFileBytes(nvtest::ScratchDir() + L"\\missing.bin", bytes, 0, 1, false, read, err));
  EXPECT_EQ(err.substr(0, 3), L"2: ");
}

TEST(ReadFileBytes, RefusesRemaindersBeyond32Bits) {
  std::wstring path = nvtest::ScratchDir() + L"\\huge.bin";
  {
    nv::UniqueFile f(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    LARGE_INTEGER size;
    size.QuadPart = 3000000000LL;  // sparse on the host: costs no disk space
    ASSERT_TRUE(::SetFilePointerEx(f.get(), size, nullptr, FILE_BEGIN));
    ASSERT_TRUE(::SetEndOfFile(f.get()));
  }
  ByteBuffer bytes;
  int read = -1;
  std::wstring err;
  EXPECT_FALSE(nv::ReadFileBytes(path, bytes, 0, 1, false, read, err));
  EXPECT_EQ(err, L"File too large.");
  EXPECT_FALSE(nv::ReadFileBytes(path, bytes, 0, 2, false, read, err));
  EXPECT_EQ(err, L"Chunk too large.");
  EXPECT_TRUE(nv::ReadFileBytes(path, bytes, 16, 2999999990LL, false, read, err));
  EXPECT_EQ(read, 11);
  ::DeleteFileW(path.c_str());
}

TEST(TextBytes, EncodingsAndWideChars) {
  int flags = 0, width = 0;
  bool quote = false;
  EXPECT_FALSE(nv::HasWideChars(L"Caf\u00E9", flags, false, quote, width));
  EXPECT_EQ(flags, 8);
  EXPECT_TRUE(nv::HasWideChars(L"\u03B1", flags, false, quote, width));
  EXPECT_FALSE(nv::HasWideChars(L"\u0101", flags, true, quote, width));
  EXPECT_EQ(width, 16);
  EXPECT_FALSE(nv::HasWideChars(L"\u201Cx\u201D", flags, true, quote, width));
  EXPECT_TRUE(quote);

  std::wstring bin = nv::EncodeText(L"\u00E9", false, true, false);
  ASSERT_EQ(bin.size(), 3u);
  EXPECT_EQ(bin[0], 0xBBEF);
  EXPECT_EQ(bin[1], 0xC3BF);
  EXPECT_EQ(bin[2], 0x00A9) << "the odd fifth byte is kept";
  EXPECT_EQ(nv::EncodeText(L"\u00E9", true, false, false), L"\u00C3\u00A9");
  EXPECT_EQ(nv::EncodeText(L"", true, true, true), L"");
  EXPECT_EQ(nv::TextToBytes(L"a\u00E9\u20AC", false), (ByteBuffer{0x61, 0xE9, 0x3F}));
  EXPECT_EQ(nv::TextToBytes(L"a", true), (ByteBuffer{0x61, 0x00}));
  EXPECT_EQ(nv::UIntFromInt(-1), 65535);
  EXPECT_EQ(nv::UIntFromInt(5), 5);
}

}  // namespace
