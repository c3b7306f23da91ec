#include "util/locations/DriveCaptions.h"
#include "util/locations/DriveInfo.h"
#include "util/locations/DriveState.h"
#include "util/locations/SpecialRoots.h"
#include "util/locations/TypedLocations.h"
#include "util/paths/IconIndexes.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

#include "settings/keys/SettingVars.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

class SpecialRootsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetSpecialFolders();
    auto& t = SpecialFolders();
    t[kSfUserFolder].fsPath = L"C:\\Users\\me";
    t[kSfDocuments].fsPath = L"C:\\Users\\me\\Documents";
    // The Documents form lies inside the profile's form here: the profile wins.
    t[kSfDocuments].nsForm = t[kSfUserFolder].nsForm + L"\\Docs";
    t[kSfDesktop].fsPath = L"C:\\Users\\me\\Desktop";
    while (SpecialFolderCount() < kSfFirstExtraRoot) t.emplace_back();
    SpecialFolderEntry paper;
    paper.nsForm = L"::{BBBBBBBB-0000-0000-0000-000000000001}";
    paper.fsPath = L"paper:";
    t.push_back(paper);
  }
  void TearDown() override { ResetSpecialFolders(); }
};

TEST_F(SpecialRootsTest, NamespaceFormsMapToPaths) {
  const std::wstring user = SpecialNs(kSfUserFolder), desktop = SpecialNs(kSfDesktop);
  EXPECT_EQ(MapSpecialRootPath(user + L"\\Docs\\a.txt"), L"C:\\Users\\me\\Docs\\a.txt");
  EXPECT_EQ(MapSpecialRootPath(desktop), L"C:\\Users\\me\\Desktop");
  EXPECT_EQ(MapSpecialRootPath(desktop, true), L"C:\\Users\\me\\Desktop\\");
  EXPECT_EQ(MapSpecialRootPath(L"D:\\x", true), L"D:\\x");
  EXPECT_EQ(MapSpecialRootPath(L"::{00000000-1111-2222-3333-444444444444}", true),
            L"::{00000000-1111-2222-3333-444444444444}");
  EXPECT_EQ(MapSpecialRootPath(desktop + L"Extra"), desktop + L"Extra");  // continues the name
  // An added folder whose path is a paper folder gets no backslash.
  EXPECT_EQ(MapSpecialRootPath(L"::{BBBBBBBB-0000-0000-0000-000000000001}Notes", true), L"::{BBBBBBBB-0000-0000-0000-000000000001}Notes");
  EXPECT_EQ(MapSpecialRootPath(L"::{BBBBBBBB-0000-0000-0000-000000000001}\\", true), L"paper:\\");

  EXPECT_TRUE(IsInSpecialFolder(kSfDesktop, desktop, false));
  EXPECT_FALSE(IsInSpecialFolder(kSfDesktop, desktop + L"\\", true));
  EXPECT_TRUE(IsInSpecialFolder(kSfDesktop, desktop + L"\\x", true));
  SpecialFolders()[kSfLinks].nsForm.clear();
  EXPECT_FALSE(IsInSpecialFolder(kSfLinks, L"\\anything", false));
}

TEST(TypedLocations, VirtualAndPaperForms) {
  ResetSpecialFolders();
  EXPECT_TRUE(IsViPath(L"vi:Music"));
  EXPECT_TRUE(IsViPath(L"vi:\\\\Music"));
  EXPECT_FALSE(IsViPath(L"vi:\\Music"));
  EXPECT_FALSE(IsViPath(L"Vi:Music"));
  EXPECT_TRUE(IsPaperPath(L"paper:Work"));
  EXPECT_FALSE(IsPaperPath(L"paper:\\Work"));
  EXPECT_FALSE(IsPaperPath(L"Paper:Work"));
  EXPECT_EQ(GetPaperName(L"paper:  Work \x3000"), L"Work");
  EXPECT_EQ(GetPaperName(L"vi:Music"), L"Music");
  EXPECT_EQ(GetPaperName(L"C:\\paper:x"), L"");

  std::wstring shown;
  SetFileNameMessage([&](const std::wstring&, const std::wstring& text) { shown = text; });
  EXPECT_FALSE(IsPaperPath(L"paper:", true));
  EXPECT_FALSE(IsPaperPath(L"paper:a|b", true));
  EXPECT_NE(shown.find(L"a|b"), std::wstring::npos);
  SetFileNameMessage({});
}

TEST(TypedLocations, NormalizeTypedPaths) {
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  };
  const Case cases[] = {
      {L"c:/dir/sub", L"C:\\dir\\sub"},
      {L"C:\\dir\\\\\\sub", L"C:\\dir\\sub"},
      {L"\\\\server\\\\share", L"\\\\server\\share"},
      {L"\\\\\\server", L"\\\\server"},
      {L"\\\\?\\c:/x//y", L"\\\\?\\c:/x//y"},
      {L"vi:a//b", L"vi:a//b"},
      {L"C:\\a\\\\b|D:\\c\\\\d", L"C:\\a\\\\b|D:\\c\\\\d"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizePath(c.in), c.out) << c.in;
}

TEST(TypedLocations, LocationLists) {
  std::wstring sep = L"unset";
  EXPECT_FALSE(SplitLocationList(L"C:\\a;b.txt", sep, false));
  EXPECT_EQ(sep, L"unset");
  EXPECT_TRUE(SplitLocationList(L"C:\\a;D:\\b", sep, false));
  EXPECT_EQ(sep, L";");
  EXPECT_TRUE(SplitLocationList(L"C:\\a;x|D:\\b", sep, false));
  EXPECT_EQ(sep, L"|");
  EXPECT_TRUE(SplitLocationList(L"C:\\a\r\nD:\\b|c", sep, false));
  EXPECT_EQ(sep, L"\r\n");
  EXPECT_TRUE(SplitLocationList(L"C:\\a;word", sep, true));
  EXPECT_FALSE(SplitLocationList(L"vi:a|b", sep, true));
  EXPECT_FALSE(IsLocationList(L"C:\\a;word", L";"));
  EXPECT_TRUE(IsLocationList(L"C:\\a;\\\\srv\\s", L";"));
  EXPECT_TRUE(IsLocationList(L"C:\\a;%temp%\\x", L";"));
  EXPECT_TRUE(IsLocationList(L"C:\\a;paper:Work", L";"));
  std::vector<std::wstring> parts;
  EXPECT_TRUE(SplitLocationList(L" C:\\a | D:\\b ", &parts));
  EXPECT_EQ(parts, (std::vector<std::wstring>{L"C:\\a", L"D:\\b"}));
}

TEST(TypedLocations, FileNamesWindowsRefuses) {
  std::wstring title, text;
  int shown = 0;
  SetFileNameMessage([&](const std::wstring& t, const std::wstring& m) {
    title = t;
    text = m;
    ++shown;
  });
  struct Case {
    const wchar_t* name;
    bool ok;
  };
  const Case cases[] = {
      {L"con", false},      {L"CON.txt", false},   {L"Lpt1.Log", false}, {L"console", true}, {L"com10", true},
      {L"", true},          {L"name.", false},     {L"name ", false},    {L"a\x01" L"b", false},
      {L"plain.txt", true}, {L".hidden", true},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckFileName(c.name, kNameForbidden, false), c.ok) << c.name;
  EXPECT_EQ(shown, 0);

  EXPECT_FALSE(CheckFileName(L"a:b", kNameForbidden, true));
  EXPECT_EQ(title, L"Bad Filename");
  EXPECT_EQ(text, L"This is not a valid filename: \r\n\r\na:b\r\n\r\nThe following characters are not allowed:  \\ / : * ? \" < > |");
  EXPECT_FALSE(CheckFileName(L"nul", kNameForbidden, true));
  EXPECT_EQ(text, L"This is not a valid filename: \r\n\r\nnul");
  EXPECT_TRUE(CheckFileName(L"C:\\dir", kPathForbidden, true));
  SetFileNameMessage({});
}

TEST(TypedLocations, VolumeLabelsStandForDrives) {
  VolumeApi fake = SystemVolumeApi();
  fake.driveType = [](const std::wstring& root) -> UINT { return root[0] == L'D' ? DRIVE_FIXED : DRIVE_NO_ROOT_DIR; };
  Volumes() = fake;
  SetShowDriveLettersFirst(0);
  SetShellFileInfoQuery([](const std::wstring& path, DWORD, SHFILEINFOW& info, UINT) -> DWORD_PTR {
    if (path != L"D:\\") return 0;
    wcscpy(info.szDisplayName, L"Data (D:)");
    return 1;
  });
  std::wstring location = L"Data:\\Photos", label;
  EXPECT_FALSE(ResolveDriveLabelPath(location, true, label));  // the setting is off
  settings::VolumeLabelsInPaths = 1;
  EXPECT_TRUE(ResolveDriveLabelPath(location, true, label));
  EXPECT_EQ(location, L"D:\\Photos");
  EXPECT_EQ(label, L"Data");
  location = L"data:";
  EXPECT_TRUE(ResolveDriveLabelPath(location, true, label));
  EXPECT_EQ(location, L"D:");
  location = L"Nowhere:\\x";
  EXPECT_TRUE(ResolveDriveLabelPath(location, true, label));
  EXPECT_EQ(location, L"Nowhere:\\x");
  location = std::wstring(33, L'L') + L":\\x";
  label = L"old";
  EXPECT_FALSE(ResolveDriveLabelPath(location, true, label));
  EXPECT_EQ(label, L"");
  location = L"C:\\x";
  EXPECT_FALSE(ResolveDriveLabelPath(location, true, label));
  location = L"paper:Work";
  EXPECT_FALSE(ResolveDriveLabelPath(location, true, label));
  settings::VolumeLabelsInPaths = 0;
  SetShellFileInfoQuery(nullptr);
  Volumes() = SystemVolumeApi();
  ResetShowDriveLettersFirst();
}

}  // namespace
}  // namespace nv
