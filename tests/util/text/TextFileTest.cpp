#include "app/diag/Logs.h"
#include "app/startup/WinVersion.h"
#include "settings/GeneralVars.h"
#include "platform/Unique.h"
#include "settings/keys/SettingVars.h"
#include "testing/Harness.h"
#include "util/text/TextEnv.h"
#include "util/text/TextFile.h"
#include "util/text/TitleCase.h"
#include <gtest/gtest.h>
#include <thread>

using nv::ByteBuffer;

namespace {

std::wstring WriteFixture(const std::wstring& name, const ByteBuffer& bytes) {
  std::wstring path = nvtest::ScratchDir() + L"\\" + name;
  nv::UniqueFile f(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  DWORD written = 0;
  if (!bytes.empty()) ::WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  return path;
}

ByteBuffer Ascii(const char* s) { return ByteBuffer(s, s + strlen(s)); }

ByteBuffer Utf16LeNoBom(const char* s) {
  ByteBuffer b;
  for (; *s; ++s) {
    b.push_back(static_cast<uint8_t>(*s));
    b.push_back(0);
  }
  return b;
}

struct Detected {
  std::wstring text;
  int type;
};

Detected Read(const std::wstring& path, nv::ReadTextOptions opt = {}) {
  nv::ReadTextResult r;
  EXPECT_TRUE(nv::ReadTextFile(path, r, opt)) << r.errorText;
  return {r.text, r.textType};
}

TEST(ReadTextFile, DetectsEncodings) {
  struct Case {
    const wchar_t* name;
    ByteBuffer bytes;
    bool checkBomless, detectBinary, detectHighBytes;
    const wchar_t* text;
    int type;
  };
  const Case cases[] = {
      {L"le.txt", {0xFF, 0xFE, 0x41, 0x00, 0x42, 0x00}, true, false, false, L"AB", 6},
      {L"be.txt", {0xFE, 0xFF, 0x00, 0x41, 0x00, 0x42}, true, false, false, L"AB", 7},
      {L"bom8.txt", {0xEF, 0xBB, 0xBF, 0x61}, true, false, false, L"a", 4},
      {L"u8.txt", {0x61, 0xC3, 0xA9}, true, false, false, L"a\u00E9", 3},
      {L"high.txt", {0x61, 0xC3, 0xA9}, false, false, true, L"a\u00C3\u00A9", 2},
      {L"plain.txt", {0x61, 0xC3, 0xA9}, false, false, false, L"a\u00C3\u00A9", 1},
      {L"ascii.txt", Ascii("hello"), true, false, false, L"hello", 1},
      {L"wide.txt", Utf16LeNoBom("hello world"), true, true, false, L"hello world", 5},
      {L"wide.bin", Utf16LeNoBom("hello world"), true, true, false, nullptr, 8},
      {L"short.txt", Utf16LeNoBom("hello"), true, false, false, nullptr, 1},
  };
  for (const auto& c : cases) {
    nv::ReadTextOptions opt;
    opt.checkBomlessUtf8 = c.checkBomless;
    opt.detectBinary = c.detectBinary;
    opt.detectHighBytes = c.detectHighBytes;
    Detected d = Read(WriteFixture(c.name, c.bytes), opt);
    if (c.text) EXPECT_EQ(d.text, c.text) << c.name;
    EXPECT_EQ(d.type, c.type) << c.name;
  }
}

TEST(ReadTextFile, EmptyOneByteMissingAndPreset) {
  Detected empty = Read(WriteFixture(L"empty.txt", {}));
  EXPECT_EQ(empty.text, L"");
  EXPECT_EQ(empty.type, 0);
  Detected one = Read(WriteFixture(L"one.txt", {0x41}));
  EXPECT_EQ(one.text, L"A");
  EXPECT_EQ(one.type, 0) << "no detection for a single byte";

  nv::ReadTextResult r;
  r.text = L"untouched";
  EXPECT_FALSE(nv::ReadTextFile(nvtest::ScratchDir() + L"\\missing.txt", r));
  EXPECT_EQ(r.lastError, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(r.errorText.substr(0, 3), L"2: ");
  EXPECT_EQ(r.text, L"untouched");

  std::wstring preset = L"given";
  nv::ReadTextOptions opt;
  opt.presetText = &preset;
  nv::ReadTextResult p;
  EXPECT_TRUE(nv::ReadTextFile(L"Z:\\no\\such", p, opt));
  EXPECT_EQ(p.text, L"given");
}

TEST(ReadTextFile, BoundsAndStartPositions) {
  ByteBuffer hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(static_cast<uint8_t>('a' + i % 26));
  std::wstring path = WriteFixture(L"hundred.txt", hundred);
  nv::ReadTextOptions opt;
  opt.start = -10;
  EXPECT_EQ(Read(path, opt).text.size(), 11u);
  opt.start = 91;
  EXPECT_EQ(Read(path, opt).text, L"mnopqrstuv");
  opt.start = 101;
  EXPECT_EQ(Read(path, opt).text, L"");
  opt.start = 1;
  opt.maxBytes = 40;
  EXPECT_EQ(Read(path, opt).text.size(), 40u);
  nv::settings::MaxBytesFileRead = 25;
  EXPECT_EQ(Read(path, opt).text.size(), 25u);
  nv::settings::MaxBytesFileRead = 0;

  // From a later position the mark test looks at the file's first two bytes.
  std::wstring le = WriteFixture(L"le2.txt", {0xFF, 0xFE, 0x41, 0x00, 0x42, 0x00});
  opt = {};
  opt.start = 3;
  Detected d = Read(le, opt);
  EXPECT_EQ(d.text, L"AB");
  EXPECT_EQ(d.type, 6);
}

TEST(ReadTextFile, UsesAndKeepsCallersHandle) {
  std::wstring path = WriteFixture(L"handle.txt", Ascii("abc"));
  nv::UniqueFile f(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  nv::ReadTextOptions opt;
  opt.handle = f.get();
  EXPECT_EQ(Read(L"ignored", opt).text, L"abc");
  DWORD flags;
  EXPECT_TRUE(::GetHandleInformation(f.get(), &flags)) << "the caller's handle stays open";
}

TEST(ReadAtOffset, ReportsFailedSeekAndReadNotSuccess) {
  std::wstring path = WriteFixture(L"seek.txt", Ascii("abcdef"));
  nv::UniqueFile f(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  uint8_t buf[8] = {};
  DWORD count = 4, err = 0;
  EXPECT_TRUE(nv::ReadAtOffset(f.get(), 5, count, buf, err));
  EXPECT_EQ(count, 2u) << "a short read gives the bytes that arrived";
  count = 4;
  EXPECT_FALSE(nv::ReadAtOffset(f.get(), -5, count, buf, err));
  EXPECT_EQ(count, 0u);
  EXPECT_NE(err, 0u);
  count = 4;
  EXPECT_FALSE(nv::ReadAtOffset(INVALID_HANDLE_VALUE, 1, count, buf, err));
  // A handle that may read the size but not the data: the read fails.
  nv::UniqueFile attrsOnly(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(attrsOnly);
  nv::ReadTextOptions opt;
  opt.handle = attrsOnly.get();
  nv::ReadTextResult r;
  EXPECT_FALSE(nv::ReadTextFile(L"", r, opt)) << "a failed read is an error, not empty text";
  EXPECT_EQ(r.lastError, static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST(ByteHelpers, Utf8ValidityAndConversions) {
  struct Case {
    ByteBuffer bytes;
    bool truncatedOk, expected;
  };
  const Case cases[] = {
      {Ascii("plain"), false, false},
      {{0x61, 0xC3, 0xA9}, false, true},
      {{0x80}, false, false},
      {{0xC3, 0x41}, false, false},
      {{0xFE}, false, false},
      {{0xF8, 0x80, 0x80, 0x80, 0x80}, false, true},
      {{0xC0, 0x80}, false, true},
      {{0x61, 0xC3}, false, false},
      {{0x61, 0xC3}, true, true},
  };
  for (const auto& c : cases) EXPECT_EQ(nv::IsUtf8Bytes(c.bytes, 0, c.truncatedOk), c.expected);
  EXPECT_EQ(nv::BytesToLatin1Text({0x41, 0xE9}), L"A\u00E9");
  ByteBuffer b{1, 2, 3};
  nv::SwapBytePairs(b, 2);
  EXPECT_EQ(b, (ByteBuffer{2, 1, 3}));
  EXPECT_EQ(nv::BytesToByteString({0x41, 0x00, 0x42}).size(), 2u) << "an odd byte is kept";
  EXPECT_EQ(nv::BytesToText({0xEF, 0xBB, 0xBF, 0x61}, CP_UTF8), L"a");
  nv::OsIsVistaOrLater = false;
  EXPECT_EQ(nv::BytesToText({0xEF, 0xBB, 0xBF, 0x61}, CP_UTF8), L"\xFEFF" L"a") << "older systems keep the mark";
  nv::OsIsVistaOrLater = true;
  std::wstring t = L"\xFEFFx";
  bool stripped = false;
  nv::StripBOM(t, stripped);
  EXPECT_EQ(t, L"x");
  EXPECT_TRUE(stripped);
  EXPECT_FALSE(nv::IsMostlyHighBytes({0x80, 0x41}, true));
  EXPECT_TRUE(nv::IsMostlyHighBytes({0x80, 0x81, 0x41}, true));
  EXPECT_FALSE(nv::HasLowControlBytes({0x09, 0x0A, 0x0D}, true));
}

TEST(TitleCase, Table) {
  struct Case {
    const wchar_t* text;
    bool keepOther, useExceptions;
    const wchar_t *lower, *keep, *expected;
  };
  const Case cases[] = {
      {L"the quick brown fox", false, false, L"", L"", L"The Quick Brown Fox"},
      {L"the lord of the rings", false, true, L"the;of", L"-", L"The Lord of the Rings"},
      {L"a tale of", false, true, L"of", L"-", L"A Tale Of"},
      {L"part one: a new start", false, true, L"a", L"-", L"Part One: A New Start"},
      {L"mcDONALD", true, false, L"", L"", L"McDONALD"},
      {L"IBM and ibm", false, true, L"x", L"IBM", L"IBM And Ibm"},
      {L"my_file-name (2).txt", false, false, L"", L"", L"My_File-Name (2).Txt"},
      {L"", false, true, L"", L"", L""},
      {L"  lead", false, false, L"", L"", L"  Lead"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nv::ToTitleCase(c.text, c.keepOther, c.useExceptions, c.lower, c.keep), c.expected) << c.text;
  std::vector<nv::TitleToken> tokens;
  EXPECT_EQ(nv::SplitTitleTokens(L"  lead", tokens), 2);
  EXPECT_EQ(tokens[0].wordLength, 0);
}

TEST(SmallHelpers, PadLogFlagsAndBomKind) {
  EXPECT_EQ(nv::PadNumber(3, 7), L"007");
  EXPECT_EQ(nv::PadNumber(2, 123), L"123");
  EXPECT_FALSE(nv::IsLogToFileFlag(0));
  nv::LogCategoriesExtra = 4;
  EXPECT_TRUE(nv::IsLogToFileFlag(6));
  EXPECT_FALSE(nv::IsLogToFileFlag(8));
  nv::LogCategoriesExtra = 0;
  nv::general::LogToFile = 8;
  EXPECT_TRUE(nv::IsLogToFileFlag(8));
  nv::general::LogToFile = 0;
  nv::BomKind kind = nv::BomKind::Utf8;
  EXPECT_TRUE(nv::GetFileBomKind(WriteFixture(L"bomle.txt", {0xFF, 0xFE, 0x41, 0x00}), kind));
  EXPECT_EQ(kind, nv::BomKind::Utf16Le);
  EXPECT_FALSE(nv::GetFileBomKind(WriteFixture(L"bom8b.txt", {0xEF, 0xBB, 0xBF, 0x41}), kind));
  EXPECT_FALSE(nv::GetUserNameCached().empty());
}

}  // namespace

namespace {

TEST(ReadTextFile, WaitsForALockedFileOnlyWhenAsked) {
  std::wstring path = WriteFixture(L"locked.txt", Ascii("abc"));
  nv::UniqueFile lock(::CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(lock);
  nv::ReadTextResult r;
  EXPECT_FALSE(nv::ReadTextFile(path, r));
  EXPECT_EQ(r.lastError, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  // Released by another thread while the reader waits.
  std::thread releaser([&lock] {
    ::Sleep(150);
    lock.reset();
  });
  nv::ReadTextOptions opt;
  opt.openTimeoutMs = 5000;
  EXPECT_TRUE(nv::ReadTextFile(path, r, opt)) << r.errorText;
  EXPECT_EQ(r.text, L"abc");
  releaser.join();
}

}  // namespace
