// Stored search results of 100,000 items: writing the cache text and
// reading it back without the disk, next to adding the same items directly.
#include "harness/Bench.h"
#include "panes/list/read/ListCacheText.h"
#include <memory>

namespace {

constexpr int kItems = 100000;

std::unique_ptr<nv::ListModel> MakeList() {
  auto m = std::make_unique<nv::ListModel>();
  m->ListType = nv::kListFind;
  m->FolderCells = true;
  m->Cols.InitBuiltin();
  m->Store.Reserve(kItems, kItems * 16);
  for (int i = 0; i < kItems; ++i) {
    nv::ListItemRecord r;
    r.ItemKind = nv::kItemFile;
    r.ItemSize = static_cast<std::uint64_t>(i) * 37;
    r.Times[nv::kDateModified] = 0x01D9000000000000ull + static_cast<std::uint64_t>(i);
    m->Store.Add(r, L"file" + std::to_wstring(i) + L".txt", L"C:\\Data\\Folder" + std::to_wstring(i % 50) + L"\\");
  }
  return m;
}

const nv::ListModel& List() {
  static const std::unique_ptr<nv::ListModel> list = MakeList();
  return *list;
}

const std::wstring& Text() {
  static const std::wstring text = nv::GetListAsText(List(), 2, L"", 0, 0, false);
  return text;
}

struct Register {
  Register() {
    nvbench::Add({"add 100k items directly (baseline)", 5, nullptr, [] { MakeList(); }});
    nvbench::Add({"write a mode-2 cache text of 100k items", 5, nullptr,
                  [] { nv::GetListAsText(List(), 2, L"", 0, 0, false); }});
    nvbench::Add({"read a mode-2 cache text of 100k items", 5, [] { Text(); }, [] {
                    nv::ItemStore store;
                    std::int32_t hidden = 0, filtered = 0;
                    nv::ReadListCache(Text(), store, hidden, filtered, {});
                  }});
  }
} reg;

}  // namespace

NV_BENCH_MAIN()
