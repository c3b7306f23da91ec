#include "app/access/AccessChecks.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "settings/GeneralVars.h"
#include "settings/keys/SettingVars.h"
#include "Fixture.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {
std::vector<AccessNotice> g_notices;
void Capture(const AccessNotice& n) { g_notices.push_back(n); }

void ResetAdmin() {
  ProfileFlags = DevMode = TagFlags = 0;
  AllowedDirsList.clear(); AllowedDirsMapped.clear(); DisallowedDirsList.clear(); DisallowedDirsMapped.clear();
  DisallowedDirsExceptList.clear(); RejectedExceptPatterns.clear();
  AllowedDirsCount = DisallowedDirsCount = DisallowedDirsExceptCount = 0;
  DisallowedOperations = DisabledFeatures = AccessControlMask = AllowedDirsOn = AccessNoticeStyle = 0;
  LogfilePath.clear();
  general::ModulesOff = 0; ForcedModulesOff = ModulesOffNow = 0;
  general::ACMessageStatusBar = 0;
  settings::FilenamesCaseSensitive = 0;
  StartMode = 0;
}

struct AdminTest : ::testing::Test {
  void SetUp() override {
    ResetAdmin();
    AppPath = apptest::NewFolder(L"admin");
    g_notices.clear();
    SetAccessNoticeSink(&Capture);
  }
  void TearDown() override {
    SetAccessNoticeSink(nullptr);
    ResetAdmin();
  }
  void Admin(const std::string& text) { apptest::WriteFile(AppPath + L"Admin.ini", text); }
};
}  // namespace

TEST_F(AdminTest, NoFileReadsNothing) {
  TagDatSafeSave = 0;
  EXPECT_FALSE(ReadAdminFile());
  EXPECT_EQ(AccessControlMask, 0);
  EXPECT_EQ(TagDatSafeSave, 1);
  EXPECT_TRUE(IsLocationAllowed(L"C:\\anything"));
}

TEST_F(AdminTest, ReadsSectionsThroughARedirect) {
  std::wstring other = AppPath + L"other.ini";
  std::string redirect(other.begin(), other.end());
  Admin("[Redirect]\r\nPath=" + redirect + "\r\n[Settings]\r\nProfile=1\r\n");
  apptest::WriteFile(other,
                     "[Settings]\r\nProfile=8192\r\n"
                     "[AccessControl]\r\nAllowedDirs=C:\\Data|\"D:\\My Files\"||\r\n"
                     "DisallowedDirsExcept=C:\\Temp|C:\\Work|c:\\bad[x\r\nTagsFlags=3\r\n"
                     "DisallowedOperations=9\r\n"
                     "[UniversalLocalMapping]\r\nCount=2\r\nULM2=X:\\>\\\\server\\share\\\r\n"
                     "[Paths]\r\nLogfilePath=" + std::string(redirect.begin(), redirect.end() - 9) + "nope\\deeper\\logs\r\n");
  EXPECT_TRUE(ReadAdminFile());
  EXPECT_EQ(AdminIniPath, other);
  EXPECT_EQ(ProfileFlags, 8192);
  EXPECT_TRUE(IsReadOnlyStart());
  EXPECT_EQ(AllowedDirsList, (std::vector<std::wstring>{L"C:\\Data", L"D:\\My Files"}));
  EXPECT_EQ(AccessControlMask, 1 | 4 | 16);
  EXPECT_EQ(DisallowedDirsExceptList, (std::vector<std::wstring>{L"c:\\temp", L"c:\\work"}));
  EXPECT_EQ(RejectedExceptPatterns, (std::vector<std::wstring>{L"c:\\bad[x"}));
  EXPECT_EQ(TagFlags, 3);
  EXPECT_EQ(UlmFrom[2], L"X:\\");
  EXPECT_EQ(UlmTo[2], L"\\\\server\\share\\");
  EXPECT_EQ(LogfilePath, L"");  // its parent does not exist
}

TEST_F(AdminTest, PasswordSwitchesToTheAdministratorsProfile) {
  std::wstring md5 = Md5Hex(L"secret");
  ASSERT_EQ(md5.size(), 32u);
  std::string upper(md5.begin(), md5.end());
  for (char& c : upper) c = static_cast<char>(toupper(c));
  Admin("[Admin_AccessControl]\r\nPassword=" + upper + "\r\nProfile=5\r\n[Settings]\r\nProfile=7\r\n"
        "[Tags]\r\nTagFlags=1\r\n[AccessControl]\r\nTagsFlags=3\r\n");
  EXPECT_TRUE(ReadAdminFile(L"secret"));
  EXPECT_EQ(ProfileFlags, 5);
  EXPECT_TRUE(ReadAdminFile(L"wrong"));
  EXPECT_EQ(ProfileFlags, 7);
  EXPECT_EQ(TagFlags, 1);  // [Tags] gave it, so TagsFlags is not read
}

TEST_F(AdminTest, LocationsAreComparedInCanonicalForm) {
  std::wstring s = AppPath;  // an existing folder tree for long-name spelling
  ::CreateDirectoryW((s + L"Work").c_str(), nullptr);
  ::CreateDirectoryW((s + L"Work\\Private").c_str(), nullptr);
  ::CreateDirectoryW((s + L"Secret").c_str(), nullptr);
  std::string a(s.begin(), s.end());
  Admin("[AccessControl]\r\nAllowedDirs=" + a + "Work|" + a + "Secret\r\nDisallowedDirs=" + a + "Work\\Private|" + a +
        "Secret\r\nDisallowedDirsExcept=" + a + "secret\\pub*\r\n");
  ASSERT_TRUE(ReadAdminFile());
  struct Case { std::wstring path; bool allowed; } cases[] = {
      {s + L"Work\\A", true},
      {s + L"WORK\\a\\b.txt", true},
      {s + L"Workshop", false},
      {s + L"Work\\Private\\a", false},
      {s + L"Work\\.\\Private\\a", false},
      {s + L"Work\\Sub\\..\\Private", false},
      {s + L"Work\\..\\Other", false},
      {s + L"Work\\Private.\\a", false},
      {s + L"Work\\Private \\a", false},
      {L"\\\\?\\" + s + L"Work\\Private", false},
      {s.substr(0, 2) + L"/" + s.substr(3) + L"Work/Private/a", false},
      {s + L"SECRET\\Pub\\x.txt", true},
      {s + L"Secret\\Priv", false},
      {s + L"Secret\\Pub\\..\\Priv", false},
      {L"Work\\A", false},                // relative: cannot be put in canonical form
      {L"\\\\.\\" + s + L"Work\\A", false},  // device path
      {s + L"Work\\A|x", false},
      {s.substr(0, 3) + L"..\\..", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLocationAllowed(c.path), c.allowed) << std::string(c.path.begin(), c.path.end());
  EXPECT_FALSE(IsLocationAllowed(s + L"Work", false, true, false));  // an allowed root itself: exact-root mode
  EXPECT_TRUE(IsLocationAllowed(s + L"Work\\A", false, true, false));
  EXPECT_TRUE(IsLocationAllowed(s.substr(0, 3), false, false, true));  // above an allowed location
  EXPECT_FALSE(IsLocationAllowed(s + L"Other", false, false, true));
  settings::FilenamesCaseSensitive = 1;
  EXPECT_FALSE(IsLocationAllowed(s + L"WORK\\a"));
  settings::FilenamesCaseSensitive = 0;
  EXPECT_TRUE(g_notices.empty());
  EXPECT_FALSE(IsLocationAllowed(s + L"Work\\Private", true));
  ASSERT_EQ(g_notices.size(), 1u);
  EXPECT_EQ(g_notices[0].heading, L"Location not allowed.");
  EXPECT_NE(g_notices[0].text.find(s + L"Work\\Private"), std::wstring::npos);
  EXPECT_EQ(g_notices[0].picture, 8);
}

TEST_F(AdminTest, RenameOperationsAndFeatures) {
  AllowedDirsMapped = {L"C:\\Work"};
  AllowedDirsCount = 1;
  DisallowedOperations = 9;
  EXPECT_FALSE(IsRenameAllowed(L"C:\\Work\\", true));
  ASSERT_EQ(g_notices.size(), 1u);
  EXPECT_EQ(g_notices[0].heading, L"Rename not allowed.");
  EXPECT_FALSE(IsFileOpAllowed(kOpMove, true));
  EXPECT_EQ(g_notices.back().heading, L"Move is not allowed.");
  EXPECT_EQ(g_notices.back().text, L"You are not allowed to move items.");
  EXPECT_FALSE(IsFileOpAllowed(3, false));
  EXPECT_TRUE(IsFileOpAllowed(kOpCopy, true));
  DisallowedOperations = 0;
  EXPECT_TRUE(IsRenameAllowed(L"C:\\Work\\A", true));

  g_notices.clear();
  general::ModulesOff = kFeatScripting;
  UpdateModulesOffNow();
  EXPECT_TRUE(IsFeatureDisabled(kFeatScripting));
  EXPECT_FALSE(IsMenuFeatureEnabled(7));
  EXPECT_TRUE(IsMenuFeatureEnabled(10));
  EXPECT_TRUE(IsFeatureEnabled(kFeatScripting, false));
  EXPECT_TRUE(g_notices.empty());
  EXPECT_TRUE(IsFeatureEnabled(kFeatScripting, true));
  ASSERT_EQ(g_notices.size(), 1u);
  EXPECT_EQ(g_notices[0].windowTitle, L"Features");
  EXPECT_EQ(g_notices[0].heading, L"The feature 'Scripting' is disabled.");
  EXPECT_FALSE(IsFeatureEnabled(kFeatUserCommands, true));
  DisabledFeatures = kFeatScripting;
  general::ACMessageStatusBar = 1;
  IsFeatureEnabled(kFeatScripting, true);
  EXPECT_TRUE(g_notices.back().statusBar);
  EXPECT_EQ(g_notices.back().heading, L"Access Control: The feature 'Scripting' is disabled.");
}
