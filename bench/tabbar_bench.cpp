// Tab bar layout and painting with many tabs: every caption is built and
// measured once per layout, and a full paint goes through one back buffer.
#include "controls/forms/HostWindow.h"
#include "harness/Bench.h"
#include "mainwindow/tabbar/CTabLite.h"
#include <memory>

namespace {

struct Fixture {
  HWND parent = nullptr;
  std::unique_ptr<nv::HostWindow> host;
  std::unique_ptr<nv::CTabLite> bar;
  Fixture(int tabs, bool fit) {
    parent = ::CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 1200, 100, nullptr, nullptr,
                               nullptr, nullptr);
    host = std::make_unique<nv::HostWindow>();
    host->Create(parent, 0, 0, 1200, 30);
    bar = std::make_unique<nv::CTabLite>();
    bar->AttachTabBar(host.get(), 16, nullptr, L"");
    bar->ApplyTabBarMetrics(2);
    bar->SetCaptionMode(1);
    bar->SetFitToCaptions(fit);
    for (int i = 0; i < tabs; ++i)
      bar->InsertTab(L"C:\\Projects\\Folder number " + std::to_wstring(i), 0, false, false, -1, -1, false, 0);
  }
  ~Fixture() {
    bar.reset();
    host.reset();
    ::DestroyWindow(parent);
  }
};

std::unique_ptr<Fixture> fixture;

}  // namespace

int main(int argc, char** argv) {
  nvbench::Add({"layout 200 tabs fitted to captions", 20, [] { fixture = std::make_unique<Fixture>(200, true); },
                [] { fixture->bar->CalcTabPositions(true); }});
  nvbench::Add({"layout 200 tabs equal share", 20, [] { fixture = std::make_unique<Fixture>(200, false); },
                [] { fixture->bar->CalcTabPositions(true); }});
  nvbench::Add({"full paint 30 tabs", 20, [] { fixture = std::make_unique<Fixture>(30, true); },
                [] { fixture->bar->PaintTabBar(true, false); }});
  int rc = nvbench::RunAll(argc, argv);
  fixture.reset();
  return rc;
}
