#pragma once
// Helpers for tests that drive real windows under Xvfb and Wine.
#include "platform/Win.h"
#include <chrono>
#include <functional>
#include <string>

namespace nvtest {

// Dispatches pending messages until the queue stays empty for `quiet`.
void PumpUntilIdle(std::chrono::milliseconds quiet = std::chrono::milliseconds(30),
                   std::chrono::milliseconds limit = std::chrono::milliseconds(2000));

// Pumps messages until `done` is true or `limit` passes; returns done().
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

// Sends a key press and release to a window, with modifiers held.
enum Mods : unsigned { kNone = 0, kShift = 1, kCtrl = 2, kAlt = 4 };
void SendKey(HWND hwnd, UINT vk, unsigned mods = kNone);
void SendChar(HWND hwnd, wchar_t ch);

// Sends a click (down and up) at client coordinates.
enum class Button { Left, Right, Middle };
void Click(HWND hwnd, int x, int y, Button b = Button::Left, unsigned mods = kNone);
void DoubleClick(HWND hwnd, int x, int y);

// Saves the window's screen area (or the whole desktop when hwnd is null)
// as a PNG in the build's screenshots folder. Returns the file's path, or
// an empty string on failure.
std::wstring SaveScreenshot(HWND hwnd, const std::wstring& name);

// Folders the tests can use.
std::wstring BinDir();          // where Norvanta.exe and the tests are
std::wstring ScratchDir();      // a fresh, empty folder for this test program
std::wstring UnixToWindowsPath(const std::string& unixPath);

// A process started by a test; killed if still running when destroyed.
class ChildProcess {
public:
  ChildProcess() = default;
  ChildProcess(const std::wstring& exe, const std::wstring& args, const std::wstring& cwd = L"");
  ChildProcess(ChildProcess&&) noexcept;
  ChildProcess& operator=(ChildProcess&&) noexcept;
  ~ChildProcess();
  bool started() const noexcept { return process_ != nullptr; }
  DWORD pid() const noexcept { return pid_; }
  // Waits for the exit; returns false on time-out.
  bool WaitExit(std::chrono::milliseconds limit, DWORD* exitCode = nullptr);
private:
  HANDLE process_ = nullptr;
  DWORD pid_ = 0;
};

// Finds a top-level window of a process by class and a title part.
HWND FindWindowOf(DWORD pid, const wchar_t* className, const wchar_t* titlePart,
                  std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

}  // namespace nvtest
