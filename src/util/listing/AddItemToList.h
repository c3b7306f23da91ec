#pragma once
// Adding one directory entry to a file list with the values shown beside
// its name: overlay flags, size, compressed size, path length, cloud state
// and the user's custom and property columns.
#include "platform/Win.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

// List field numbers written here.
enum ListField : int32_t {
  kFieldSize = 4,
  kFieldCloudState = 10,
  kFieldPathLength = 11,
  kFieldFirstCustomColumn = 31,   // 31..40: custom columns 0..9
};

// Item flags added here (the overlay test gives the others).
enum ListItemFlag : uint32_t { kItemGhosted = 4, kItemShared = 256 };

// What the current listing asks for; the list pane and the find-files
// engine set it before a folder is read.
struct ListingColumns {
  bool pathLength = false;
  bool cloudState = false;
  bool customColumns = false;
  bool propertyColumns = false;
  bool customInUse[10] = {};
  struct PropertyColumn {
    int32_t definition = 0;   // > 0: computed; cleared when its script is stopped
    int32_t field = 0;
  };
  std::vector<PropertyColumn> propertyTable;
};

// The list operations used (the list pane's item list implements them).
class FileListTarget {
public:
  virtual ~FileListTarget() = default;
  virtual void AddItem(const std::wstring& name, int32_t kind, uint32_t flags, const std::wstring& folder) = 0;
  virtual void SetFindData(const WIN32_FIND_DATAW& entry) = 0;
  virtual void SetField(int32_t field, const std::wstring& text) = 0;
  virtual void SetSizeValue(double size) = 0;
  virtual std::wstring PropertyColumnValue(const std::wstring& folder, const std::wstring& name, bool isFolder,
                                           int32_t occasion, bool maySkip, int32_t& status, int32_t definition) = 0;
  virtual int32_t ItemCount() const = 0;
  virtual void FinishItem() = 0;
  virtual ListingColumns& Columns() = 0;
};

// Outside services the routine consults; each default is the real one
// (or, where that belongs to a feature not built here, a neutral answer).
struct AddItemServices {
  // The find-files engine's collectors; empty when not collecting.
  std::function<void(const WIN32_FIND_DATAW& entry, const std::wstring& nameOrPath)> firstCollector;
  bool collectorNameOnly = false;
  std::function<void(const std::wstring& folder, const std::wstring& name, const WIN32_FIND_DATAW& entry)>
      secondCollector;
  // Shortcut and overlay flags of an item.
  std::function<uint32_t(const std::wstring& fullPath, const std::wstring& ext, uint32_t attributes)> overlayFlags;
  std::function<bool(const std::wstring& folder)> isShared;                     // network object
  std::function<double(const std::wstring& fullPath, double size)> compressedSize;
  std::function<std::wstring(const std::wstring& folder, const std::wstring& name)> cloudState;
  std::function<bool()> escPressed;
  std::function<bool()> windows10OrLater;
};
AddItemServices& AddItemSeams();
void ResetAddItemSeams();

void AddItemToList(const std::wstring& folder, const std::wstring& name, const WIN32_FIND_DATAW& entry,
                   FileListTarget& list, bool skipCompressedSize);

}  // namespace nv
