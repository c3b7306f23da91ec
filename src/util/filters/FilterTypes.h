#pragma once
// The parsed visual filters: three slots (the pane's filter, the global
// filter, a third one the main window keeps), each a list of terms with a
// typed condition. The parser fills them; the evaluation reads them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace nv {

enum FilterScope : int32_t { kScopeNone = 0, kScopeFolders = 1, kScopeFiles = 2, kScopeBoth = 3 };

// What a term tests.
enum FilterKind : int32_t {
  kFkName = 1, kFkPath = 2, kFkDir = 3, kFkContChar = 4, kFkAttr = 5, kFkAttrList = 6, kFkSize = 7,
  kFkDateCreated = 8, kFkDateModified = 9, kFkDateAccessed = 10, kFkAgeCreated = 11, kFkAgeModified = 12,
  kFkAgeAccessed = 13, kFkProp = 14, kFkPathLength = 15, kFkNameLength = 16, kFkStatus = 17, kFkLabel = 18,
  kFkTags = 19, kFkComment = 20, kFkFirstExtraTag = 21, kFkLastExtraTag = 36, kFkCustomColumn = 38,
  kFkCustomColumnCaption = 39, kFkListColumn = 40, kFkShellProperty = 41, kFkSpecialProperty = 42,
};

// Comparison operators: v the item's value, A and B the bounds.
enum FilterOperator : int32_t {
  kOpNone = 0, kOpEqual = 1, kOpRangeClosed = 2, kOpRangeLowOpen = 3 /* A <= v < B */,
  kOpRangeHighOpen = 4 /* A < v <= B */, kOpRangeOpen = 5, kOpGreater = 6, kOpGreaterEqual = 7, kOpLess = 8,
  kOpLessEqual = 9,
};

struct FilterCondition {
  int32_t scope = kScopeBoth;
  int32_t kind = kFkName;
  int32_t op = kOpNone;
  uint32_t attributes = 0;      // mask (attr:) or value (attrlist:)
  double boundA = 0;
  double boundB = 0;
  bool noMultiColumn = false;   // never retried against comment and tags
  std::wstring boundAText;
  std::wstring boundBText;
  std::wstring propertyName;
  std::wstring unitA;           // "KB", "MB" ...; empty: bytes
  std::wstring unitB;
  bool exactKB = false;
  bool afterPipe = false;
  int32_t columnIndex = 0;
};

struct FilterTerm {
  bool literal = false;           // compared whole, ignoring case
  bool wildcards = false;         // the pattern holds "*" or "?"
  bool noExtension = false;       // the name must hold no "."
  bool andContinuation = false;   // OR mode: joined by AND to the term before
  bool negate = false;
  bool andNext = false;           // must hold, or the slot fails
  int32_t fileTypeGroup = 0;
  FilterCondition condition;
  std::wstring pattern;           // prepared like the item texts
};

struct FilterSlot {
  bool active = false;
  std::vector<FilterTerm> terms;
  bool orMode = false;
  bool invert = false;
  bool foldersPass = false;
  bool foldersFail = false;
  bool filesPass = false;
  bool filesFail = false;
  bool regularExpression = false;
  // The whole-filter regular expression the parser prepared.
  std::function<bool(const std::wstring& preparedName)> regexTest;
};

// The filter state the evaluation reads; the parser and the list pane set it.
struct FilterState {
  FilterSlot slots[3];
  bool filtersActive = false;         // some slot is active
  bool collectingSearch = false;      // a search hands its results to collectors
  bool propertyFilterActive = false;  // an active filter holds a "prop:" term
  int16_t matchCase = 0;              // VFMatchCase: only 1 counts
  int16_t ignoreDiacritics = 0;       // VFIgnoreDiacritics
  int16_t multiColumnMatching = 0;    // VFMultiColumnMatching
  std::vector<bool> columnStopped;    // per custom column: its script was stopped
};
FilterState& Filters();

}  // namespace nv
