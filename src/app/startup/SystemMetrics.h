#pragma once
// The screen and system values the program keeps process-wide: display scale
// and twips per pixel, virtual screen and work area, the main window's default
// size, and the locale, code page, scroll bar and double-click values that
// layout, painting and formatting read.
#include "platform/Win.h"
#include <string>

namespace nv {

struct SystemMetrics {
  // Screen part (UpdateScreenMetrics).
  bool mainWindowMinimized = false;
  int monitorWidth = 0, monitorHeight = 0;
  RECT monitorWork{};
  int twipsPerPixelX = 15, twipsPerPixelY = 15, screenDpi = 96;
  float dpiScale = 1.0f;
  bool screenScaled = false;
  int screenWidth = 0;  // the primary screen, pixels
  RECT virtualScreen{};
  RECT workArea{};
  int defaultWindowWidth = 1200, defaultWindowHeight = 800;
  bool defaultSizeFits = false;
  int drawingFactor = 1;
  int spacing = 1;
  // System part (InitSystemMetrics).
  int colorDepth = 0;
  int numberDigits = -1;
  TIME_ZONE_INFORMATION timeZone{};
  int frameHeight = 0, titleBarHeight = 0;
  int menuRowsFit = 47, menuRowsDerived = 20, menuRowHeight = 22;
  LCID systemLcid = 0;
  bool oemCodePageIsDbcs = false;
  bool nonWesternCodePage = false;
  UINT ansiCodePage = 1252;
  std::wstring decimalSeparator = L".";
  bool decimalComma = false, separatorsEqual = false;
  int scrollBarWidth = 0, scrollBarHeight = 0;
  UINT doubleClickTime = 500;
  double imageScale = 1.0, imageScale2 = 1.0;
};
SystemMetrics& Metrics();

// Fills every value; `window` is the main window (nullptr before it exists:
// the primary monitor is taken).
void InitSystemMetrics(HWND window);
// Recomputes the screen part (the display or the work area changed).
void UpdateScreenMetrics(HWND window);

// The pieces the two are made of.
// Whole twips per pixel for a DPI (0 counts as 96), and the scale derived from them.
int TwipsPerPixelFor(int dpi);
float ScaleFromTwips(int twipsPerPixel);
// 1.0, 1.5, 2.0 or the scale itself from 2.5 on.
double ImageScaleFor(double scale);
// The main window's default size for a scale and monitor height (halves to even).
SIZE DefaultWindowSize(double scale, int monitorHeight);
// Rows of menu height that fit a work area, and the rows a menu may use.
void MenuRowsFor(int menuHeight, int workHeight, int& rowsFit, int& rowsDerived, int& rowHeight);
// The "ScrollWidth" of the desktop's window metrics (negative twips) in pixels at `scale`.
int ScrollBarSizeFrom(const std::wstring& scrollWidth, double scale);

}  // namespace nv
