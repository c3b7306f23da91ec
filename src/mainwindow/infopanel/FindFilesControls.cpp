#include "mainwindow/infopanel/FindFilesControls.h"
#include "controls/forms/Scale.h"
#include "controls/listex/ShellAutoComplete.h"
#include "mainwindow/infopanel/InfoPanelControls.h"
#include "mainwindow/load/DropDownSettings.h"
#include "settings/FindKeys.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>

namespace nv {
namespace {

constexpr long kFindItemLimit = 64;
constexpr long kLocationListWidth = 174;

// The stored list's entry 0 is the box's text; the recent entries follow.
void LoadStoredEntries(CDropDown& box, const std::vector<std::wstring>& stored) {
  if (stored.size() > 1) box.SetItems(stored, 1);
  if (!stored.empty() && !stored[0].empty()) box.SetText(stored[0]);
}

}  // namespace

HWND FindFilesControls::CreateField(int subPage, const PagePlace& place) {
  const HWND page = pages_[static_cast<size_t>(subPage)];
  const HWND field = CreateFieldOnPage(page, place);
  placements_.Add(field, page, place);
  return field;
}

void ApplyHistoryOptions(CDropDown& box, long itemLimit) {
  box.SetMaxItems(itemLimit);
  box.SetSeparator(kRecentEntriesMarker, kRecentEntriesTextColour, kRecentEntriesBackColour);
  box.SetNewestFirst(settings::MoveLastUsedToTop == 1);
}

namespace {
// Enter confirms with the list open or closed; the item menu does not.
constexpr ConfirmFlags kFindConfirm{true, false, true};
constexpr SelectionTail kFindSelection{true, false, true, false};
}  // namespace

void FindFilesControls::CreateTextBoxes() {
  using namespace findpanel;
  const HWND tags = pages_[kFindTags], contents = pages_[kFindContents];
  placements_.AddBox(FindLabelsEdit, labelsHost, tags, {4, 4, 0, 24}, {0, true, true, true}, FindTagsLabelsText);
  placements_.AddBox(FindTagsEdit, tagsHost, tags, {4, 32, 0, 24}, {0, true, true, true}, FindTagsTagsText);
  placements_.AddBox(FindCommentEdit, commentHost, tags, {4, 60, 0, 0}, {2, false, true, true},
                     FindTagsCommentText);
  placements_.AddBox(FindContentEdit, contentHost, contents, {4, 4, 0, 0}, {2, false, true, true},
                     FindContentText);
}

void FindFilesControls::CreateNameBox(COLORREF borderColour) {
  nameHost = CreateField(kFindNameLocation, {4, 4, 0, 22});
  FindNameBox.SetFrameStyle(0, static_cast<Color>(borderColour), false);
  if (!nameHost || !FindNameBox.InitDropDown(nameHost)) return;
  FindNameBox.SetSuggestOnChange(settings::AutoComplete == 1);
  if (CEdit* edit = FindNameBox.Edit()) edit->SetWordBreak(false, false);
  ApplyHistoryOptions(FindNameBox, kFindItemLimit);
  ApplyTypingOptions(FindNameBox, kFindConfirm, kFindSelection);
  LoadStoredEntries(FindNameBox, findpanel::Named);
}

void FindFilesControls::CreateLocationBox(COLORREF borderColour) {
  locationHost = CreateField(kFindNameLocation, {4, 30, 0, 22});
  FindLocationBox.SetIconOptions(true, false, false, false, false, settings::NoIconsInDropDowns == 0);
  FindLocationBox.SetListSize(8, kLocationListWidth);
  FindLocationBox.SetFrameStyle(0, static_cast<Color>(borderColour), false);
  if (!locationHost || !FindLocationBox.InitDropDown(locationHost)) return;
  FindLocationBox.SetSuggestOnChange(settings::AutoComplete == 1);
  if (CEdit* edit = FindLocationBox.Edit()) {
    edit->SetWordBreak(true, true);
    EnableShellAutoComplete(edit->hWnd(), settings::AutoCompletePathLocation == 1, false);
  }
  // Folder suggestions (source 2) while typing, when the setting asks for them.
  FindLocationBox.SetSuggestOptions(2, false, settings::AutoCompletePathLocation == 1);
  ApplyHistoryOptions(FindLocationBox, kFindItemLimit);
  ApplyTypingOptions(FindLocationBox, kFindConfirm, kFindSelection);
  LoadStoredEntries(FindLocationBox, findpanel::LookIn);
}

void FindFilesControls::CreateExcludedList() {
  const HWND page = pages_[kFindExcluded];
  const PagePlace place{4, 4, 0, 0};
  const RECT r = PlaceOnPage(page, place);
  excludedHost.Create(page, r.left, r.top, r.right - r.left, r.bottom - r.top, WS_CHILD | WS_CLIPCHILDREN);
  placements_.Add(excludedHost.hwnd(), page, place);
  // Entries can be typed in and run wider than the list.
  if (!ExcludedList.InitControl(excludedHost.hwnd(), true, true)) return;
  // Ticked and not ticked; "-" picks the greyed pictures, "+" marks a ticked entry in the stored list.
  ExcludedList.SetCheckBoxes(L"chkboxon", L"chkboxoff", L"-", 0, -1, 0, L"+", false);
  ExcludedList.SetItemsFromArray(findpanel::ExcludeFolders2, 1, false, L"", false);
  ::ShowWindow(excludedHost.hwnd(), SW_SHOWNA);
}

}  // namespace nv
