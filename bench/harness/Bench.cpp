#include "harness/Bench.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace nvbench {
namespace {
std::vector<Case>& Cases() {
  static std::vector<Case> cases;
  return cases;
}
}  // namespace

void Add(Case c) { Cases().push_back(std::move(c)); }

int RunAll(int argc, char** argv) {
  std::string filter = argc > 1 ? argv[1] : "";
  for (auto& c : Cases()) {
    if (!filter.empty() && c.name.find(filter) == std::string::npos) continue;
    std::vector<double> ms;
    for (int i = 0; i < std::max(1, c.repeat); ++i) {
      if (c.setup) c.setup();
      auto t0 = std::chrono::steady_clock::now();
      c.body();
      auto t1 = std::chrono::steady_clock::now();
      ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-50s min %10.3f ms   median %10.3f ms   (n=%zu)\n", c.name.c_str(), ms.front(),
                ms[ms.size() / 2], ms.size());
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace nvbench
