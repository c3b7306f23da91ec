#pragma once
// The data folder and its subfolders.
#include <string>

namespace nv {

inline std::wstring NewItemsFolder, FindTemplatesFolder, PanesFolder, AutoBackupFolder, ColumnsFolder,
    LayoutsFolder, CatalogsFolder, TempFolder;
inline std::wstring TagsDbFileName = L"tag.dat", TagsDbFile, TagsDbDefaultFile;

// The data folder, with a trailing "\". interactive: the question with
// Cancel may be asked; created / cancelled are set only to true.
std::wstring gPAD(bool interactive, bool& created, bool& cancelled);
// Sets the data subfolder paths from DataPath and creates those that must
// exist (nothing in a read-only start).
void CreateDataFolders();

}  // namespace nv
