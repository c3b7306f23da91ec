#pragma once
// Typed command lines ("!dir", "!!dir") run in the command prompt, as
// administrator when asked.
#include "platform/Win.h"
#include <functional>
#include <string>

namespace nv {

// The switch ("/c ", "/k ") for the system's command interpreter; empty for
// a custom command-line program (it gets the command alone).
std::wstring CommandSwitch(const std::wstring& sw);

// The program the command prompt runs: the start-up's command interpreter
// (the custom one when "UseCustomCLI" is 1, else the one COMSPEC names).
std::wstring CommandPromptProgram();

// Runs the command prompt in `folder` with `commandLine`; elevated: through
// the "runas" verb. False when it could not be started.
bool OpenCommandPrompt(HWND owner, const std::wstring& folder, const std::wstring& commandLine, bool elevated);

// The shell call that starts it (ShellExecuteExW by default); tests look at
// what would be started instead.
using ShellExecuteCall = std::function<bool(SHELLEXECUTEINFOW& info)>;
void SetShellExecuteCall(ShellExecuteCall call);

}  // namespace nv
