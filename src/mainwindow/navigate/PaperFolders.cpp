#include "mainwindow/navigate/PaperFolders.h"
#include "app/diag/TextFiles.h"
#include "platform/Win.h"
#include "util/paths/FileQueries.h"
#include "util/paths/LocationTables.h"
#include "util/paths/PathResolve.h"
#include "util/paths/PathText.h"

namespace nv {

namespace {
// Every missing level of the folder; false when one cannot be made.
bool EnsureFolderLevels(const std::wstring& folder) {
  const std::wstring full = AddBackslash(folder);
  const std::wstring root = AddBackslash(GetPathRoot(full));
  for (size_t pos = full.find(L'\\', root.size()); pos != std::wstring::npos; pos = full.find(L'\\', pos + 1)) {
    const std::wstring level = full.substr(0, pos);
    if (FolderExists(level)) continue;
    if (!::CreateDirectoryW(level.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) return false;
  }
  return FolderExists(folder);
}
}  // namespace

bool CreatePaperFolder(std::wstring& name, const std::function<std::wstring()>& pickFile) {
  if (!EnsureFolderLevels(PaperFolderHome())) return false;
  std::wstring listFile;
  if (name.empty()) {
    listFile = pickFile ? pickFile() : std::wstring();
    if (listFile.empty()) return false;
    name = L"paper:" + listFile;
  } else {
    listFile = PaperFolderFile(name);
  }
  if (listFile.empty() || !EnsureFolderLevels(HeadThruLast(listFile, L"\\"))) return false;
  TextFileOptions options;
  return WriteTextFile(listFile, L"", options);
}

}  // namespace nv
