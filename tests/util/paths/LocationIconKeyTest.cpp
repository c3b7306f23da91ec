// The picture of a typed location: own-image keys, codes, the search and
// filter markers of its pattern split, and plain paths through the icon
// resolver (shell answers stubbed).
#include "util/paths/LocationIconKey.h"

#include "util/paths/IconIndexes.h"
#include "util/paths/LocationIcon.h"
#include "util/paths/LocationTables.h"
#include "util/text/TextCore.h"

#include "SettingsReset.h"

#include <gtest/gtest.h>

#include <map>

namespace nv {
namespace {

class LocationIconKey : public ::testing::Test {
protected:
  std::map<std::wstring, int> icons;  // lower-cased path -> icon
  void SetUp() override {
    ResetSpecialFolders();
    test::ResetLocationSettings();
    Places() = AppPlaces{};
    Places().folderIcon = 3;
    ResetLocationIconCaches();
    icons[L"c:\\temp"] = 7;
    icons[L"::{00000000-0000-0000-0000-000000000001}"] = 9;
    SetShellFileInfoQuery([this](const std::wstring& path, DWORD, SHFILEINFOW& info, UINT) -> DWORD_PTR {
      auto it = icons.find(LowerText(path));
      info.iIcon = it != icons.end() ? it->second : 0;
      return it != icons.end() ? 1 : 0;
    });
  }
  void TearDown() override { SetShellFileInfoQuery(nullptr); }
};

TEST_F(LocationIconKey, KeysCodesAndPatternMarkers) {
  struct Case {
    const wchar_t* location;
    const wchar_t* base;
    int32_t flags;
    int32_t result;
    const wchar_t* key;
    bool search, filter;
  };
  const Case cases[] = {
      {L"", L"", 0, -1, L"", false, false},
      {L"   ", L"", 0, -1, L"", false, false},
      {L"C:\\a||C:\\b", L"", 0, -1, L"dloc", false, false},
      {L"raf:x", L"", 0, -1, L"rapid", false, false},
      {L"RAF:x", L"", 0, -1, L"", false, false},  // the prefix is case-sensitive
      {L"vi:", L"", 0, -1, L"virtual", false, false},
      {L">>>name", L"", 0, -1, L"select", false, false},
      {L">name|", L"", 0, -1, L"jump", false, false},
      {L">name|more", L"", 0, -1, L"spot", false, false},
      {L">na>me", L"", 0, -1, L"spot", false, false},
      {L">name", L"", 0, -1, L"jump", false, false},
      {L">name", L"", kLocIconPlainPath, -1, L"", false, false},
      {L"@a=b", L"", 0, -1, L"heartred", false, false},
      {L"@\"a=b\"", L"", 0, -1, L"heartblue", false, false},
      {L"#", L"", 0, -5, L"", false, false},
      {L"-----> mru", L"", 0, -5, L"", false, false},
      {L"C:\\Temp?*.txt", L"", 0, -8, L"qns", true, false},
      {L"C:\\Temp?*.txt /flat", L"", 0, -6, L"flatview", true, false},
      {L"C:\\Temp|*.txt", L"", 0, 7, L"", false, true},  // the filter's folder gives the icon
      {L"C:\\Temp|*.txt", L"", kLocIconPlainPath, -5, L"", false, false},
      {L"|*.txt", L"", 0, -1, L"visualfilter", false, true},
      {L"|*.txt", L"C:\\Temp", 0, 7, L"", false, true},
      {L"a<b", L"", 0, -1, L"", false, false},
      {L"C:\\a;D:\\b", L"", 0, -5, L"", false, false},
      {L"  C:\\Temp  ", L"", kLocIconTrim, 7, L"", false, false},
      {L"C:\\nothing", L"", 0, -1, L"", false, false},
      {L"C:\\nothing", L"", kLocIconNoneCode, -7, L"", false, false},
      {L"*.<DIR>", L"", 0, 3, L"", false, false},
      {L"\"C:\\Temp\"", L"", 0, 7, L"", false, false},  // quotes go
      {L"file:///C:/Temp", L"", 0, 7, L"", false, false},
      {L"\\\\?\\C:\\Temp", L"", 0, 7, L"", false, false},
      {L"::{00000000-0000-0000-0000-000000000001}", L"", 0, 9, L"", false, false},
      {L"::goto C:\\", L"", 0, -1, L"script", false, false},
  };
  for (const Case& c : cases) {
    ResetLocationIconCaches();
    bool search = false, filter = false;
    std::wstring key = L"stale";
    EXPECT_EQ(GetLocationIcon(c.location, c.base, c.flags, search, filter, key), c.result) << c.location;
    EXPECT_EQ(key, c.key) << c.location;
    EXPECT_EQ(search, c.search) << c.location;
    EXPECT_EQ(filter, c.filter) << c.location;
  }
}

TEST_F(LocationIconKey, SpecialFoldersGiveTheirIconOrTheirOwnImage) {
  SpecialFolders()[kSfDocuments].iconIndex = 33;
  SpecialFolders()[kSfLinks].iconIndex = 0;
  SpecialFolders()[kSfLinks].imageKey = L"links";
  bool search = false, filter = false;
  std::wstring key;
  EXPECT_EQ(GetLocationIcon(SpecialNs(kSfDocuments), L"", 0, search, filter, key), 33);
  EXPECT_EQ(key, L"");
  EXPECT_EQ(GetLocationIcon(SpecialNs(kSfLinks) + L"?*.txt", L"", 0, search, filter, key), -1)
      << "the pattern is dropped before the table is asked";
  EXPECT_EQ(key, L"links");
}

}  // namespace
}  // namespace nv
