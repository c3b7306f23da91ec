#include "util/locations/ResolveLocation.h"
#include "util/paths/LocationTables.h"
#include "util/paths/LongPathCase.h"
#include "util/paths/NetworkObject.h"
#include "util/listing/LocationItems.h"

#include "testing/Harness.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// Program Files\Common Files\readme.txt and Users\Ann in the scratch folder.
class LongPathCaseTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    root_ = nvtest::ScratchDir() + L"\\Case";
    for (const wchar_t* d : {L"", L"\\Program Files", L"\\Program Files\\Common Files", L"\\Users", L"\\Users\\Ann"})
      ::CreateDirectoryW((root_ + d).c_str(), nullptr);
    ::CloseHandle(::CreateFileW((root_ + L"\\Program Files\\Common Files\\readme.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                                CREATE_ALWAYS, 0, nullptr));
  }
  static std::wstring Lower(std::wstring s) {
    for (auto& c : s) c = static_cast<wchar_t>(::towlower(c));
    return s;
  }
  static std::wstring root_;
};
std::wstring LongPathCaseTest::root_;

// A share's server takes the spelling the network object keeps; an unknown
// server, or one that only shares a prefix, is left as typed.
TEST(LongPathCaseServers, ServerNamesTakeTheStoredSpelling) {
  ServerListStandIn net({L"\\\\FileSrv", L"\\\\Archive01"});
  NetworkObject* old = NetObject();
  NetObject() = &net;
  EXPECT_EQ(GetLongPathCase(L"\\\\filesrv\\Public\\x.txt", false, false, true), L"\\\\FileSrv\\Public\\x.txt");
  EXPECT_EQ(GetLongPathCase(L"\\\\ARCHIVE01\\d", false, false, true), L"\\\\Archive01\\d");
  EXPECT_EQ(GetLongPathCase(L"\\\\filesrv2\\p\\y", false, false, true), L"\\\\filesrv2\\p\\y");
  EXPECT_EQ(GetLongPathCase(L"\\\\other\\p\\y", false, false, true), L"\\\\other\\p\\y");
  NetObject() = old;
}

// Shares listed through the share seam are stored; a share root then takes
// that spelling (server included), a longer or unknown share does not.
TEST(LongPathCaseServers, ShareRootsTakeTheStoredShareSpelling) {
  ServerListStandIn net({L"\\\\FileSrv"});
  NetworkObject* old = NetObject();
  NetObject() = &net;
  auto saved = LocationListSeams().serverShares;
  LocationListSeams().serverShares = [](const std::wstring& server, uint32_t&) {
    return StringArray{server + L"\\Public", server + L"\\Team$"};
  };
  ASSERT_EQ(net.GetSharesByShell(L"\\\\FileSrv", true).size(), 2u);
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  };
  const Case cases[] = {
      {L"\\\\filesrv\\PUBLIC\\x.txt", L"\\\\FileSrv\\Public\\x.txt"},
      {L"\\\\FILESRV\\team$", L"\\\\FileSrv\\Team$"},
      {L"\\\\filesrv\\publicity\\y", L"\\\\FileSrv\\publicity\\y"},
      {L"\\\\other\\public", L"\\\\other\\public"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetLongPathCase(c.in, false, false, true), c.out) << c.in;
  net.AddShare(L"\\\\FileSrv\\PUBLIC");  // a later listing with another spelling wins
  EXPECT_EQ(net.StoredSharePath(L"\\\\filesrv\\public\\"), L"\\\\FileSrv\\PUBLIC");
  EXPECT_EQ(net.StoredShares().size(), 2u);
  LocationListSeams().serverShares = saved;
  NetObject() = old;
}

TEST_F(LongPathCaseTest, StoredSpellingAndWildcards) {
  struct Case {
    std::wstring in;
    bool addBackslash, keepRest;
    std::wstring out;
  };
  const std::wstring r = root_;
  const Case cases[] = {
      {Lower(r) + L"\\program files\\COMMON FILES", false, true, r + L"\\Program Files\\Common Files"},
      {Lower(r) + L"\\program files\\common files\\", false, true, r + L"\\Program Files\\Common Files\\"},
      {Lower(r) + L"\\program files", true, true, r + L"\\Program Files\\"},
      {r + L"\\Progra*\\Comm*", false, true, r + L"\\Program Files\\Common Files"},
      {r + L"\\Progra*\\Comm*\\READ*", false, true, r + L"\\Program Files\\Common Files\\readme.txt"},
      {r + L"\\program files\\common files\\README.TXT\\", false, true, r + L"\\Program Files\\Common Files\\readme.txt"},
      {Lower(r) + L"\\users\\ann\\missing\\x.txt", false, true, r + L"\\Users\\Ann\\missing\\x.txt"},
      {Lower(r) + L"\\users\\ann\\missing\\x.txt", false, false, r + L"\\Users\\Ann"},
      {Lower(r) + L"\\users\\ann\\missing\\", false, false, r + L"\\Users\\Ann\\"},
      {L"relative\\path", false, true, L"relative\\path"},
      {L"https://example.org/a", false, true, L"https:\\example.org\\a"},
      {L"", false, true, L""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetLongPathCase(c.in, c.addBackslash, false, c.keepRest), c.out) << c.in;
}

TEST_F(LongPathCaseTest, ResolveLocationLayers) {
  ResolveOptions o;
  o.starValue = L"D:\\Work\\";
  EXPECT_EQ(ResolveLocation(L"*", o), L"D:\\Work\\");
  EXPECT_EQ(ResolveLocation(L"\xFF0A", o), L"D:\\Work\\");  // full-width asterisk
  ResolveOptions empty;
  empty.emptyStaysEmpty = true;
  EXPECT_EQ(ResolveLocation(L"*", empty), L"");
  ResolveOptions all;
  all.mapSpecialRoots = all.stripTrailingBackslash = all.keepPattern = true;
  EXPECT_EQ(ResolveLocation(L"vi:Music\\", all), L"vi:Music\\");

  ResolveOptions strip;
  strip.stripTrailingBackslash = true;
  EXPECT_EQ(ResolveLocation(root_ + L"\\Users\\", strip), root_ + L"\\Users");
  ResolveOptions base;
  base.baseFolder = root_ + L"\\Users";
  EXPECT_EQ(ResolveLocation(L"..\\Program Files", base), root_ + L"\\Program Files");
  ResolveOptions wild;
  wild.resolveWildcards = true;
  EXPECT_EQ(ResolveLocation(root_ + L"\\Us*\\A*", wild), root_ + L"\\Users\\Ann");
  EXPECT_EQ(ResolveLocation(root_ + L"\\Us?rs", wild), root_ + L"\\Us?rs");  // "?" alone does not resolve

  ResolveOptions keep;
  keep.keepPattern = keep.emptyStaysEmpty = true;
  EXPECT_EQ(ResolveLocation(L"?*.txt", keep), L"?*.txt");
  EXPECT_EQ(ResolveLocation(root_ + L"\\Users?*.txt", keep), root_ + L"\\Users?*.txt");

  ResetSpecialFolders();
  SpecialFolders()[kSfDesktop].fsPath = root_ + L"\\Users\\Ann";
  ResolveOptions map;
  map.mapSpecialRoots = true;
  EXPECT_EQ(ResolveLocation(SpecialNs(kSfDesktop) + L"\\x", map), root_ + L"\\Users\\Ann\\x");
  ResetSpecialFolders();
}

}  // namespace
}  // namespace nv
