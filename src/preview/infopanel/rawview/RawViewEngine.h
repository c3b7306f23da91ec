#pragma once
// The raw view of the info panel: one file shown bare on a canvas, as text
// lines, as a hex dump, or as the list of readable text runs of a binary
// file. Loading reads only what the mode needs: a bounded part of a text
// file, nothing of a hex file (each visible line is read while painting),
// one pass of 2 KB blocks for the text runs. The canvas keeps what was drawn
// (a back buffer), so painting happens when the view changes, not on every
// WM_PAINT.
#include "app/diag/Timing.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nv {

enum class RawViewMode : int { None = 0, Text = 1, Hex = 2, BinaryText = 3 };

// Encoding kinds of a file (EncodingName gives their labels).
enum RawEncoding : int {
  kEncAscii = 1, kEncDbcs, kEncUtf8, kEncUtf8Bom, kEncUtf16Le, kEncUtf16LeBom, kEncUtf16Be, kEncBinary,
  kEncEmpty, kEncCannotOpen
};
std::wstring EncodingName(int kind);

struct BinaryTextRun {
  std::int64_t offset = 0;   // bytes from the start of the file (beyond 2 GB too)
  std::int32_t length = 0;
};

// State values of a load.
enum RawViewRunState : int { kRawLoading = 0, kRawStopRequested = 1, kRawCleared = 2 };

struct RawViewState {
  RawViewMode Mode = RawViewMode::None;
  int EncodingKind = 0;
  std::vector<std::wstring> Lines;
  std::int32_t LineCount = 0;
  std::vector<BinaryTextRun> Runs;
  std::int64_t RunTotal = 0;
  std::wstring RunNumberMask;
  std::int32_t LongestLine = 0;
  std::int32_t HeaderLines = 0;
  UniqueFile FileHandle;
  std::int32_t LastHexLineBytes = 0;
  std::vector<bool> Marks;
  std::int32_t SingleMark = -1;
  bool SmallFile = true;
  std::wstring ModeCaption, SavedModeCaption, FileTypeText, LoadTimeText;
  std::wstring LastPath;
  bool Cropped = false;
  bool Busy = false;
  bool ExportAbort = false;   // Esc while selected lines are exported
  int State = kRawCleared;
  std::unique_ptr<CTiming> Stopwatch;
  bool ShowLineNumbers = false, WordWrap = false, ForceHex = false, BinaryAsText = false,
       ScanHighCharacters = false;
  unsigned CodePage = 1252;

  // Geometry (pixels of the canvas).
  RECT ClientRect{}, HeaderRect{};
  int CharWidth = 8, LineHeight = 16;
  int Border = 0;
  bool Themed = false;
  std::int32_t TopLine = 0, HOffset = 0, VisibleLines = 0;
  UINT DrawFlags = DT_NOPREFIX;
  std::vector<int> RowTable;
  int HBarHeight = 0;
  bool WrapRows = false;
  double LineScale = 1.0;
  UniqueRegion ClipRegion;
  bool ScrollingToEnd = false;
  std::wstring LineTemplate = std::wstring(68, L' ');
};

// Colours of the view; every one can be set by the theme.
struct RawViewColors {
  COLORREF background = ::GetSysColor(COLOR_WINDOW);
  COLORREF header = ::GetSysColor(COLOR_BTNFACE);
  COLORREF body = ::GetSysColor(COLOR_WINDOW);
  COLORREF offset = RGB(0x40, 0x60, 0xA0);
  COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
  COLORREF gutterBack = RGB(0xF0, 0xF0, 0xF0);
  COLORREF gutterText = RGB(0x80, 0x80, 0x80);
  COLORREF gutterLine = ::GetSysColor(COLOR_BTNSHADOW);
  COLORREF markedBack = ::GetSysColor(COLOR_HIGHLIGHT);
  COLORREF markedText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  COLORREF frame = ::GetSysColor(COLOR_BTNSHADOW);
};

// What loading needs from the program around it.
struct RawViewServices {
  // The settings the view reads.
  std::function<double&()> maxBytesTextPreview;   // "MaxBytesTextPreview"
  std::function<int()> rawViewTail;               // "RawViewTail"
  std::function<std::wstring()> lowAsciiReplacement;
  std::function<std::wstring()> bytesWord;        // "UnitBytes" or "bytes"
  // Reads a URL as text; false when it cannot be read.
  std::function<bool(const std::wstring& url, std::wstring& text)> readUrl;
  // Messages (default: the program's message boxes).
  std::function<void(const std::wstring& title, const std::wstring& text)> failed;
  std::function<void(const std::wstring& text)> critical;
};

class RawViewEngine {
public:
  RawViewEngine();
  ~RawViewEngine();
  RawViewEngine(const RawViewEngine&) = delete;
  RawViewEngine& operator=(const RawViewEngine&) = delete;

  RawViewState& State() { return st_; }
  const RawViewState& State() const { return st_; }
  RawViewColors& Colors() { return colors_; }
  RawViewServices& Services() { return services_; }

  // The canvas and its two scroll bars; null handles detach.
  void Attach(HWND canvas, HWND hbar, HWND vbar);
  HWND Canvas() const { return canvas_; }
  HWND HBar() const { return hbar_; }
  HWND VBar() const { return vbar_; }
  // The themed frame (2 pixels light, 1 dark; 0 without visual styles).
  void SetThemedFrame(bool themed, bool dark);

  void ViewFirst(const std::wstring& path, double size, bool textForBinary);
  void ClearRawView(bool repaint);
  void LayoutRawView(bool measure, bool skipPaint, bool setClip);
  void SetupRawViewScrollBars();
  void SetRawViewClip(bool create);
  bool ScrollRawView(bool toEnd);
  // 1-based hex line; split: the offset and ":" go to `offsetPart` and the
  // result has blanks in their place.
  std::wstring FormatHexLine(std::int32_t line, bool split, std::wstring* offsetPart = nullptr);
  bool IsRawLineMarked(std::int32_t line) const;
  void SetMark(std::int32_t line, bool marked);
  // Number of text runs found; fills Runs.
  std::int32_t ScanBinaryText(const std::wstring& path, double size);
  void DrawRawViewNotice(const std::wstring& text, int column, int row);
  // The bytes of a run, one character per byte.
  std::wstring RunText(const BinaryTextRun& run);

  // The scroll bars moved (the canvas's scroll events).
  void VerticalScrolled(int position);
  void HorizontalScrolled(int position);
  // The stop command (Esc): a running scan ends.
  void RequestStop() {
    if (st_.State == kRawLoading) st_.State = kRawStopRequested;
    st_.ExportAbort = true;
  }
  // The line under a canvas point (-1 for none, the header included).
  std::int32_t LineAt(int y) const;

  // The drawing surface the canvas shows.
  HDC SurfaceDC();
  void PaintCanvas(HDC target, const RECT& area);

private:
  void PaintRawTextLines(HDC dc, std::int32_t first);
  void PaintRawHexLines(HDC dc, std::int32_t first);
  void PaintRawBinaryText(HDC dc, std::int32_t first);
  void DrawHeaderEdge(HDC dc);
  void MeasureClient();
  void Refresh(const RECT* area = nullptr);
  void EnsureSurface();
  HFONT CanvasFont() const;

  RawViewState st_;
  RawViewColors colors_;
  RawViewServices services_;
  HWND canvas_ = nullptr, hbar_ = nullptr, vbar_ = nullptr;
  UniqueDC surfaceDc_;
  UniqueBitmap surface_;
  HGDIOBJ oldBitmap_ = nullptr;
  SIZE surfaceSize_{};
  std::vector<std::uint8_t> hexBytes_;
};

// The bytes a text run of a binary file is made of.
bool IsRawTextByte(std::uint8_t b, bool highCharacters);

// The raw view of the program (one per program, like the info panel).
RawViewEngine& TheRawView();

// The window class of the canvas; its scroll bars and input drive `engine`.
HWND CreateRawViewCanvas(HWND parent, RawViewEngine& engine, int id);

}  // namespace nv
