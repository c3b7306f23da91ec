#include "app/startup/ConfigFile.h"
#include "app/diag/TextFiles.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/CommandLine.h"
#include "app/startup/PathUtil.h"
#include "app/util/MsgBox.h"
#include "app/util/StrSearch.h"
#include "app/util/Tr.h"

namespace nv {

namespace {
std::wstring Trim(const std::wstring& s) {
  size_t a = s.find_first_not_of(L" \t\r\n");
  if (a == std::wstring::npos) return {};
  return s.substr(a, s.find_last_not_of(L" \t\r\n") - a + 1);
}
}  // namespace

std::wstring ReadLastIni(const std::wstring& folder) {
  std::wstring dir = folder.empty() ? DataPath : folder;
  std::wstring text;
  if (!FileExists(dir + L"lastini.dat") || !ReadTextFileAll(dir + L"lastini.dat", text, 1u << 20)) return {};
  if (text.find(L"\r\n") != std::wstring::npos) {
    if (StartupCommandLine.RebuiltLine.empty()) {
      std::wstring remembered = Trim(GetTextAfter(text, L"\r\n"));
      if (!remembered.empty()) StartupCommandLine = ParseCommandLine(remembered);
    }
    text = GetTextBefore(text, L"\r\n");
  }
  return Trim(text);
}

std::wstring IniBaseName(const std::wstring& name) {
  size_t slash = name.find_last_of(L"\\/");
  std::wstring last = slash == std::wstring::npos ? name : name.substr(slash + 1);
  size_t dot = last.rfind(L'.');
  std::wstring base = dot == std::wstring::npos ? last : last.substr(0, dot);
  if (dot != std::wstring::npos) {
    std::wstring ext = last.substr(dot);
    if (!TextEquals(ext, L".ini", kCompareText)) base += ext;
  }
  return base;
}

void ChooseConfigFile() {
  IniName.clear();
  if (!StartupCommandLine.IniFileName.empty()) IniName = IniBaseName(StartupCommandLine.IniFileName);
  if (IniName.empty()) IniName = kProductName;
  if (!StartupCommandLine.IniFileName.empty()) return;
  std::wstring last = IniBaseName(ReadLastIni(DataPath));
  if (last.empty() || TextEquals(last, IniName, kCompareText)) return;
  if (FileExists(DataPath + last + L".ini")) {
    IniName = last;
  } else {
    MsgBoxApp(Tr(L"The configuration file was not found:") + L"\r\n\r\n" + last + L".ini\r\n\r\n" +
                  Tr(L"The default configuration file <$c> will be used instead.", L"c:" + IniName + L".ini"),
              MB_OK | MB_ICONEXCLAMATION);
  }
}

std::wstring ConfigFilePath() { return DataPath + IniName + L".ini"; }

}  // namespace nv
