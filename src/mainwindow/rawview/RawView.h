#pragma once
// The Raw View page of the info panel: the file shown as text lines, hex
// lines or an "Ascii" listing of its text runs, drawn on a canvas. This is
// the main window's side: the page layout, the option menu's commands, line
// selection, the font, and exporting the selected lines to a file or the
// clipboard.
#include "platform/Unique.h"
#include "preview/infopanel/rawview/RawViewEngine.h"
#include "platform/Win.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nv {

// The main window's side the commands need.
struct RawViewHost {
  std::function<std::optional<std::wstring>(const std::wstring& defaultName)> saveDialog;  // ".txt" filter
  std::function<std::wstring()> activeListLocation;
  std::function<int()> activeListType;                 // 0: a plain folder
  std::function<std::wstring()> currentItemPath;       // the info panel's item in the active pane
  std::function<void(const std::wstring& folder, const std::wstring& name, int flags)> addNewItemToList;
  std::function<void()> layoutRawView;
  std::function<void()> refreshActivePane;
  std::function<void()> showInfoPanelAgain;
  std::function<void()> startTail;
  std::function<bool()> themed;
};

// Placement of the page's canvas and info box (pixels at scale 1.0).
struct RawViewPagePlacement {
  RECT canvas{};          // left, top, width, height in right/bottom
  bool showInfoBox = false;
  RECT infoBox{};
};
RawViewPagePlacement PlaceRawViewPage(int pageWidth, int pageHeight, bool showInfos, int tabStripState);

class RawViewPage {
public:
  RawViewPage(RawViewEngine& engine, RawViewHost host) : engine_(engine), host_(std::move(host)) {}

  // Places the canvas and info box in the page (sizes of the page in pixels),
  // attaches the canvas and its scroll bars and applies the chosen font.
  void LayoutRawViewPage(HWND page, HWND canvas, HWND infoBox, double scale, int tabStripState, bool relayout);
  void AttachRawView(HWND canvas, HWND hbar, HWND vbar, bool reset);
  void RawViewCommand(int number);
  bool RawViewSelect(int mode);
  void SetRawViewFont(const std::wstring& face, float size);
  // target 1: the file `path`; anything else: the clipboard.
  void SaveRawViewLines(int target, const std::wstring& path);

  // The width of the offset column ("Offset    ").
  int OffsetWidth() const { return offsetWidth_; }
  RawViewEngine& Engine() { return engine_; }

private:
  std::wstring LineText(int line);
  RawViewEngine& engine_;
  BYTE savedCharset_ = 0;
  int offsetWidth_ = 0;
  RawViewHost host_;
  UniqueFont font_;
};

// Puts the text of a text file on the clipboard; false when it cannot be read.
bool PutFileTo(const std::wstring& path);

}  // namespace nv
