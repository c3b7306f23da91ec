#pragma once
// One node of the catalog: a category, an item or the hidden root, kept in
// the catalog's node array and addressed by slot number. The field order is
// also the order of the catalog file's node records.
#include <cstdint>
#include <string>
#include <vector>

namespace nv {

enum CatalogNodeType : int32_t { kCatCategory = 0, kCatItem = 1, kCatRoot = 1000 };

enum CatalogItemFlags : uint8_t {
  kCatHasFilterMark = 0x01,
  kCatInstance = 0x02,
  kCatSearchCategory = 0x04,
  kCatTermsLabels = 0x08,
  kCatTermsTags = 0x10,
  kCatTabsCategory = 0x20,
  kCatIconOwned = 0x40,
};

// Icon codes kept in IconIndex besides image-list indexes.
enum CatalogIconCode : int32_t {
  kIconUnresolved = -3,
  kIconBuiltInKey = -4,
  kIconKeyOnly = -5,
  kIconMissing = -1,
};

struct CatalogNode {
  int32_t NodeID = -1;  // the slot itself while in use, -1 free
  int32_t ParentID = 0;
  // Child slots in display order at 1..ChildCount; element 0 unused. Empty
  // means "never allocated".
  std::vector<int32_t> Children;
  int32_t ChildCount = 0;
  int32_t Level = 0;
  bool Expanded = false;
  bool ReservedFlag1 = false;
  bool ChildrenUnsorted = false;
  bool OwnColors = false;
  bool ReservedFlag2 = false;
  int32_t NodeType = kCatCategory;
  uint8_t ItemKind = 0;
  uint8_t ItemFlags = 0;
  int16_t Operator = 0;
  int32_t IconIndex = 0;
  int32_t TextColor = 0, BackColor = 0, ItemTextColor = 0, ItemBackColor = 0;
  int32_t IncludeID = 0;
  int32_t ReservedLong1 = 0, ReservedLong2 = 0, ReservedLong3 = 0;
  bool Bold = false;
  bool Checked = false;
  bool ReservedFlag3 = false;
  std::wstring IconKey;
  std::wstring Caption;
  std::wstring Location;
  std::wstring Data;

  bool InUse() const { return NodeID != -1; }
};

using CatalogNodes = std::vector<CatalogNode>;

}  // namespace nv
