// The status bar's height, section bounds and icon surface for a screen, a
// scale and an interface font; and the live filter box's width and height.
#include "mainwindow/statusbar/StatusBarSetup.h"
#include <gtest/gtest.h>

using nv::ComputeStatusBarGeometry;
using nv::StatusBarInputs;

TEST(StatusBarGeometry, SectionsFollowScreenScaleAndFont) {
  struct Case {
    double scale;
    int screen;
    double points;
    int air, add0, add1;
    int barHeight, left0, w0, left1, w1, iconLeft, iconTop, left2;
  };
  const Case cases[] = {
      // 96 DPI, a wide screen: the font-derived widths are the smaller.
      {1.0, 1920, 9, 0, 0, 0, 26, 3, 220, 228, 500, 733, 5, 753},
      // 96 DPI, a narrow screen: the screen-derived widths are the smaller.
      {1.0, 1024, 9, 0, 0, 0, 26, 3, 165, 173, 267, 445, 5, 465},
      // 144 DPI: 39 high; 4.5 rounds to the even 4.
      {1.5, 3840, 9, 0, 0, 0, 39, 4, 330, 342, 750, 1100, 11, 1122},
      // Below 96 DPI the bar keeps 26; the air goes on top; added widths count.
      {0.75, 1920, 9, 5, 10, -20, 31, 2, 175, 181, 355, 540, 7, 559},
      // A larger interface font widens the sections up to the screen's share.
      {1.0, 1920, 12, 0, 0, 0, 26, 3, 293, 301, 500, 806, 5, 826},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " screen " << c.screen << " points " << c.points);
    StatusBarInputs in;
    in.scale = c.scale;
    in.screenWidth = c.screen;
    in.fontPoints = c.points;
    in.iconSize = 16;
    in.airPixels = c.air;
    in.widthAdd[0] = c.add0;
    in.widthAdd[1] = c.add1;
    const nv::StatusBarGeometry g = ComputeStatusBarGeometry(in);
    EXPECT_EQ(g.barHeight, c.barHeight);
    EXPECT_EQ(g.sectionLeft[0], c.left0);
    EXPECT_EQ(g.sectionWidth[0], c.w0);
    EXPECT_EQ(g.sectionLeft[1], c.left1);
    EXPECT_EQ(g.sectionWidth[1], c.w1);
    EXPECT_EQ(g.iconLeft, c.iconLeft);
    EXPECT_EQ(g.iconTop, c.iconTop);
    EXPECT_EQ(g.sectionLeft[2], c.left2);
    EXPECT_EQ(g.sectionLeft[3], c.left0);
  }
}

TEST(StatusBarGeometry, LiveFilterBoxSize) {
  // The setting counts from 40 up to the screen width; else 250 at the scale.
  EXPECT_EQ(nv::LiveFilterBoxWidthFor(39, 1920, 1.0), 250);
  EXPECT_EQ(nv::LiveFilterBoxWidthFor(40, 1920, 1.0), 40);
  EXPECT_EQ(nv::LiveFilterBoxWidthFor(1920, 1920, 1.0), 1920);
  EXPECT_EQ(nv::LiveFilterBoxWidthFor(1921, 1920, 1.5), 375);
  EXPECT_EQ(nv::LiveFilterBoxWidthFor(0, 1920, 1.25), 312);  // 312.5: ties to even
  // As high as the status bar there or without an address bar; else as the address bar.
  EXPECT_EQ(nv::LiveFilterBoxHeightFor(26, true, true, 30), 26);
  EXPECT_EQ(nv::LiveFilterBoxHeightFor(26, false, false, 30), 26);
  EXPECT_EQ(nv::LiveFilterBoxHeightFor(26, true, false, 30), 30);
}

#include "mainwindow/statusbar/LiveFilter.h"

TEST(LiveFilter, PatternsMatchNames) {
  struct Case {
    const wchar_t* name;
    const wchar_t* pattern;
    bool matches;
  };
  const Case cases[] = {
      {L"Report.TXT", L"txt", true},     // anywhere, case ignored
      {L"notes.md", L"txt", false},
      {L"a.txt", L"*.txt", true},        // wildcards match the whole name
      {L"a.txt.bak", L"*.txt", false},
      {L"b1.log", L"b?.log", true},
      {L"notes.md", L"zip;md", true},    // alternatives
      {L"notes.md", L"zip;;doc", false},
      {L"anything", L"", true},          // an empty box lets everything through
  };
  for (const Case& c : cases)
    EXPECT_EQ(nv::LiveFilterMatches(c.name, c.pattern), c.matches)
        << std::string(c.name, c.name + wcslen(c.name)) << " / " << std::string(c.pattern, c.pattern + wcslen(c.pattern));
}
