#include "mainwindow/infopanel/InfoPanelControls.h"
#include "mainwindow/load/DropDownSettings.h"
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

void InfoPanelControls::CreateBoxes(const InfoPanelPages& pages, COLORREF borderColour) {
  const COLORREF themeBack = CurrentTheme().buttonFace;
  placements_.AddBox(FontPreviewEdit, fontPreviewHost, pages.Page(kPagePreview), {4, 4, 0, 24},
                     {0, true, false, false}, settings::FontSample);
  placements_.AddBox(VersionInfoEdit, versionInfoHost, pages.Page(kPageVersion), {4, 4, 0, 0},
                     {2, false, false, false}, L"");
  VersionInfoEdit.SetBackColor(themeBack);
  VersionInfoEdit.ReadOnly(true);

  infoTextHost.SetBackColor(themeBack);
  placements_.AddBox(InfoTextEdit, infoTextHost, pages.Page(kPageMeta), {4, 4, 0, 0}, {1, false, false, false},
                     L"");
  InfoTextEdit.ReadOnly(true);
  InfoTextEdit.SetBackColor(themeBack);

  // The label choice: a list to pick from, its empty choice reading "None".
  const HWND tags = pages.Page(kPageTags);
  labelHost = CreateFieldOnPage(tags, {4, 4, 180, 22});
  LabelDropDown.SetIconOptions(false, false, true, false, true, true);
  LabelDropDown.SetFrameStyle(0, static_cast<Color>(borderColour), false);
  if (labelHost && LabelDropDown.InitDropDown(labelHost, InterfaceString(kEmptyLabelString), true)) {
    RECT rc{};
    ::GetClientRect(labelHost, &rc);
    LabelDropDown.SetListSize(kLabelRows, rc.right);
    CDropDown::Behaviour b = BehaviourFromSettings({true, false, true, false});
    b.selectAllOnKeyFocus = b.selectAllOnClickFocus = b.selectAllOnSet = false;  // a selector has no text to select
    LabelDropDown.SetBehaviour(b);
  }

  placements_.AddBox(TagsEdit, tagsHost, tags, {4, 30, 0, 24}, {0, true, true, true}, L"");
  placements_.AddBox(CommentEdit, commentHost, tags, {4, 58, 0, 0}, {2, false, true, true}, L"");
}

void InfoPanelControls::CreateTextPreview(const InfoPanelPages& pages) {
  placements_.AddBox(TextPreviewEdit, textPreviewHost, pages.Page(kPagePreview), {4, 32, 0, 0},
                     {TextPreviewWraps() ? 2 : 1, false, true, false}, L"");
  TextPreviewEdit.ReadOnly(true);
}

}  // namespace nv
