#pragma once
// Smooth shapes painted through GDI+ onto a device context: lines, chevrons,
// polygons, diamonds and arrowheads, the small state badge over an icon,
// ellipses and rounded rectangles. Every call makes its own GDI+ objects and
// releases them before it returns; nothing is cached between calls.
//
// Colours are Windows colour values (red in the low byte) with a separate
// alpha 0-255; coordinates are device pixels; pen widths are pixels.
#include "platform/Win.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Gdiplus {
class GpGraphics;
}

namespace nv {

// "No colour" for the fill or the border of a rounded rectangle.
constexpr COLORREF kNoColour = 0x80000000u;

// shutdown false: starts GDI+ unless it runs; true: ends it (drawing then
// does nothing until the next start). 0 on success and when nothing was done.
int InitGdiplus(bool shutdown);
// True while GDI+ can draw; a program that never called InitGdiplus gets
// it started on first use.
bool GdiplusRunning();

// 0xAARRGGBB for GDI+ (alpha's bit 7 becomes bit 31).
uint32_t ColorToARGB(COLORREF colour, int32_t alpha);
// The lowest and third bytes exchanged; the top byte dropped.
COLORREF SwapRedBlue(COLORREF colour);
// The high 16 bits as a signed value.
int16_t HiWordSigned(int32_t value);
RECT InflateRectXY(RECT rc, int32_t dx, int32_t dy);
RECT OffsetRectXY(RECT rc, int32_t dx, int32_t dy);

// Line caps: GDI+ codes, 0 flat, 1 square, 2 round, 3 triangle.
void DrawSmoothSegment(HDC dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLORREF colour, int32_t alpha,
                       float width, int32_t cap, bool antialias);

// A chevron of two lines in a size x size box; direction 0 right, 1 down,
// 2 left, 3 up.
std::array<POINT, 3> ChevronPoints(int32_t x, int32_t y, int32_t size, int32_t direction);
void DrawSmoothLine(HDC dc, int32_t x, int32_t y, int32_t size, int32_t direction, COLORREF colour, int32_t alpha,
                    float width, int32_t cap, bool antialias);

// A filled (winding) or outlined polygon; false when nothing could be drawn.
bool DrawPolygonPoints(HDC dc, const std::vector<POINT>& points, COLORREF colour, int32_t alpha, bool fill,
                       int32_t width, bool antialias);

// Diamond (shape 0) or triangle in the box: 1 up, 2 right, 3 down, 4 left,
// its tip moved by offset. Points in the order top, right, bottom, left.
std::array<POINT, 4> DiamondPoints(int32_t x, int32_t y, int32_t width, int32_t height, bool fill, bool antialias,
                                   int32_t shape, int32_t offset);
void DrawSmoothDiamond(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, COLORREF colour, int32_t alpha,
                       bool fill, int32_t penWidth, bool antialias, int32_t shape, int32_t offset);

// The state badge at the bottom of an icon box of `size` pixels: plainGreen
// a green diamond with a white inner diamond, greenArrow a green diamond
// with a yellow arrow, redArrow a white one with a red arrow, none of them a
// white one with a blue down chevron (a filter). The first set flag decides.
struct SmoothBadgePlan {
  struct Diamond {
    int32_t x, y, size;
    COLORREF colour;
    bool fill;
    int32_t penWidth;
  };
  std::vector<Diamond> diamonds;               // drawn first, in order
  std::vector<std::array<POINT, 3>> chevrons;  // then these, in markColour
  COLORREF markColour = 0;
  int32_t markWidth = 1;
  int32_t x = 0, y = 0, d = 0;  // the badge's box (d x d) as placed
};
SmoothBadgePlan PlanSmoothPolygon(int32_t x, int32_t y, int32_t size, bool plainGreen, bool greenArrow, bool redArrow,
                                  double interfaceScale);
// Draws the plan at the interface scale of the screen.
void DrawSmoothPolygon(HDC dc, int32_t x, int32_t y, int32_t size, bool plainGreen, bool greenArrow, bool redArrow);

// graphics: an existing GDI+ graphics to draw on (kept), or null.
void DrawSmoothEllipse(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, COLORREF colour, int32_t alpha,
                       bool fill, float penWidth, bool highQuality, Gdiplus::GpGraphics* graphics = nullptr);

// radiusAndMask: the radius in the low 16 bits; the high 16 bits choose the
// rounded corners (1 top left, 2 top right, 4 bottom left, 8 bottom right;
// 0 = all). A border width of exactly 0 fills with the border colour.
void DrawSmoothRoundRect(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, COLORREF fill, COLORREF border,
                         int32_t alpha, float borderWidth, int32_t radiusAndMask);
void DrawSmoothRoundRectRc(HDC dc, const RECT& rc, COLORREF fill, COLORREF border, int32_t alpha, float borderWidth,
                           int32_t radiusAndMask);
// The radius-and-mask argument from its parts.
constexpr int32_t RoundRadius(int32_t radius, int32_t cornerMask = 0) {
  return static_cast<int32_t>((static_cast<uint32_t>(cornerMask & 0xFFFF) << 16) | static_cast<uint32_t>(radius & 0xFFFF));
}

}  // namespace nv
