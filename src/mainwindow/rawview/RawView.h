#pragma once
// The Raw View page of the info panel: the file shown as text lines, hex
// lines or an "Ascii" listing of its text runs, drawn on a canvas. This is
// the main window's side: the page layout, the option menu's commands, line
// selection, the font, and exporting the selected lines to a file or the
// clipboard.
#include "platform/Unique.h"
#include "platform/Win.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nv {

enum class RawViewKind { Text = 1, Hex = 2, Ascii = 3 };

// What the page shows and which lines are selected.
struct RawViewState {
  RawViewKind kind = RawViewKind::Text;
  std::wstring file;                     // the shown file
  std::wstring kindCaption = L"Text";    // the caption of the kind as the page shows it
  std::vector<std::wstring> textLines;   // Text view
  struct Run {
    std::int64_t offset = 0;             // zero-based
    int length = 0;
  };
  std::vector<Run> runs;                 // Ascii view: one text run per line
  std::int64_t fileSize = 0;             // Hex view: 16 bytes a line
  bool multiSelect = false;
  std::vector<bool> selected;            // with multi-selection
  int current = -1;                      // without it (-1: none)
  bool abort = false;                    // Esc during an export
  // Font metrics.
  int charWidth = 0, lineHeight = 0, offsetWidth = 0;
  BYTE savedCharset = 0;
  // Attached controls.
  HWND canvas = nullptr, info1 = nullptr, info2 = nullptr;
  bool themedFrame = false;
  int frameStyle = 0;
  std::wstring filler1, filler2;

  int LineCount() const;
  bool IsSelected(int line) const;
};

// One hex line: 8-digit offset, two blanks, 16 bytes, two blanks, the bytes as characters.
std::wstring HexLine(const std::vector<std::uint8_t>& bytes, std::int64_t offset);

// Settings the page uses.
struct RawViewSettings {
  std::int16_t font = 1;                 // [FileView] Font, 0..3
  std::wstring editorFont = L"Courier New";
  float editorFontSize = 10.0f;
  bool darkMode = false;
};
RawViewSettings& RawViewOptions();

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
  RawViewPage(RawViewState& state, RawViewHost host) : state_(state), host_(std::move(host)) {}

  // Places the canvas and info box in the page (sizes of the page in pixels),
  // attaches them and applies the chosen font.
  void LayoutRawViewPage(HWND page, HWND canvas, HWND infoBox, HWND info2, double scale, int tabStripState,
                         bool relayout);
  void AttachRawView(HWND canvas, HWND info1, HWND info2, bool reset);
  void RawViewCommand(int number);
  bool RawViewSelect(int mode);
  void SetRawViewFont(const std::wstring& face, float size);
  // target 1: the file `path`; anything else: the clipboard.
  void SaveRawViewLines(int target, const std::wstring& path);

private:
  std::wstring LineText(int line, HANDLE file) const;
  RawViewState& state_;
  RawViewHost host_;
  UniqueFont font_;
};

// Puts the text of a text file on the clipboard; false when it cannot be read.
bool PutFileTo(const std::wstring& path);

}  // namespace nv
