#pragma once
// The preview pane box beside the lists, its frame, and the one set of six
// preview display controls that moves between the box and the info panel's
// Preview page. The preview itself fills the controls.
#include "platform/Unique.h"
#include "platform/Win.h"
#include <array>
#include <functional>

namespace nv {

// The six display controls, in the order they move.
enum PreviewControl {
  kPreviewImage, kPreviewStrip, kPreviewHost, kPreviewFontIcon, kPreviewTextLine, kPreviewMessage,
  kPreviewControlCount
};

// One frame style of "MainControlsBorderStyle".
struct PreviewFrameStyle {
  bool known = false;       // 0..5; any other value leaves the border as it is
  bool ownBorder = false;   // the box's own single border
  int width = 0;            // the frame drawn inside the box
  enum Colour { kNone, kBorderColour, kWindowColour } colour = kNone;
  bool themedFrame = false; // the themed edit frame, when visual styles are on and the mode is light
};
PreviewFrameStyle PreviewFrameStyleOf(int style, bool dark);

struct PreviewBoxServices {
  std::function<int()> previewKind;        // what the preview shows (7 is cleared before a move)
  std::function<void()> clearPreview;
  std::function<COLORREF()> borderColour;  // the main window's border colour
  std::function<bool()> themed;
  std::function<int()> borderStyle;        // "MainControlsBorderStyle"
  std::function<bool()> dark;              // "Darkmode" = 1
  std::function<bool()> previewPaneShown;  // "ShowPreviewPane"
};

class PreviewBox {
public:
  PreviewBox(HWND window, PreviewBoxServices services);
  PreviewBox(const PreviewBox&) = delete;
  PreviewBox& operator=(const PreviewBox&) = delete;

  HWND Box() const { return box_; }
  HWND Control(int i) const { return controls_[static_cast<size_t>(i)]; }
  // The info panel's Preview page: where the controls go while the box is hidden.
  void SetPreviewPage(HWND page) { page_ = page; }

  void ShowPreviewBox(bool show);
  void FramePreviewBox();

  int PreviewFrameWidth() const { return frameWidth_; }
  const RECT& PreviewContentRect() const { return content_; }
  HRGN PreviewClipRegion() const { return clip_.get(); }
  int Moves() const { return moves_; }

  // Background and text colours of a control (set when it moves).
  static COLORREF BackColourOf(HWND control);
  static COLORREF ForeColourOf(HWND control);

  // The box paints its frame from these.
  COLORREF boxBack = ::GetSysColor(COLOR_WINDOW);
  COLORREF boxFore = ::GetSysColor(COLOR_WINDOWTEXT);
  COLORREF pageBack = ::GetSysColor(COLOR_BTNFACE);
  COLORREF pageFore = ::GetSysColor(COLOR_BTNTEXT);
  void PaintFrame(HDC dc);

private:
  HWND window_;
  PreviewBoxServices services_;
  HWND box_ = nullptr;    // a child of the main window, destroyed with it
  HWND page_ = nullptr;
  std::array<HWND, kPreviewControlCount> controls_{};
  UniqueRegion clip_;     // the inside of the frame, selected into the box's own DC
  int frameWidth_ = 0;
  RECT content_{};
  PreviewFrameStyle style_{};
  COLORREF frameColour_ = 0;
  int moves_ = 0;
};

}  // namespace nv
