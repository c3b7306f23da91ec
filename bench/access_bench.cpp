// Cost of the access checks the folder tree makes for every child it adds.
#include "app/access/AccessChecks.h"
#include "app/startup/AdminFile.h"
#include "harness/Bench.h"
#include <cstdlib>
#include <string>
#include <vector>

namespace {
std::vector<std::wstring> g_paths;

struct Register {
  Register() {
    nvbench::Add({"IsLocationAllowed: 10,000 children, 3 allowed, 3 disallowed, 2 exceptions", 5,
                  [] {
                    nv::AllowedDirsMapped = {L"C:\\Work", L"D:\\Data", L"E:\\Share"};
                    nv::AllowedDirsCount = 3;
                    nv::DisallowedDirsMapped = {L"C:\\Work\\Private", L"D:\\Data\\Old", L"E:\\Share\\Hidden"};
                    nv::DisallowedDirsCount = 3;
                    nv::DisallowedDirsExceptList = {L"c:\\work\\private\\pub*", L"d:\\data\\old\\keep"};
                    g_paths.clear();
                    for (int i = 0; i < 10000; ++i)
                      g_paths.push_back((i % 2 ? L"C:\\Work\\Private\\Folder " : L"C:\\Work\\Projects\\Folder ") +
                                        std::to_wstring(i));
                  },
                  [] {
                    int allowed = 0;
                    for (const std::wstring& p : g_paths) allowed += nv::IsLocationAllowed(p);
                    if (allowed != 5000) std::abort();
                  }});
  }
} reg;
}  // namespace

NV_BENCH_MAIN()
