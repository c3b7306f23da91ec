#pragma once
// Fills the special-folder table (util/paths/LocationTables.h) at start-up:
// path, caption and icon of This PC, Links, Desktop, Documents, Downloads,
// OneDrive, the user folder, Recycle Bin, Network and Favorites, and the
// system image list's generic file and folder icons.

namespace nv {

inline int GenericFileIcon = 0, GenericFolderIcon = 0, GenericOpenFolderIcon = 0,
           GenericOpenEncryptedFolderIcon = 0, GenericOpenCompressedFolderIcon = 0;

void InitSpecialFolders();

}  // namespace nv
