#include "FakeShell.h"
#include "util/paths/PathText.h"
#include "util/props/ShellColumns.h"
#include "util/props/ShellDetails.h"
#include "util/props/ShellProperty.h"
#include "util/props/ShellText.h"

#include <gtest/gtest.h>

namespace nv {
namespace {
using nvtest::FakeFolder;
using props::ProgramFolder;

using nvtest::FakeItem;

Variant DoubleArray(std::initializer_list<double> values) {
  Variant v;
  SAFEARRAY* sa = ::SafeArrayCreateVector(VT_R8, 0, static_cast<ULONG>(values.size()));
  LONG i = 0;
  for (double d : values) { ::SafeArrayPutElement(sa, &i, &d); ++i; }
  v.put()->vt = VT_ARRAY | VT_R8;
  v.get()->parray = sa;
  return v;
}

Variant ByteArray(const char* bytes, ULONG n) {
  Variant v;
  SAFEARRAY* sa = ::SafeArrayCreateVector(VT_UI1, 0, n);
  void* data = nullptr;
  ::SafeArrayAccessData(sa, &data);
  memcpy(data, bytes, n);
  ::SafeArrayUnaccessData(sa);
  v.put()->vt = VT_ARRAY | VT_UI1;
  v.get()->parray = sa;
  return v;
}

Variant BoolValue(bool b) {
  Variant v;
  v.put()->vt = VT_BOOL;
  v.get()->boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

class ShellPropertyTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::wstring none;
    GetShellProperty(none, L"", 0);  // reset the cache
    ResetShellColumnsForTesting();
    ResetFolderDetailNamesForTesting();
    ShellPropertySettings() = ShellPropertyOptions{};
    std::vector<std::wstring> titles(40);
    titles[0] = L"Name";
    titles[27] = L"Length";
    titles[31] = L"Dimensions";
    FakeFolder& music = shell.folders[L"C:\\Music"];
    music.titles = titles;
    music.items[L"a.mp3"].columns = {{0, L"a.mp3"}, {1, L"3 KB"}, {27, L"00:03:10"}, {20, L"Ann; Ann"},
                                     {21, L"Ann; Bob"}, {39, L"untitled column"}, {5, L"x\u202Ey"}};
    music.items[L"a.txt"].columns = {{0, L"a.txt"}, {27, L"00:01:00"}};
    music.items[L"p.png"].columns = {{31, L"1920 x 1080"}};
    music.items[L"a.mp3"].properties[L"System.Values"] = DoubleArray({1.5, 2});
    music.items[L"a.mp3"].properties[L"System.Guid"] = ByteArray("ABC", 3);
    music.items[L"a.mp3"].properties[L"System.Flag"] = BoolValue(true);
    music.items[L"a.mp3"].properties[L"System.Title"] = Variant(std::wstring(L"Song"));
    music.items[L"a.txt"].failProperties = true;
    shell.folders[L"#17"].titles = {L"Drive name"};
    shell.folders[L"#17"].items[L"C:\\"].columns = {{0, L"Local Disk (C:)"}};
    // The program's folder, for the column-title table.
    shell.folders[L"PROGRAM"].titles = titles;
  }

  std::wstring Ask(const wchar_t* folder, const wchar_t* name, int index, const wchar_t* prop = L"",
                   bool label = false, const wchar_t* caption = L"", bool sortKey = false) {
    std::wstring f = folder;
    return GetShellProperty(f, name, index, prop, label, caption, sortKey);
  }

  nvtest::FakeShell shell;
};

TEST_F(ShellPropertyTest, CachesFolderAndItemBetweenColumns) {
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 0), L"a.mp3");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 1), L"3 KB");
  EXPECT_EQ(shell.nameSpaceCalls, 1);
  EXPECT_EQ(shell.parseCalls, 1);
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 0), L"a.mp3");  // the column of the last fetch: fetched afresh
  EXPECT_EQ(shell.parseCalls, 2);
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.txt", 0), L"a.txt");
  EXPECT_EQ(shell.parseCalls, 3);
  EXPECT_EQ(Ask(L"", L"", 0), L"");  // reset
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.txt", 1), L"");
  EXPECT_EQ(shell.nameSpaceCalls, 2);
  EXPECT_EQ(Ask(L"C:\\Nowhere\\", L"a.txt", 0), L"");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"missing.txt", 0), L"");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", -5), L"");  // located, nothing asked
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", -3), L"");
}

TEST_F(ShellPropertyTest, DriveRootGoesThroughTheDrivesFolder) {
  shell.folders[L"C:"].items[L"boot.ini"].columns = {{0, L"boot.ini"}};
  EXPECT_EQ(Ask(L"C:\\", L"", 0, L"", true), L"Drive name: Local Disk (C:)");
  EXPECT_EQ(Ask(L"C:\\", L"boot.ini", 0), L"boot.ini");  // an item of the root, not of the drives folder
  EXPECT_EQ(Ask(L"C:\\", L"", 0), L"Local Disk (C:)");
}

TEST_F(ShellPropertyTest, MediaAndImageColumnsOnlyForTheirGroups) {
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.txt", 27), L"");
  EXPECT_EQ(shell.detailCalls, 0);
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 27), L"00:03:10");
  ShellPropertySettings().audioCustomExtensions = L".txt.";
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.txt", 27), L"00:01:00");
}

TEST_F(ShellPropertyTest, RepeatedPartsCollapseOnWindows10) {
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 20), L"Ann; Ann");
  ShellPropertySettings().windows10OrLater = true;
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 20), L"Ann");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 21), L"Ann; Bob");
}

TEST_F(ShellPropertyTest, CaptionsSortKeysAndBidi) {
  shell.folders[StripTrailing(ProgramFolder(), L'\\')] = shell.folders[L"PROGRAM"];
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 0, L"", true), L"Name: a.mp3");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 39, L"", true), L"#39: untitled column");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 0, L"", true, L"File "), L"File a.mp3");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 30, L"", true), L"");  // no value, no caption
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", 5), L"xy");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"p.png", 31, L"", false, L"", true), L"0002073600|1920 x 1080");
}

TEST_F(ShellPropertyTest, PropertiesByName) {
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", -2, L"System.Title"), L"Song");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", -2, L"System.Values"), L"1.5 2");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", -2, L"System.Guid"), L"ABC");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", -2, L"System.Flag"), L"True");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", -2, L"System.None"), L"");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", -2, L"System.Title", true), L"System.Title: Song");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", -2, L"System.Title", true, L"Title: "), L"Title: Song");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", -2, L"System.Title", true, L"Title"), L"Title: Song");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.txt", -2, L"System.Title"), L"[UnknownType]");
  EXPECT_EQ(Ask(L"C:\\Music\\", L"a.mp3", -2, L""), L"");
  EXPECT_EQ(shell.verbs, std::vector<std::wstring>{L"properties"});
}

}  // namespace
}  // namespace nv
