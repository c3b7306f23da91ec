#include "platform/Win.h"
#include "util/dates/DateCore.h"
#include "util/listing/CustomColumns.h"

#include <cwchar>

#include <gtest/gtest.h>

namespace {

using nv::CustomColumnDefinition;

class CustomColumns : public ::testing::Test {
protected:
  void SetUp() override {
    nv::ResetCustomColumnSeams();
    auto& s = nv::CustomColumnSeams();
    s.shellProperty = [](const std::wstring&, const std::wstring& name, int32_t p, bool) {
      return L"prop" + std::to_wstring(p) + L":" + name;
    };
    s.resolveTemplate = [](const std::wstring& t, const std::wstring& item) { return t + L"=" + item; };
    s.runScript = [this](const std::wstring& code, bool scriptText) {
      ran = code + (scriptText ? L"|text" : L"|command");
      return script;
    };
    table().assign(nv::kCustomColumnCount, {});
  }
  void TearDown() override {
    nv::ResetCustomColumnSeams();
    table().assign(nv::kCustomColumnCount, {});
  }
  static std::vector<CustomColumnDefinition>& table() { return nv::CustomColumnTable(); }
  std::wstring Value(int32_t col, const std::wstring& name, bool isFolder, int32_t occasion, bool maySkip = false) {
    return nv::CustomColumnValue(col, L"C:\\f\\", name, isFolder, occasion, maySkip, status, false, false);
  }
  std::wstring ran;
  nv::ColumnScriptOutcome script;
  int32_t status = 0;
};

TEST_F(CustomColumns, TriggersDeferUntilDue) {
  table()[0] = {L"", nv::kCcProperty, 0, nv::kCcClick, nv::kCcFilesAndFolders, L"x", 5};
  table()[1] = {L"", nv::kCcProperty, 0, nv::kCcList, nv::kCcFilesAndFolders, L"x", 5};
  EXPECT_EQ(nv::DeferredValue(2), Value(0, L"a.txt", false, 2));
  EXPECT_TRUE(nv::IsDeferredValue(Value(0, L"a.txt", false, 0)));
  EXPECT_EQ(L"prop5:a.txt", Value(0, L"a.txt", false, -1));
  EXPECT_EQ(std::wstring(L"\x07\x08") + L"1", Value(1, L"a.txt", false, 0));
  EXPECT_EQ(L"prop5:a.txt", Value(1, L"a.txt", false, 1));
  table()[1].propertyNumber = -1;  // names no known property
  EXPECT_EQ(L"", Value(1, L"a.txt", false, 1));
}

TEST_F(CustomColumns, ItemTypeFilterAndMixedMembers) {
  table()[0] = {L"", nv::kCcTemplate, 0, nv::kCcBrowse, nv::kCcFolders, L"dirs"};
  table()[1] = {L"", nv::kCcTemplate, 0, nv::kCcBrowse, nv::kCcFilesAndFolders, L"any"};
  table()[2] = {L"", nv::kCcMixed, 0, nv::kCcBrowse, nv::kCcFilesAndFolders, L"", -1, {}, {}, {0, 1}};
  EXPECT_EQ(L"any=C:\\f\\a.txt", Value(2, L"a.txt", false, 0));
  EXPECT_EQ(L"dirs=C:\\f\\Sub", Value(2, L"Sub", true, 0));
  EXPECT_EQ(L"", Value(0, L"a.txt", false, 0));

  // A lone negated pattern accepts everything it does not match.
  table()[3] = {L"", nv::kCcTemplate, 0, nv::kCcBrowse, nv::kCcFilesAndFolders, L"t", -1, {L"*.tmp"}, {true}};
  EXPECT_EQ(L"", Value(3, L"A.TMP", false, 0));
  EXPECT_EQ(L"t=C:\\f\\a.txt", Value(3, L"a.txt", false, 0));
  // Plain patterns: the first match accepts; none matching rejects.
  table()[4] = {L"", nv::kCcTemplate, 0, nv::kCcBrowse, nv::kCcFilesAndFolders, L"t", -1, {L"*.jpg", L"*.png"},
                {false, false}};
  EXPECT_EQ(L"t=C:\\f\\b.PNG", Value(4, L"b.PNG", false, 0));
  EXPECT_EQ(L"", Value(4, L"b.gif", false, 0));
}

TEST_F(CustomColumns, ScriptsAndEsc) {
  table()[0] = {L"", nv::kCcScript, 0, nv::kCcBrowse, nv::kCcFilesAndFolders, L"flatten::echo 1;"};
  script.result = L"r";
  script.returned = true;
  EXPECT_EQ(L"r", Value(0, L"a", false, 0));
  EXPECT_EQ(L"echo 1;|text", ran);
  script.alternateResult = L"alt";
  EXPECT_EQ(L"alt", Value(0, L"a", false, 0));

  script = {};
  script.stopped = true;
  EXPECT_EQ(L"", Value(0, L"a", false, 0));
  EXPECT_EQ(1, status);

  status = 0;
  table()[1] = {L"", nv::kCcScript, 0, nv::kCcClick, nv::kCcFilesAndFolders, L"cmd"};
  script = {};
  EXPECT_EQ(L"", Value(1, L"a", false, -1));
  EXPECT_EQ(L"cmd|command", ran);
  EXPECT_EQ(2, status);

  nv::CustomColumnSeams().escPressed = [] { return true; };
  EXPECT_EQ(L"[Skipped by ESC]", Value(1, L"a", false, -1, true));
  table()[2] = {L"", nv::kCcScript, 0, nv::kCcBrowse, nv::kCcFiles, L"cmd"};
  EXPECT_EQ(L"", Value(2, L"dir", true, 0, true));  // not for folders: still empty
}

TEST_F(CustomColumns, AgeFormatShowsDatesAsAges) {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  SYSTEMTIME then;
  nv::DateToSystemTime(nv::SystemTimeToDateMs(now) - 1.5, then);
  wchar_t text[40];
  std::swprintf(text, 40, L"%04u-%02u-%02u %02u:%02u:%02u", then.wYear, then.wMonth, then.wDay, then.wHour,
                then.wMinute, then.wSecond);
  table()[0] = {L"", nv::kCcTemplate, nv::kCcFormatAge, nv::kCcBrowse, nv::kCcFilesAndFolders, text};
  nv::CustomColumnSeams().resolveTemplate = [](const std::wstring& t, const std::wstring&) { return t; };
  EXPECT_EQ(L"1 day  12 hrs", nv::CustomColumnValue(0, L"C:\\", L"a", false, 0, false, status, true, false));
  EXPECT_EQ(text, nv::CustomColumnValue(0, L"C:\\", L"a", false, 0, false, status, false, false));
}

}  // namespace
