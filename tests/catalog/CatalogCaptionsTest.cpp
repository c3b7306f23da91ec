#include "CatalogSample.h"
#include <gtest/gtest.h>

namespace {

using namespace nv;

TEST(CatalogCaptions, DisplayCaption) {
  struct Case {
    const wchar_t* caption;
    const wchar_t* location;
    const wchar_t* shown;
    bool fromLocation;
  };
  const Case cases[] = {
      {L"Work|:star", L"C:\\Work", L"Work", false},
      {L"|:star", L"C:\\Work", L"C:\\Work", true},
      {L"-", L"", L"", false},
      {L"-", L"C:\\x", L"-", false},
      {L"", L"\"first line\"\r\nsecond", L"first line", true},
      {L"", L"C:\\Plain", L"C:\\Plain", true},
  };
  for (const Case& k : cases) {
    CListCatalog c;
    const auto s = nvtest::MakeSampleCatalog(c);
    c.Node(s.docs).Caption = k.caption;
    c.Node(s.docs).Location = k.location;
    bool fromLocation = false;
    EXPECT_EQ(c.GetItemCaption(s.docs, false, fromLocation), k.shown) << k.caption;
    EXPECT_EQ(fromLocation, k.fromLocation) << k.caption;
  }
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  c.Node(s.docs).Caption = L"Work|:star";
  EXPECT_EQ(c.GetItemCaption(s.docs, true), L"Work|:star");
}

TEST(CatalogCaptions, Templates) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  c.Node(s.temp).Location = L"";
  c.Node(s.music).Location = L"line1\r\nline2";
  c.Node(s.docs).OwnColors = true;
  c.Node(s.docs).TextColor = 0x0000FF;
  c.Node(s.docs).BackColor = 0xFF0000;
  struct Case {
    int32_t slot;
    const wchar_t* templ;
    std::wstring out;
  };
  const Case cases[] = {
      {s.docs, L"{Caption}={Location}", L"Docs=C:\\Docs"},
      {s.temp, L"{Caption}={Location}", L"Temp={Location}"},
      {s.music, L"{Location}", L"line1\x00B6\tline2"},
      {s.docs, L"{RGB Text}/{RGB Back}", L"FF0000/0000FF"},
      {s.temp, L"{RGB Text} #{Index}", L"{RGB Text} #" + std::to_wstring(s.temp)},
  };
  for (const Case& k : cases) EXPECT_EQ(c.FormatItemCaption(k.templ, k.slot), k.out) << k.templ;
}

TEST(CatalogCaptions, CatalogAsTextWalksDisplayOrderIncludingCollapsedItems) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  EXPECT_EQ(c.CatalogAsText(L"[{Caption}]", L" {Caption}", false),
            L"[Places]\r\n Docs\r\n Temp\r\n Music\r\n[Tools]\r\n Notes");
  c.CurrentID = s.notes;
  EXPECT_EQ(c.CatalogAsText(L"[{Caption}]", L" {Caption}", true), L"[Tools]\r\n Notes");
}

TEST(CatalogCaptions, SortByCaptionIgnoresCase) {
  CListCatalog c;
  const auto s = nvtest::MakeSampleCatalog(c);
  c.Node(s.docs).Caption = L"beta";
  c.Node(s.temp).Caption = L"Alpha";
  c.Node(s.music).Caption = L"alpha";
  std::vector<int32_t> ids{0, s.docs, s.temp, s.music};
  c.SortIdsByCaption(ids, 1, 3);
  EXPECT_EQ(ids[3], s.docs);
  EXPECT_EQ(std::count(ids.begin() + 1, ids.end(), s.temp), 1);
  EXPECT_EQ(std::count(ids.begin() + 1, ids.end(), s.music), 1);
}

}  // namespace
