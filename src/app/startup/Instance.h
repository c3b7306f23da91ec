#pragma once
// Single instance: the previous-instance flag and the handover of a
// command line to the running instance's main window.
#include "platform/Win.h"
#include <string>

namespace nv {

// The semaphore name for an executable path: upper case, "\" -> "?".
std::wstring InstanceSemaphoreName(const std::wstring& exePath);
// Creates the semaphore once (kept for the process's life) and tells whether
// another process started from the same executable path holds it.
bool IsPrevInstance();
// Sets CopyDataId: the same in every instance of one build, different between builds.
void SetCopyDataId(unsigned long& id);

// "*[ :(]" + exeName + "[),.: ]*"
std::wstring InstanceTitlePattern(const std::wstring& exeName);
// Whether a window title matches the pattern (brackets removed, a blank
// added at either end, case-sensitive wildcard match).
bool InstanceTitleMatches(const std::wstring& title, const std::wstring& pattern);
// Whether a window is a main window of this program started from the same
// executable file: class, title pattern and process image.
bool IsOurInstanceWindow(HWND hwnd, const std::wstring& titlePattern);

// Finds the window (or takes `target` after checking it is ours), restores
// and activates it and sends `text` by WM_COPYDATA. False when no window.
bool HandOverToWindow(const std::wstring& text, const std::wstring& titlePattern, bool restore, bool activate,
                      const wchar_t* className, WPARAM wParam, HWND target);

// Reads AllowMultipleInstances and AlwaysNewInstance from the configuration file.
void ReadInstanceSettings();

// Sends a command line as the handover message (dwData = CopyDataId).
LRESULT SendHandoverMessage(HWND hwnd, const std::wstring& text, WPARAM wParam = 0);

}  // namespace nv
