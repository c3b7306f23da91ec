// Listing a folder of 100,000 files, next to a bare FindFirstFileExW loop
// over the same folder: the difference is what the listing adds (tests,
// pattern, names, counters). Creating that many files through Wine takes
// many minutes, so the folder is made from the Linux side beforehand:
//   mkdir -p /tmp/nv-listing-100k && cd /tmp/nv-listing-100k &&
//     seq -f "file%06g.txt" 0 99999 | xargs touch
// NV_LISTING_FIXTURE may name another folder (a Windows path).
#include "harness/Bench.h"
#include "platform/Unique.h"
#include "platform/Win.h"
#include "util/listing/FolderItems.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::wstring Fixture() {
  if (const wchar_t* env = _wgetenv(L"NV_LISTING_FIXTURE")) return env;
  return L"Z:\\tmp\\nv-listing-100k\\";
}

size_t g_count = 0;

void BareLoop() {
  WIN32_FIND_DATAW e;
  nv::UniqueFind h(::FindFirstFileExW((Fixture() + L"*").c_str(), FindExInfoBasic, &e, FindExSearchNameMatch,
                                      nullptr, FIND_FIRST_EX_LARGE_FETCH));
  size_t n = 0;
  if (h) {
    do ++n;
    while (::FindNextFileW(h.get(), &e));
  }
  g_count = n;
}

void List(const wchar_t* pattern, int32_t sort, bool summary) {
  nv::StringArray items;
  nv::FolderListOptions o;
  o.sort = sort;
  o.wantSummary = summary;
  nv::FolderListResult r;
  g_count = static_cast<size_t>(nv::ListFolderItems(Fixture(), pattern, items, o, r));
}

struct Register {
  Register() {
    if (::GetFileAttributesW(Fixture().c_str()) == INVALID_FILE_ATTRIBUTES) {
      std::printf("listing fixture missing (see bench/listing_bench.cpp): no listing cases\n");
      return;
    }
    nvbench::Add({"100k files: bare FindFirstFileExW loop", 7, nullptr, BareLoop});
    nvbench::Add({"100k files: ListFolderItems \"*\", unsorted", 7, nullptr, [] { List(L"*", -1, false); }});
    nvbench::Add({"100k files: ListFolderItems \"*.txt\", summary", 7, nullptr, [] { List(L"*.txt", -1, true); }});
    nvbench::Add({"100k files: ListFolderItems \"file0?1*\" (Like)", 7, nullptr, [] { List(L"file0?1*", -1, false); }});
    nvbench::Add({"100k files: ListFolderItems \"*\", sorted by name", 3, nullptr, [] { List(L"*", 0, false); }});
    // Again at the end: the first case also pays for a cold cache.
    nvbench::Add({"100k files: bare FindFirstFileExW loop, again", 7, nullptr, BareLoop});
  }
} reg;

}  // namespace

NV_BENCH_MAIN()
