#include "app/startup/DataPath.h"
#include "app/diag/TextFiles.h"
#include "app/ErrorReport.h"
#include "app/startup/AdminFile.h"
#include "app/startup/AppGlobals.h"
#include "app/startup/IniRead.h"
#include "app/startup/PathUtil.h"
#include "app/util/MsgBox.h"
#include "app/util/StrSearch.h"
#include "app/util/Tr.h"
#include <algorithm>

namespace nv {

namespace {
std::wstring Fill(const std::wstring& text, const std::wstring& p1, const std::wstring& p2, const std::wstring& p3) {
  return Tr(text, L"p1:" + p1, L"p2:" + p2, L"p3:" + p3);
}

bool IsNetworkPath(const std::wstring& p) { return p.rfind(L"\\\\", 0) == 0; }
}  // namespace

std::wstring gPAD(bool interactive, bool& created, bool& cancelled) {
  try {
    std::wstring base = AppPath;
    std::wstring startFile = AppPath + L"Startup.ini";
    std::wstring path;
    if (FileExists(startFile)) {
      std::wstring redirect = IniReadString(startFile, L"Redirect", L"Path");
      if (!redirect.empty() && FileExists(redirect)) startFile = redirect;
      path = IniReadString(startFile, L"Appdata", L"Path");
      if (!path.empty()) path = ResolveStartupPath(deEnv(path), AppPath);
    }
    if (path.empty() && !FileExists(AppPath + kProductName + L".ini")) path = AppPath + L"Data";
    const bool mayCreate = !IsReadOnlyStart();
    std::wstring result;
    if (path.empty()) {
      result = base;
    } else if (FolderExists(path) || !mayCreate) {
      result = AddBackslash(path);
    } else if (EnsureFolder(path, true, &created)) {
      result = AddBackslash(path);
    } else {
      std::wstring programFiles = deEnv(L"%ProgramFiles%");
      if (programFiles.find(L'%') == std::wstring::npos && !programFiles.empty() &&
          TextEquals(std::wstring_view(AddBackslash(AppPath)).substr(0, std::min(AppPath.size(), AddBackslash(programFiles).size())),
                     AddBackslash(programFiles), kCompareText)) {
        base = deEnv(L"%APPDATA%\\") + kProductName + L"_" + AppVersionString() + L"\\";
        size_t slash = startFile.rfind(L'\\');
        MsgBoxApp(Fill(L"The application data path specified in '<$p1>' was not found and could not be created:\\n<$p2>\\n\\nThe application data path is now set to:\\n<$p3>",
                       startFile.substr(slash + 1), path, base),
                  MB_OK | MB_ICONEXCLAMATION);
      } else if (interactive) {
        if (MsgBoxApp(Fill(L"The application data path stated in '<$p1>' was not found and could not be created:\\n<$p2>\\n\\nClick OK to use the application path as application data path:\\n<$p3>\\n\\nClick Cancel to terminate the program now",
                           startFile, path, AppPath),
                      MB_OKCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDCANCEL)
          cancelled = true;
      } else {
        MsgBoxApp(Fill(L"The application data path stated in '<$p1>' was not found and could not be created:\\n<$p2>\\n\\nThe application data path is now by default set to the application path:\\n<$p3>",
                       startFile, path, AppPath),
                  MB_OK | MB_ICONEXCLAMATION);
      }
      result = base;
    }
    if (StartMode & kStartFresh) {
      result = AddBackslash(result + L"Fresh");
      EnsureFolder(result, mayCreate);
    }
    return result;
  } catch (const std::exception& e) {
    SetErrorFrom(e);
    ReportError(L"gPAD@", 1);
    return {};
  }
}

void CreateDataFolders() {
  const bool mayCreate = !IsReadOnlyStart();
  NewItemsFolder = AddBackslash(NewItemsPath.empty() ? DataPath + L"NewItems" : NewItemsPath);
  bool created = false;
  if (EnsureFolder(NewItemsFolder, mayCreate, &created) && created) {
    // A new templates folder starts with one empty text file and one empty folder.
    WriteTextFile(NewItemsFolder + L"New.txt", L"", TextFileOptions{false, false, true});
    EnsureFolder(NewItemsFolder + L"New", true);
  }
  FindTemplatesFolder = DataPath + L"FindTemplates\\";
  PanesFolder = DataPath + L"Panes\\";
  AutoBackupFolder = DataPath + L"AutoBackup\\";
  ColumnsFolder = DataPath + L"Columns\\";
  LayoutsFolder = DataPath + L"Layouts\\";
  CatalogsFolder = AddBackslash(CatalogsPath.empty() ? DataPath + L"Catalogs" : CatalogsPath);
  TempFolder = DataPath + L"Temp\\";
  TagsDbFile = DataPath + TagsDbFileName;
  if (!FileTagDatPath.empty()) {
    TagsDbFile = ResolveStartupPath(FileTagDatPath, DataPath);
    TagsDbFileName = TagsDbFile.substr(TagsDbFile.rfind(L'\\') + 1);
    if (!IsNetworkPath(TagsDbFile)) EnsureFolder(TagsDbFile.substr(0, TagsDbFile.rfind(L'\\') + 1), mayCreate);
  }
  TagsDbDefaultFile = TagsDbFile;
  for (const std::wstring* f : {&FindTemplatesFolder, &PanesFolder, &CatalogsFolder, &TempFolder})
    EnsureFolder(*f, mayCreate);
}

}  // namespace nv
