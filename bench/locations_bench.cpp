// The path tests that run for every listed item and tree node, and the
// directory search every listing starts with: what one item costs.
#include "harness/Bench.h"
#include "platform/Win.h"
#include "util/locations/LongPaths.h"
#include "util/locations/Primitives.h"
#include "util/locations/SpecialPlaces.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathText.h"

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> g_paths;
volatile int g_sink = 0;

const std::vector<std::wstring>& Paths() {
  if (g_paths.empty()) {
    nv::ResetSpecialFolders();
    for (int i = 0; i < 100000; ++i)
      g_paths.push_back(L"C:\\Users\\Ann\\Documents\\Projects\\Folder" + std::to_wstring(i % 977) + L"\\File" +
                        std::to_wstring(i) + L".txt");
  }
  return g_paths;
}

// A folder of 400 empty files, made once (creating files under Wine is slow).
std::wstring ListingFolder() {
  static std::wstring folder = [] {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    std::wstring f = std::wstring(temp) + L"nv-locations-bench";
    ::CreateDirectoryW(f.c_str(), nullptr);
    for (int i = 0; i < 400; ++i) {
      std::wstring name = f + L"\\item" + std::to_wstring(i) + L".dat";
      if (::GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES)
        ::CloseHandle(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    }
    return f;
  }();
  return folder;
}

struct Register {
  Register() {
    nvbench::Add({"IsSamePath, 100000 pairs (equal length)", 5, [] { Paths(); }, [] {
      const auto& p = Paths();
      int n = 0;
      for (size_t i = 0; i + 1 < p.size(); ++i) n += nv::IsSamePath(p[i], p[i + 1]);
      g_sink = n;
    }});
    nvbench::Add({"GetPathRoot, 100000 paths", 5, [] { Paths(); }, [] {
      size_t n = 0;
      for (const auto& path : Paths()) n += nv::GetPathRoot(path).size();
      g_sink = static_cast<int>(n);
    }});
    nvbench::Add({"special-folder and device tests, 100000 paths", 5, [] { Paths(); }, [] {
      int n = 0;
      for (const auto& path : Paths())
        n += nv::IsSpecialFolderPath(path, false) + nv::IsDeviceIdPath(path, true) + nv::IsInPortableDevice(path);
      g_sink = n;
    }});
    nvbench::Add({"TokenAt index 5 of 100000 paths", 5, [] { Paths(); }, [] {
      size_t n = 0;
      for (const auto& path : Paths()) n += nv::TokenAt(path, 5, L"\\", nv::TokenOptions{}).size();
      g_sink = static_cast<int>(n);
    }});
    nvbench::Add({"FindFirstW listing of 400 files", 20, [] { ListingFolder(); }, [] {
      WIN32_FIND_DATAW entry{};
      HANDLE h = nv::FindFirstW(ListingFolder() + L"\\", entry, L"*");
      int n = 0;
      if (h != INVALID_HANDLE_VALUE) {
        do ++n;
        while (::FindNextFileW(h, &entry));
        ::FindClose(h);
      }
      g_sink = n;
    }});
  }
} g_register;

}  // namespace

NV_BENCH_MAIN()
