#pragma once
// The boxes of the info panel's Find Files page: the name pattern and
// location boxes (Name & Location), the labels, tags and comment texts
// (Tags), the text to find (Contents) and the excluded folders (Excluded).
// Each lives on a host window of its sub-page (the Find Files strip's).
#include "controls/dropdown/CDropDown.h"
#include "controls/edit/CEdit.h"
#include "controls/forms/HostWindow.h"
#include "controls/listex/CListEx.h"
#include "mainwindow/infopanel/PagePlacement.h"
#include "mainwindow/tabstrip/InfoPanelStrips.h"
#include <array>

namespace nv {

enum FindSubPage {
  kFindNameLocation, kFindSize, kFindDate, kFindAttributes, kFindTags, kFindContents, kFindDupes, kFindExcluded
};
using FindSubPages = std::array<HWND, kFindSubPageCount>;

class FindFilesControls {
public:
  explicit FindFilesControls(const FindSubPages& pages) : pages_(pages) {}
  FindFilesControls(const FindFilesControls&) = delete;
  FindFilesControls& operator=(const FindFilesControls&) = delete;

  // The labels, tags, comment and content boxes with the stored find texts.
  void CreateTextBoxes();
  void CreateNameBox(COLORREF borderColour);
  void CreateLocationBox(COLORREF borderColour);
  // The excluded folders with their check boxes, from the stored list.
  void CreateExcludedList();
  // The boxes follow their sub-pages' size (after a layout).
  void Arrange() const { placements_.Arrange(); }

  // Hosts first: they go after the boxes that live in them.
  HostWindow labelsHost, tagsHost, commentHost, contentHost, excludedHost;
  HWND nameHost = nullptr, locationHost = nullptr;  // the boxes' fields
  CEdit FindLabelsEdit, FindTagsEdit, FindCommentEdit, FindContentEdit;
  CDropDown FindNameBox, FindLocationBox;
  CListEx ExcludedList;

private:
  HWND CreateField(int subPage, const PagePlace& place);
  FindSubPages pages_;
  PagePlacements placements_;
};

// The recent-entries marker of the program's drop-down boxes and its colours.
inline constexpr wchar_t kRecentEntriesMarker[] = L"-----> mru";
inline constexpr COLORREF kRecentEntriesTextColour = RGB(16, 82, 137);
inline constexpr COLORREF kRecentEntriesBackColour = RGB(238, 245, 249);

// What the main window's typing boxes share: item limit, recent-entries
// marker in its colours, and where re-entered texts go ("MoveLastUsedToTop").
void ApplyHistoryOptions(CDropDown& box, long itemLimit);

}  // namespace nv
