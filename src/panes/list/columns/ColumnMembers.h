#pragma once
// The smaller column members of a pane: captions with their class prefix,
// blank property columns, column name lists and text capacities.
#include "panes/list/model/ListModel.h"
#include <string>
#include <vector>

namespace nv {

// The header caption with its class prefix ("Property: Title - Property
// Column #3"); extra-tag and custom columns show their reference name when
// it differs from the caption (referenceName: "" uses the key name).
std::wstring GetColumnCaption(const ColumnSet& cols, int column, const std::wstring& referenceName = {});

// Sets the caption of a valid column to a non-empty text.
void SetColumnCaption(ColumnSet& cols, int column, const std::wstring& caption);

// Adds an empty property column for the user to fill and places it at
// `position` (-1: the end). Returns its index.
int InsertBlankPropertyColumn(ListModel& m, int position, int captionWidth);

// Columns that show user-defined custom columns take their definitions'
// captions again (those without a caption of their own, key ":...").
void ApplyCustomColumnCaptions(ColumnSet& cols);

// Makes every hidden column visible; returns the columns shown now (the
// pane refreshes their values and repaints).
std::vector<int> ShowAllColumns(ColumnSet& cols);

// Column names: with shownOnly the visible columns in display order, else
// all in index order ("#" first unless shownOnly without row numbers).
std::vector<std::wstring> GetCustomColumnLayout(const ColumnSet& cols, bool shownOnly, bool keyNames,
                                                bool rowNumbers);

// First column whose Caption (else KeyName) equals name, ignoring case; -1 none.
int FindColumnByName(const ColumnSet& cols, const std::wstring& name);

// How many average characters fit the column's text area.
struct CapacityMetrics {
  int paddingLeft = 4, paddingRight = 4;
  double charWidth = 7;
  int iconSpace = 0;        // icon width + gap when icons are shown
  int ageGraphicWidth = 0;  // beside names (AgeGraphicsAtDate 0) or in the date column
  bool ageAtDate = false;
  int attrLetters = 0;      // width of all attribute letters
};
int GetColumnTextCapacity(const ColumnSet& cols, int column, const CapacityMetrics& cm);

}  // namespace nv
