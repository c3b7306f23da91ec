#include "mainwindow/navigate/CommandPrompt.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
ShellExecuteCall& ShellCall() {
  static ShellExecuteCall call;
  return call;
}

std::wstring Environment(const wchar_t* name) {
  wchar_t buffer[MAX_PATH * 2] = {};
  const DWORD n = ::GetEnvironmentVariableW(name, buffer, static_cast<DWORD>(std::size(buffer)));
  return n > 0 && n < std::size(buffer) ? std::wstring(buffer, n) : std::wstring();
}
}  // namespace

void SetShellExecuteCall(ShellExecuteCall call) { ShellCall() = std::move(call); }

std::wstring CommandPromptProgram() {
  if (settings::UseCustomCLI == 1 && !settings::CustomCLI.empty()) return settings::CustomCLI;
  const std::wstring comspec = Environment(L"COMSPEC");
  return comspec.empty() ? L"cmd.exe" : comspec;
}

std::wstring CommandSwitch(const std::wstring& sw) {
  const std::wstring name = TailAfterLast(CommandPromptProgram(), L"\\");
  const std::wstring& custom = settings::UseCustomCLI == 1 ? settings::CustomCLIArgs : std::wstring();
  if (custom.empty() && (settings::UseCustomCLI == 0 || EqualsText(name, L"cmd.exe"))) return sw;
  return {};
}

bool OpenCommandPrompt(HWND owner, const std::wstring& folder, const std::wstring& commandLine, bool elevated) {
  const std::wstring program = CommandPromptProgram();
  std::wstring parameters = commandLine;
  if (settings::UseCustomCLI == 1 && !settings::CustomCLIArgs.empty())
    parameters = settings::CustomCLIArgs + (commandLine.empty() ? L"" : L" " + commandLine);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  info.hwnd = owner;
  info.lpVerb = elevated ? L"runas" : L"open";
  info.lpFile = program.c_str();
  info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (ShellCall()) return ShellCall()(info);
  return ::ShellExecuteExW(&info) != FALSE;
}

}  // namespace nv
