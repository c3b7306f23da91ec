#include "CatalogSample.h"
#include "settings/keys/SettingVars.h"
#include "tags/TagLabels.h"
#include <gtest/gtest.h>

namespace {

using namespace nv;

TEST(CatalogIcons, SourcesChosenFromLocationCaptionAndKind) {
  struct Case {
    const wchar_t* caption;
    const wchar_t* location;
    int32_t icon;
    const wchar_t* keyEnd;  // the key ends with this
  };
  const Case cases[] = {
      {L"-", L"", kIconKeyOnly, L""},  // a separator
      {L"Up", L"..", kIconBuiltInKey, L"up"},
      {L"Star", L":star", kIconBuiltInKey, L"star"},
      {L"Mine|:folder*#FF0000", L"C:\\x", kIconKeyOnly, L"folder"},
      {L"Pic|pic.png", L"C:\\x", kIconKeyOnly, L"\\Icons\\pic.png"},
      {L"Both", L"C:\\a||C:\\b", kIconKeyOnly, L"dloc"},
      {L"Script", L"::copy\r\n::paste", kIconKeyOnly, L"script"},
  };
  for (const Case& k : cases) {
    CListCatalog c;
    const auto s = nvtest::MakeSampleCatalog(c);
    CatalogNode& n = c.Node(s.docs);
    n.Caption = k.caption;
    n.Location = k.location;
    c.ResolveItemIcon(s.docs, false);
    EXPECT_EQ(n.IconIndex, k.icon) << k.caption;
    const std::wstring end = k.keyEnd;
    EXPECT_TRUE(n.IconKey.size() >= end.size() && n.IconKey.compare(n.IconKey.size() - end.size(), end.size(), end) == 0)
        << k.caption;
  }
}

TEST(CatalogIcons, ClickAndTagItemsTakeTheirCategorysKind) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  c.Node(s.places).ItemKind = 4;
  c.ResolveItemIcon(s.temp, false);
  EXPECT_EQ(c.Node(s.temp).ItemKind, 4);
  EXPECT_EQ(c.Node(s.temp).IconKey, L"tagsadd");
  // Label items carry the label's number, -1 for a name the labels list does not have.
  SetLabelList(L"Red|FF0000|FFFFFF;Green|00FF00|000000");
  c.Node(s.tools).ItemKind = 5;
  c.Node(s.notes).Location = L"green";
  c.ResolveItemIcon(s.notes, false);
  EXPECT_EQ(c.Node(s.notes).IconKey, L"2");
  c.Node(s.notes).Location = L"Blue";
  c.ResolveItemIcon(s.notes, true);
  EXPECT_EQ(c.Node(s.notes).IconKey, L"-1");
}

TEST(CatalogIcons, ResolvedOnceUnlessForcedAndNeverWithIconsOff) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  c.Node(s.docs).Location = L"..";
  c.ResolveItemIcon(s.docs, false);
  c.Node(s.docs).Location = L":star";
  c.ResolveItemIcon(s.docs, false);
  EXPECT_EQ(c.Node(s.docs).IconKey, L"up");
  c.ResolveItemIcon(s.docs, true);
  EXPECT_EQ(c.Node(s.docs).IconKey, L"star");
  // Categories without an icon part, and all of them when category icons are off.
  c.ResolveItemIcon(s.places, false);
  EXPECT_EQ(c.Node(s.places).IconIndex, kIconKeyOnly);
  settings::CatalogFlags = 128;
  c.ResolveItemIcon(s.temp, false);
  EXPECT_EQ(c.Node(s.temp).IconIndex, kIconUnresolved);
  settings::CatalogFlags = 0;
}

TEST(CatalogIcons, MovedFolderUpdatesLocationsAndCaptionsOnlyWhenAsked) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  c.Node(s.docs).Location = L"D:\\Musical";
  c.Node(s.temp).Location = L"D:\\Music\\Rock";
  settings::CatalogFlags = 0;
  c.UpdateLocations(L"D:\\Music\\", L"D:\\Audio\\");
  EXPECT_EQ(c.Node(s.temp).Location, L"D:\\Music\\Rock");
  settings::CatalogFlags = 0x40;
  c.UpdateLocations(L"D:\\Music\\", L"D:\\Audio\\");
  settings::CatalogFlags = 0;
  EXPECT_EQ(c.Node(s.temp).Location, L"D:\\Audio\\Rock");
  EXPECT_EQ(c.Node(s.music).Location, L"D:\\Audio");
  EXPECT_EQ(c.Node(s.music).Caption, L"Audio");
  EXPECT_EQ(c.Node(s.docs).Location, L"D:\\Musical");
}

}  // namespace
