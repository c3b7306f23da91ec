// Costs of the text services on the paths that run per message and per item.
#include "harness/Bench.h"
#include "util/dates/DateFormat.h"
#include "util/text/NumberFormat.h"
#include "util/text/Split.h"
#include "util/text/Templates.h"
#include <string>

namespace {

volatile size_t g_sink;

struct Register {
  Register() {
    nvbench::Add({"template expansion x10000 (three counts)", 5, nullptr, [] {
      size_t total = 0;
      for (int i = 0; i < 10000; ++i)
        total += nv::FormatCounts(L"<#> <file;~s> in <2:#> <2:folder;~s> scanned, <3:#> <3:is;are> failed",
                                  i, i % 7, i % 3).size();
      g_sink = total;
    }});
    nvbench::Add({"file size text x10000", 5, nullptr, [] {
      size_t total = 0;
      for (int i = 0; i < 10000; ++i) total += nv::FormatFileSize(1000.0 * i * i).size();
      g_sink = total;
    }});
    nvbench::Add({"split 10000-item list", 5, nullptr, [] {
      static const std::wstring list = [] {
        std::wstring s;
        for (int i = 0; i < 10000; ++i) s += L"\"item, " + std::to_wstring(i) + L"\",";
        return s;
      }();
      nv::ItemArray items;
      g_sink = nv::SplitParse(list, L",", items, {true, true, true, false}, 1000);
    }});
    nvbench::Add({"date format x10000", 5, nullptr, [] {
      size_t total = 0;
      for (int i = 0; i < 10000; ++i)
        total += nv::FormatDateEx(45357.5 + i, L"yyyy-mm-dd hh:nn:ss ISOWeek", -1).size();
      g_sink = total;
    }});
  }
} reg;

}  // namespace

NV_BENCH_MAIN()
