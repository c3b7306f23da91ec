// The raw view's loads on big files: a hex view reads nothing but the lines
// it paints, a text view only its bounded part, the text-run scan one pass.
#include "harness/Bench.h"
#include "platform/Unique.h"
#include "preview/infopanel/rawview/RawViewEngine.h"
#include <string>
#include <vector>

namespace {

// A file of `size` bytes in the temporary folder, kept for the next run. A
// sparse file costs no disk: the hex view reads only the lines it shows.
std::wstring MakeSparseFile(const wchar_t* name, long long size) {
  wchar_t dir[MAX_PATH]{};
  ::GetTempPathW(MAX_PATH, dir);
  const std::wstring path = std::wstring(dir) + name;
  nv::UniqueFile f(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  LARGE_INTEGER at;
  at.QuadPart = size;
  ::SetFilePointerEx(f.get(), at, nullptr, FILE_BEGIN);
  ::SetEndOfFile(f.get());
  return path;
}

std::wstring MakeFile(const wchar_t* name, long long size, bool binary) {
  wchar_t dir[MAX_PATH]{};
  ::GetTempPathW(MAX_PATH, dir);
  const std::wstring path = std::wstring(dir) + name;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) &&
      ((static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow) == size)
    return path;
  nv::UniqueFile f(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  std::string block(1 << 20, '\0');
  for (size_t i = 0; i < block.size(); ++i)
    block[i] = binary ? static_cast<char>((i * 31) % 256) : (i % 64 == 63 ? '\n' : static_cast<char>('a' + i % 26));
  for (long long left = size; left > 0; left -= static_cast<long long>(block.size())) {
    DWORD written = 0;
    ::WriteFile(f.get(), block.data(), static_cast<DWORD>(std::min<long long>(left, block.size())), &written, nullptr);
  }
  return path;
}

struct View {
  nv::UniqueWindow window;
  nv::RawViewEngine engine;
  View() {
    window.reset(::CreateWindowExW(0, L"STATIC", L"raw view bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600,
                                   nullptr, nullptr, nullptr, nullptr));
    HWND canvas = nv::CreateRawViewCanvas(window.get(), engine, 1);
    ::MoveWindow(canvas, 0, 0, 780, 560, TRUE);
    ::ShowWindow(canvas, SW_SHOW);
  }
};

View& TheView() {
  static View v;
  return v;
}

struct Register {
  Register() {
    nvbench::Add({"hex view of a 200 MB file (load + first page)", 5, nullptr, [] {
      static const std::wstring path = MakeSparseFile(L"nv-raw-200m.bin", 200LL << 20);
      TheView().engine.State().ForceHex = true;
      TheView().engine.ViewFirst(path, -1, false);
    }});
    nvbench::Add({"text view of a 20 MB file (cropped at 5 MB)", 5, nullptr, [] {
      static const std::wstring path = MakeFile(L"nv-raw-20m.txt", 20LL << 20, false);
      TheView().engine.State().ForceHex = false;
      TheView().engine.ViewFirst(path, -1, true);
    }});
    nvbench::Add({"text runs of a 10 MB binary file", 3, nullptr, [] {
      static const std::wstring path = MakeFile(L"nv-raw-10m.bin", 10LL << 20, true);
      TheView().engine.State().BinaryAsText = true;
      TheView().engine.ViewFirst(path, -1, false);
      TheView().engine.State().BinaryAsText = false;
    }});
  }
} g_register;

}  // namespace

NV_BENCH_MAIN()
