#pragma once
// Scratch folders, small files and captured message boxes for start-up tests.
#include "app/startup/AppGlobals.h"
#include "app/util/MsgBox.h"
#include "controls/dialogs/AnswerHook.h"
#include "platform/Win.h"
#include "testing/Harness.h"
#include <string>
#include <vector>

namespace apptest {

// A new empty folder under the test program's scratch folder, with "\".
inline std::wstring NewFolder(const std::wstring& name) {
  static int n = 0;
  std::wstring p = nvtest::ScratchDir() + L"\\" + name + std::to_wstring(++n) + L"\\";
  ::CreateDirectoryW(p.c_str(), nullptr);
  return p;
}

inline void WriteFile(const std::wstring& path, const std::string& bytes) {
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD w = 0;
  ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &w, nullptr);
  ::CloseHandle(h);
}

inline std::string ReadFileBytes(const std::wstring& path) {
  std::string out;
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return out;
  char buf[4096];
  DWORD r = 0;
  while (::ReadFile(h, buf, sizeof buf, &r, nullptr) && r) out.append(buf, r);
  ::CloseHandle(h);
  return out;
}

inline bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

inline std::vector<std::wstring> FilesIn(const std::wstring& folder, const std::wstring& mask = L"*") {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW fd;
  HANDLE f = ::FindFirstFileW((folder + mask).c_str(), &fd);
  if (f == INVALID_HANDLE_VALUE) return names;
  do {
    std::wstring n = fd.cFileName;
    if (n != L"." && n != L"..") names.push_back(n);
  } while (::FindNextFileW(f, &fd));
  ::FindClose(f);
  return names;
}

// Answers every message box and the program's own message dialog with
// `answer` and keeps what was asked (a dialog's heading and text are joined
// into the prompt).
class BoxAnswers {
public:
  explicit BoxAnswers(int answer = IDOK) : answer_(answer) {
    nv::SetMessageBoxHook([this](const nv::MessageBoxCall& c) -> std::optional<int> {
      calls.push_back(c);
      return answer_;
    });
    nv::SetAnswerHook([this](const nv::ModalQuestion& q) -> std::optional<int> {
      nv::MessageBoxCall c;
      c.title = std::wstring(q.title);
      c.prompt = std::wstring(q.caption) + L"\n" + std::wstring(q.text);
      c.style = static_cast<UINT>(q.style);
      calls.push_back(c);
      return answer_;
    });
  }
  ~BoxAnswers() {
    nv::SetMessageBoxHook(nullptr);
    nv::SetAnswerHook(nullptr);
  }
  void Answer(int a) { answer_ = a; }
  std::vector<nv::MessageBoxCall> calls;
private:
  int answer_;
};

}  // namespace apptest
