#include "panes/list/core/RenameRules.h"
#include "platform/Win.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <string>

namespace nv {
namespace {

std::wstring MakeFolder(const std::wstring& name) {
  const std::wstring dir = nvtest::ScratchDir() + L"\\" + name + L"\\";
  ::CreateDirectoryW(dir.c_str(), nullptr);
  return dir;
}

void WriteFile(const std::wstring& path, const char* text) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  ::WriteFile(h, text, static_cast<DWORD>(strlen(text)), &written, nullptr);
  ::CloseHandle(h);
}

std::string ReadFile(const std::wstring& path) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "<missing>";
  char buf[256] = {};
  DWORD read = 0;
  ::ReadFile(h, buf, sizeof buf - 1, &read, nullptr);
  ::CloseHandle(h);
  return std::string(buf, read);
}

TEST(RenameHint, VerdictsInOrder) {
  const std::wstring folder = MakeFolder(L"hint");
  WriteFile(folder + L"taken.txt", "x");
  WriteFile(folder + L"notes.md", "x");
  struct Case {
    const wchar_t* box;
    const wchar_t* hiddenExt;
    bool allowMove;
    RenameVerdict want;
  } cases[] = {
      {L"", L"", false, RenameVerdict::Invalid},
      {L".", L"", false, RenameVerdict::Invalid},
      {L"..", L"", false, RenameVerdict::Invalid},
      {L"trailing.", L"", false, RenameVerdict::Invalid},
      {L"trailing ", L"", false, RenameVerdict::Invalid},
      {L"con", L"", false, RenameVerdict::Invalid},
      {L"LPT1.txt", L"", false, RenameVerdict::Invalid},
      {L"bell\x07", L"", false, RenameVerdict::Invalid},
      {L"a?b", L"", false, RenameVerdict::Invalid},
      {L"sub\\x.txt", L"", false, RenameVerdict::Invalid},  // no moves allowed
      {L"sub\\x.txt", L"", true, RenameVerdict::Move},
      {L"..\\up.txt", L"", true, RenameVerdict::Move},
      {L"sub\\x?.txt", L"", true, RenameVerdict::Invalid},
      {L"sub\\..\\nul\\x", L"", true, RenameVerdict::Invalid},
      {L"notes.md", L"", false, RenameVerdict::Unchanged},
      {L"NOTES.md", L"", false, RenameVerdict::Capitalisation},
      {L"taken.txt", L"", false, RenameVerdict::Taken},
      {L"taken", L".txt", false, RenameVerdict::Taken},  // the hidden extension counts
      {L"fresh.txt", L"", false, RenameVerdict::Available},
  };
  for (const Case& c : cases) {
    RenameHintInput in{c.box, c.hiddenExt, L"notes.md", folder, c.allowMove, false};
    EXPECT_EQ(ValidateRenameName(in, true).verdict, c.want) << "box=" << std::string(c.box, c.box + wcslen(c.box));
  }
}

TEST(RenameHint, LengthIsAlwaysCheckedAndShownOnRequest) {
  const std::wstring folder = L"C:\\some\\folder\\";
  RenameHintInput in{std::wstring(250, L'a'), L"", L"old", folder, false, false};
  EXPECT_EQ(ValidateRenameName(in, false).verdict, RenameVerdict::TooLong);
  const RenameHint h = ValidateRenameName(in, true);
  EXPECT_EQ(h.verdict, RenameVerdict::TooLong);
  EXPECT_EQ(h.info, L"250 (265)");
  EXPECT_EQ(h.back, 0x3542D9u);

  RenameHintInput shortName{L"ten chars!", L".txt", L"old", L"C:\\a\\b\\c\\", false, false};
  EXPECT_EQ(ValidateRenameName(shortName, true).info, L".txt  14 (23)");
}

TEST(RenameCommit, CommittedNameTrimsBlanks) {
  EXPECT_EQ(CommittedName(L"  name  ", L"", false), L"name");
  EXPECT_EQ(CommittedName(L"  name  ", L".txt", true), L"  name.txt");
  EXPECT_EQ(CommittedName(L"   ", L"", false), L"");
}

TEST(RenameOnDisk, NeverLosesTheTargetBeforeTheRenameCanSucceed) {
  const std::wstring folder = MakeFolder(L"disk");
  WriteFile(folder + L"a.txt", "A");
  WriteFile(folder + L"b.txt", "B");
  ::CreateDirectoryW((folder + L"dir").c_str(), nullptr);

  // Without replace a collision changes nothing.
  EXPECT_EQ(RenameOnDisk(folder + L"a.txt", folder + L"b.txt", false), static_cast<std::uint32_t>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(ReadFile(folder + L"a.txt"), "A");
  EXPECT_EQ(ReadFile(folder + L"b.txt"), "B");

  // A folder is never replaced, not even when asked.
  EXPECT_NE(RenameOnDisk(folder + L"a.txt", folder + L"dir", true), 0u);
  EXPECT_NE(::GetFileAttributesW((folder + L"dir").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ReadFile(folder + L"a.txt"), "A");

  // A missing source leaves the target alone even with replace.
  EXPECT_NE(RenameOnDisk(folder + L"gone.txt", folder + L"b.txt", true), 0u);
  EXPECT_EQ(ReadFile(folder + L"b.txt"), "B");

  // Replace swaps the file in one step.
  EXPECT_EQ(RenameOnDisk(folder + L"a.txt", folder + L"b.txt", true), 0u);
  EXPECT_EQ(ReadFile(folder + L"b.txt"), "A");
  EXPECT_EQ(ReadFile(folder + L"a.txt"), "<missing>");

  // A change of capitalisation is no collision.
  EXPECT_EQ(RenameOnDisk(folder + L"b.txt", folder + L"B.TXT", false), 0u);
  WIN32_FIND_DATAW fd;
  HANDLE f = ::FindFirstFileW((folder + L"b.txt").c_str(), &fd);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  ::FindClose(f);
  EXPECT_STREQ(fd.cFileName, L"B.TXT");
}

TEST(RenameDrive, RootOfADriveEntry) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"C:", L"C:\\"}, {L"d:\\", L"d:\\"}, {L"Local Disk (C:)", L"C:\\"}, {L"Backup (E:)", L"E:\\"},
      {L"C:\\Windows", L""}, {L"Photos", L""}, {L"(1:)", L""}, {L"", L""},
  };
  for (const auto& [entry, root] : cases) EXPECT_EQ(DriveRootOf(entry), root);
}

}  // namespace
}  // namespace nv
