// Painting the list control: only the rows on the page may cost, so a list
// of 100,000 rows paints as fast as one of 100.
#include "controls/listex/CListEx.h"
#include "harness/Bench.h"
#include "platform/Unique.h"
#include <memory>
#include <string>

namespace {
LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return ::DefWindowProcW(h, m, w, l); }

struct Fixture {
  nv::UniqueWindow form;
  HWND host = nullptr;
  std::unique_ptr<nv::CListEx> list;
  explicit Fixture(int rows, bool ownText = false) {
    static ATOM cls = [] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = PlainProc;
      wc.hInstance = ::GetModuleHandleW(nullptr);
      wc.lpszClassName = L"nvBenchHost";
      return ::RegisterClassW(&wc);
    }();
    (void)cls;
    form.reset(::CreateWindowExW(0, L"nvBenchHost", L"bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 600,
                                 nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
    host = ::CreateWindowExW(0, L"nvBenchHost", L"", WS_CHILD | WS_VISIBLE, 0, 0, 480, 560, form.get(), nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
    list = std::make_unique<nv::CListEx>();
    list->InitControl(host);
    list->SetTextModeOwn(ownText);
    list->SetSelectionLook(true, true, false, false, false, false, true, false, false, false);
    list->SetCheckBoxes(L"on", L"off", L"", 2, -1, 0, L"", false);
    list->SetLineNumbers(0, false, false, L"999999");
    list->SetRedraw(true, false);
    for (int i = 0; i < rows; ++i) list->AddItem(L"C:\\Folder\\Sub\\file number " + std::to_wstring(i) + L".txt", -1,
                                                 false, false, false);
    list->SetRedraw(false, false);
    list->Paint(true);
    list->SetListIndex(rows / 2);
  }
};

void AddPaintCase(const char* name, int rows, bool ownText = false) {
  auto fx = std::make_shared<std::unique_ptr<Fixture>>();
  nvbench::Add({name, 20, [fx, rows, ownText] { if (!*fx) *fx = std::make_unique<Fixture>(rows, ownText); },
                [fx] {
                  for (int i = 0; i < 50; ++i) (*fx)->list->Paint(i % 10 == 0);
                }});
}

const bool registered = [] {
  AddPaintCase("listex paint 50x, 100 rows", 100);
  AddPaintCase("listex paint 50x, 100000 rows", 100000);
  AddPaintCase("listex paint 50x, 100 rows, own text", 100, true);
  AddPaintCase("listex paint 50x, 100000 rows, own text", 100000, true);
  return true;
}();
}  // namespace

NV_BENCH_MAIN()
