#pragma once
// One system tooltip window ("tooltips_class32") serving one tool window of
// the program: the toolbar's host, a bar, a list pane, a drop-down field.
// The owner sets delays and options, calls CreateToolTip, then changes Text
// as the pointer moves over the parts of its control. The window and its
// font go with the object.
//
// Calling order: Balloon, InitialDelay, AutoPopDelay, Transparent, then
// CreateToolTip, then SetMaxWidth, SetMargins and, where wanted, SetFont.
// Without a window the setters store values only and every member that
// needs the window does nothing.
#include "platform/Unique.h"
#include "platform/Win.h"
#include <string>
#include <vector>

namespace nv {

// The font a tooltip builds for itself: face name, size in points, style.
struct TipFontSpec {
  std::wstring name;
  double points = 9.0;
  bool bold = false, italic = false, underline = false, strikethrough = false;
};
// The description of an existing font, its size read at the screen's DPI.
TipFontSpec TipFontSpecOf(HFONT font);

class CBalloonToolTip {
public:
  CBalloonToolTip() = default;
  ~CBalloonToolTip() { DestroyToolTip(); }
  CBalloonToolTip(const CBalloonToolTip&) = delete;
  CBalloonToolTip& operator=(const CBalloonToolTip&) = delete;

  // Visible time in ms, used when the window is created.
  void AutoPopDelay(int ms) { autoPopDelay_ = ms; }
  int AutoPopDelay() const { return autoPopDelay_; }
  // Stores a changed visible time and hands it to an existing window.
  void SetAutoPopDelay(int ms);
  // Delay before the tip shows, used when the window is created.
  void InitialDelay(int ms) { initialDelay_ = ms; }
  int InitialDelay() const { return initialDelay_; }
  // Hands a delay to an existing window; the stored value stays.
  void SetInitialDelay(int ms);
  // Mouse messages over the tip go on to the tool window.
  void Transparent(bool on) { transparent_ = on; }
  bool Transparent() const { return transparent_; }
  // 1: balloon shape, from the next CreateToolTip.
  void Balloon(int style) { balloon_ = style; }
  int Balloon() const { return balloon_; }
  // Tips also while the tool's window is not the active one (a list in a
  // pop-up that never takes the activation), from the next CreateToolTip.
  void AlwaysTip(bool on) { alwaysTip_ = on; }

  // Width limit: screenPercent of the main window's monitor, at most
  // maxPixels; maxPixels < 1 removes the limit, screenPercent <= 0 gives maxPixels.
  void SetMaxWidth(int screenPercent, int maxPixels);
  // Margins in design pixels, scaled to the screen.
  void SetMargins(int left, int top, int right, int bottom);
  // Builds the tip's own font from the description and gives it to the window.
  void SetFont(const TipFontSpec& font);

  // The tip text; an empty text hides the tip. A text equal to the current
  // one but for letter case, kana type or width changes nothing.
  void Text(const std::wstring& value);
  const std::wstring& Text() const { return text_; }

  // Creates the window (destroying one that exists) for toolWindow, owned by
  // ownerWindow, and registers the tool.
  void CreateToolTip(HWND toolWindow, HWND ownerWindow);
  // Another window that shows the same tip: a child covering the tool window.
  void AddTool(HWND window);
  // Dark mode: the program's shaded glyph and face colours; otherwise, with
  // useSystemColors, the system's tooltip colours; else nothing changes.
  void ApplyColors(bool useSystemColors);
  // Deletes the font and destroys the window (also done by the destructor).
  void DestroyToolTip();

  HWND hWnd() const { return hwnd_.get(); }
  COLORREF TextColor() const { return textColor_; }
  COLORREF BackColor() const { return backColor_; }
  HFONT TipFont() const { return tipFont_.get(); }

private:
  TOOLINFOW ToolFor(HWND window);
  void DestroyWindowOnly();

  UniqueFont tipFont_;  // declared before the window: the window goes first
  COLORREF backColor_ = 0, textColor_ = 0;
  int balloon_ = 0;
  int autoPopDelay_ = 5000, initialDelay_ = 500;
  bool transparent_ = false, alwaysTip_ = false;
  UniqueWindow hwnd_;
  HWND owner_ = nullptr;
  std::vector<HWND> tools_;  // the tool window first
  std::wstring text_;
};

}  // namespace nv
