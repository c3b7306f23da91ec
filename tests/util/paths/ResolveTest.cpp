#include "util/paths/LocationSwitches.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathPatterns.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"

#include "SettingsReset.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

class Resolve : public ::testing::Test {
protected:
  void SetUp() override {
    ResetSpecialFolders();
    PortableDevices().clear();
    test::ResetLocationSettings();
    AppPath = L"C:\\App\\";
    DataPath = L"C:\\AppData\\";
  }
};

TEST_F(Resolve, RelativeAndDotDotForms) {
  const std::wstring pc = SpecialNs(kSfThisPC);
  struct { const wchar_t* path; const wchar_t* base; std::wstring want; bool combined; } cases[] = {
      {L"Tools\\x.exe", L"", L"C:\\App\\Tools\\x.exe", true},
      {L"..\\Data", L"C:\\App\\", L"C:\\Data", true},
      {L"?:\\Tools", L"D:\\App\\", L"D:\\Tools", false},
      {L"?:\\Tools", L"\\\\srv\\share\\App\\", L"\\\\srv\\share\\Tools", false},
      {L"C:\\a\\b\\..", L"", L"C:\\a", false},
      {L"C:\\..", L"", pc, false},
      {L"C:\\a\\..\\b", L"", L"C:\\b", false},
      {L"C:\\a\\.\\b\\..\\..\\c", L"", L"C:\\c", false},
      {L"\"C:\\a\\..\\b\"", L"", L"\"C:\\a\\..\\b\"", false},
      {L"http://h/a/../b", L"", L"http://h/a/../b", false},
      {L"vi:x\\..", L"", L"vi:x\\..", false},
      {L"paper:Projects", L"", L"paper:Projects", false},
      {L"name:stream", L"C:\\App\\", L"name:stream", false},
      {L"\\sub", L"D:\\x\\", L"D:\\sub", true},
  };
  for (auto& c : cases) {
    bool combined = false;
    EXPECT_EQ(ResolvePath(c.path, c.base, &combined), c.want) << c.path;
    EXPECT_EQ(combined, c.combined) << c.path;
  }
  EXPECT_EQ(ResolvePath(pc), pc);
  EXPECT_EQ(ResolvePath(L"a\\..\\b", NoResolveBase()), L"a\\..\\b");
  EXPECT_EQ(ResolvePath(L"srv", SpecialNs(kSfNetwork)), L"\\\\srv");
  EXPECT_EQ(ResolvePath(L"", L"D:\\Base\\"), L"D:\\Base\\");
}

TEST_F(Resolve, JoinAndFullPath) {
  EXPECT_EQ(JoinLocation(L"C:\\a", L"b"), L"C:\\ab");  // the caller adds the separator
  EXPECT_EQ(JoinLocation(L"C:\\a\\", L".."), L"C:\\");
  EXPECT_EQ(JoinLocation(L"D:\\", L".."), SpecialNs(kSfThisPC));
  EXPECT_EQ(GetFullPath(L"C:\\x\\name."), L"C:\\x\\name.");
  // Far beyond 260 characters: nothing may be cut or lost.
  std::wstring longPath = L"C:\\";
  for (int i = 0; i < 40; ++i) longPath += L"folder" + std::to_wstring(i) + L"\\";
  longPath += L"file.txt";
  ASSERT_GT(longPath.size(), 300u);
  EXPECT_EQ(GetFullPath(longPath + L"\\..\\file2.txt"), longPath.substr(0, longPath.size() - 8) + L"file2.txt");
}

TEST_F(Resolve, PaperFolderFile) {
  EXPECT_EQ(PaperFolderFile(L"paper:Projects"), L"C:\\AppData\\Paper\\Projects.txt");
  EXPECT_EQ(PaperFolderFile(L"D:\\lists\\X.TXT"), L"D:\\lists\\X.TXT");
}

TEST_F(Resolve, Switches) {
  struct {
    const wchar_t* in; bool handle; bool has; const wchar_t* loc; const wchar_t* sw; const wchar_t* val;
    const wchar_t* comment; int mode;
  } cases[] = {
      {L"C:\\Data", true, false, L"C:\\Data", L"", L"", L"", -1},
      {L"C:\\Data /flat", true, true, L"C:\\Data", L"flat", L"", L"", 0},
      {L"C:\\Data /flatfiles /x", true, true, L"C:\\Data", L"flatfiles /x", L"", L"", 1},
      {L"/flatdirs", true, true, L"", L"flatdirs", L"", L"", 2},
      {L"C:\\Data /FLATNOEMPTY", true, true, L"C:\\Data", L"FLATNOEMPTY", L"", L"", 3},
      {L"C:\\Data /sel:C:\\Temp", true, true, L"C:\\Data", L"sel:C:\\Temp", L"", L"", -1},
      {L"C:\\Data /name:{:date}", true, true, L"C:\\Data", L"name:{:date}", L"", L"", -1},
      {L"C:\\Data /flat:files //old view", true, true, L"C:\\Data", L"flat", L"files", L" //old view", -1},
      {L"C:\\Data //old view", true, false, L"C:\\Data", L"", L"", L" //old view", -1},
      {L"C:\\Data//note", false, false, L"C:\\Data//note", L"", L"", L"", -1},
      {L"C:\\My /Docs", true, true, L"C:\\My", L"Docs", L"", L"", -1},
      {L"C:\\Data /x:flat", true, true, L"C:\\Data", L"x", L"flat", L"", 0},
      {L"C:\\Data /x:\"a:b\"", true, true, L"C:\\Data", L"x", L"\"a:b\"", L"", -1},
  };
  for (auto& c : cases) {
    std::wstring loc = c.in, sw = L"junk", val = L"junk", comment = L"junk";
    EXPECT_EQ(ParseLocationSwitches(loc, sw, val, comment, c.handle), c.has) << c.in;
    EXPECT_EQ(loc, c.loc) << c.in;
    EXPECT_EQ(sw, c.sw) << c.in;
    EXPECT_EQ(val, c.val) << c.in;
    EXPECT_EQ(comment, c.comment) << c.in;
    FlatViewMode mode = static_cast<FlatViewMode>(42);
    EXPECT_EQ(GetLocationFlatMode(c.in, mode), c.mode != -1 && c.handle) << c.in;
  }
  EXPECT_EQ(FlatModeFromSwitches(L""), kFlatNone);
  EXPECT_EQ(FlatModeFromSwitches(L"flatland"), kFlat);
}

TEST_F(Resolve, PathPatterns) {
  struct {
    const wchar_t* in; bool keep; bool bars; const wchar_t* folder; const wchar_t* pattern; bool q; bool b;
  } cases[] = {
      {L"C:\\Temp?*.txt", false, true, L"C:\\Temp", L"*.txt", true, false},
      {L"C:\\Temp?*.txt", true, true, L"C:\\Temp", L"?*.txt", true, false},
      {L"C:\\Temp?", false, true, L"C:\\Temp", L"*", true, false},
      {L"?:\\Data?*.log", false, true, L"?:\\Data", L"*.log", true, false},
      {L"?:\\Data", false, true, L"?:\\Data", L"", false, false},
      {L"\\\\?\\C:\\Data?x", false, true, L"\\\\?\\C:\\Data", L"x", true, false},
      {L"C:\\Temp|*.txt|*.doc", false, true, L"C:\\Temp", L"*.txt|*.doc", false, true},
      {L"C:\\Temp|*.txt|*.doc", false, false, L"C:\\Temp|*.txt|*.doc", L"", false, false},
      {L"C:\\A?x|D:\\B", false, true, L"C:\\A", L"x|D:\\B", true, false},
      {L"C:\\A\\\"x|y\"", false, true, L"C:\\A\\\"x|y\"", L"", false, false},
  };
  for (auto& c : cases) {
    std::wstring pattern;
    bool q = true, b = true;
    EXPECT_EQ(SplitPathPattern(c.in, pattern, q, b, c.keep, c.bars), c.folder) << c.in;
    EXPECT_EQ(pattern, c.pattern) << c.in;
    EXPECT_EQ(q, c.q) << c.in;
    EXPECT_EQ(b, c.b) << c.in;
  }
  EXPECT_FALSE(HasQuestionWildcard(L"?:\\Data"));
  EXPECT_FALSE(IsPatternLocation(L"vi:x?y"));
  EXPECT_TRUE(IsPatternLocation(L"C:\\A|*.txt"));
  EXPECT_TRUE(HasEnvVarRef(L"%TEMP%\\x"));
  EXPECT_FALSE(HasEnvVarRef(L"100%"));
  EXPECT_FALSE(HasEnvVarRef(L"%%"));
  EXPECT_FALSE(HasEnvVarRef(L"%%a%"));
  EXPECT_EQ(EnvEntryAt(0), L"");
  EXPECT_EQ(EnvEntryAt(256), L"");
  EXPECT_NE(EnvEntryAt(1).find(L'='), std::wstring::npos);
}

}  // namespace
}  // namespace nv
