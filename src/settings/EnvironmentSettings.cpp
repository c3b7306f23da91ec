#include "settings/EnvironmentSettings.h"
#include "app/startup/WinVersion.h"
#include "mainwindow/title/TitleBar.h"
#include "settings/GeneralMoreVars.h"
#include "settings/keys/SettingVars.h"
#include "util/paths/LocationTables.h"
#include "util/paths/ShellFolders.h"
#include "util/vars/ExpandLocation.h"
#include <cwctype>

namespace nv {

namespace {
std::wstring WithoutTrailingBackslash(std::wstring path) {
  while (path.size() > 3 && path.back() == L'\\') path.pop_back();
  return path;
}
std::wstring LastComponent(const std::wstring& path) {
  const std::wstring p = WithoutTrailingBackslash(path);
  const size_t slash = p.find_last_of(L'\\');
  return slash == std::wstring::npos ? p : p.substr(slash + 1);
}
}  // namespace

void InitPortableDevices(HWND ownerWindow) {
  PortableDeviceState& d = PortableDeviceBrowsing;
  d.shown = settings::ShowPortableDevices == 1 && OsIsVistaOrLater;
  d.initialised = true;
  if (!d.shown) PortableDevices().clear();
  d.owner = ownerWindow;
}

void InitSystemFolderPaths() {
  AppPlaces& places = Places();
  places.system32Path = WithoutTrailingBackslash(GetSystemDir());
  places.system32AliasPath = WithoutTrailingBackslash(GetNativeSystemDir());
  System32Name = LastComponent(places.system32Path);
  NativeSystemName = LastComponent(places.system32AliasPath);
  NativeSystemFolderUsable = OsIsWow64 && WOW64DisableRedirection == 0 && OsIsVistaOrLater;
  places.system32Redirected = general::RealSystem32 == 1 && NativeSystemFolderUsable;
}

bool IsBareProgramName(const std::wstring& name) {
  if (name.empty() || name.find_first_of(L"\\/:*?\"<>|%") != std::wstring::npos) return false;
  const size_t dot = name.find_last_of(L'.');
  if (dot == std::wstring::npos) return true;
  std::wstring ext = name.substr(dot);
  for (wchar_t& c : ext) c = static_cast<wchar_t>(::towlower(c));
  return ext == L".exe";
}

void InitCommandInterpreter(const std::wstring& customCli) {
  CommandInterpreterIsBareName = false;
  std::wstring comspec(::GetEnvironmentVariableW(L"COMSPEC", nullptr, 0), L'\0');
  if (!comspec.empty()) comspec.resize(::GetEnvironmentVariableW(L"COMSPEC", comspec.data(), static_cast<DWORD>(comspec.size())));
  CommandInterpreters[0] = comspec;
  if (settings::UseCustomCLI == 1 && !customCli.empty()) {
    if (IsBareProgramName(customCli)) {
      CommandInterpreters[1] = customCli;
      CommandInterpreterIsBareName = true;
    } else {
      CommandInterpreters[1] = ExpandLocation(customCli);
    }
  } else {
    CommandInterpreters[1] = CommandInterpreters[0];
  }
}

void InitCommandInterpreterArgs(const std::wstring& customArgs) {
  CommandInterpreterArgs = settings::UseCustomCLI == 1 ? customArgs : std::wstring();
}

}  // namespace nv
