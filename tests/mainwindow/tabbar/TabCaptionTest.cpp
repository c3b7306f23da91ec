// Tab captions from own templates and locations, and per-tab properties.
#include "mainwindow/tabbar/CTabLite.h"
#include "controls/forms/Scale.h"
#include "util/paths/LocationTables.h"
#include <gtest/gtest.h>

namespace {

struct CaptionCase {
  int mode;
  const wchar_t* captionTemplate;
  const wchar_t* location;
  const wchar_t* expected;
};

TEST(TabCaption, FromTemplatesAndLocations) {
  const CaptionCase cases[] = {
      {1, L"Work||Home", L"C:\\x", L"Work"},
      {1, L"|notes", L"C:\\Data\\Sub", L"Sub"},
      {1, L"", L"C:\\Data\\Sub", L"Sub"},
      {1, L"<folder> (<drive>)", L"D:\\Data\\Photos", L"Photos (D)"},
      {1, L"", L"C:\\", L"C:\\"},
      {1, L"", L"C:\\Windows\\", L"Windows"},
      {1, L"", L"\\\\server", L"server"},
      {1, L"", L"\\\\server\\share\\docs", L"docs"},
      {0, L"", L"C:\\one\r\nC:\\two", L"C:\\one"},
      {1, L"<drive>:", L"E:\\", L"E:\\"},
      {1, L"<folder>:", L"E:\\", L""},
      {1, L"<drive>", L"\\\\nas\\media\\x", L"nas"},
      {1, L"<parent>/<folder>", L"C:\\a\\b", L"a/b"},
      {1, L"[<parent>]", L"C:\\", L"[]"},
      {1, L"<unknown> <path>", L"C:\\a", L"<unknown> C:\\a"},
      {7, L"", L"C:\\a", L""},
  };
  for (const CaptionCase& c : cases) {
    nv::CTabLite bar;
    bar.SetCaptionMode(c.mode);
    bar.InsertTab(c.location, 0, true, false, -1, -1, false, 0);
    bar.SetTabCaptionTemplate(0, c.captionTemplate);
    EXPECT_EQ(bar.BuildTabCaption(0), c.expected)
        << "template " << testing::PrintToString(std::wstring(c.captionTemplate)) << " at "
        << testing::PrintToString(std::wstring(c.location));
  }
}

TEST(TabCaption, SearchTabsUseTheSecondFormat) {
  nv::CTabLite bar;
  bar.SetCaptionMode(2);
  bar.SetCaptionFormat(L"<folder>||?:Find <pattern>");
  bar.InsertTab(L"C:\\Data", 0, false, false, -1, -1, false, 0);
  bar.InsertTab(L"C:\\Data", 0, false, false, -1, -1, false, 0);
  bar.SetTabValue(1, 1, L"7");
  bar.SetTabValue(10, 1, L"*.txt /r");
  EXPECT_EQ(bar.BuildTabCaption(0), L"Data");
  EXPECT_EQ(bar.BuildTabCaption(1), L"Find *.txt");
}

TEST(TabCaption, TooltipAddsFilterAndOwnCaption) {
  nv::CTabLite bar;
  bar.SetCaptionMode(1);
  bar.InsertTab(L"C:\\Data", 0, false, false, -1, -1, false, 0);
  bar.SetTabFilter(0, L"*.averyveryverylongpattern /x", false);
  EXPECT_EQ(bar.GetTabFilter(0), L"*.averyveryverylongpattern /x");
  EXPECT_EQ(bar.GetTabTooltip(0, false, false, false, true, 0, true), L"Data|*.averyveryverylongp...");
  bar.SetTabCaptionTemplate(0, L"<folder>!");
  EXPECT_EQ(bar.GetTabTooltip(0, false, true, false, false, 0, true),
            L"Data!|*.averyveryverylongpattern\r\n<folder>!");
  EXPECT_EQ(bar.GetTabTooltip(3, false, false, false, false, 0, true), L"");
}

TEST(TabProperties, ValuesWidthsAndSeparators) {
  nv::SetScreenScaleForTesting(1.0);
  nv::CTabLite bar;
  bar.InsertTab(L"a", 0, false, false, -1, -1, false, 0);
  bar.SetTabValues(0, L";", 0, 2, L"x;y");
  EXPECT_EQ(bar.GetTabValues(0, L";", 0, 2), L"x;y;");
  bar.SetTabValues(0, L";", 1, 2, L"x;y");
  EXPECT_EQ(bar.GetTabValue(1, 0), L"y");
  bar.SetTabValue(1, 0, L"");
  bar.SetTabValue(0, 0, L"a");
  bar.SetTabValue(2, 0, L"c");
  EXPECT_EQ(bar.GetTabValues(0, L";", 0, 2), L"a;;c");
  EXPECT_EQ(bar.GetTabValues(0, L";", 2, 1), L"");
  EXPECT_THROW(bar.GetTabValue(23, 0), std::out_of_range);
  EXPECT_EQ(bar.GetTabValue(0, 5), L"");
  EXPECT_THROW(bar.SetTabColorHex(4, true, L"00FF00"), std::out_of_range);

  bar.SetTabWidthMin(10);
  EXPECT_EQ(bar.GetTabWidthMin(), 25);
  EXPECT_EQ(bar.TabWidthSmall, 25);
  bar.SetTabWidthMin(0);
  EXPECT_EQ(bar.TabWidthSmall, bar.IconSize + 7);

  for (auto [text, has] : {std::pair{L"a|b||c", true}, {L"ab|||c", false}, {L"a|b", false}, {L"ab||c", false}}) {
    bar.SetTabCaptionTemplate(0, text);
    EXPECT_EQ(bar.HasCaptionSeparator(0), has) << testing::PrintToString(std::wstring(text));
  }
  nv::SetScreenScaleForTesting(0);
}

TEST(TabProperties, LocationRepaintsOnlyCaptionsThatFollowIt) {
  nv::CTabLite bar;
  bar.InsertTab(L"C:\\a", 0, false, false, -1, -1, false, 0);
  bar.SetTabCaptionTemplate(0, L"Fixed");
  int paints = bar.PaintCount;
  bar.SetTabLocation(0, L"C:\\b");
  EXPECT_EQ(bar.GetTabLocation(-1), L"C:\\b");
  EXPECT_EQ(bar.PaintCount, paints);
  bar.SetTabCaptionTemplate(0, L"");
  paints = bar.PaintCount;
  bar.SetBarShown(false);
  bar.SetTabLocation(0, L"C:\\c");
  EXPECT_EQ(bar.PaintCount, paints + 1) << "painted although hidden";
  bar.SetTabCaptionTemplate(0, L"");
  EXPECT_EQ(bar.PaintCount, paints + 1) << "an unchanged template does not repaint";
}

TEST(TabProperties, OwnIconSpecAndSharedHandles) {
  nv::CTabLite bar;
  bar.InsertTab(L"a", 0, false, false, -1, -1, false, 0);
  bar.SetTabIcon(0, false, true, L"shell32.dll /3");
  HICON icon = bar.Tab(0).IconHandle;
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(bar.GetTabIconIndex(0), -5);
  bar.InsertTab(L"", 0, false, false, 0, -1, true, 0);  // shares the handle
  bar.SetTabIcon(1, false, false, L"");
  EXPECT_EQ(bar.Tab(1).IconHandle, nullptr);
  ICONINFO info{};
  EXPECT_TRUE(::GetIconInfo(icon, &info)) << "the other tab still holds the shared icon";
  if (info.hbmColor) ::DeleteObject(info.hbmColor);
  if (info.hbmMask) ::DeleteObject(info.hbmMask);
  bar.SetTabIconIndex(0, false, 0);
  bar.SetTabIcon(0, false, true, L"shell32.dll /3");
  EXPECT_EQ(bar.GetTabIconIndex(0), -5) << "the same spec still marks the own icon";
}

}  // namespace
