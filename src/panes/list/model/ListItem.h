#pragma once
// One item of a list pane: compact typed fields; its texts (name, folder)
// live in the store's text arena. Item records never move while a list is
// shown: sorting reorders only the display order (ItemStore::ItemOrder).
#include "panes/list/model/TextArena.h"
#include <cstdint>

namespace nv {

// ItemKind bits.
enum : std::int32_t {
  kItemFile = 1,
  kItemFolder = 2,
  kItemDrive = 4,         // drive lists; in sorting "folder-like entry"
  kItemDevice = 8,        // portable device / drive entry that is no root
  kItemFilledSize = 16,   // further kind whose size shows only when filled
  kItemPaperOrVirtual = 32,
};

// Slots of ListItemRecord::Times (FILETIME ticks, UTC, 0 = no date).
enum DateSlot : int { kDateCreated = 0, kDateModified = 1, kDateAccessed = 2, kDateDeleted = 3 };

// ListItemRecord::LoadState bits: which slow stages have run for the item.
enum : std::int32_t { kLoadLinkOverlay = 0x4, kLoadShellOverlay = 0x8 };

// Thumbnail state: 0 none yet, -1 failed, -2 deferred, n > 0 thumbnail n - 1.
struct ListItemRecord {
  TextRef Name;                  // file name (drive lists: the stored name)
  TextRef Folder;                // folder of the item where the list shows several
  std::uint64_t ItemSize = 0;    // bytes
  std::uint64_t Times[4] = {};   // Created, Modified, Accessed, Deleted
  std::uint32_t Attributes = 0;  // file attributes; 0x10 folder
  std::int32_t ItemKind = 0;     // kItem* bits
  std::int32_t TagIndex = -1;    // record in the tags database, -1 none
  std::int32_t IconIndex = -1;   // system image list index, -1 not known yet
  std::int32_t ThumbState = 0;
  std::int32_t CutMark = 0;      // 0 none, 1 cut, 2 copied
  std::int32_t SizeFlags = 0;    // bit 16: size from the folder size cache
  std::int32_t FolderFiles = 0, FolderFolders = 0;  // folder-scan counts
  std::int16_t Selected = 0;     // 16-bit Boolean, True = -1
  std::int16_t DropTargetMark = 0;
  std::int32_t ColorCache = -1;  // cached colour-filter result, -1 not evaluated
  std::int16_t GraphicBox[4] = {};  // age graphic as last painted (left, top, right, bottom), for hit tests
  std::int32_t LoadState = 0;    // slow data filled in: kLoadLinkOverlay, kLoadShellOverlay
  std::int32_t OverlayState = 0; // overlay image index x 256 (0x200 the link overlay), 0 none
  std::int32_t ItemFlags = 0;    // 256: shared on the network

  bool IsFile() const { return ItemKind == kItemFile; }
  bool IsFolder() const { return ItemKind == kItemFolder; }
};

}  // namespace nv
