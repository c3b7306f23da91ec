#pragma once
// Sorting and merging of string arrays: the one entry point for every list
// of strings the program sorts outside the list pane's own item sort.
// Arrays are 0-based; ranges are inclusive index ranges. Sorting moves
// strings, it never copies them.
#include <string>
#include <vector>

namespace nv {

using StringArray = std::vector<std::wstring>;

enum SortMode : int {
  kSortBinary = 0,   // by UTF-16 code unit, case matters
  kSortText = 1,     // ignoring case, kana type and width, in the user's locale
  kSortNatural = 2,  // digit runs by value (file2 before file10)
};

// The comparison of the last sort in mode 0 or 1 (0 binary, 1 text); a sort
// in any other mode than 0, 1, 2 uses it. 0 at start.
extern int SortCompareMode;

// Sorts items[lo..hi] ascending in place. lo >= hi does nothing. Returns
// false (and leaves the array unchanged) when lo or hi lie outside it.
bool SortStrings(StringArray& items, int lo, int hi, int mode);

// Exchanges the two strings without copying either.
void SwapStr(std::wstring& a, std::wstring& b) noexcept;

// Sorts items[lo..end] (compare 1: text order, else binary) and removes the
// duplicates and empty strings of that range; elements below lo stay as they
// are. asPaths: two paths that differ only by a trailing backslash (and by
// case, unless file names are case-sensitive) are the same. Returns the
// number of elements left when lo is 0, else 0.
int SortStringsUnique(StringArray& items, int compare, bool asPaths, int lo);

// out := first followed by second[secondStart..]; sorted and without
// duplicates (text order) when sortUnique. Returns the number of elements in
// out. A secondStart beyond the end of second leaves out with one element
// (its old element 0, or "") and returns 1.
int MergeStringArrays(const StringArray& first, const StringArray& second, StringArray& out,
                      bool sortUnique, int secondStart);

}  // namespace nv
