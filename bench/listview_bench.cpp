// Costs of the list pane's sort and paint on large lists.
#include "harness/Bench.h"
#include "panes/list/model/ListModel.h"
#include "panes/list/paint/ListPainter.h"
#include "panes/list/sort/ListSorter.h"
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
