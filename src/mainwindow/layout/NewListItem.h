#pragma once
// Adding an item the program itself created (new, pasted, dropped, saved) to
// the list that shows its folder at once, and the column preparation that
// the list's own filling shares.
#include <array>
#include <string>
#include <vector>

namespace nv {

// Which custom (kinds 31..40) and property (kinds 75 and up) columns need values.
struct PreparedColumns {
  bool customActive = false;
  std::array<bool, 10> customOn{};
  bool propertyActive = false;
  std::vector<int> propertyPos;    // 1-based column positions
  std::vector<int> propertyKind;
  bool propertyPending = false;    // deferred until start-up is complete
};

struct ListColumn {
  int kind;
  bool visible;
};

// listType 0 and 1 recompute the custom flags; others keep `prev`'s.
// customDefined[i]: custom column i has a definition. skip: [CustomColumns] Skip.
PreparedColumns PrepareListColumns(const std::vector<ListColumn>& columns, int listType,
                                   const std::array<bool, 10>& customDefined, bool skip,
                                   bool startupComplete, const PreparedColumns& prev = {});

// What adding needs of a list pane.
class NewItemList {
public:
  virtual ~NewItemList() = default;
  virtual int ListType() = 0;
  virtual std::vector<ListColumn> Columns() = 0;
  virtual bool OnPortableDevice(const std::wstring& path) = 0;
  // Fills a new item from the file's data; its position, or -1. False when the item is gone.
  virtual bool AddItem(const std::wstring& folder, const std::wstring& name,
                       const PreparedColumns& cols, int& position) = 0;
  virtual int Count() = 0;
  virtual void ArrangeNewItem(int position) = 0;   // the list's own placement of an unplaced item
  virtual bool HeaderNeedsRepaint() = 0;           // option bit 0x40
  virtual void PaintHeader() = 0;
  virtual void UpdateScrollBars() = 0;
  virtual void SelectOnly(int position) = 0;
  virtual bool Unsorted() = 0;                     // either unsorted state
  virtual void Sort() = 0;
  virtual void KeepCurrentPosition() = 0;
  virtual void Repaint() = 0;
  virtual void FinishUpdate() = 0;
};

inline constexpr int kNewItemPlace = 1, kNewItemSelect = 2, kNewItemSort = 4, kNewItemRepaint = 8;

// folder ends with a backslash; the item's path is folder + name.
void AddNewItemToList(NewItemList& list, const std::wstring& folder, const std::wstring& name,
                      int flags, const std::array<bool, 10>& customDefined, bool skip,
                      bool startupComplete);

}  // namespace nv
