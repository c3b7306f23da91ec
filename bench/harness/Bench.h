#pragma once
// A tiny benchmark harness: each case runs `repeat` times and prints one
// line with its minimum and median time.
#include <functional>
#include <string>

namespace nvbench {

struct Case {
  std::string name;
  int repeat = 5;
  std::function<void()> setup;   // run before every repetition, not timed
  std::function<void()> body;    // the timed part
};

// Registers a case; cases run in registration order.
void Add(Case c);
// Runs the cases whose name contains `filter` (all when empty); returns 0.
int RunAll(int argc, char** argv);

}  // namespace nvbench

#define NV_BENCH_MAIN() \
  int main(int argc, char** argv) { return nvbench::RunAll(argc, argv); }
