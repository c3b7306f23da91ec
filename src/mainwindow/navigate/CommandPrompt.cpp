#include "mainwindow/navigate/CommandPrompt.h"
#include "settings/EnvironmentSettings.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/PathText.h"
#include "util/text/TextCore.h"

namespace nv {

namespace {
ShellExecuteCall& ShellCall() {
  static ShellExecuteCall call;
  return call;
}
}  // namespace

void SetShellExecuteCall(ShellExecuteCall call) { ShellCall() = std::move(call); }

std::wstring CommandPromptProgram() {
  // The start-up's table; before it is set up, the interpreter COMSPEC names.
  if (CommandInterpreters[1].empty()) InitCommandInterpreter(settings::CustomCLI);
  return CommandInterpreters[1].empty() ? L"cmd.exe" : CommandInterpreters[1];
}

std::wstring CommandSwitch(const std::wstring& sw) {
  const std::wstring name = TailAfterLast(CommandPromptProgram(), L"\\");
  if (CommandInterpreterArgs.empty() && (settings::UseCustomCLI == 0 || EqualsText(name, L"cmd.exe"))) return sw;
  return {};
}

bool OpenCommandPrompt(HWND owner, const std::wstring& folder, const std::wstring& commandLine, bool elevated) {
  const std::wstring program = CommandPromptProgram();
  std::wstring parameters = commandLine;
  if (!CommandInterpreterArgs.empty())
    parameters = CommandInterpreterArgs + (commandLine.empty() ? L"" : L" " + commandLine);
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
