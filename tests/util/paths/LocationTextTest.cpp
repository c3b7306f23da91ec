#include "util/paths/Extensions.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationKinds.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"
#include "util/paths/UrlForms.h"

#include "SettingsReset.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

const wchar_t* const kThisPC = L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";

class LocationText : public ::testing::Test {
protected:
  void SetUp() override {
    ResetSpecialFolders();
    PortableDevices().clear();
    test::ResetLocationSettings();
  }
};

TEST_F(LocationText, FileUrlsBecomePaths) {
  struct { const wchar_t* in; const wchar_t* out; } cases[] = {
      {L"file:///C:/My%20Files/a.txt", L"C:\\My Files\\a.txt"},
      {L"file:///C:/x%23y/%C3%A9.txt", L"C:\\x#y\\\u00e9.txt"},
      {L"file://server/share/a%20b", L"\\\\server\\share\\a%20b"},
      {L"file:////server/share", L"\\\\server\\share"},
      {L"FILE:///C:/a", L"FILE:///C:/a"},
      {L"file:C:/a", L"file:C:/a"},
      {L"", L""},
  };
  for (auto& c : cases) EXPECT_EQ(FileUrlToPath(c.in), c.out) << c.in;
}

TEST_F(LocationText, WebUrlsAndDrivePlaceholder) {
  EXPECT_TRUE(IsURL(L"http://example.com/a"));
  EXPECT_TRUE(IsURL(L"https:\\\\host"));
  EXPECT_FALSE(IsURL(L"HTTP://example.com"));
  EXPECT_FALSE(IsURL(L"xhttp://example.com"));
  EXPECT_FALSE(IsURL(L"ftp://example.com"));
  EXPECT_FALSE(IsURL(L"file:///C:/a"));
  EXPECT_TRUE(StartsWithDrivePlaceholder(L"?:\\Tools"));
  EXPECT_FALSE(StartsWithDrivePlaceholder(L"C:\\Tools"));
}

TEST_F(LocationText, Extensions) {
  EXPECT_EQ(GetExtension(L"archive.tar.gz"), L"gz");
  EXPECT_EQ(GetExtension(L"name."), L"");
  EXPECT_EQ(GetExtension(L".profile"), L"profile");
  EXPECT_EQ(GetExtension(L"C:\\a.b\\file"), L"");
  EXPECT_EQ(GetExtension(L"PHOTO.JPG", true), L"jpg");
  std::wstring a = L"notes.md";
  AppendExtension(a, L"txt", false);
  EXPECT_EQ(a, L"notes.md");
  std::wstring b = L"notes";
  AppendExtension(b, L"txt", false);
  EXPECT_EQ(b, L"notes.txt");
  std::wstring c = L"a.doc";
  AppendExtension(c, L"txt", true);
  EXPECT_EQ(c, L"a.doc.txt");
  std::wstring d = L"A.TXT";
  AppendExtension(d, L"txt", true);
  EXPECT_EQ(d, L"A.TXT");
}

TEST_F(LocationText, PathContainment) {
  EXPECT_FALSE(IsPathUnder(L"C:\\Data", L"C:\\Database"));
  EXPECT_TRUE(IsPathUnder(L"C:\\Data", L"C:\\Data\\x"));
  EXPECT_TRUE(IsPathUnder(L"C:\\Data\\", L"C:\\Data"));
  EXPECT_FALSE(IsPathUnder(L"", L"C:\\Data"));
  EXPECT_TRUE(IsPathUnder(L"C:\\DATA", L"c:\\data\\x"));
  settings::FilenamesCaseSensitive = 1;
  EXPECT_FALSE(IsPathUnder(L"C:\\DATA", L"c:\\data\\x"));
  settings::FilenamesCaseSensitive = 0;
  EXPECT_TRUE(IsPathUnder(kThisPC, L"D:\\x", true));
  EXPECT_FALSE(IsPathUnder(kThisPC, L"\\\\srv\\x", true));
  EXPECT_FALSE(IsPathUnder(kThisPC, L"D:\\x", false));
  EXPECT_TRUE(IsPathUnder(SpecialNs(kSfNetwork), L"\\\\srv\\x", true));
  EXPECT_FALSE(IsPathUnder(SpecialNs(kSfNetwork), L"\\\\srv\\x", false));
}

TEST_F(LocationText, RelativeLocations) {
  struct { const wchar_t* text; bool relative; } cases[] = {
      {L"..\\Data", true},           {L"Tools", true},         {L"C:\\a\\..\\b", true},
      {L"C:\\a\\b", false},          {L"*", false},            {L"-----> mru", false},
      {L"paper:Projects", false},    {L"vi:x", false},         {L"http://h/x", false},
      {kThisPC, false},              {L"\\\\srv\\share", false},
  };
  for (auto& c : cases) EXPECT_EQ(IsRelativeLocation(c.text), c.relative) << c.text;
}

TEST_F(LocationText, SpecialRootsAndDevices) {
  auto& t = SpecialFolders();
  t.resize(13);
  t[12].nsForm = L"::{11111111-2222-3333-4444-555555555555}";
  EXPECT_TRUE(IsSpecialRoot(t[12].nsForm));
  EXPECT_FALSE(IsSpecialRoot(SpecialNs(kSfFavorites)));
  EXPECT_TRUE(IsSpecialRoot(kThisPC));
  EXPECT_FALSE(HasPortableDevices());
  EXPECT_FALSE(IsPortableDevicePath(L"Phone\\DCIM"));
  PortableDevices().push_back({L"dev", L"", L"Phone", L"", 0, 0});
  EXPECT_TRUE(IsSpecialRoot(L"phone"));
  EXPECT_FALSE(IsPortableDeviceRoot(L"Phone\\"));
  EXPECT_TRUE(IsPortableDevicePath(L"Phone\\DCIM"));
  EXPECT_TRUE(IsPortableDevicePath(L"\\\\?\\usb#vid_1"));
}

TEST_F(LocationText, ClassIdsAndScripts) {
  EXPECT_TRUE(IsClsidPath(std::wstring(L"\"") + kThisPC + L"\""));
  EXPECT_TRUE(IsClsidPath(std::wstring(kThisPC) + L"\\C:"));
  EXPECT_FALSE(IsClsidPath(std::wstring(kThisPC) + L"\\C:", true));
  EXPECT_FALSE(IsClsidPath(L"::echo hi;"));
  EXPECT_TRUE(IsScriptText(L"::echo hi;"));
  EXPECT_FALSE(IsScriptText(kThisPC));
  EXPECT_FALSE(IsScriptText(L"echo hi;"));  // smart detection off
  settings::ScriptSmartDetect = 1;
  struct { const wchar_t* text; bool script; } cases[] = {
      {L"echo hi;", true},   {L"?abc;", false},        {L"|*.txt;", false},  {L"echo hi", false},
      {L"C:\\a;b;", false},  {L"echo hi; // note", true}, {L"if (a) { b; }", true}, {L";x;", false},
  };
  for (auto& c : cases) EXPECT_EQ(IsScriptText(c.text), c.script) << c.text;
}

TEST_F(LocationText, PathShapes) {
  EXPECT_TRUE(IsUncServer(L"\\\\srv"));
  EXPECT_TRUE(IsUncServer(L"\\\\srv\\"));
  EXPECT_FALSE(IsUncServer(L"\\\\srv\\share"));
  EXPECT_TRUE(IsUncShare(L"\\\\srv\\share\\"));
  EXPECT_FALSE(IsUncShare(L"\\\\srv\\share\\x"));
  EXPECT_EQ(GetPathRoot(L"c:\\a\\b"), L"C:\\");
  EXPECT_EQ(GetPathRoot(L"\\\\srv\\share\\a"), L"\\\\srv\\share\\");
  EXPECT_TRUE(IsUNC(L"\\\\?\\UNC\\srv\\s"));
  EXPECT_FALSE(IsUNC(L"\\\\?\\C:\\x"));
  EXPECT_TRUE(HasDotOrBlankEnd(L"C:\\a.\\b"));
  EXPECT_TRUE(HasDotOrBlankEnd(L"C:\\a \\b"));
  EXPECT_FALSE(HasDotOrBlankEnd(L"C:\\a\\..\\b"));
  EXPECT_TRUE(IsSamePath(L"C:\\Data\\", L"c:\\data"));
  EXPECT_FALSE(IsSamePath(L"C:\\Data\\\\", L"c:\\data"));
}

}  // namespace
}  // namespace nv
