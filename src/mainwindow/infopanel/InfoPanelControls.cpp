#include "mainwindow/infopanel/InfoPanelControls.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "settings/FindKeys.h"
#include "settings/keys/SettingVars.h"
#include "util/text/TextEnv.h"
#include <algorithm>

namespace nv {
namespace {

constexpr int kLabelRows = 14;
constexpr int kEmptyLabelString = 223;  // "None"
// The check box that switches the text preview to word wrap.
constexpr int kTextPreviewWrapBox = 13;

bool TextPreviewWraps() {
  const SettingControl& box = findpanel::FindCriteriaBoxes[kTextPreviewWrapBox];
  if (box.hwnd) return ::SendMessageW(box.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
  return box.value == 1;
}

}  // namespace

void InfoPanelControls::CreateBox(CEdit& box, HostWindow& host, HWND page, const PagePlace& place,
                                  const PageBoxSpec& spec, const std::wstring& text) {
  const RECT r = PlaceOnPage(page, place);
  host.Create(page, r.left, r.top, r.right - r.left, r.bottom - r.top, WS_CHILD | WS_CLIPCHILDREN);
  CreatePageBox(box, host, spec, text);
  placements_.Add(box, page, place);
}

void InfoPanelControls::CreateBoxes(const InfoPanelPages& pages, COLORREF borderColour) {
  const COLORREF themeBack = CurrentTheme().buttonFace;
  CreateBox(FontPreviewEdit, fontPreviewHost, pages.Page(kPagePreview), {4, 4, 0, 24}, {0, true, false, false},
            settings::FontSample);
  CreateBox(VersionInfoEdit, versionInfoHost, pages.Page(kPageVersion), {4, 4, 0, 0}, {2, false, false, false}, L"");
  VersionInfoEdit.SetBackColor(themeBack);
  VersionInfoEdit.ReadOnly(true);

  infoTextHost.SetBackColor(themeBack);
  CreateBox(InfoTextEdit, infoTextHost, pages.Page(kPageMeta), {4, 4, 0, 0}, {1, false, false, false}, L"");
  InfoTextEdit.ReadOnly(true);
  InfoTextEdit.SetBackColor(themeBack);

  // The label choice: a list to pick from, its empty choice reading "None".
  const HWND tags = pages.Page(kPageTags);
  const PagePlace labelPlace{4, 4, 180, 22};
  const RECT lr = PlaceOnPage(tags, labelPlace);
  labelHost = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, lr.left, lr.top, lr.right - lr.left,
                                lr.bottom - lr.top, tags, nullptr,
                                reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(tags, GWLP_HINSTANCE)), nullptr);
  LabelDropDown.SetIconOptions(false, false, true, false, true, true);
  LabelDropDown.SetFrameStyle(0, static_cast<Color>(borderColour), false);
  if (labelHost && LabelDropDown.InitDropDown(labelHost, InterfaceString(kEmptyLabelString), true)) {
    RECT rc{};
    ::GetClientRect(labelHost, &rc);
    LabelDropDown.SetListSize(kLabelRows, rc.right);
  }

  CreateBox(TagsEdit, tagsHost, tags, {4, 30, 0, 24}, {0, true, true, true}, L"");
  CreateBox(CommentEdit, commentHost, tags, {4, 58, 0, 0}, {2, false, true, true}, L"");
}

void InfoPanelControls::CreateTextPreview(const InfoPanelPages& pages) {
  CreateBox(TextPreviewEdit, textPreviewHost, pages.Page(kPagePreview), {4, 32, 0, 0},
            {TextPreviewWraps() ? 2 : 1, false, true, false}, L"");
  TextPreviewEdit.ReadOnly(true);
}

}  // namespace nv
