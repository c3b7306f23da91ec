#include "mainwindow/infopanel/InfoPanelControls.h"
#include "controls/forms/Scale.h"
#include "controls/forms/Theme.h"
#include "settings/FindKeys.h"
#include "settings/keys/SettingVars.h"
#include "util/text/TextEnv.h"
#include <algorithm>

namespace nv {
namespace {

constexpr int kEditMargin = 4;
constexpr int kLabelRows = 14;
constexpr int kEmptyLabelString = 223;  // "None"
// The check box that switches the text preview to word wrap.
constexpr int kTextPreviewWrapBox = 13;

// A host filling a part of its page: (x, y, w, h) at 96 DPI; a width or a
// height of 0 reaches to the page's edge less the margin x or y.
void CreateHost(HostWindow& host, HWND page, int x, int y, int w, int h) {
  RECT rc{};
  ::GetClientRect(page, &rc);
  const int left = Scaled(x), top = Scaled(y);
  const int width = w > 0 ? Scaled(w) : std::max(Scaled(40), static_cast<int>(rc.right) - 2 * left);
  const int height = h > 0 ? Scaled(h) : std::max(Scaled(20), static_cast<int>(rc.bottom) - top - Scaled(y));
  host.Create(page, left, top, width, height, WS_CHILD | WS_CLIPCHILDREN);
}

bool TextPreviewWraps() {
  const SettingControl& box = findpanel::FindCriteriaBoxes[kTextPreviewWrapBox];
  if (box.hwnd) return ::SendMessageW(box.hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
  return box.value == 1;
}

}  // namespace

void CreatePageBox(CEdit& box, HostWindow& host, const PageBoxSpec& spec, const std::wstring& text) {
  box.CreateEdit(nullptr, spec.kind, kEditMargin, 0, 0, 0, 0, -1, false, text, &host, false, spec.allowFind,
                 spec.followDarkMode);
  if (spec.shown) box.Active(true);
}

void InfoPanelControls::CreateBoxes(const InfoPanelPages& pages, COLORREF borderColour) {
  const COLORREF themeBack = CurrentTheme().buttonFace;
  CreateHost(fontPreviewHost, pages.Page(kPagePreview), 4, 4, 0, 24);
  CreatePageBox(FontPreviewEdit, fontPreviewHost, {0, true, false, false}, settings::FontSample);

  CreateHost(versionInfoHost, pages.Page(kPageVersion), 4, 4, 0, 0);
  CreatePageBox(VersionInfoEdit, versionInfoHost, {2, false, false, false}, L"");
  VersionInfoEdit.SetBackColor(themeBack);
  VersionInfoEdit.ReadOnly(true);

  CreateHost(infoTextHost, pages.Page(kPageMeta), 4, 4, 0, 0);
  infoTextHost.SetBackColor(themeBack);
  CreatePageBox(InfoTextEdit, infoTextHost, {1, false, false, false}, L"");
  InfoTextEdit.ReadOnly(true);
  InfoTextEdit.SetBackColor(themeBack);

  // The label choice: a list to pick from, its empty choice reading "None".
  const HWND tags = pages.Page(kPageTags);
  labelHost = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, Scaled(4), Scaled(4), Scaled(180),
                                Scaled(22), tags, nullptr,
                                reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(tags, GWLP_HINSTANCE)), nullptr);
  LabelDropDown.SetIconOptions(false, false, true, false, true, true);
  LabelDropDown.SetFrameStyle(0, static_cast<Color>(borderColour), false);
  if (labelHost && LabelDropDown.InitDropDown(labelHost, InterfaceString(kEmptyLabelString), true)) {
    RECT rc{};
    ::GetClientRect(labelHost, &rc);
    LabelDropDown.SetListSize(kLabelRows, rc.right);
  }

  CreateHost(tagsHost, tags, 4, 30, 0, 24);
  CreatePageBox(TagsEdit, tagsHost, {0, true, true, true}, L"");
  CreateHost(commentHost, tags, 4, 58, 0, 0);
  CreatePageBox(CommentEdit, commentHost, {2, false, true, true}, L"");
}

void InfoPanelControls::CreateTextPreview(const InfoPanelPages& pages) {
  CreateHost(textPreviewHost, pages.Page(kPagePreview), 4, 32, 0, 0);
  CreatePageBox(TextPreviewEdit, textPreviewHost, {TextPreviewWraps() ? 2 : 1, false, true, false}, L"");
  TextPreviewEdit.ReadOnly(true);
}

}  // namespace nv
