#pragma once
// Ids of the built-in list columns. A built-in column sits at the column
// index equal to its id; property columns follow from id 75 on.
namespace nv {

enum ColumnId : int {
  kColIndex = 0, kColPath = 1, kColName = 2, kColExt = 3, kColSize = 4, kColType = 5,
  kColCreated = 6, kColModified = 7, kColAccessed = 8, kColAttr = 9, kColStatus = 10,
  kColLen = 11, kColLabel = 12, kColTags = 13, kColComment = 14,
  kColExtra1 = 15, kColExtra16 = 30, kColCustom1 = 31, kColCustom10 = 40,
  kColDupes = 41, kColTotalSize = 42, kColUsedSpace = 43, kColFreeSpace = 44,
  kColFullPercent = 45, kColFreePercent = 46, kColPerCluster = 47, kColVolSerial = 48,
  kColFileSystem = 49, kColComments = 50, kColOriginalLocation = 51, kColDeleted = 52,
  kColRecycledName = 53, kColRealPath = 54,
  kBuiltinColumnCount = 55,
  kFirstPropertyColumnId = 75,
};

// Column classes (ListColumnRecord::ColumnClass).
enum ColumnClass : int { kClassBuiltin = 1, kClassExtraTag = 2, kClassCustom = 3, kClassProperty = 4 };

// Value kinds of cells (ListColumnRecord::ValueKind).
enum ValueKind : int {
  kValText = 0, kValBytes = 1, kValDate = 2, kValYesNo = 4, kValRating = 5, kValNumber = 6,
  kValDateText = 7, kValLocation = 8, kValMixed = 9, kValAge = 10, kValIcon = 11,
  kValImage = 12, kValRatio = 13, kValHash = 14,
};

// Sort kinds (ListColumnRecord::SortKind), also the bits of DefaultSortDesc.
enum SortKind : int { kSortKindText = 1, kSortKindNumber = 2, kSortKindDate = 4 };

}  // namespace nv
