#include "preview/infopanel/rawview/RawViewEngine.h"
#include "app/ErrorReport.h"
#include "app/util/MsgBox.h"
#include "controls/dialogs/MsgBoxTr.h"
#include "lang/Translate.h"
#include "platform/Scoped.h"
#include "reports/quickview/TextLines.h"
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/ExistTests.h"
#include "util/paths/LocationCaption.h"
#include "util/paths/UrlForms.h"
#include "util/text/NumberFormat.h"
#include "util/text/Templates.h"
#include "util/text/TextEnv.h"
#include "util/text/TextFile.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace nv {

namespace {
constexpr double kMaxSmallFile = 2147483647.0;
constexpr double kDefaultTextLimit = 5242880.0;
constexpr int kMaxScrollRange = 32767;

std::wstring Tr(const wchar_t* english) { return Translate(std::wstring_view(english)); }

double FileSizeOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return static_cast<double>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
}

HANDLE OpenForReading(const std::wstring& path) {
  return ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

// The file's encoding kind from its first bytes; errorText tells why a file cannot be opened.
int DetectTextEncoding(const std::wstring& path, std::wstring& errorText) {
  ReadTextOptions opt;
  opt.maxBytes = 4096;
  opt.detectBinary = true;
  opt.detectHighBytes = true;
  ReadTextResult r;
  if (!ReadTextFile(path, r, opt)) {
    errorText = r.errorText.empty() ? Tr(L"Could not open file.") : r.errorText;
    return kEncCannotOpen;
  }
  return r.textType >= kEncAscii && r.textType <= kEncBinary ? r.textType : kEncAscii;
}

// URLs and portable-device items first: the file test only when both fail.
bool FileOrUrlExists(const std::wstring& path) {
  return IsURL(path) || FindPortableDevice(path) || FileExists(path);
}

void Fill(HDC dc, const RECT& rc, COLORREF colour) {
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  UniqueBrush brush(::CreateSolidBrush(colour));
  ::FillRect(dc, &rc, brush.get());
}

std::wstring Hex8(std::uint32_t v) {
  wchar_t buf[12];
  swprintf(buf, 12, L"%08x", v);
  return buf;
}

// The offset of a hex line or a run: 8 digits, wider above 32 bits' worth of
// a signed value.
std::wstring HexOffset(std::int64_t offset) {
  if (offset <= 2147483647) return Hex8(static_cast<std::uint32_t>(offset));
  wchar_t high[12];
  swprintf(high, 12, L"%x", static_cast<unsigned>(static_cast<std::uint64_t>(offset) >> 32));
  return high + Hex8(static_cast<std::uint32_t>(offset & 0xFFFFFFFF));
}

bool ShownAsDot(std::uint8_t b) {
  static constexpr std::uint8_t kDots[] = {0x7F, 0x80, 0x81, 0x84, 0x8A, 0x8D, 0x8F, 0x90,
                                           0x92, 0x94, 0x98, 0x9D, 0xA0};
  return b < 0x20 || std::find(std::begin(kDots), std::end(kDots), b) != std::end(kDots);
}
}  // namespace

std::wstring EncodingName(int kind) {
  static const wchar_t* const kNames[] = {L"",         L"Ascii",        L"DBCS",     L"UTF-8",
                                          L"UTF-8 BOM", L"UTF-16LE",    L"UTF-16LE BOM", L"UTF-16BE",
                                          L"Binary",   L"",             L"Could not open file."};
  return kind >= 0 && kind <= 10 ? Tr(kNames[kind]) : std::wstring();
}

bool IsRawTextByte(std::uint8_t b, bool high) {
  if ((b >= 0x20 && b <= 0x5D) || b == 0x5F || (b >= 0x61 && b <= 0x7E)) return true;
  return high && b >= 0xBF;
}

RawViewEngine::RawViewEngine() {
  services_.maxBytesTextPreview = []() -> double& { return settings::MaxBytesTextPreview; };
  services_.rawViewTail = [] { return static_cast<int>(settings::RawViewTail); };
  services_.lowAsciiReplacement = [] { return general::LowAsciiReplacementChar; };
  services_.bytesWord = [] {
    return general::UnitBytes.empty() ? GetTextEnv().bytesUnitWord : general::UnitBytes;
  };
  services_.failed = [](const std::wstring& title, const std::wstring& text) {
    MsgBoxApp(text, MB_ICONEXCLAMATION, title);
  };
  services_.critical = [](const std::wstring& text) { MsgBoxTr(text, MB_ICONSTOP); };
}

RawViewEngine::~RawViewEngine() {
  if (surfaceDc_ && oldBitmap_) ::SelectObject(surfaceDc_.get(), oldBitmap_);
}

void RawViewEngine::Attach(HWND canvas, HWND hbar, HWND vbar) {
  canvas_ = canvas;
  hbar_ = hbar;
  vbar_ = vbar;
  surfaceSize_ = {};
}

void RawViewEngine::SetThemedFrame(bool themed, bool dark) {
  st_.Themed = themed;
  st_.Border = themed ? (dark ? 1 : 2) : 0;
}

HFONT RawViewEngine::CanvasFont() const {
  HFONT f = canvas_ ? reinterpret_cast<HFONT>(::SendMessageW(canvas_, WM_GETFONT, 0, 0)) : nullptr;
  return f ? f : static_cast<HFONT>(::GetStockObject(ANSI_FIXED_FONT));
}

void RawViewEngine::EnsureSurface() {
  RECT rc{};
  if (canvas_) ::GetClientRect(canvas_, &rc);
  const SIZE want{std::max<LONG>(1, rc.right), std::max<LONG>(1, rc.bottom)};
  if (surfaceDc_ && want.cx == surfaceSize_.cx && want.cy == surfaceSize_.cy) return;
  WindowDC screen(canvas_);
  if (!surfaceDc_) surfaceDc_.reset(::CreateCompatibleDC(screen.get()));
  UniqueBitmap bitmap(::CreateCompatibleBitmap(screen.get(), want.cx, want.cy));
  HGDIOBJ old = ::SelectObject(surfaceDc_.get(), bitmap.get());
  if (!oldBitmap_) oldBitmap_ = old;
  surface_ = std::move(bitmap);
  surfaceSize_ = want;
  Fill(surfaceDc_.get(), {0, 0, want.cx, want.cy}, colors_.background);
  // A new bitmap starts without the clip of the old one.
  if (st_.ClipRegion) ::SelectClipRgn(surfaceDc_.get(), st_.ClipRegion.get());
}

HDC RawViewEngine::SurfaceDC() {
  EnsureSurface();
  ::SelectObject(surfaceDc_.get(), CanvasFont());
  ::SetBkMode(surfaceDc_.get(), TRANSPARENT);
  return surfaceDc_.get();
}

void RawViewEngine::PaintCanvas(HDC target, const RECT& area) {
  if (!surfaceDc_) {
    Fill(target, area, colors_.background);
    return;
  }
  ::BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, surfaceDc_.get(), area.left,
           area.top, SRCCOPY);
}

void RawViewEngine::Refresh(const RECT* area) {
  if (!canvas_) return;
  ::InvalidateRect(canvas_, area, FALSE);
  ::UpdateWindow(canvas_);
}

void RawViewEngine::MeasureClient() {
  RECT rc{};
  if (canvas_) ::GetClientRect(canvas_, &rc);
  if (st_.Themed) ::InflateRect(&rc, -st_.Border, -st_.Border);
  st_.ClientRect = rc;
}

// --- loading ---

void RawViewEngine::ViewFirst(const std::wstring& pathIn, double size, bool textForBinary) {
  if (!hbar_) return;
  int statement = 1;
  std::optional<BusyCursor> busy;
  std::wstring path = pathIn;
  try {
    ClearRawView(false);
    ::SetScrollPos(hbar_, SB_CTL, 0, FALSE);
    if (vbar_) ::SetScrollPos(vbar_, SB_CTL, 0, FALSE);
    statement = 3;
    if (!st_.Stopwatch) st_.Stopwatch = std::make_unique<CTiming>();
    st_.Stopwatch->Start();
    st_.Busy = true;
    st_.State = kRawLoading;
    std::wstring modeName, label, urlText;
    const bool isUrl = IsURL(path);
    int lineBreak = kNoLineBreaks;
    statement = 4;
    if (isUrl) {
      std::replace(path.begin(), path.end(), L'\\', L'/');
      if (services_.readUrl && services_.readUrl(path, urlText)) {
        size = static_cast<double>(urlText.size());
        if (size > 0) {
          TextLinesResult r;
          SplitTextLines(urlText, {}, r);
          st_.Lines = std::move(r.lines);
          st_.LineCount = static_cast<std::int32_t>(st_.Lines.size());
          lineBreak = r.lineBreakKind;
          st_.Mode = RawViewMode::Text;
          modeName = Tr(L"Ascii");
          st_.EncodingKind = kEncAscii;
        } else {
          st_.EncodingKind = kEncEmpty;
        }
      } else {
        st_.EncodingKind = kEncCannotOpen;
      }
      label = EncodingName(st_.EncodingKind);
    } else {
      statement = 5;
      if (!FileOrUrlExists(path)) {
        ClearRawView(true);
        st_.Busy = false;
        return;
      }
      if (size == -1) size = FileSizeOf(path);
      st_.SmallFile = size <= kMaxSmallFile;
      std::wstring errorText;
      st_.EncodingKind = size == 0 ? kEncEmpty : DetectTextEncoding(path, errorText);
      statement = 6;
      const int kind = st_.EncodingKind;
      if (kind >= kEncAscii && kind <= kEncUtf16Be) {
        st_.Mode = st_.ForceHex ? RawViewMode::Hex : RawViewMode::Text;
      } else if (kind == kEncBinary) {
        st_.Mode = st_.BinaryAsText                   ? RawViewMode::BinaryText
                   : (textForBinary && !st_.ForceHex) ? RawViewMode::Text
                                                      : RawViewMode::Hex;
      } else {
        ClearRawView(true);
        if (kind == kEncCannotOpen && services_.failed)
          services_.failed(Tr(L"Raw View Failed"), errorText + L"\r\n\r\n" + path);
        st_.Busy = false;
        return;
      }
      modeName = Tr(st_.Mode == RawViewMode::Hex ? L"Hex" : st_.Mode == RawViewMode::BinaryText ? L"Text" : L"Ascii");
      st_.HeaderLines = st_.Mode == RawViewMode::Text ? 0 : 1;
      label = EncodingName(kind);
    }
    statement = 8;
    if (st_.Mode != RawViewMode::None) {
      const bool slow = st_.EncodingKind == kEncBinary
                            ? (st_.Mode == RawViewMode::Text && size > 1048576) || size > 1073741824
                            : size > 1048576;
      if (slow) busy.emplace();
    }
    const int tail = services_.rawViewTail ? services_.rawViewTail() : 0;
    if (st_.Mode == RawViewMode::Text) {
      statement = 9;
      static double fallbackLimit = kDefaultTextLimit;
      double& limit = services_.maxBytesTextPreview ? services_.maxBytesTextPreview() : fallbackLimit;
      if (limit <= 0 || limit > kMaxSmallFile) limit = kDefaultTextLimit;
      st_.Cropped = size > limit;
      if (!isUrl) {
        TextLinesRequest req;
        req.start = (tail == 1 ? std::max<long long>(0, std::llround(size - limit)) : 0) + 1;
        req.maxBytes = std::llround(limit);
        const int kind = st_.EncodingKind;
        req.codePage = kind == kEncAscii || kind == kEncBinary ? st_.CodePage : (kind == kEncDbcs ? CP_ACP : 0);
        req.knownEncoding = kind;
        req.controlReplacement = services_.lowAsciiReplacement ? services_.lowAsciiReplacement() : L".";
        TextLinesResult r;
        if (!LoadTextLines(path, req, r)) throw std::runtime_error("the text cannot be read");
        st_.Lines = std::move(r.lines);
        st_.LineCount = static_cast<std::int32_t>(st_.Lines.size());
        lineBreak = r.lineBreakKind;
        if (r.encodingKind) st_.EncodingKind = r.encodingKind;
      }
      if (st_.Cropped) {
        if (tail != 1) {
          st_.Lines.push_back(Tr(L"... [continues]"));
          ++st_.LineCount;
        } else if (!st_.Lines.empty()) {
          st_.Lines[0] = Tr(L"[continues]") + L" ... \r\n" + st_.Lines[0];
        }
      }
      label = st_.EncodingKind == kEncAscii ? (lineBreak == kNoLineBreaks ? Tr(L"DOS") : LineBreakName(lineBreak))
                                            : EncodingName(st_.EncodingKind);
      st_.LongestLine = 0;
      for (const std::wstring& line : st_.Lines)
        st_.LongestLine = std::max(st_.LongestLine, static_cast<std::int32_t>(line.size()));
    } else if (st_.Mode == RawViewMode::Hex) {
      statement = 10;
      st_.FileHandle.reset(OpenForReading(path));
      if (size / 16 > kMaxSmallFile) {
        if (services_.critical) services_.critical(L"Cannot view files with more than 2,147,483,647 hex lines.");
        ClearRawView(true);
        st_.Busy = false;
        return;
      }
      const auto bytes = static_cast<std::int64_t>(size);
      st_.LineCount = static_cast<std::int32_t>(bytes / 16);
      st_.LastHexLineBytes = static_cast<std::int32_t>(bytes - 16LL * st_.LineCount);
      if (st_.LastHexLineBytes != 0) ++st_.LineCount;
      st_.LongestLine = 76;
    } else if (st_.Mode == RawViewMode::BinaryText) {
      statement = 11;
      st_.HBarHeight = 0;
      if (vbar_) {
        SCROLLINFO si{sizeof si, SIF_RANGE | SIF_POS, 0, 0, 0, 0, 0};
        ::SetScrollInfo(vbar_, SB_CTL, &si, FALSE);
      }
      st_.LineCount = ScanBinaryText(path, size);
      st_.RunNumberMask.assign(std::to_wstring(st_.LineCount).size(), L'@');
      st_.RunTotal = 0;
      st_.LongestLine = 0;
      for (const BinaryTextRun& run : st_.Runs) {
        st_.LongestLine = std::max(st_.LongestLine, run.length);
        st_.RunTotal += run.length;
      }
      st_.LongestLine += 10;
      if (FileExists(path)) st_.FileHandle.reset(OpenForReading(path));
    }
    statement = 12;
    if (st_.LineCount != 0) {
      if (st_.SmallFile) st_.Marks.assign(static_cast<size_t>(st_.LineCount), false);
      else st_.SingleMark = -1;
    }
    statement = 13;
    if (st_.State != kRawCleared) {
      if (tail == 1) {
        LayoutRawView(true, true, true);
        SCROLLINFO si{sizeof si, SIF_ALL};
        const bool atEnd = vbar_ && ::GetScrollInfo(vbar_, SB_CTL, &si) &&
                           si.nPos >= si.nMax - std::max<int>(1, static_cast<int>(si.nPage)) + 1;
        if (atEnd || !ScrollRawView(true)) LayoutRawView(false, false, false);
      } else {
        LayoutRawView(true, false, true);
      }
    }
    statement = 14;
    if (st_.Mode != RawViewMode::None && st_.EncodingKind != kEncEmpty) {
      st_.LoadTimeText = Tr(L"Load time: ") + st_.Stopwatch->ElapsedDuration();
      st_.SavedModeCaption = modeName;
      bool done = false;
      st_.FileTypeText = Translate(L"<$filetype> file: ", 0, done, L"filetype:" + label) +
                         FormatCounts(L"<#> <byte;~s>", size);
      st_.ModeCaption = Translate(L"<$viewmode> view: ", 0, done, L"viewmode:" + modeName) +
                        FormatCounts(L"<#> <line;~s>", st_.LineCount) +
                        (st_.Cropped ? L" " + Tr(L"(cropped)") : std::wstring());
      st_.LastPath = path;
    }
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"ViewFirst", statement, L", Path=" + path);
  }
  st_.Busy = false;
}

void RawViewEngine::ClearRawView(bool repaint) {
  st_.State = kRawCleared;
  st_.FileHandle.reset();
  st_.Lines.clear();
  st_.Runs.clear();
  st_.Marks.clear();
  st_.RowTable.clear();
  st_.LineCount = 0;
  st_.RunTotal = 0;
  st_.TopLine = st_.HOffset = 0;
  st_.LongestLine = st_.HeaderLines = 0;
  st_.LastHexLineBytes = 0;
  st_.SingleMark = -1;
  st_.Mode = RawViewMode::None;
  st_.ModeCaption.clear();
  st_.FileTypeText.clear();
  st_.LoadTimeText.clear();
  st_.EncodingKind = 0;
  if (!repaint || !canvas_) return;
  SetupRawViewScrollBars();
  MeasureClient();
  Fill(SurfaceDC(), st_.ClientRect, colors_.background);
  Refresh();
}

// --- layout ---

void RawViewEngine::LayoutRawView(bool measure, bool skipPaint, bool setClip) {
  const bool text = st_.Mode == RawViewMode::Text, binary = st_.Mode == RawViewMode::BinaryText;
  if (measure) {
    st_.DrawFlags = DT_NOPREFIX;
    if (text) st_.DrawFlags |= DT_EXPANDTABS;
    if (text || binary) st_.DrawFlags |= st_.WordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    SetupRawViewScrollBars();
    if (st_.Themed && setClip) SetRawViewClip(true);
    else MeasureClient();
    st_.ClientRect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    st_.ClientRect.bottom -= st_.HBarHeight;
    st_.HeaderRect = st_.ClientRect;
    st_.HeaderRect.bottom = st_.HeaderLines * st_.LineHeight + st_.Border;
  }
  if (skipPaint || st_.Mode == RawViewMode::None || !canvas_) return;
  if (!(::GetWindowLongW(canvas_, GWL_STYLE) & WS_VISIBLE)) ::ShowWindow(canvas_, SW_SHOWNA);
  HDC dc = SurfaceDC();
  if (st_.Themed && st_.Border > 0) {
    // The frame lies outside the clip region.
    RECT rc{};
    ::GetClientRect(canvas_, &rc);
    ::SelectClipRgn(dc, nullptr);
    UniqueBrush frame(::CreateSolidBrush(colors_.frame));
    for (int i = 0; i < st_.Border; ++i) {
      ::FrameRect(dc, &rc, frame.get());
      ::InflateRect(&rc, -1, -1);
    }
    if (st_.ClipRegion) ::SelectClipRgn(dc, st_.ClipRegion.get());
  }
  switch (st_.Mode) {
    case RawViewMode::Text: PaintRawTextLines(dc, st_.TopLine); break;
    case RawViewMode::Hex: PaintRawHexLines(dc, st_.TopLine); break;
    case RawViewMode::BinaryText: PaintRawBinaryText(dc, st_.TopLine); break;
    default: break;
  }
  Refresh();
}

void RawViewEngine::SetupRawViewScrollBars() {
  RECT rc{};
  if (canvas_) ::GetClientRect(canvas_, &rc);
  const int w = rc.right, h = rc.bottom;
  const int vbw = ::GetSystemMetrics(SM_CXVSCROLL), hbh = ::GetSystemMetrics(SM_CYHSCROLL);
  const bool text = st_.Mode == RawViewMode::Text, binary = st_.Mode == RawViewMode::BinaryText;
  const int gutter = st_.ShowLineNumbers && text ? 5 * st_.CharWidth + 5 : 0;
  int hRange = 0;
  if (st_.LongestLine > 0 && !(st_.DrawFlags & DT_WORDBREAK))
    hRange = static_cast<int>(std::clamp<long long>(
        std::llround(static_cast<double>(st_.LongestLine) * st_.CharWidth - (w - vbw - 6 - gutter)), 0, kMaxScrollRange));
  st_.HBarHeight = hRange > 0 ? hbh : 0;
  const int lineHeight = std::max(1, st_.LineHeight);
  st_.VisibleLines = std::max(0, (h - st_.HBarHeight - 1) / lineHeight + 1);
  const int vLarge = std::max(1, st_.VisibleLines - st_.HeaderLines);
  st_.RowTable.assign(static_cast<size_t>(st_.VisibleLines) + 1, 1);
  st_.WrapRows = (text || binary) && st_.WordWrap;
  long long vRange = st_.WrapRows ? st_.LineCount - 1LL
                                  : st_.LineCount - static_cast<long long>(st_.VisibleLines) + 1 +
                                        (st_.Mode == RawViewMode::Hex || binary ? 1 : 0);
  const int vBar = static_cast<int>(std::clamp<long long>(vRange, 0, kMaxScrollRange));
  st_.LineScale = vRange > kMaxScrollRange ? static_cast<double>(vRange) / kMaxScrollRange : 1.0;
  const int b = st_.Themed ? st_.Border : 0;
  if (hbar_) {
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE, 0, hRange + std::max(1, w) - 1, static_cast<UINT>(std::max(1, w))};
    ::SetScrollInfo(hbar_, SB_CTL, &si, TRUE);
    ::MoveWindow(hbar_, b, h - hbh - b, std::max(0, w - vbw - 2 * b), hbh, TRUE);
    ::ShowWindow(hbar_, hRange > 0 ? SW_SHOWNA : SW_HIDE);
    if (hRange == 0) st_.HOffset = 0;
  }
  if (vbar_) {
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, vBar + vLarge - 1,
                  static_cast<UINT>(vLarge)};
    ::SetScrollInfo(vbar_, SB_CTL, &si, TRUE);
    ::MoveWindow(vbar_, std::max(0, w - vbw - b), b, vbw, std::max(0, h - 2 * b - st_.HBarHeight), TRUE);
    ::ShowWindow(vbar_, SW_SHOWNA);
  }
}

void RawViewEngine::SetRawViewClip(bool create) {
  if (surfaceDc_) ::SelectClipRgn(surfaceDc_.get(), nullptr);
  st_.ClipRegion.reset();
  if (!create) return;
  RECT rc{};
  if (canvas_) ::GetClientRect(canvas_, &rc);
  st_.ClientRect = rc;
  ::InflateRect(&st_.ClientRect, -st_.Border, -st_.Border);
  st_.ClipRegion.reset(::CreateRectRgn(st_.ClientRect.left, st_.ClientRect.top, st_.ClientRect.right,
                                       st_.ClientRect.bottom));
  if (canvas_) ::SelectClipRgn(SurfaceDC(), st_.ClipRegion.get());
}

bool RawViewEngine::ScrollRawView(bool toEnd) {
  if (!vbar_) return false;
  SCROLLINFO si{sizeof si, SIF_ALL};
  ::GetScrollInfo(vbar_, SB_CTL, &si);
  const int range = std::max(0, si.nMax - std::max<int>(1, static_cast<int>(si.nPage)) + 1);
  int target = 0;
  if (toEnd && range > 0)
    target = std::max(0, std::min(range, st_.LineCount - st_.VisibleLines + 1 + st_.HeaderLines));
  if (si.nPos == target) return false;
  st_.ScrollingToEnd = toEnd;
  ::SetScrollPos(vbar_, SB_CTL, target, TRUE);
  VerticalScrolled(target);
  st_.ScrollingToEnd = false;
  return true;
}

void RawViewEngine::VerticalScrolled(int position) {
  st_.TopLine = static_cast<std::int32_t>(
      std::clamp<long long>(std::llround(position * st_.LineScale), 0, std::max(0, st_.LineCount - 1)));
  LayoutRawView(false, false, false);
}

void RawViewEngine::HorizontalScrolled(int position) {
  st_.HOffset = std::max(0, position);
  LayoutRawView(false, false, false);
}

std::int32_t RawViewEngine::LineAt(int y) const {
  if (st_.Mode == RawViewMode::None || st_.LineHeight <= 0) return -1;
  int top = st_.Border + st_.HeaderLines * st_.LineHeight;
  if (y < top) return -1;
  for (size_t row = 0; row < st_.RowTable.size(); ++row) {
    const int bottom = top + std::max(1, st_.RowTable[row]) * st_.LineHeight;
    if (y < bottom) {
      const std::int32_t line = st_.TopLine + static_cast<std::int32_t>(row);
      return line < st_.LineCount ? line : -1;
    }
    top = bottom;
  }
  return -1;
}

bool RawViewEngine::IsRawLineMarked(std::int32_t line) const {
  if (st_.SmallFile)
    return line >= 0 && static_cast<size_t>(line) < st_.Marks.size() && st_.Marks[static_cast<size_t>(line)];
  return line == st_.SingleMark;
}

void RawViewEngine::SetMark(std::int32_t line, bool marked) {
  if (st_.SmallFile) {
    if (line >= 0 && static_cast<size_t>(line) < st_.Marks.size()) st_.Marks[static_cast<size_t>(line)] = marked;
  } else {
    st_.SingleMark = marked ? line : (st_.SingleMark == line ? -1 : st_.SingleMark);
  }
}

// --- painting ---

void RawViewEngine::DrawHeaderEdge(HDC dc) {
  RECT band = st_.HeaderRect;
  Fill(dc, band, colors_.header);
  ::DrawEdge(dc, &band, BDR_RAISEDINNER, BF_BOTTOM | BF_FLAT);
}

void RawViewEngine::PaintRawTextLines(HDC dc, std::int32_t first) {
  if (first < 0) first = st_.TopLine;
  const RECT& c = st_.ClientRect;
  int left = c.left + 3 - st_.HOffset - (st_.WordWrap ? 3 : 0);
  int gutterRight = 0;
  if (st_.ShowLineNumbers) {
    gutterRight = 5 * st_.CharWidth + 2 + st_.Border;
    Fill(dc, {c.left, c.top, gutterRight, c.bottom}, colors_.gutterBack);
    Fill(dc, {gutterRight + 3, c.top, gutterRight + 4, c.bottom}, colors_.gutterLine);
    left = gutterRight + 6 - st_.HOffset;
    Fill(dc, {gutterRight + 4, c.top, c.right, c.bottom}, colors_.body);
  } else {
    Fill(dc, c, colors_.body);
  }
  int y = c.top;
  const std::int32_t last = std::min<std::int64_t>(st_.LineCount, static_cast<std::int64_t>(first) + st_.VisibleLines);
  const int textLeft = st_.ShowLineNumbers ? gutterRight + 4 : c.left;
  for (std::int32_t i = first, row = 0; i < last; ++i, ++row) {
    const std::wstring& line = st_.Lines[static_cast<size_t>(i)];
    RECT r{left, y, c.right, st_.WrapRows ? c.bottom : y + st_.LineHeight};
    int height = st_.LineHeight;
    if (st_.WrapRows) {
      RECT m = r;
      height = std::max(st_.LineHeight, ::DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &m,
                                                    st_.DrawFlags | DT_CALCRECT));
      r.bottom = y + height;
      if (static_cast<size_t>(row) < st_.RowTable.size()) st_.RowTable[static_cast<size_t>(row)] = height / st_.LineHeight;
    }
    const bool marked = IsRawLineMarked(i);
    if (marked) Fill(dc, {textLeft, y, c.right, y + height}, colors_.markedBack);
    ::SetTextColor(dc, marked ? colors_.markedText : colors_.text);
    ::DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &r, st_.DrawFlags);
    if (st_.ShowLineNumbers) {
      const std::wstring n = std::to_wstring(i + 1);
      RECT g{c.left, y, gutterRight, y + st_.LineHeight};
      ::SetTextColor(dc, colors_.gutterText);
      ::DrawTextW(dc, n.c_str(), static_cast<int>(n.size()), &g, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    }
    y += height;
    if (y >= c.bottom && !st_.ScrollingToEnd) break;
  }
}

std::wstring RawViewEngine::FormatHexLine(std::int32_t n, bool split, std::wstring* offsetPart) {
  const std::int64_t offset = (static_cast<std::int64_t>(n) - 1) * 16;
  std::wstring rest = st_.LineTemplate;
  rest[0] = L':';
  const DWORD want = n == st_.LineCount && st_.LastHexLineBytes != 0 ? static_cast<DWORD>(st_.LastHexLineBytes) : 16;
  hexBytes_.assign(16, 0);
  DWORD got = want, error = 0;
  if (!st_.FileHandle || !ReadAtOffset(st_.FileHandle.get(), offset + 1, got, hexBytes_.data(), error)) got = 0;
  static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
  char shown[16];
  for (DWORD k = 0; k < got; ++k) {
    const std::uint8_t b = hexBytes_[k];
    rest[2 + 3 * k] = kDigits[b >> 4];
    rest[3 + 3 * k] = kDigits[b & 15];
    shown[k] = ShownAsDot(b) ? '.' : static_cast<char>(b);
  }
  if (got > 0) {
    wchar_t chars[16];
    const int m = ::MultiByteToWideChar(st_.CodePage, 0, shown, static_cast<int>(got), chars, 16);
    for (int k = 0; k < m; ++k) rest[52 + static_cast<size_t>(k)] = chars[k];
  }
  const std::wstring off = HexOffset(offset);
  if (!split) return off + rest;
  if (offsetPart) *offsetPart = off + L":";
  return std::wstring(off.size() + 1, L' ') + rest.substr(1);
}

void RawViewEngine::PaintRawHexLines(HDC dc, std::int32_t first) {
  if (first < 0) first = st_.TopLine;
  const RECT& c = st_.ClientRect;
  Fill(dc, c, colors_.background);
  DrawHeaderEdge(dc);
  Fill(dc, {c.left, st_.HeaderRect.bottom, c.right, c.bottom}, colors_.body);
  const int left = c.left + 3 - st_.HOffset;
  static const std::wstring kHeader =
      std::wstring(11, L' ') + L"0  1  2  3  4  5  6  7  8  9  a  b  c  d  e  f   0123456789abcdef";
  ::SetTextColor(dc, colors_.offset);
  RECT h{left, st_.HeaderRect.top, c.right, st_.HeaderRect.bottom};
  ::DrawTextW(dc, kHeader.c_str(), static_cast<int>(kHeader.size()), &h, st_.DrawFlags | DT_SINGLELINE);
  const std::int32_t last = std::min<std::int64_t>(st_.LineCount, static_cast<std::int64_t>(first) + st_.VisibleLines);
  for (std::int32_t i = first, row = 0; i < last; ++i, ++row) {
    const int y = (st_.HeaderLines + row) * st_.LineHeight + st_.Border;
    if (y >= c.bottom) break;
    const bool marked = IsRawLineMarked(i);
    if (marked) Fill(dc, {c.left, y, c.right, y + st_.LineHeight}, colors_.markedBack);
    std::wstring offsetPart;
    const std::wstring rest = FormatHexLine(i + 1, true, &offsetPart);
    RECT r{left, y, c.right + st_.HOffset + 2000, y + st_.LineHeight};
    ::SetTextColor(dc, colors_.offset);
    ::DrawTextW(dc, offsetPart.c_str(), static_cast<int>(offsetPart.size()), &r, st_.DrawFlags | DT_SINGLELINE);
    ::SetTextColor(dc, marked ? colors_.markedText : colors_.text);
    ::DrawTextW(dc, rest.c_str(), static_cast<int>(rest.size()), &r, st_.DrawFlags | DT_SINGLELINE);
  }
}

}  // namespace nv
