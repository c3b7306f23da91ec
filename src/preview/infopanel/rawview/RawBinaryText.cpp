// The text runs of a binary file: the scan that finds them (one pass in 2 KB
// blocks, with a progress band on the canvas) and the painter of the listing.
#include "preview/infopanel/rawview/RawViewEngine.h"
#include "lang/Translate.h"
#include "util/shell/MessagePump.h"
#include "util/text/NumberFormat.h"
#include "util/text/TextFile.h"
#include "util/props/ByteReaders.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {
constexpr DWORD kBlockSize = 2048;
constexpr int kLeastRun = 5;

void Fill(HDC dc, const RECT& rc, COLORREF colour) {
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  UniqueBrush brush(::CreateSolidBrush(colour));
  ::FillRect(dc, &rc, brush.get());
}
}  // namespace

std::int32_t RawViewEngine::ScanBinaryText(const std::wstring& path, double size) {
  MeasureClient();
  st_.HeaderRect.right = st_.ClientRect.right;
  st_.HeaderRect.bottom = st_.LineHeight + st_.Border;
  const int bandWidth = st_.ClientRect.right - st_.ClientRect.left;
  st_.Runs.clear();
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) return 0;
  const auto bytes = static_cast<std::int64_t>(size);
  const std::int64_t blocks = bytes / kBlockSize + (bytes % kBlockSize ? 1 : 0);
  if (canvas_) {
    Fill(SurfaceDC(), st_.ClientRect, colors_.background);
    DrawRawViewNotice(Translate(std::wstring_view(L"Scanning... (ESC to stop)")), 0, 0);
  }
  std::vector<std::uint8_t> buffer(kBlockSize, 0);
  bool open = false;
  std::int64_t start = 0;   // within the current block; negative when the run began earlier
  int bandRight = 0;
  std::int64_t blockBase = 0;
  for (std::int64_t i = 1; i <= blocks; ++i) {
    blockBase = (i - 1) * kBlockSize;
    if (open) start -= kBlockSize;
    if (::GetInputState()) DispatchPending();
    if (st_.State != kRawLoading) break;
    if (i == blocks) std::fill(buffer.begin(), buffer.end(), 0);
    DWORD got = kBlockSize, error = 0;
    if (!ReadAtOffset(file.get(), blockBase + 1, got, buffer.data(), error)) break;
    for (DWORD j = 0; j < kBlockSize; ++j) {
      const bool text = IsRawTextByte(buffer[j], st_.ScanHighCharacters);
      if (text && !open) {
        open = true;
        start = j;
      } else if (!text && open) {
        open = false;
        if (j - start >= kLeastRun)
          st_.Runs.push_back({blockBase + start, static_cast<std::int32_t>(j - start)});
      }
    }
    if (canvas_ && blocks > 0) {
      const int right = static_cast<int>(std::lround(static_cast<double>(i) * bandWidth / blocks));
      if (right > bandRight) {
        HDC dc = SurfaceDC();
        const RECT band{st_.ClientRect.left + bandRight, st_.Border, st_.ClientRect.left + right,
                        st_.Border + st_.LineHeight - 1};
        ::BitBlt(dc, band.left, band.top, band.right - band.left, band.bottom - band.top, nullptr, 0, 0, DSTINVERT);
        bandRight = right;
        Refresh(&band);
      }
    }
  }
  // A run that reaches the very end of the file is a run too, whatever the
  // file's size.
  if (open && st_.State == kRawLoading) {
    const std::int64_t length = bytes - (blockBase + start);
    if (length >= kLeastRun) st_.Runs.push_back({blockBase + start, static_cast<std::int32_t>(length)});
  }
  return static_cast<std::int32_t>(st_.Runs.size());
}

void RawViewEngine::DrawRawViewNotice(const std::wstring& text, int column, int row) {
  HDC dc = SurfaceDC();
  DrawHeaderEdge(dc);
  ::SetTextColor(dc, colors_.offset);
  ::TextOutW(dc, column * st_.CharWidth - st_.HOffset + 3 + st_.ClientRect.left, row * st_.LineHeight + st_.Border,
             text.c_str(), static_cast<int>(text.size()));
  Refresh();
}

std::wstring RawViewEngine::RunText(const BinaryTextRun& run) {
  std::wstring text(static_cast<size_t>(std::max(0, run.length)), L'\0');
  DWORD error = 0;
  if (!st_.FileHandle || text.empty() ||
      !ReadBytesAt(st_.FileHandle.get(), static_cast<std::uint64_t>(run.offset) + 1, text, true, error))
    return {};
  return text;
}

void RawViewEngine::PaintRawBinaryText(HDC dc, std::int32_t first) {
  if (first < 0) first = st_.TopLine;
  const RECT& c = st_.ClientRect;
  Fill(dc, c, colors_.background);
  DrawHeaderEdge(dc);
  Fill(dc, {c.left, st_.HeaderRect.bottom, c.right, c.bottom}, colors_.body);
  ::SetTextColor(dc, colors_.offset);
  const int left = c.left + 3 - st_.HOffset;
  std::wstring header;
  if (st_.LineCount > 0) {
    const std::wstring bytesWord = services_.bytesWord ? services_.bytesWord() : L"bytes";
    std::wstring length = std::to_wstring(st_.Runs[static_cast<size_t>(std::min(first, st_.LineCount - 1))].length);
    if (length.size() < 4) length.insert(0, 4 - length.size(), L' ');
    std::wstring number = std::to_wstring(first + 1);
    if (number.size() < st_.RunNumberMask.size()) number.insert(0, st_.RunNumberMask.size() - number.size(), L' ');
    header = Translate(std::wstring_view(L"Offset    Text ")) + number + L"/" + std::to_wstring(st_.LineCount) + L" " +
             length + L" " + bytesWord + Translate(std::wstring_view(L"     total: ")) +
             FormatNum(static_cast<double>(st_.RunTotal)) + L" " + bytesWord;
  } else {
    header = Translate(std::wstring_view(L"No text found."));
  }
  RECT h{left, st_.HeaderRect.top, c.right, st_.HeaderRect.bottom};
  ::DrawTextW(dc, header.c_str(), static_cast<int>(header.size()), &h, DT_NOPREFIX | DT_SINGLELINE);
  const std::int32_t last = std::min<std::int64_t>(st_.LineCount, static_cast<std::int64_t>(first) + st_.VisibleLines);
  int y = st_.HeaderRect.bottom;
  const int textLeft = left + 10 * st_.CharWidth;
  for (std::int32_t i = first, row = 0; i < last && y < c.bottom; ++i, ++row) {
    const BinaryTextRun& run = st_.Runs[static_cast<size_t>(i)];
    const std::wstring text = RunText(run);
    RECT r{textLeft, y, c.right, st_.WrapRows ? c.bottom : y + st_.LineHeight};
    int height = st_.LineHeight;
    if (st_.WrapRows) {
      RECT m = r;
      height = std::max(st_.LineHeight, ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &m,
                                                    st_.DrawFlags | DT_CALCRECT));
      r.bottom = y + height;
      if (static_cast<size_t>(row) < st_.RowTable.size()) st_.RowTable[static_cast<size_t>(row)] = height / st_.LineHeight;
    }
    const bool marked = IsRawLineMarked(i);
    if (marked) Fill(dc, {c.left, y, c.right, y + height}, colors_.markedBack);
    wchar_t offset[24];
    swprintf(offset, 24, L"%08llx: ", static_cast<unsigned long long>(run.offset));
    ::SetTextColor(dc, colors_.offset);
    ::TextOutW(dc, left, y, offset, static_cast<int>(wcslen(offset)));
    ::SetTextColor(dc, marked ? colors_.markedText : colors_.text);
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, st_.DrawFlags);
    y += height;
  }
}

RawViewEngine& TheRawView() {
  static RawViewEngine engine;
  return engine;
}

}  // namespace nv
