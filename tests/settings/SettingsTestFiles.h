#pragma once
// Small helpers shared by the settings store tests.
#include "settings/AtomicFile.h"
#include "settings/StoreServices.h"
#include "testing/Harness.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nvtest {

inline std::wstring ScratchFile(const std::wstring& name) { return ScratchDir() + L"\\" + name; }

inline void WriteUtf16(const std::wstring& path, const std::wstring& text) {
  ASSERT_EQ(nv::WriteUtf16FileAtomic(path, text), 0u);
}

inline void WriteBytes(const std::wstring& path, const std::string& bytes) {
  ASSERT_EQ(nv::WriteFileAtomic(path, bytes.data(), bytes.size()), 0u);
}

inline std::string ReadBytes(const std::wstring& path) {
  std::string b;
  nv::ReadWholeFile(path, b);
  return b;
}

// The file as text, when it is UTF-16LE with a BOM; else "<not utf16>".
inline std::wstring ReadUtf16(const std::wstring& path) {
  std::string b = ReadBytes(path);
  if (b.size() < 2 || static_cast<unsigned char>(b[0]) != 0xFF ||
      static_cast<unsigned char>(b[1]) != 0xFE)
    return L"<not utf16>";
  std::wstring t;
  for (size_t i = 2; i + 1 < b.size(); i += 2)
    t += static_cast<wchar_t>(static_cast<unsigned char>(b[i]) |
                              (static_cast<unsigned char>(b[i + 1]) << 8));
  return t;
}

// Replaces the store's message box, log and clock with recorders for the
// life of a test; a fixed version and time make written files comparable.
class StoreRecorder {
public:
  StoreRecorder() {
    nv::StoreServices& s = nv::Store();
    s.messageBox = [this](std::wstring_view text, UINT) {
      messages.emplace_back(text);
      return IDOK;
    };
    s.debugLog = [this](std::wstring_view line) { log.emplace_back(line); };
    s.appVersion = [] { return std::wstring(L"3.14.0159"); };
    s.windowsVersion = [] { return std::wstring(L"Windows 10.0.19045"); };
    s.localTime = [] {
      SYSTEMTIME t{};
      t.wYear = 2026; t.wMonth = 12; t.wDay = 17; t.wHour = 9; t.wMinute = 5; t.wSecond = 7;
      return t;
    };
  }
  ~StoreRecorder() { nv::ResetStoreServices(); }
  StoreRecorder(const StoreRecorder&) = delete;
  StoreRecorder& operator=(const StoreRecorder&) = delete;

  std::vector<std::wstring> messages;
  std::vector<std::wstring> log;
};

}  // namespace nvtest
