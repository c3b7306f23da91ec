// Costs of the list pane's sort and paint on large lists.
#include "harness/Bench.h"
#include "panes/list/model/ListModel.h"
#include "panes/list/paint/ListPainter.h"
#include "panes/list/sort/ListSorter.h"
#include "panes/list/thumbs/ThumbCache.h"
#include "panes/list/sort/PartitionSort.h"
#include "util/arrays/NaturalKey.h"
#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

volatile size_t g_sink;
constexpr int kNames = 1000000;

struct NullHost : nv::SortHost {
  std::int32_t FocusPos() const override { return 0; }
  void SetFocusPos(std::int32_t) override {}
  std::int32_t FocusItem() const override { return 0; }
  std::int32_t SelCount() const override { return 0; }
  std::int32_t TopPos() const override { return 0; }
  bool IsFocusedItemSelected() const override { return false; }
  void Repaint(std::uint32_t) override {}
  void ScrollPosIntoView(std::int32_t) override {}
  void EnsureVisible(std::int32_t, std::int32_t, std::uint32_t) override {}
  void SortChanged(std::int16_t&, std::int16_t&) override {}
};

// File names as folders hold them: words, numbers of varying length, mixed case.
const std::vector<std::wstring>& Names() {
  static const std::vector<std::wstring> names = [] {
    static const wchar_t* stems[] = {L"IMG_", L"photo ", L"Report-", L"track", L"Scan ", L"invoice_2024-",
                                     L"DSC", L"notes v", L"backup.", L"Song "};
    static const wchar_t* exts[] = {L".jpg", L".txt", L".docx", L".mp3", L".pdf", L""};
    std::mt19937 rng(12345);
    std::vector<std::wstring> v;
    v.reserve(kNames);
    for (int i = 0; i < kNames; ++i) {
      std::wstring n = stems[rng() % 10];
      n += std::to_wstring(rng() % 100000);
      if (rng() % 3 == 0) n += L" (" + std::to_wstring(rng() % 20) + L")";
      n += exts[rng() % 6];
      v.push_back(std::move(n));
    }
    return v;
  }();
  return names;
}

nv::ListModel& Model() {
  static nv::ListModel m = [] {
    nv::ListModel model;
    model.Cols.InitBuiltin();
    model.Options.FoldersApart = false;
    model.Options.NaturalMode = 2;
    model.Store.Reserve(kNames, kNames * 16);
    for (const auto& n : Names()) {
      nv::ListItemRecord r;
      r.ItemKind = nv::kItemFile;
      model.Store.Add(r, n);
    }
    return model;
  }();
  return m;
}

const std::vector<std::wstring>& Keys() {
  static const std::vector<std::wstring> keys = [] {
    std::vector<std::wstring> k(kNames);
    for (int i = 0; i < kNames; ++i) k[i] = nv::NaturalKey(Names()[i]);
    return k;
  }();
  return keys;
}

std::vector<std::int32_t> g_order;

// A Details list of 100,000 items in a window of 1000 x 800 pixels.
struct PaintBench : nv::PaintHost {
  HWND window = nullptr;
  nv::ListModel model;
  std::unique_ptr<nv::ListPainter> painter;
  PaintBench() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"NvListPaintBench";
    ::RegisterClassW(&wc);
    window = ::CreateWindowExW(0, wc.lpszClassName, L"bench", WS_OVERLAPPEDWINDOW, 0, 0, 1000, 800, nullptr,
                               nullptr, wc.hInstance, nullptr);
    model.Cols.InitBuiltin();
    for (int id : {nv::kColExt, nv::kColSize, nv::kColModified, nv::kColType}) model.Cols.Columns[id].Visible = true;
    model.Cols.Columns[nv::kColSize].ByteFormat = 1;
    for (int i = 0; i < 100000; ++i) {
      nv::ListItemRecord r;
      r.ItemKind = nv::kItemFile;
      r.ItemSize = 1234567ull * i;
      r.IconIndex = 0;  // icons known: the completion pass only checks the page
      r.Times[nv::kDateModified] = 133000000000000000ull + 10000000ull * 3600 * i;
      model.Store.Add(r, Names()[i]);
      model.Store.Cells.Set(nv::kColType, i, L"Text Document");
    }
    painter = std::make_unique<nv::ListPainter>(model, *this);
    painter->pList(nv::kPaintRelayout, 0, 50);
  }
  HWND Surface() const override { return window; }
  int FocusPos() const override { return 0; }
  bool HasFocus() const override { return true; }
};

PaintBench& Paint() {
  static PaintBench b;
  return b;
}

// Thumbnails of 100,000 items that picture 60 image files (400 x 300 BMPs).
void WriteBmp(const std::wstring& path, int w, int h, COLORREF c) {
  const int stride = (w * 3 + 3) & ~3;
  BITMAPFILEHEADER fh{};
  BITMAPINFOHEADER ih{};
  ih.biSize = sizeof ih;
  ih.biWidth = w;
  ih.biHeight = h;
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof fh + sizeof ih;
  fh.bfSize = fh.bfOffBits + stride * h;
  std::vector<std::uint8_t> data(stride * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      data[y * stride + x * 3] = static_cast<std::uint8_t>(GetBValue(c) ^ (x & 0x3F));
      data[y * stride + x * 3 + 1] = static_cast<std::uint8_t>(GetGValue(c) ^ (y & 0x3F));
      data[y * stride + x * 3 + 2] = GetRValue(c);
    }
  HANDLE f = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD n = 0;
  ::WriteFile(f, &fh, sizeof fh, &n, nullptr);
  ::WriteFile(f, &ih, sizeof ih, &n, nullptr);
  ::WriteFile(f, data.data(), static_cast<DWORD>(data.size()), &n, nullptr);
  ::CloseHandle(f);
}

struct ThumbBench : nv::PaintHost {
  static constexpr int kFiles = 60;
  HWND window = nullptr;
  nv::ListModel model;
  std::unique_ptr<nv::ListPainter> painter;
  ThumbBench() {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"nv-thumb-bench";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    for (int i = 0; i < kFiles; ++i) {
      const std::wstring path = folder + L"\\img" + std::to_wstring(i) + L".bmp";
      if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        WriteBmp(path, 400, 300, RGB(i * 4, 255 - i * 4, (i * 37) & 0xFF));
    }
    WNDCLASSW wc{};
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"NvListThumbBench";
    ::RegisterClassW(&wc);
    window = ::CreateWindowExW(0, wc.lpszClassName, L"bench", WS_OVERLAPPEDWINDOW, 0, 0, 1000, 800, nullptr,
                               nullptr, wc.hInstance, nullptr);
    model.Cols.InitBuiltin();
    model.Path = folder + L"\\";
    for (int i = 0; i < 100000; ++i) {
      nv::ListItemRecord r;
      r.ItemKind = nv::kItemFile;
      r.ItemSize = 360054;
      r.IconIndex = 0;
      model.Store.Add(r, L"img" + std::to_wstring(i % kFiles) + L".bmp");
    }
    painter = std::make_unique<nv::ListPainter>(model, *this);
    nv::ViewInputs in;
    in.imageWidth = in.imageHeight = 96;
    in.imageFrame = 1;
    painter->Layout.ApplyViewMetrics(nv::LayoutList(nv::kViewThumbs1, in));
    painter->pList(nv::kPaintRelayout, 0, 50);
  }
  // Forgets every thumbnail: the next page is pictured from the files.
  void Cold() {
    painter->Thumbs().ResetCache();
    for (auto& r : model.Store.Items) r.ThumbState = 0;
  }
  // Forgets the pictures held; the next page is read back from the cache
  // files (written once, on first use).
  void ColdFromCacheFiles() {
    if (cacheFolder.empty()) {
      wchar_t temp[MAX_PATH];
      ::GetTempPathW(MAX_PATH, temp);
      cacheFolder = std::wstring(temp) + L"nv-thumb-bench-cache\\";
      painter->Thumbs().SetCacheLocation(cacheFolder);
      Cold();
      painter->Thumbs().OpenFolder(model.Path);
      painter->Layout.topPos = 0;
      PaintPage(nv::kPaintRelayout);
      painter->ThumbCacheDirty = true;
      painter->WriteThumbCache();
    }
    for (auto& r : model.Store.Items) r.ThumbState = 0;
    painter->Thumbs().OpenFolder(model.Path);
  }
  std::wstring cacheFolder;
  // Paints the page and runs the visible pass until it is complete.
  void PaintPage(std::uint32_t flags) {
    painter->pList(flags, 0, 50);
    while (painter->MissingThumbnails() > 0 && painter->MakeVisibleThumbnails() > 0)
      painter->pList(nv::kPaintFromTop, 0, 50);
  }
  bool ScheduleThumbnails(int) override { return true; }  // the bench runs the pass itself
  HWND Surface() const override { return window; }
  int FocusPos() const override { return 0; }
  bool HasFocus() const override { return true; }
};

ThumbBench& Thumbs() {
  static ThumbBench b;
  return b;
}

void Scramble() {
  g_order.resize(kNames);
  std::iota(g_order.begin(), g_order.end(), 0);
}

struct Register {
  Register() {
    nvbench::Add({"natural keys of 1,000,000 names", 3, [] { Names(); }, [] {
      size_t total = 0;
      for (const auto& n : Names()) total += nv::NaturalKey(n).size();
      g_sink = total;
    }});
    nvbench::Add({"std::sort over precomputed natural keys (1,000,000)", 3, [] { Keys(); Scramble(); }, [] {
      const auto& k = Keys();
      std::sort(g_order.begin(), g_order.end(), [&](int a, int b) { return k[a] < k[b]; });
      g_sink = g_order[0];
    }});
    nvbench::Add({"partition sort over precomputed natural keys (1,000,000)", 3, [] { Keys(); Scramble(); }, [] {
      const auto& k = Keys();
      nv::PartitionRules r;
      nv::PartitionSort(g_order.data(), 0, kNames - 1, r, [&](int x, int p) {
        const int c = k[x].compare(k[p]);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
      });
      g_sink = g_order[0];
    }});
    nvbench::Add({"list sort by Name, natural, keys included (1,000,000)", 3,
                  [] { Model().Store.ResetOrder(); }, [] {
      NullHost host;
      nv::ListSorter sorter(Model(), host);
      sorter.SortMain(0, kNames - 1, nv::kColName, 1, -1, 0);
      g_sink = Model().Store.ItemOrder[0];
    }});
    nvbench::Add({"paint after a one-row scroll x100 (Details, 100,000 items)", 5, [] { Paint(); }, [] {
      auto& p = *Paint().painter;
      for (int i = 0; i < 100; ++i) {
        p.Layout.topPos += 1;
        p.pList(0, 0, 50);
      }
      g_sink = p.RowsPaintedLast();
    }});
    nvbench::Add({"full page paint x100 (Large Icons, 100,000 items)", 5, [] { Paint(); }, [] {
      auto& p = *Paint().painter;
      nv::ViewInputs in;
      in.imageWidth = in.imageHeight = 48;
      in.captionLines = 2;
      p.Layout.ApplyViewMetrics(nv::LayoutList(nv::kViewLargeIcons, in));
      for (int i = 0; i < 100; ++i) {
        p.Layout.topPos += 1;
        p.pList(nv::kPaintFromTop, 0, 50);
      }
      g_sink = p.RowsPaintedLast();
      p.Layout.ApplyViewMetrics(nv::LayoutList(nv::kViewDetails, nv::ViewInputs{}));
      p.Layout.topPos = 0;
    }});
    nvbench::Add({"thumbnail page from the files: paint + visible pass (Thumbnails, 96 px, 100,000 items)", 5,
                  [] { Thumbs().Cold(); }, [] {
      auto& t = Thumbs();
      t.painter->Layout.topPos = 0;
      t.PaintPage(nv::kPaintRelayout);
      g_sink = static_cast<size_t>(t.painter->Thumbs().MadeCount());
    }});
    nvbench::Add({"thumbnail page from the cache files: paint + visible pass (Thumbnails, 96 px, 100,000 items)", 5,
                  [] { Thumbs().ColdFromCacheFiles(); }, [] {
      auto& t = Thumbs();
      t.painter->Layout.topPos = 0;
      t.PaintPage(nv::kPaintRelayout);
      g_sink = static_cast<size_t>(t.painter->Thumbs().ReadFromDiskCount());
    }});
    nvbench::Add({"thumbnail page paint x100 after a one-row scroll (held thumbnails, 100,000 items)", 5,
                  [] { Thumbs().PaintPage(nv::kPaintRelayout); }, [] {
      auto& t = Thumbs();
      for (int i = 0; i < 100; ++i) {
        t.painter->Layout.topPos = (i % 2) ? 0 : 1;  // both pages' pictures stay held
        t.PaintPage(0);
      }
      g_sink = static_cast<size_t>(t.painter->Thumbs().ThumbCount());
    }});
    nvbench::Add({"full page paint x100 (Details, 100,000 items)", 5, [] { Paint(); }, [] {
      auto& p = *Paint().painter;
      for (int i = 0; i < 100; ++i) {
        p.Layout.topPos += 1;
        p.pList(nv::kPaintFromTop, 0, 50);
      }
      g_sink = p.RowsPaintedLast();
    }});
  }
} g_register;

}  // namespace

NV_BENCH_MAIN()
