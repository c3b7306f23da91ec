#pragma once
// The values settings have when no configuration was read, and the repair
// of loaded values that are missing or out of range.
#include <string>

namespace nv {

// The screen facts the defaults depend on.
struct ScreenFacts {
  double scale = 1.0;           // display DPI / 96
  long width = 1024, height = 768;
  long workLeft = 0, workTop = 0, workRight = 1024, workBottom = 768;
  bool largeScreen = false;
  long largeWidth = 0, largeHeight = 0;  // the window size on a large screen
};
ScreenFacts CurrentScreenFacts();

// The page tree of the configuration dialog (not stored): "_n" opens
// category n, the numbers after it are its pages in display order.
inline std::wstring ConfigPageOrder;

// Every start, after the start-up defaults: fills empty or zero settings,
// clamps numbers.
void CorrectLoadedSettings();
// Only when no configuration was read.
void ApplyFactoryDefaults(const ScreenFacts& screen);
void ApplyFactoryDefaults();

}  // namespace nv
