// Loading and saving the whole configuration file, next to a raw read and
// write of the same bytes: the difference is what parsing, key look-up and
// formatting cost.
#include "harness/Bench.h"
#include "settings/AtomicFile.h"
#include "settings/CProfile.h"
#include "settings/ConfigFile.h"
#include "settings/IniDriver.h"
#include "settings/StoreServices.h"
#include <string>

namespace {

std::wstring Folder() {
  static std::wstring folder = [] {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    std::wstring f = std::wstring(temp) + L"nv-settings-bench\\";
    ::CreateDirectoryW(f.c_str(), nullptr);
    nv::StoreServices& s = nv::Store();
    s.appDataFolder = f;
    s.paneDataRoot = f + L"Panes\\";
    s.debugLog = [](std::wstring_view) {};
    // A full configuration to work on: every key the program knows.
    bool fallback = false, corrupt = false;
    nv::IniWR(false, L"", L"", fallback, corrupt);
    return f;
  }();
  return folder;
}

std::wstring Ini() { return Folder() + L"Norvanta.ini"; }

std::string g_bytes;

struct Register {
  Register() {
    nvbench::Add({"config file: raw read", 20, nullptr, [] {
      nv::ReadWholeFile(Ini(), g_bytes);
    }});
    nvbench::Add({"config file: load (read, parse, every key)", 20, nullptr, [] {
      nv::CProfile p;
      p.SetFileName(Ini());
      p.LoadBuffer(true, true, false, true);
      bool notConfig = false;
      nv::IniWRFlesh(p, nv::kExchangeLoad, notConfig);
    }});
    nvbench::Add({"config file: raw write", 20, [] { nv::ReadWholeFile(Ini(), g_bytes); }, [] {
      nv::WriteFileAtomic(Folder() + L"raw.ini", g_bytes.data(), g_bytes.size());
    }});
    nvbench::Add({"config file: save (every key, format, write)", 20, nullptr, [] {
      nv::CProfile p;
      p.SetFileName(Ini());
      p.SetBuffered(true);
      bool notConfig = false;
      nv::IniWRFlesh(p, nv::kExchangeSave, notConfig);
    }});
  }
} reg;

}  // namespace

NV_BENCH_MAIN()
