#include "mainwindow/infopanel/FindFilesControls.h"
#include "controls/forms/Scale.h"
#include "controls/listex/ShellAutoComplete.h"
#include "mainwindow/infopanel/InfoPanelControls.h"
#include "settings/FindKeys.h"
#include "settings/keys/SettingVars.h"
#include <algorithm>

namespace nv {
namespace {

constexpr long kFindItemLimit = 64;
constexpr long kLocationListWidth = 174;

// Where a box sits on its sub-page (96 DPI); a width or a height of 0
// reaches to the page's edge less the margin.
struct Place {
  int x, y, w, h;
};
RECT PlaceOn(HWND page, const Place& p) {
  RECT rc{};
  ::GetClientRect(page, &rc);
  const int left = Scaled(p.x), top = Scaled(p.y);
  const int width = p.w > 0 ? Scaled(p.w) : std::max(Scaled(40), static_cast<int>(rc.right) - 2 * left);
  const int height = p.h > 0 ? Scaled(p.h) : std::max(Scaled(20), static_cast<int>(rc.bottom) - top - Scaled(4));
  return {left, top, left + width, top + height};
}

void CreateHost(HostWindow& host, HWND page, const Place& p) {
  const RECT r = PlaceOn(page, p);
  host.Create(page, r.left, r.top, r.right - r.left, r.bottom - r.top, WS_CHILD | WS_CLIPCHILDREN);
}

HWND CreateField(HWND page, const Place& p) {
  const RECT r = PlaceOn(page, p);
  return ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, page, nullptr,
                           reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(page, GWLP_HINSTANCE)), nullptr);
}

// The stored list's entry 0 is the box's text; the recent entries follow.
void LoadStoredEntries(CDropDown& box, const std::vector<std::wstring>& stored) {
  if (stored.size() > 1) box.SetItems(stored, 1);
  if (!stored.empty() && !stored[0].empty()) box.SetText(stored[0]);
}

}  // namespace

FindSubPages FindSubPagesOf(HWND findPage) {
  FindSubPages pages;
  pages.fill(findPage);
  return pages;
}

void ApplyHistoryOptions(CDropDown& box, long itemLimit) {
  box.SetMaxItems(itemLimit);
  box.SetSeparator(kRecentEntriesMarker);
}

void FindFilesControls::CreateTextBoxes() {
  using namespace findpanel;
  CreateHost(labelsHost, pages_[kFindTags], {4, 4, 300, 24});
  CreatePageBox(FindLabelsEdit, labelsHost, {0, true, true, true}, FindTagsLabelsText);
  CreateHost(tagsHost, pages_[kFindTags], {4, 32, 300, 24});
  CreatePageBox(FindTagsEdit, tagsHost, {0, true, true, true}, FindTagsTagsText);
  CreateHost(commentHost, pages_[kFindTags], {4, 60, 300, 60});
  CreatePageBox(FindCommentEdit, commentHost, {2, false, true, true}, FindTagsCommentText);
  CreateHost(contentHost, pages_[kFindContents], {310, 4, 300, 60});
  CreatePageBox(FindContentEdit, contentHost, {2, false, true, true}, FindContentText);
}

void FindFilesControls::CreateNameBox(COLORREF borderColour) {
  nameHost = CreateField(pages_[kFindNameLocation], {310, 70, 300, 22});
  FindNameBox.SetFrameStyle(0, static_cast<Color>(borderColour), false);
  if (!nameHost || !FindNameBox.InitDropDown(nameHost)) return;
  if (CEdit* edit = FindNameBox.Edit()) edit->SetWordBreak(false, false);
  ApplyHistoryOptions(FindNameBox, kFindItemLimit);
  LoadStoredEntries(FindNameBox, findpanel::Named);
}

void FindFilesControls::CreateLocationBox(COLORREF borderColour) {
  locationHost = CreateField(pages_[kFindNameLocation], {310, 96, 300, 22});
  FindLocationBox.SetIconOptions(true, false, false, false, false, settings::NoIconsInDropDowns == 0);
  FindLocationBox.SetListSize(8, kLocationListWidth);
  FindLocationBox.SetFrameStyle(0, static_cast<Color>(borderColour), false);
  if (!locationHost || !FindLocationBox.InitDropDown(locationHost)) return;
  if (CEdit* edit = FindLocationBox.Edit()) {
    edit->SetWordBreak(true, true);
    EnableShellAutoComplete(edit->hWnd(), settings::AutoCompletePathLocation == 1, false);
  }
  ApplyHistoryOptions(FindLocationBox, kFindItemLimit);
  LoadStoredEntries(FindLocationBox, findpanel::LookIn);
}

void FindFilesControls::CreateExcludedList() {
  CreateHost(excludedHost, pages_[kFindExcluded], {310, 122, 300, 0});
  if (!ExcludedList.InitControl(excludedHost.hwnd())) return;
  // Ticked and not ticked; "-" picks the greyed pictures, "+" marks a ticked entry in the stored list.
  ExcludedList.SetCheckBoxes(L"chkboxon", L"chkboxoff", L"-", 0, -1, 0, L"+", false);
  ExcludedList.SetItemsFromArray(findpanel::ExcludeFolders2, 1, false, L"", false);
  ::ShowWindow(excludedHost.hwnd(), SW_SHOWNA);
}

}  // namespace nv
